/*
 * Builds the accounts and reviews that the service starts with, from two JSON lists in the
 * program's resources and the range in the content folder. Accounts are read first, because each
 * review is checked against them. A review is read from the top down, through its items to their
 * decisions, and manifests and pictures are written to the service's folder on the way. FileWriter
 * returns the file records by which reviews and decisions point at them.
 */
#include "sample/review/SampleReviews.h"

#include "platform/storage/Files.h"
#include "sample/publishing/ContentFolder.h"
#include "sample/publishing/Paths.h"
#include "sample/range/Accessories.h"
#include "sample/review/BikeConfiguration.h"
#include "sample/review/BundleShelf.h"
#include "sample/review/FeedbackPicture.h"
#include "sample/review/ReviewRules.h"

namespace Orvex::Sample {
namespace {

constexpr char MANIFEST_FILE_TYPE[] = "json";
constexpr char BUNDLE_FILE_TYPE[] = "assetbundle";
constexpr char DEPENDENCIES_FILE_TYPE[] = "dependencies";

Json ReadData(const QString& aName) {
    // ":/" is a Qt resource path, so the data comes from inside the program and not from the
    // content folder.
    const auto text = ReadFile(":/sample/review/" + aName);
    if (!text)
        throw std::runtime_error("The review data lacks " + aName.toStdString());
    const auto data = ParseJson(*text);
    // The callers loop over the result, and a JSON object would pass through such a loop value by
    // value, so anything but a list is refused here.
    if (!data || !data->is_array())
        throw std::runtime_error("The review data " + aName.toStdString() + " is no JSON list");
    return *data;
}

/// Everyone whom a review names has an account, and every decision is one that the service would take.
void Check(const Review& aReview, const AccountBook& aAccounts) {
    // A review may leave a participant open, so an empty id passes. A decision's creator is looked
    // up directly below and must exist.
    const auto known = [&](const QString& aId) { return aId.isEmpty() || aAccounts.Find(aId); };
    bool sound =
        known(aReview.CreatorId) && known(aReview.ArtistId) && known(aReview.ReviewerId) && known(aReview.ApproverId);
    for (const Item& item : aReview.Items) {
        // "Updated" is let through by name, since it is no phase's decision and PhaseOfDecision
        // gives nothing for it. One failure keeps the flag false for the rest of the review.
        for (const Decision& decision : item.Decisions)
            sound = sound && aAccounts.Find(decision.CreatorId) &&
                    (decision.Status == ReviewRules::UPDATED || ReviewRules::PhaseOfDecision(decision.Status));
    }
    if (!sound)
        throw std::invalid_argument("The sample review " + aReview.Id.toStdString() + " names what is not there");
}

/// Writes what the service serves from its own folder.
class FileWriter {
public:
    // Paths are appended to the files path as they are, so it must end in a slash: "files/"
    // becomes "/files/".
    FileWriter(const QString& aContentFolder, const QString& aFolder, const QString& aFilesPath)
        : _Content(aContentFolder), _Folder(aFolder), _FilesPath('/' + aFilesPath) {}

    /// {"fileName", "fileType", "filePath"} of a file written into the folder.
    Json Document(const QString& aPath, const Json& aDocument, const QString& aType) const {
        _Folder.WriteDocument(aPath, aDocument);
        // For "feedback/r1-2-1.jpg" the name is "r1-2-1.jpg" and the path
        // "/files/feedback/r1-2-1.jpg".
        return Record(QFileInfo(aPath).fileName(), aType, _FilesPath + aPath);
    }

    Json Picture(const QString& aPath, const QImage& aPicture, const QString& aType) const {
        _Folder.WritePicture(aPath, aPicture);
        return Record(QFileInfo(aPath).fileName(), aType, _FilesPath + aPath);
    }

    // A file that is missing or unreadable gives a null image, not an exception.
    QImage ContentPicture(const QString& aPath) const { return QImage(_Content + '/' + aPath); }

    /// Bundles stay where the range lies, under "bundles/".
    Json Bundle(const Json& aEntry) const {
        // The entry's path must begin with a slash, as none is put after "bundles": "/a/b" becomes
        // "/files/bundles/a/b", which the service's bundle route answers. The file name of the
        // record is the entry's whole path here, not just its last part.
        const QString path = GetString(aEntry, "filePath");
        const bool isManifest = GetString(aEntry, "type") == "manifest";
        return Record(path, isManifest ? DEPENDENCIES_FILE_TYPE : BUNDLE_FILE_TYPE, _FilesPath + "bundles" + path);
    }

private:
    static Json Record(const QString& aName, const QString& aType, const QString& aPath) {
        return {{"fileName", aName}, {"fileType", aType}, {"filePath", aPath}};
    }

