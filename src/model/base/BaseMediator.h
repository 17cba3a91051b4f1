#pragma once

#include "model/base/ProxyDeclarations.h"
#include "platform/mvc/Mediator.h"

namespace Orvex {
class TextElement;
}

namespace Orvex::Bikes::View::Mediators {

/// The base of the configurator's mediators. Each accessor asks the facade anew, and answers null while no such proxy
/// is registered.
class BaseMediator : public Mediator {
public:
    using Mediator::Mediator;

protected:
    /// Makes a text of the view follow the language. A view that lacks the element passes null, which is skipped.
    void RegisterText(const QString& aKey, TextElement* aElement, bool aIsUpperCase = false,
                      const QString& aDefault = {}) const;

    Core::Model::Proxies::Loading::TexturesProxy* TheTexturesProxy() const;
    Core::Model::Proxies::Loading::AssetBundlesProxy* TheAssetBundlesProxy() const;
    Model::Proxies::AccessoryCatalogueProxy* TheCatalogueProxy() const;
    Model::Proxies::LocalizationProxy* TheLocalizationProxy() const;
    Model::Proxies::LinksProxy* TheLinksProxy() const;
    Model::Proxies::ProductData::ProductDataProxy* TheProductDataProxy() const;
    Model::Proxies::ApplicationProxy* TheApplicationProxy() const;
    Model::Proxies::AssetMappingProxy* TheAssetMappingProxy() const;
    Model::Proxies::BikeProxy* TheBikeProxy() const;
    Model::Proxies::PricingProxy* ThePricingProxy() const;
    Model::Proxies::AnalyticsProxy* TheAnalyticsProxy() const;
    Model::Proxies::ConfigureProxy* TheConfigureProxy() const;
    Model::Proxies::MediaProxy* TheMediaProxy() const;
    Model::Proxies::OnBoardingProxy* TheOnBoardingProxy() const;
    Model::Proxies::USPFeatureProxy* TheUSPFeatureProxy() const;
    Model::Proxies::ARSession* TheARProxy() const;
};

} // namespace Orvex::Bikes::View::Mediators
