/*
 * Declares the notifications of the configurator as compile-time constants that pair a text with
 * the type of the body. Senders and receivers share these constants, so the compiler knows which
 * body belongs to which notification. Most body types are only declared ahead, which keeps this
 * header free of the layers that define them. The constants hold no state and set no order between
 * notifications.
 */
#pragma once

#include "platform/mvc/Note.h"

#include <memory>

// Declared outside the namespaces because it is Qt's own class; inside Orvex the same line would
// declare a different one.
class QImage;

// The bodies belong to the layers above, which include what they send or read.
namespace Orvex {
// Notes carry these by pointer, for which a declaration is enough. Code that looks into the object
// needs the full definition.
class ImageTarget;
class RenderTexture;
class SceneObject;
// An enum class declared without a base has int beneath it. The definition must keep that, here
// and for the enums below, or it will not compile together with this header.
enum class ScreenOrientation;
} // namespace Orvex
namespace Orvex::Bikes::Configuration {
class RangeModel;
} // namespace Orvex::Bikes::Configuration
namespace Orvex::Bikes::Model::Enums {
enum class ApplicationState;
enum class BackgroundColour;
enum class MenuState;
} // namespace Orvex::Bikes::Model::Enums
namespace Orvex::Bikes::View::Enums {
enum class BikeCategory;
} // namespace Orvex::Bikes::View::Enums
namespace Orvex::Bikes::Model::VO {
struct BikeItemVO;
struct BikeVO;
struct ErrorNotificationVO;
struct ShareImageVO;
struct TextVO;
struct UseCameraRequest;
struct USPFeatureVO;
struct VariantVO;
} // namespace Orvex::Bikes::Model::VO
namespace Orvex::Bikes::Model::VO::API {
struct BikeModelVO;
} // namespace Orvex::Bikes::Model::VO::API
namespace Orvex::Core::Model::VO {
// These two come from Core, so their notes must spell out Core::Model; a bare Model below means
// Orvex::Bikes::Model.
struct DisclaimerVO;
struct NotificationVO;
} // namespace Orvex::Core::Model::VO

