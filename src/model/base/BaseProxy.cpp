#include "model/base/BaseProxy.h"

#include "core/dialogs/ErrorNotificationVO.h"
#include "core/loading/AssetBundlesProxy.h"
#include "core/loading/JSONProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/configure/ConfigureProxy.h"
#include "model/configure/PricingProxy.h"
#include "model/features/USPCameraProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/mapping/AssetMappingProxy.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::Model::Proxies {

using Controller::Notes::OrvexBikesNotes;
using Core::Model::Proxies::Loading::AssetBundlesProxy;
using Core::Model::Proxies::Loading::JSONProxy;

void BaseProxy::LoadDocument(DocumentRequest aRequest) {
    // No handler holds the answer itself: that would keep its state alive from inside and leak every load that never
    // settles, such as one still under way when the application closes.
    const auto request = std::make_shared<const DocumentRequest>(std::move(aRequest));
    // The loader keeps a document only once it has been read without a fault. A dropped one is read only where that is
    // asked for, and kept unread otherwise.
    const auto read = [request](const Json& aDocument) {
        if (request->ChecksDroppedAnswer || !IsStale(*request))
            request->Read(aDocument);
    };
    // While the application starts, a RETRY also brings the host's document where a copy has stood in.
    std::function<void()> reload;
    if (const ApplicationProxy* application = TheApplicationProxy();
        request->Retry && application && !application->HasStarted())
        reload = Guard(request->Retry);
    const auto answer = TheJSONProxy()->GetJSON(request->Url, request->FileId, request->ForceUpdate,
                                                {.Read = Guard(read), .Reload = std::move(reload)});
    answer.Then(Guard([this, request](const Json&) { TakeAnswer(*request, std::nullopt); }));
    answer.Catch(Guard([this, request](const Failure& aFailure) { TakeAnswer(*request, aFailure); }));
}

bool BaseProxy::IsStale(const DocumentRequest& aRequest) {
    return aRequest.IsStale && aRequest.IsStale();
}

void BaseProxy::TakeAnswer(const DocumentRequest& aRequest, const std::optional<Failure>& aFailure) const {
    const bool isStale = IsStale(aRequest);
    if (!isStale && !aFailure)
        return aRequest.OnLoaded();
    if (aRequest.OnFailed)
        aRequest.OnFailed();
    if (aFailure && !isStale)
        ReportFailure(*aFailure, aRequest.Retry);
}

void BaseProxy::ReportFailure(const Failure& aFailure, std::function<void()> aRetry) const {
    qCritical().noquote() << ProxyName() + ':' << aFailure.Message();
    SendNotification(OrvexBikesNotes::SHOW_ERROR_NOTIFICATION, VO::ErrorNotificationVO{aFailure, std::move(aRetry)});
}

JSONProxy* BaseProxy::TheJSONProxy() const {
    return RetrieveProxy<JSONProxy>();
}

AssetBundlesProxy* BaseProxy::TheAssetBundlesProxy() const {
    return RetrieveProxy<AssetBundlesProxy>();
}

LocalizationProxy* BaseProxy::TheLocalizationProxy() const {
    return RetrieveProxy<LocalizationProxy>();
}

ApplicationProxy* BaseProxy::TheApplicationProxy() const {
    return RetrieveProxy<ApplicationProxy>();
}

ProductData::ProductDataProxy* BaseProxy::TheProductDataProxy() const {
    return RetrieveProxy<ProductData::ProductDataProxy>();
}

BikeProxy* BaseProxy::TheBikeProxy() const {
    return RetrieveProxy<BikeProxy>();
}

PricingProxy* BaseProxy::ThePricingProxy() const {
    return RetrieveProxy<PricingProxy>();
}

AnalyticsProxy* BaseProxy::TheAnalyticsProxy() const {
    return RetrieveProxy<AnalyticsProxy>();
}

USPCameraProxy* BaseProxy::TheUSPCameraProxy() const {
    return RetrieveProxy<USPCameraProxy>();
}

ConfigureProxy* BaseProxy::TheConfigureProxy() const {
    return RetrieveProxy<ConfigureProxy>();
}

AssetMappingProxy* BaseProxy::TheAssetMappingProxy() const {
    return RetrieveProxy<AssetMappingProxy>();
}

OnBoardingProxy* BaseProxy::TheOnBoardingProxy() const {
    return RetrieveProxy<OnBoardingProxy>();
}

} // namespace Orvex::Bikes::Model::Proxies
