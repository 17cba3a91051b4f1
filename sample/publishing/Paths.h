#pragma once

#include "sample/range/Accessories.h"
#include "sample/range/Films.h"
#include "sample/range/Onboardings.h"

// Where everything lies in the content folder. Those who write a file and those who point at it both ask here.
namespace Orvex::Sample::Paths {

inline constexpr char API_VERSION[] = "1";
inline constexpr char PLATFORM[] = "Linux";
inline constexpr char PACKED_CONTENT[] = "packed.rcc";
inline constexpr char SPLASH_VIDEO[] = "splash.mp4";
inline constexpr char CONTACT_SHEET[] = "contact-sheet.jpg";
inline constexpr char AR_MARKER[] = "ar/marker.pdf";
inline constexpr char AR_CLIP[] = "ar/clip.mp4";

/// How a document points at a file.
QString Address(const QString& aPath);

QString ProductDocument(const QString& aEndpoint);
QString DataDocument(const QString& aName);
/// `aFilePath` is as the manifest gives it.
QString Asset(const QString& aFilePath);
QString BundleFilePath(const QString& aBundleName);
QString Bundle(const QString& aBundleName);

QString CategoryTile(const QString& aCategory);
QString AccessoriesTile();
QString Background(const Model& aModel);
QString Thumbnail(const Model& aModel);
QString Logo(const Model& aModel);
QString Swatch(const Colour& aColour);
QString AccessoryPicture(const Accessory& aAccessory, const Model& aModel);
QString ChannelPicture(const QString& aCategory);
QString FilmPicture(const Film& aFilm, const Model& aModel);
QString FilmFile(const Film& aFilm, const Model& aModel);
/// The page on which the sample host plays the film.
QString WatchPage(const Film& aFilm, const Model& aModel);
/// How a document points at that page.
QString WatchAddress(const Film& aFilm, const Model& aModel);
QString OnboardingVideo(const Onboarding& aOnboarding, const QString& aDevice);

} // namespace Orvex::Sample::Paths
