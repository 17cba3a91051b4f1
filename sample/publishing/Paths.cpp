/*
 * Builds the paths of published files out of the ids of models, colours, accessories and films.
 * Address and WatchAddress differ from the rest: they put the host placeholder in front, for use
 * inside documents.
 */
#include "sample/publishing/Paths.h"

#include "sample/host/SampleHost.h"

namespace Orvex::Sample::Paths {
namespace {

QString Image(const QString& aName) {
    return QString(SampleHost::DATA_PATH) + "Images/" + aName;
}

} // namespace

QString Address(const QString& aPath) {
    return SampleHost::HOST_PLACEHOLDER + aPath;
}

QString ProductDocument(const QString& aEndpoint) {
    return SampleHost::API_PATH + aEndpoint + ".json";
}

// The capitals in .JSON matter, since PackContent tells by that ending in which files to fill in
// the host.
QString DataDocument(const QString& aName) {
    return QString("%1Data/%2/%3/index.JSON").arg(SampleHost::DATA_PATH, API_VERSION, aName);
}

// The path has to begin with a slash, as the pattern puts none after the version:
// "/Linux/Quessar.glb" gives "Assets/1/Linux/Quessar.glb" below the data path.
QString Asset(const QString& aFilePath) {
    return QString("%1Assets/%2%3").arg(SampleHost::DATA_PATH, API_VERSION, aFilePath);
}

QString BundleFilePath(const QString& aBundleName) {
    return QString("/%1/%2.glb").arg(PLATFORM, aBundleName);
}

QString Bundle(const QString& aBundleName) {
    return Asset(BundleFilePath(aBundleName));
}

QString CategoryTile(const QString& aCategory) {
    return Image("cat_" + aCategory + ".jpg");
}

QString AccessoriesTile() {
    return CategoryTile("accessories");
}

QString Background(const Model& aModel) {
    return Image("models/" + aModel.Id + "/background.jpg");
}

QString Thumbnail(const Model& aModel) {
    return Image("models/" + aModel.Id + "/thumbnail.jpg");
}

QString Logo(const Model& aModel) {
    return Image("models/" + aModel.Id + "/logo.png");
}

QString Swatch(const Colour& aColour) {
    return Image("colour_swatches/" + aColour.Finish.Id + ".png");
}

// A universal accessory has one part number, so all models share one picture path for it.
QString AccessoryPicture(const Accessory& aAccessory, const Model& aModel) {
    return Image("accessories/" + PartNumber(aAccessory, aModel) + ".jpg");
}

QString ChannelPicture(const QString& aCategory) {
    return Image("media/" + aCategory + ".jpg");
}

QString FilmPicture(const Film& aFilm, const Model& aModel) {
    return Image("media/" + VideoId(aFilm, aModel) + ".jpg");
}

QString FilmFile(const Film& aFilm, const Model& aModel) {
    return SampleHost::FILMS_PATH + VideoId(aFilm, aModel) + ".mp4";
}

QString WatchPage(const Film& aFilm, const Model& aModel) {
    return SampleHost::FILMS_PATH + VideoId(aFilm, aModel) + ".html";
}

// This is a full address already and must not go through Address again. The id after "?v=" is the
// one by which WatchPage names its file.
QString WatchAddress(const Film& aFilm, const Model& aModel) {
    return Address(SampleHost::WATCH_PATH + QString("?v=") + VideoId(aFilm, aModel));
}

QString OnboardingVideo(const Onboarding& aOnboarding, const QString& aDevice) {
    return QString("%1Videos/%2-%3.mp4").arg(SampleHost::DATA_PATH, aOnboarding.Id, aDevice);
}

} // namespace Orvex::Sample::Paths
