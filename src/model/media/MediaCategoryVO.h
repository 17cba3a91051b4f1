#pragma once

#include <vector>

#include <QString>

namespace Orvex::Bikes::Model::VO {

struct MediaItemVO {
    QString Title;
    QString Description;
    QString ThumbnailUrl;
};

struct YoutubeItemVO : MediaItemVO {
    QString PublishedAt;
    QString VideoId;
    QString VideoUrl;
    QString VideoDuration;
};

struct YoutubePlaylistVO {
    QString Id;
    QString Title;
    std::vector<YoutubeItemVO> Items;
};

/// One of the maker's video channels.
struct MediaCategoryVO {
    QString Id;
    /// The range whose localised name the channel bears.
    QString Key;
    QString Title;
    QString ThumbnailUrl;
    std::vector<YoutubePlaylistVO> PlayLists;
};

} // namespace Orvex::Bikes::Model::VO
