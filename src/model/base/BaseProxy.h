#pragma once

#include "model/base/ProxyDeclarations.h"
#include "platform/async/Promise.h"
#include "platform/mvc/Proxy.h"
#include "platform/storage/Json.h"

namespace Orvex::Bikes::Model::Proxies {

/// The base of the configurator's proxies. Each accessor asks the facade anew, and answers null while no such proxy is
/// registered.
class BaseProxy : public Proxy {
public:
    using Proxy::Proxy;

protected:
    /// One document to fetch through the cache. No callback runs once the proxy is gone.
    struct DocumentRequest {
        QString Url;
        /// Labels the document in the loader's log events.
        QString FileId;
        /// Takes the document over, or throws and leaves the held data as they were. A document that it throws for
        /// is not kept, and the copy on the device is read in its place.
        std::function<void(const Json&)> Read;
        /// Follows a successful Read.
        std::function<void()> OnLoaded;
        /// What the error dialog's RETRY runs, also when a copy stood in while the application started.
        std::function<void()> Retry;
        /// Optional. An answer, good or bad, for which it says true is dropped.
        std::function<bool()> IsStale;
        /// Optional. Runs instead of OnLoaded: before the error dialog, and for a dropped answer.
        std::function<void()> OnFailed;
        /// Whether a dropped document is still read, only so that a faulty one is not kept; for a Read that fills
        /// nothing but what the dropping discards.
        bool ChecksDroppedAnswer = false;
        bool ForceUpdate = false;
    };

    /// A fresh stored copy is read before this returns.
    void LoadDocument(DocumentRequest aRequest);

    /// Logs the failure and asks for the error dialog.
    void ReportFailure(const Failure& aFailure, std::function<void()> aRetry) const;

    Core::Model::Proxies::Loading::JSONProxy* TheJSONProxy() const;
    Core::Model::Proxies::Loading::AssetBundlesProxy* TheAssetBundlesProxy() const;
    LocalizationProxy* TheLocalizationProxy() const;
    ApplicationProxy* TheApplicationProxy() const;
    ProductData::ProductDataProxy* TheProductDataProxy() const;
    BikeProxy* TheBikeProxy() const;
    PricingProxy* ThePricingProxy() const;
    AnalyticsProxy* TheAnalyticsProxy() const;
    USPCameraProxy* TheUSPCameraProxy() const;
    ConfigureProxy* TheConfigureProxy() const;
    AssetMappingProxy* TheAssetMappingProxy() const;
    OnBoardingProxy* TheOnBoardingProxy() const;

private:
    static bool IsStale(const DocumentRequest& aRequest);
    /// The request's end: loaded, dropped, or failed with aFailure.
    void TakeAnswer(const DocumentRequest& aRequest, const std::optional<Failure>& aFailure) const;
};

} // namespace Orvex::Bikes::Model::Proxies