namespace Orvex::Bikes::Controller::Notes {

/// The configurator's notifications, each with its body.
struct OrvexBikesNotes {
    static constexpr Note<NoBody> SETTINGS_DATA_LOADED{"SettingsDataLoaded"};
    // This and the next constant have the same body type, so the compiler cannot tell if one is
    // used in place of the other. The same holds for SET_MENU_STATE and MENU_STATE_CHANGED.
    static constexpr Note<Model::Enums::ApplicationState> SET_APPLICATION_STATE{"SetApplicationState"};
    static constexpr Note<Model::Enums::ApplicationState> APPLICATION_STATE_CHANGED{"ApplicationStateChanged"};
    /// Who holds the indicator; one without a name holds it too.
    static constexpr Note<Optional<QString>> SHOW_ACTIVITY_INDICATOR{"ShowActivityIndicator"};
    /// Who lets go of the indicator.
    static constexpr Note<Optional<QString>> HIDE_ACTIVITY_INDICATOR{"HideActivityIndicator"};
    // Carries no holder's name, unlike HIDE_ACTIVITY_INDICATOR.
    static constexpr Note<NoBody> HIDE_ACTIVITY_INDICATOR_FORCED{"HideActivityIndicatorForced"};
    static constexpr Note<bool> BLOCK_VIEW{"BlockViewFromInteraction"};
    static constexpr Note<QString> OPEN_VIDEOPLAYER{"OpenVideoPlayer"};
    static constexpr Note<NoBody> VIDEOPLAYER_OPENED{"VideoPlayerOpened"};
    static constexpr Note<NoBody> VIDEOPLAYER_CLOSED{"VideoPlayerClosed"};
    /// The feature, empty for none.
    static constexpr Note<QString> SELECT_BIKE_FEATURE{"SelectBikeFeature"};
    /// The close-up, empty for none.
    static constexpr Note<QString> SELECT_BIKE_USP_FEATURE{"SelectBikeUSPFeature"};
    // This and the three that follow name no feature, so a receiver has to know the current one to
    // find its neighbour.
    static constexpr Note<NoBody> SELECT_NEXT_BIKE_FEATURE{"SelectNextBikeFeature"};
    static constexpr Note<NoBody> SELECT_PREVIOUS_BIKE_FEATURE{"SelectPreviousBikeFeature"};
    static constexpr Note<NoBody> SELECT_NEXT_USP_FEATURE{"SelectNextUSPFeature"};
    static constexpr Note<NoBody> SELECT_PREVIOUS_USP_FEATURE{"SelectPreviousUSPFeature"};
    /// The feature, empty for none.
    static constexpr Note<QString> BIKE_FEATURE_CHANGED{"BikeFeatureChanged"};
    /// Null for none.
    static constexpr Note<std::shared_ptr<Model::VO::USPFeatureVO>> BIKE_USP_FEATURE_CHANGED{"BikeUSPFeatureChanged"};
    // The text has a capital G in "BackGround", unlike the constant and the enum. A search for the
    // text has to use that spelling.
    static constexpr Note<Model::Enums::BackgroundColour> SET_BACKGROUND_COLOUR{"SetBackGroundColour"};
    // The text is "ShowAR", though the counterpart's is "StopAR".
    static constexpr Note<NoBody> START_AR{"ShowAR"};
    static constexpr Note<NoBody> STOP_AR{"StopAR"};
    static constexpr Note<NoBody> AR_STARTING{"ARStarting"};
    static constexpr Note<NoBody> AR_STARTED{"ARStarted"};
    static constexpr Note<NoBody> AR_STOPPING{"ARStopping"};
    /// The seconds that AR ran.
    static constexpr Note<double> AR_STOPPED{"ARStopped"};
    static constexpr Note<NoBody> AR_FAILED{"ARFailed"};
    // A plain pointer that passes no ownership. A receiver that keeps it must not count on the
    // target outliving the notification.
    static constexpr Note<ImageTarget*> AR_MARKER_FOUND{"ARMarkerFound"};
    static constexpr Note<ImageTarget*> AR_MARKER_LOST{"ARMarkerLost"};
    static constexpr Note<NoBody> SHARE{"Share"};
    static constexpr Note<Model::VO::ShareImageVO> SHOW_SHARE_DIALOG{"ShowShareDialog"};
    static constexpr Note<NoBody> HIDE_SHARE_DIALOG{"HideShareDialog"};
    /// The picture to share, as a JPEG; so are the five that follow.
    static constexpr Note<QByteArray> SHARE_IMAGE_ON_FACEBOOK{"ShareImageOnFacebook"};
    static constexpr Note<QByteArray> SHARE_IMAGE_ON_TWITTER{"ShareImageOnTwitter"};
    static constexpr Note<QByteArray> SHARE_IMAGE_BY_EMAIL{"ShareImageByEmail"};
    static constexpr Note<QByteArray> SAVE_IMAGE_TO_PHOTO_LIBRARY{"SaveImageToPhotoLibrary"};
    static constexpr Note<QByteArray> SHARE_IMAGE_ON_WHATSAPP{"ShareImageOnWhatsapp"};
    static constexpr Note<QByteArray> SHARE_IMAGE_ON_DEFAULTAPP{"ShareImageOnDefaultapp"};
    static constexpr Note<Model::Enums::MenuState> SET_MENU_STATE{"SetMenuState"};
    static constexpr Note<Model::Enums::MenuState> MENU_STATE_CHANGED{"MenuStateChanged"};
    static constexpr Note<NoBody> LANGUAGE_UPDATE{"LanguageUpdate"};
    /// The new market. Its text calls a market a locale.
    static constexpr Note<QString> MARKET_UPDATE{"LocaleUpdate"};
    /// The market's product data is in. Its text, too, calls a market a locale.
    static constexpr Note<NoBody> PRODUCT_DATA_LOADED{"LocaleLoaded"};
    // Unlike most of the notes around it that report loaded data, this one brings a text.
    static constexpr Note<QString> REGIONS_LOADED{"RegionsLoaded"};
    static constexpr Note<NoBody> LANGUAGE_LOADED{"LanguageLoaded"};
    static constexpr Note<NoBody> BIKE_DATA_LOADED{"BikeDataLoaded"};
    // The body is shared, so a receiver may keep the model after the notification.
    // BIKE_DATA_LOADED, just above, has no body, and its receivers must get the data elsewhere.
    static constexpr Note<std::shared_ptr<Model::VO::API::BikeModelVO>> BIKE_MODEL_DATA_LOADED{"BikeModelDataLoaded"};
    static constexpr Note<NoBody> ASSET_MAPPING_LOADED{"AssetMappingLoaded"};
    // Not the same as USPS_LOADED further down: the two have different texts and neither has a
    // body, so a mix-up still compiles.
    static constexpr Note<NoBody> USP_FEATURE_DATA_LOADED{"USPFeatureDataLoaded"};
    static constexpr Note<NoBody> MEDIA_DATA_LOADED{"MediaDataLoaded"};
    static constexpr Note<NoBody> ACCESSORY_CATALOGUE_DATA_LOADED{"AccessoryCatalogueDataLoaded"};
    static constexpr Note<NoBody> ONBOARDING_DATA_LOADED{"OnBoardingDataLoaded"};
    static constexpr Note<NoBody> LANGUAGE_SUBSET_LOADED{"LanguageSubsetLoaded"};
    static constexpr Note<NoBody> SHOW_SETTINGS{"ShowSettings"};
    static constexpr Note<NoBody> HIDE_SETTINGS{"HideSettings"};
    static constexpr Note<NoBody> SHOW_TERMS{"ShowTerms"};
    static constexpr Note<NoBody> HIDE_TERMS{"HideTerms"};
    static constexpr Note<View::Enums::BikeCategory> CATEGORY_CHANGED{"CategoryChanged"};
    /// The bike's instance in the scene, or null: the 3D model of the bike has changed.
    static constexpr Note<SceneObject*> PREFAB_READY{"BikeModelChanged"};
    // Easily confused with PREFAB_READY, whose text is "BikeModelChanged". This one has no body,
    // while that one brings the instance in the scene.
    static constexpr Note<NoBody> MODEL_CHANGED{"ModelChanged"};
    // Configuration means Orvex::Bikes::Configuration here, not the namespace of the same name in
    // Core.
    static constexpr Note<std::shared_ptr<Configuration::RangeModel>> SELECT_MODEL{"SelectModel"};
    /// The variant to load, or "MyBike" for the saved bike.
    static constexpr Note<QString> SELECT_VARIANT{"LoadBike"};
    // This and the next three all carry a bare QString, so the compiler does not notice an item
    // sent where a colour belongs.
    static constexpr Note<QString> SET_COLOR{"SetColor"};
    static constexpr Note<QString> ADD_ITEM{"AddItem"};
    static constexpr Note<QString> REMOVE_ITEM{"RemoveItem"};
    static constexpr Note<QString> PREVIEW_ITEM{"PreviewItem"};
    // Takes a whole bike, where PREVIEW_ITEM takes a text.
    static constexpr Note<std::shared_ptr<Model::VO::BikeVO>> PREVIEW_BIKE{"PreviewBike"};
    static constexpr Note<NoBody> CLEAR_PREVIEW{"ClearPreview"};
    static constexpr Note<NoBody> CLEAR_BIKE_INSTANCE{"ClearBikeInstance"};
    static constexpr Note<NoBody> BIKE_CHANGED{"BikeChanged"};
    // Neither this nor the next brings the new value, though both names read like a flag. A
    // receiver has to ask for the current state.
    static constexpr Note<NoBody> HAS_MY_BIKE_CHANGED{"HasMyBikeChanged"};
    static constexpr Note<NoBody> IS_MY_BIKE_CHANGED{"IsMyBikeChanged"};
    static constexpr Note<std::shared_ptr<Model::VO::BikeItemVO>> BIKE_ITEM_CHANGED{"BikeItemChanged"};
    static constexpr Note<NoBody> EXIT_CONFIGURE_EXPLORE{"ExitConfigureExplore"};
    static constexpr Note<NoBody> CONFIGURE_EXPLORE_STARTED{"ConfigureExploreStarted"};
    static constexpr Note<NoBody> CONFIGURE_EXPLORE_STOPPED{"ConfigureExploreStopped"};
    static constexpr Note<float> CONFIGURE_EXPLORE_FRACTION_CHANGED{"ConfigureExploreFractionChanged"};
    // QImage shares its pixels between copies until one of them is changed, so passing it by value
    // is cheap.
    static constexpr Note<QImage> BACKGROUND_IMAGE_CHANGED{"BackgroundImageChanged"};
    // The constant says NOTIFICATIONS, but the text has the singular, "ShowNotificationPanel"; the
    // hiding note differs in the same way.
    static constexpr Note<Core::Model::VO::NotificationVO> SHOW_NOTIFICATIONS_PANEL{"ShowNotificationPanel"};
    static constexpr Note<NoBody> HIDE_NOTIFICATIONS_PANEL{"HideNotificationPanel"};
    // JSONProxy sends this when a request failed but a copy could stand in. The body then holds
    // the failure, the caller's Reload as RetryCallback, which may be empty, and IsWarning set to
    // true.
    static constexpr Note<Model::VO::ErrorNotificationVO> SHOW_ERROR_NOTIFICATION{"ShowErrorNotification"};
    static constexpr Note<Core::Model::VO::DisclaimerVO> SHOW_DISCLAIMER_PANEL{"ShowDisclaimerPanel"};
    static constexpr Note<NoBody> HIDE_DISCLAIMER_PANEL{"HideDisclaimerPanel"};
    static constexpr Note<Model::VO::UseCameraRequest> REQUEST_CAMERA{"RequestCamera"};
    // Shared ownership keeps the texture alive for as long as a receiver holds the body, unlike
    // the plain pointer of PREFAB_READY.
    static constexpr Note<std::shared_ptr<RenderTexture>> SCENE_TEXTURE_CHANGED{"SceneTextureChanged"};
    static constexpr Note<Model::VO::TextVO> REGISTER_TEXT{"RegisterText"};
    static constexpr Note<NoBody> BACK_PRESSED{"BackPressed"};
    static constexpr Note<NoBody> HARD_BACK_PRESSED{"HardBackPressed"};
    static constexpr Note<std::shared_ptr<Model::VO::VariantVO>> VARIANT_CHANGED{"VariantChanged"};
    static constexpr Note<NoBody> USPS_LOADED{"USPSLoaded"};
    // The text has "ColorIcons", without the S of the constant.
    static constexpr Note<NoBody> COLORS_ICONS_LOADED{"ColorIconsLoaded"};
    /// From 0 to 1.
    static constexpr Note<float> DATA_LOAD_PROGRESS{"DataLoadedProgress"};
    static constexpr Note<NoBody> NETWORK_FAILURE{"NetworkFailure"};
    static constexpr Note<QString> ASSETBUNDLE_DOWNLOADED{"AssetBundleDownloaded"};
    static constexpr Note<QString> ASSETBUNDLE_DELETED{"AssetBundleDeleted"};
    static constexpr Note<bool> RANGE_CATEGORY_SELECTED{"RangeCategorySelected"};
    // Has no body, while RANGE_CATEGORY_SELECTED carries a bool, so one handler cannot read both
    // in the same way.
    static constexpr Note<NoBody> RANGE_CATEGORY_CLOSED{"RangeCategoryClosed"};
    static constexpr Note<NoBody> SHOW_RANGE_CATEGORIES{"ShowRangeCategories"};
    static constexpr Note<ScreenOrientation> SCREEN_ORIENTATION_CHANGED{"ScreenOrientationChanged"};
    static constexpr Note<QString> OPEN_EXTERNAL_LINK{"OpenExternalLink"};
    // A text, not the BikeCategory enum that CATEGORY_CHANGED carries.
    static constexpr Note<QString> ACCESSORY_CATEGORY_ID_CHANGED{"AccessoryCategoryIdChanged"};
    static constexpr Note<bool> SHOW_MISSING_ACCESSORY_ICON{"ShowMissingAccessoryIcon"};
};

} // namespace Orvex::Bikes::Controller::Notes
