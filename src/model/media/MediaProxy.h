#pragma once

#include "model/base/BaseProxy.h"
#include "model/media/MediaCategoryVO.h"

namespace Orvex::Bikes::Model::Proxies {

/// The maker's video channels, which are the same in every market.
class MediaProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "MediaProxy";

    MediaProxy() : BaseProxy(NAME) {}

    /// Ends in MEDIA_DATA_LOADED or the error dialog.
    void LoadData();
    bool Loaded() const { return _Loaded; }

    const std::vector<VO::MediaCategoryVO>& GetMediaCategories() const { return _MediaData; }
    /// The playlists of the first channel with that id, or null. Valid until the next load.
    const std::vector<VO::YoutubePlaylistVO>* GetPlaylistOfCategoryId(const QString& aId) const;
    /// The channel's name in the current language.
    QString GetRangeName(const VO::MediaCategoryVO& aCategory) const;

private:
    std::vector<VO::MediaCategoryVO> _MediaData;
    bool _Loaded = false;
};

} // namespace Orvex::Bikes::Model::Proxies
