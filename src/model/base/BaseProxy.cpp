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
    const auto answer = TheJSONProxy()->GetJSON(aRequest.Url, true, aRequest.FileId, aRequest.ForceUpdate);
    // No handler holds `answer` itself: that would keep its state alive from inside and leak every load that never
    // settles, such as one still under way when the application closes.
    const auto request = std::make_shared<const DocumentRequest>(std::move(aRequest));
    answer.Then(Guard([this, request](const Json& aDocument) {
        TakeAnswer(*request, [&] { return ReadAnswer(*request, aDocument); });
    }));
    answer.Catch(Guard(
        [this, request](const Failure& aFailure) { TakeAnswer(*request, [&] { return std::optional(aFailure); }); }));
}

void BaseProxy::TakeAnswer(const DocumentRequest& aRequest,
                           const std::function<std::optional<Failure>()>& aReadAnswer) const {
    const bool isStale = aRequest.IsStale && aRequest.IsStale();
    if (isStale && aRequest.ChecksDroppedAnswer)
        aReadAnswer();
    const std::optional<Failure> failure = isStale ? std::nullopt : aReadAnswer();
    if (!isStale && !failure)
        return aRequest.OnLoaded();
    if (aRequest.OnFailed)
        aRequest.OnFailed();
    if (failure)
        ReportFailure(*failure, aRequest.Retry);
}

std::optional<Failure> BaseProxy::ReadAnswer(const DocumentRequest& aRequest, const Json& aDocument) const {
    if (!aDocument.is_object())
        return Failure("No document: " + aRequest.FileId);
    try {
        aRequest.Read(aDocument);
        return std::nullopt;
    } catch (...) {
        // While its copy is fresh, a retry would only meet the same faulty document.
        JSONProxy::Forget(aRequest.Url);
        return Failure::Current();
    }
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
