/*
 * Writes the JSON documents of the data host. The media, onboarding and sunset documents are built
 * here from the range's tables, the mapping and camera documents by their own builders.
 * PublishDataDocuments builds and writes them one after another; a write that fails throws, which
 * leaves the earlier documents in place and the later ones unwritten.
 */
#include "sample/publishing/DataDocuments.h"

#include "sample/publishing/CameraDocuments.h"
#include "sample/publishing/JsonList.h"
#include "sample/publishing/MappingDocument.h"
#include "sample/publishing/Paths.h"
#include "sample/range/Wording.h"

namespace Orvex::Sample {
namespace {

Json Playlist(const Model& aModel) {
    const auto item = [&](const Film& aFilm) {
        // The film's title is a pattern whose %1 takes the model's name, so one film serves every
        // model. The publishing date is made up from the model year: 2024 gives
        // "2024-03-01T09:00:00Z".
        return Json{{"title", QString(aFilm.Title).arg(aModel.Name)},
                    {"description", "An Orvex film about the " + aModel.Name + '.'},
                    {"thumbnail", Paths::Address(Paths::FilmPicture(aFilm, aModel))},
                    {"videoPublishedAt", QString("%1-03-01T09:00:00Z").arg(aModel.Year)},
                    {"videoId", VideoId(aFilm, aModel)},
                    {"videoUrl", Paths::WatchAddress(aFilm, aModel)},
                    {"duration", Duration(aFilm)}};
    };
    return {{"title", aModel.Name}, {"items", JsonList(FILMS, item)}};
}

Json MediaDocument() {
    const auto channel = [](const QString& aCategory) {
        // Playlists are keyed by model id. Starting from an object makes a category without models
        // come out as {} instead of null.
        Json playlists = Json::object();
        for (const Model* model : ModelsOf(aCategory))
            playlists[model->Id.toStdString()] = Playlist(*model);
        // A category "touring" gives the title "Touring" and the key "TOURING". The category must
        // not be empty, as first(1) needs one character.
        return Json{{"title", aCategory.first(1).toUpper() + aCategory.sliced(1)},
                    {"key", aCategory.toUpper()},
                    {"thumbnail", Paths::Address(Paths::ChannelPicture(aCategory))},
                    {"playlists", playlists}};
    };
    return {{"channel", JsonList(Categories(), channel)}};
}

Json OnboardingEntry(const Onboarding& aOnboarding) {
    // Captions hold text keys, not texts: an id "range" gives "APP_RANGE_TITLE_1" for the first
    // scene, as keys count from 1 while scenes count from 0.
    const QString keyPrefix = "APP_" + QString(aOnboarding.Id).toUpper();
    Json captions = Json::array();
    for (int scene = 0; scene < Onboarding::SCENES; ++scene) {
        const QString number = QString::number(scene + 1);
        // The last caption goes before the video loops, so that the first can fade in again.
        const double pause = scene + 1 == Onboarding::SCENES ? 0.5 : 0;
        // Scenes follow each other without a gap: if there were three of 4 seconds, the captions
        // would run from 0 to 4, 4 to 8 and 8 to 11.5.
        captions.push_back({{"title", keyPrefix + "_TITLE_" + number},
                            {"details", keyPrefix + "_DETAILS_" + number},
                            {"start", scene * Onboarding::SCENE_SECONDS},
                            {"end", (scene + 1) * Onboarding::SCENE_SECONDS - pause}});
    }
    // "{device}" goes into the video's address as literal text where a device name would stand, so
    // one entry covers all devices.
    return {{"id", aOnboarding.Id},
            {"videoUrl", Paths::Address(Paths::OnboardingVideo(aOnboarding, "{device}"))},
            {"orientation", aOnboarding.IsLandscape ? "landscape" : "portrait"},
            {"content", captions}};
}

Json OnboardingDocument() {
    return {{"onboarding", JsonList(std::array{RANGE_ONBOARDING, SHOWROOM_ONBOARDING}, OnboardingEntry)}};
}

Json SunsetDocument() {
    Json content = Json::object();
    for (const Market& market : Markets()) {
        const Wording wording(market);
        // The wording keys carry the prefix "notice.", the document's do not: "notice.visit" is
        // stored as "visit". The entries are keyed by locale, so of two markets with the same
        // locale the later one would overwrite the earlier.
        for (const char* label : {"title", "description1", "description2", "visit", "cancel", "url"})
            content[market.Locale.toStdString()][label] = wording.Text(QString("notice.") + label);
    }
    // The notice is published switched off, with its texts complete for every market's locale.
    return {{"sunset", {{"enabled", false}, {"sunsetDate", "2099-12-31"}, {"content", content}}}};
}

} // namespace

void PublishDataDocuments(const ContentFolder& aContent) {
    aContent.WriteDocument(Paths::DataDocument("prefabs"), MappingDocument());
    aContent.WriteDocument(Paths::DataDocument("usps"), FeatureCamerasDocument());
    aContent.WriteDocument(Paths::DataDocument("features"), ExhibitsDocument());
    aContent.WriteDocument(Paths::DataDocument("cameradata"), CameraPresetsDocument());
    aContent.WriteDocument(Paths::DataDocument("media"), MediaDocument());
    aContent.WriteDocument(Paths::DataDocument("onboarding"), OnboardingDocument());
    aContent.WriteDocument(Paths::DataDocument("sunset"), SunsetDocument());
}

} // namespace Orvex::Sample