    QString _Content;
    ContentFolder _Folder;
    QString _FilesPath;
};

// Camera is not read and stays null, so the decision's JSON has no "camera". The id also names the
// picture files, so it must be unique among all reviews or one decision's pictures would replace
// another's.
Decision ReadDecision(const Json& aData, const QString& aId, const BikeConfiguration& aBike, const FileWriter& aFiles) {
    Decision decision{.Id = aId,
                      .Status = GetString(aData, "status"),
                      .Comment = GetString(aData, "comment"),
                      .CreatorId = GetString(aData, "by"),
                      .CreatedAt = GetString(aData, "at")};
    if (const Json& marks = GetArray(aData, "marks"); !marks.empty()) {
        // A close-up of what the reviewer looked at, or else the whole bike.
        const QString view = GetString(aData, "view");
        const Model& model = *aBike.BikeModel;
        const QImage photo = aFiles.ContentPicture(
            view.isEmpty() ? Paths::Thumbnail(model) : Paths::AccessoryPicture(AccessoryByKey(view), model));
        const QImage picture = FeedbackPicture(photo, marks, aBike.BikeColour->Finish.Main);
        decision.Files.push_back(aFiles.Picture("feedback/" + aId + ".jpg", picture, "screenshot"));
    }
    if (const Json& reference = GetObject(aData, "reference"); !reference.empty()) {
        const QImage picture = aFiles.ContentPicture(Paths::AccessoryPicture(
            AccessoryByKey(GetString(reference, "accessory")), ModelById(GetString(reference, "model"))));
        // A reference picture that the range lacks is left out, and the decision stands without
        // it.
        if (!picture.isNull())
            decision.Files.push_back(aFiles.Picture("feedback/" + aId + "-reference.jpg", picture, "referenceImage"));
    }
    return decision;
}

// The review is handed over while its list of items is still being filled, so rely only on the
// fields set at its start. Both times are taken from it, as the item data is not asked for any.
Item ReadItem(const Json& aData, const QString& aId, const Review& aReview, const QString& aModel,
              const FileWriter& aFiles) {
    const BikeConfiguration bike = BikeConfiguration::Make(
        aModel, GetString(aData, "variant"), GetString(aData, "colour"), GetStringList(aData, "accessories"));
    Item item{.Id = aId,
              .Title = GetString(aData, "title"),
              .Description = GetString(aData, "description"),
              .CreatedAt = aReview.CreatedAt,
              .UpdatedAt = aReview.UpdatedAt};
    item.Data = {{"camera", Json::object()},
                 {"configuration",
                  {{"modelName", aModel},
                   {"prefabName", aModel},
                   {"parts", bike.Parts()},
                   {"universe", GetInt(aData, "universe")}}}};
    int number = 0;
    // Numbers start at 1 and are added to the parent's id: the first decision on the second item
    // of review "r1" is "r1-2-1". Reordering the data therefore changes ids and file names.
    for (const Json& decision : GetArray(aData, "decisions"))
        item.Decisions.push_back(ReadDecision(decision, aId + '-' + QString::number(++number), bike, aFiles));
    return item;
}

Review ReadReview(const Json& aData, const BundleShelf& aBundles, const FileWriter& aFiles) {
    Review review{.Id = GetString(aData, "id"),
                  .Title = GetString(aData, "title"),
                  .Description = GetString(aData, "description"),
                  .CreatorId = GetString(aData, "creator"),
                  .ArtistId = GetString(aData, "artist"),
                  .ReviewerId = GetString(aData, "reviewer"),
                  .ApproverId = GetString(aData, "approver"),
                  .Status = GetString(aData, "status"),
                  .CreatedAt = GetString(aData, "createdAt"),
                  .UpdatedAt = GetString(aData, "updatedAt")};
    const QString model = GetString(aData, "model");
    const Json entries = aBundles.EntriesFor(model);
    // The manifest's record comes first in the list, followed by one record for each of its
    // entries, in the same order. The manifest is written anew for this review; the bundles are
    // only pointed at.
    review.Files.push_back(
        aFiles.Document("sessions/" + review.Id + "/manifest.json", {{"assets", entries}}, MANIFEST_FILE_TYPE));
    for (const Json& entry : entries)
        review.Files.push_back(aFiles.Bundle(entry));
    int number = 0;
    for (const Json& item : GetArray(aData, "items"))
        review.Items.push_back(ReadItem(item, review.Id + '-' + QString::number(++number), review, model, aFiles));
    return review;
}

} // namespace

SampleReviews ReadSampleReviews(const QString& aContentFolder, const QString& aFolder, const QString& aFilesPath) {
    SampleReviews sample;
    for (const Json& data : ReadData("accounts.json")) {
        SampleLogin login{GetString(data, "fullName"), GetString(data, "email"), GetString(data, "password"),
                          GetStringList(data, "roles")};
        // The account copies its fields from the login, so the login may be moved away only
        // afterwards. The password goes to the account book as a separate argument, while the
        // login keeps it as typed.
        sample.Accounts.Add(
            {.Id = GetString(data, "id"), .FullName = login.FullName, .Email = login.Email, .Roles = login.Roles},
            login.Password);
        sample.Logins.push_back(std::move(login));
    }
    const BundleShelf bundles(aContentFolder);
    const FileWriter files(aContentFolder, aFolder, aFilesPath);
    for (const Json& data : ReadData("reviews.json")) {
        sample.Reviews.push_back(ReadReview(data, bundles, files));
        // Runs on the finished review, when its decisions are in place. If it throws, the caller
        // gets no sample at all, though files already written stay in the folder.
        Check(sample.Reviews.back(), sample.Accounts);
    }
    return sample;
}

} // namespace Orvex::Sample
