#pragma once

#include <QImage>
#include <QStringList>

namespace Orvex::Bikes::View::Components {

/// One card of the bike grid.
struct BikeSelectItem {
    /// The model's id, and the name of the card's object.
    QString ID;
    QString Label;
    QString Sublabel;
    QString ImageUrl;

    /// The video's id.
    QString VideoUrl;
    QString DownloadSize;
    bool IsNew = false;
    bool IsDownloaded = false;
    bool HasVideo = false;
    QImage Icon;

    /// As many of the names as a card has room for, with a mark when some are left out.
    static QString JoinVariantNames(const QStringList& aNames);

    /// What follows the marker of a watch link or a short link; a link with neither is taken whole.
    static QString CutVideoId(const QString& aLink);
};

} // namespace Orvex::Bikes::View::Components
