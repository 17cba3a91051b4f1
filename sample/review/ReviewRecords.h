#pragma once

#include "platform/storage/Json.h"
#include "sample/review/Secrets.h"

#include <QStringList>

#include <vector>

// What the review service holds. Records name each other by id; the service writes them out in full.
namespace Orvex::Sample {

struct Account {
    QString Id;
    QString FullName;
    QString Email;
    /// Role words, the one that counts most first.
    QStringList Roles;
    Secrets::PasswordDigest Password;

    bool Has(const QString& aRole) const { return Roles.contains(aRole); }
};

/// One person's verdict on an item.
struct Decision {
    QString Id;
    QString Status;
    QString Comment;
    QString CreatorId;
    /// [{"fileName", "fileType", "filePath"}]: pictures that the service keeps.
    Json Files = Json::array();
    /// {"position", "rotation"}, or null.
    Json Camera;
    QString CreatedAt;
};

/// One bike configuration under review.
struct Item {
    QString Id;
    QString Title;
    QString Description;
    /// {"camera", "configuration"} as the review tool reads it.
    Json Data = Json::object();
    QString CreatedAt;
    QString UpdatedAt;
    /// Oldest first.
    std::vector<Decision> Decisions;

    /// The status of the last decision, or "New".
    QString LatestStatus() const;
};

struct Review {
    QString Id;
    QString Title;
    QString Description;
    QString CreatorId;
    QString ArtistId;
    QString ReviewerId;
    QString ApproverId;
    QString Status;
    /// [{"fileName", "fileType", "filePath"}]: the manifest and bundles of the model.
    Json Files = Json::array();
    QString CreatedAt;
    QString UpdatedAt;
    std::vector<Item> Items;
};

} // namespace Orvex::Sample
