#include "model/commands/SelectModelCommand.h"

#include "core/dialogs/ErrorNotificationVO.h"
#include "core/loading/TexturesProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ApplicationProxy.h"
#include "platform/media/Pictures.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {
namespace {

using namespace Model::Proxies;
using Core::Model::Proxies::Loading::TexturesProxy;
using Model::Enums::TextureType;
using Notes::OrvexBikesNotes;
using ProductData::ProductDataProxy;
using ModelEntry = std::shared_ptr<BikeProxy::ModelEntry>;

void LowerIndicator(Facade& aFacade) {
    aFacade.SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, ProductDataProxy::MODEL_ACTIVITY);
}

// Loading again would yield the same data, so no retry is offered.
void ReportUnusable(Facade& aFacade, const QString& aModelId) {
    LowerIndicator(aFacade);
    const Failure failure("No valid default bike available for id: " + aModelId);
    aFacade.SendNotification(OrvexBikesNotes::SHOW_ERROR_NOTIFICATION, Model::VO::ErrorNotificationVO{failure});
}

void ShowModel(Facade& aFacade, const QString& aModelId) {
    auto& bikes = *aFacade.RetrieveProxy<BikeProxy>();
    bikes.ResetBikeLoadStartTime();
    const bool isOtherModel = !bikes.Bike() || bikes.Bike()->Model != aModelId;
    const ModelEntry entry = bikes.FindModel(aModelId);
    const bool needsBike = isOtherModel && entry && entry->AssetBundleLoaded;
    if (!entry || (needsBike && !bikes.PrepareDefaultBike(entry.get())))
        return ReportUnusable(aFacade, aModelId);

    if (isOtherModel)
        aFacade.SendNotification(OrvexBikesNotes::MODEL_CHANGED);
    aFacade.RetrieveProxy<ApplicationProxy>()->SetState(Model::Enums::ApplicationState::Explore);

    // For a new bike the showroom does this, once the 3D model is on show.
    if (!needsBike) {
        LowerIndicator(aFacade);
        aFacade.SendNotification(OrvexBikesNotes::PREFAB_READY, nullptr);
        AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, AnalyticsProxy::ACTION_START,
                                   AnalyticsProxy::GetVariantName());
    }
}

void ShowOrLoadModel(Facade& aFacade, const ModelEntry& aModel) {
    auto& product = *aFacade.RetrieveProxy<ProductDataProxy>();
    if (product.BikeModels().contains(aModel->Name))
        return ShowModel(aFacade, aModel->Name);
    aFacade.SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, ProductDataProxy::MODEL_ACTIVITY);
    product.LoadBikeData(aModel->Name, aModel->ValidVariantIds);
}

// The picture loader stands in with the default title for a logo that cannot be had.
Promise<> FetchLogo(Facade& aFacade, const ModelEntry& aModel) {
    return aFacade.RetrieveProxy<TexturesProxy>()
        ->GetTexture(aModel->logoUrl, TextureType::Logo)
        .Then([aModel](const QImage& aLogo) { aModel->Logo = aLogo; })
        .Catch([](const Failure& aFailure) { qWarning().noquote() << aFailure.Message(); });
}

/// A picture that stood in is named after the packed one, not after the model's address.
bool HasOwnLogo(const BikeProxy::ModelEntry& aModel) {
    return !aModel.Logo.isNull() && PictureName(aModel.Logo) == aModel.logoUrl;
}

} // namespace

void SelectModelCommand::Execute(const Notification& aNotification) {
    Facade& facade = GetFacade();
    if (aNotification.Name() == OrvexBikesNotes::BIKE_MODEL_DATA_LOADED) {
        const QString id = aNotification.Body(OrvexBikesNotes::BIKE_MODEL_DATA_LOADED)->Id;
        // The documents have come, so the host that failed the logo may answer now.
        const ModelEntry model = facade.RetrieveProxy<BikeProxy>()->FindModel(id);
        if (!model || HasOwnLogo(*model))
            return ShowModel(facade, id);
        FetchLogo(facade, model).Then(facade.Guard([&facade, id] { ShowModel(facade, id); }));
    } else if (const ModelEntry& model = aNotification.Body(OrvexBikesNotes::SELECT_MODEL)) {
        FetchLogo(facade, model).Then(facade.Guard([&facade, model] { ShowOrLoadModel(facade, model); }));
    }
}

} // namespace Orvex::Bikes::Controller::Commands::Configuration
