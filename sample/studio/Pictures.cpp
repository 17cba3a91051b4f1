/*
 * Shoots and stores the still pictures: first those of each model, then those of each category,
 * and last the laden bike and the contact sheet. One Studio serves them all and reloads when the
 * bike changes, which is why a model's shots are taken in a row. Whole bikes are shot as portraits
 * and staged on a backdrop, while details are shot as close-ups that bring their own.
 */
#include "sample/studio/Pictures.h"

#include "sample/publishing/Paths.h"
#include "sample/studio/Backdrop.h"
#include "sample/studio/Brand.h"
#include "sample/studio/Canvas.h"
#include "sample/studio/ContactSheet.h"
#include "sample/studio/Studio.h"

#include <QSvgRenderer>

namespace Orvex::Sample {
namespace {

constexpr QSize BACKGROUND(2048, 2048);
constexpr QSize TILE(1200, 1200);
constexpr QSize THUMBNAIL(1200, 750);
constexpr QSize CHANNEL(1440, 810);
constexpr QSize FILM(768, 432);
constexpr QSize ACCESSORY(640, 480);
constexpr QPointF MIDDLE(0.5, 0.5);

// The drawings are compiled in as Qt resources, so a key without one stops the publishing with an
// exception instead of leaving an empty picture.
QImage Drawing(const QString& aKey) {
    QSvgRenderer drawing(":/sample/drawings/" + aKey + ".svg");
    if (!drawing.isValid())
        throw std::runtime_error("There is no drawing of " + aKey.toStdString());
    Canvas canvas(CloseUpBackdrop(ACCESSORY));
    drawing.render(&canvas, canvas.Area());
    return canvas.Finish();
}

QImage AccessoryPicture(Studio& aStudio, const Accessory& aAccessory, const Model& aModel) {
    const Outfit outfit{&aModel, 0, {aAccessory.Key}};
    // The shape decides first, so an accessory with both a shape and a place is seen from the
    // shape's viewpoint. One with neither is shown by the whole bike.
    if (aAccessory.Shape)
        return aStudio.ShootCloseUp(outfit, ViewOf(aModel.Style, *aAccessory.Shape), ACCESSORY);
    if (aAccessory.Place)
        return aStudio.ShootCloseUp(outfit, ViewOf(aModel.Style, *aAccessory.Place), ACCESSORY);
    // Shot and staged at the same length, the portrait is drawn at its own size. It is 1.3 * 520 =
    // 676 pixels wide, so 18 pixels of its margin fall outside the picture on either side.
    return aStudio.ShootPortrait(outfit, 75, 520).Staged(ACCESSORY, MIDDLE, 520);
}

void PublishAccessories(const ContentFolder& aContent, Studio& aStudio, const Model& aModel) {
    for (const Accessory* accessory : AccessoriesOf(aModel)) {
        // A universal accessory is drawn instead of photographed, so it needs a drawing under its
        // key but no viewpoint on the bike.
        aContent.WritePicture(Paths::AccessoryPicture(*accessory, aModel),
                              accessory->IsUniversal ? Drawing(accessory->Key)
                                                     : AccessoryPicture(aStudio, *accessory, aModel));
    }
}

void PublishFilms(const ContentFolder& aContent, Studio& aStudio, const Model& aModel) {
    for (const Film& film : FILMS) {
        aContent.WritePicture(Paths::FilmPicture(film, aModel),
                              film.Subject ? aStudio.ShootCloseUp({&aModel}, ViewOf(aModel.Style, *film.Subject), FILM)
                                           : aStudio.ShootPortrait({&aModel}, 120, 540).Staged(FILM, MIDDLE, 540));
    }
}

void PublishModel(const ContentFolder& aContent, Studio& aStudio, const Model& aModel) {
    aContent.WritePicture(Paths::Logo(aModel), Brand::Logo(aModel.Name));
    for (const Colour& colour : aModel.Colours) {
        aContent.WritePicture(Paths::Swatch(colour),
                              Brand::Swatch(colour.Finish.Main, colour.Finish.Accent, colour.Finish.Matt));
    }
    // The centre is a share of the picture: 0.42 of 2048 puts the bike's middle at about 860
    // pixels from the top, above the picture's own middle.
    aContent.WritePicture(Paths::Background(aModel),
                          aStudio.ShootPortrait({&aModel}, 52, 1080).Staged(BACKGROUND, {0.5, 0.42}, 1080));
    aContent.WritePicture(Paths::Thumbnail(aModel),
                          aStudio.ShootPortrait({&aModel}, 68, 900).Staged(THUMBNAIL, MIDDLE, 900));
    PublishAccessories(aContent, aStudio, aModel);
    PublishFilms(aContent, aStudio, aModel);
}

void PublishCategory(const ContentFolder& aContent, Studio& aStudio, const QString& aCategory) {
    // A category is represented by its first model, so it must have one.
    const Model* model = ModelsOf(aCategory).front();
    aContent.WritePicture(Paths::CategoryTile(aCategory),
                          aStudio.ShootPortrait({model}, 48, 840).Staged(TILE, MIDDLE, 840));
    // Colour index 1 is the model's second colour, so the first model of a category needs at least
    // two.
    aContent.WritePicture(Paths::ChannelPicture(aCategory),
                          aStudio.ShootPortrait({model, 1}, 90, 760).Staged(CHANNEL, {0.62, 0.5}, 760));
}

} // namespace

void PublishPictures(const ContentFolder& aContent) {
    Studio studio(aContent);
    for (const Model& model : Models())
        PublishModel(aContent, studio, model);
    for (const QString& category : Categories())
        PublishCategory(aContent, studio, category);

    // The accessories are fitted in this order, so a later one may displace parts of an earlier
    // one. Index 2 asks for a third colour.
    const Outfit laden{&ModelById("Quessar"), 2, {"side-cases", "backrest", "tank-bag", "explorer-pack"}};
    aContent.WritePicture(Paths::AccessoriesTile(), studio.ShootPortrait(laden, 128, 800).Staged(TILE, MIDDLE, 800));
    aContent.WritePicture(Paths::CONTACT_SHEET, ContactSheet(studio));
}

} // namespace Orvex::Sample
