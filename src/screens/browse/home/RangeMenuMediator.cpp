/*
 * Fills the home screen when its state is entered and hides it on any other state. The view is
 * populated at once but shown only when its background has loaded or failed, or when there is
 * none. After the hide, the view's Hidden event leads to its disposal. Both picture callbacks are
 * tied to _Visit, which each change of state renews.
 */
#include "screens/browse/home/RangeMenuMediator.h"

#include "core/loading/TexturesProxy.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/links/LinksProxy.h"
#include "platform/storage/StoredSettings.h"

#include <QRandomGenerator>

namespace Orvex::Bikes::View::Mediators {

using Model::Proxies::AnalyticsProxy;

void RangeMenuMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    // Comes before the branch, so that entering the state again also drops the callbacks of the
    // previous request.
    _Visit.RenewLifetime();
    if (aNotification.Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED) == ApplicationState::RangeMenu)
        PopulateView();
    else
        _View->Hide(0.3f, 0.05f);
}

void RangeMenuMediator::BindView() {
    TakeClicks(&RangeMenuMediator::HandleButtonClick);
    _View->Hidden.Add(this, &RangeMenuMediator::HandleHidden);
    _View->Hide(0, 0);
    // Only a head start: PopulateView chooses the address anew and may arrive at another picture.
    TheTexturesProxy()->Preload(StoredSettings::GetString(LAST_PICTURE_KEY), Model::Enums::TextureType::Category);
}

void RangeMenuMediator::PopulateView() {
    _View->Object()->SetActive(true);
    _View->Populate();
    for (const auto& [key, caption] : _View->GetLocalizableText())
        RegisterText(key, caption, true);

    const QString url = ChooseBackgroundUrl();
    if (url.isEmpty())
        return ShowView();
    // Stored when the picture is requested, not when it has arrived, so the address of a picture
    // that fails to load is kept too.
    StoredSettings::SetString(LAST_PICTURE_KEY, url);
    TheTexturesProxy()
        ->GetTexture(url, Model::Enums::TextureType::Category)
        .Then(_Visit.Guard([this](const QImage& aTexture) {
            // The picture has to be in place before ShowView, since SetImage resets the background
            // level and Show then fades the background in.
            _View->SetImage(aTexture);
            ShowView();
        }))
        .Catch(_Visit.Guard([this, url](const Failure& aFailure) {
            // A missing picture must not keep the menu from opening.
            ShowView();
            DebugLogger::LogWarning("No media loaded for: " + url + " - " + aFailure.Message());
        }));
}

/// The picture of the bike saved last, or else that of any model but the last of the list.
QString RangeMenuMediator::ChooseBackgroundUrl() const {
    const auto lastBike = TheBikeProxy()->FindModel(TheBikeProxy()->GetLastStoredBike());
    if (lastBike && !lastBike->backgroundUrl.isEmpty())
        return lastBike->backgroundUrl;
    const auto& models = TheBikeProxy()->Models();
    if (models.empty())
        return {};
    // The bound is exclusive: five models give the indices 0 to 3. A single model would leave no
    // choice, so the minimum of 1 lets it be taken.
    const int choices = std::max(1, static_cast<int>(models.size()) - 1);
    return models[QRandomGenerator::global()->bounded(choices)]->backgroundUrl;
}

void RangeMenuMediator::ShowView() {
    _View->Show(0.3f, 0.3f);
}

void RangeMenuMediator::HandleButtonClick(const QString& aName) {
    // For buttons that record a range event and then change the state. "ACCESSORIES" records a
    // page instead, and "DEALER" opens a link without leaving the home screen.
    const auto open = [this](const char* aAction, ApplicationState aState) {
        AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_RANGE, aAction, AnalyticsProxy::GetVariantName());
        SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, aState);
    };
    // The names must match those of the scene's menu entries exactly; a click with any other name
    // does nothing.
    if (aName == "OpenSettings") {
        open("OpenSettings", ApplicationState::SettingsMenu);
    } else if (aName == "RANGE") {
        open(AnalyticsProxy::ACTION_MENU, ApplicationState::RangeSelect);
    } else if (aName == "VIDEOS") {
        open("BikeVideos", ApplicationState::BikeVideos);
    } else if (aName == "BLOGS") {
        open("Blogs", ApplicationState::Blogs);
    } else if (aName == "ACCESSORIES") {
        AnalyticsProxy::TrackPage(AnalyticsProxy::GetScreenName());
        SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::AccessoriesCatalogue);
    } else if (aName == "DEALER") {
        AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_DEALER_LINK, AnalyticsProxy::ACTION_MENU,
                                   AnalyticsProxy::GetVariantName());
        SendNotification(OrvexBikesNotes::OPEN_EXTERNAL_LINK, TheLinksProxy()->GetFindDealerLink(true));
    }
}

} // namespace Orvex::Bikes::View::Mediators
