/*
 * Gives mediators typed access to the proxies and one way to register translated texts. The
 * accessors keep no pointer: each call is a fresh lookup by type, so a proxy registered later is
 * found by the next call without any refresh. RegisterText touches no proxy itself but sends a
 * notification, which leaves the mediator independent of whoever handles the text.
 */
#include "model/base/BaseMediator.h"

#include "core/loading/AssetBundlesProxy.h"
#include "core/loading/TexturesProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/catalogue/AccessoryCatalogueProxy.h"
#include "model/configure/ConfigureProxy.h"
#include "model/configure/PricingProxy.h"
#include "model/features/USPFeatureProxy.h"
#include "model/links/LinksProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/mapping/AssetMappingProxy.h"
#include "model/media/MediaProxy.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ARSession.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::View::Mediators {

using namespace Model::Proxies;
using Controller::Notes::OrvexBikesNotes;
using Core::Model::Proxies::Loading::AssetBundlesProxy;
using Core::Model::Proxies::Loading::TexturesProxy;

// The key, the element, the upper-case flag and the default travel together in one TextVO. With a
// null element nothing is sent, so a mediator can register the texts of differing views without
// testing each element first.
void BaseMediator::RegisterText(const QString& aKey, TextElement* aElement, bool aIsUpperCase,
                                const QString& aDefault) const {
    if (aElement)
        SendNotification(OrvexBikesNotes::REGISTER_TEXT, Model::VO::TextVO(aKey, aElement, aIsUpperCase, aDefault));
}

// As with the other accessors, test the result before use wherever the proxy may not be registered
// yet.
TexturesProxy* BaseMediator::TheTexturesProxy() const {
    return RetrieveProxy<TexturesProxy>();
}

AssetBundlesProxy* BaseMediator::TheAssetBundlesProxy() const {
    return RetrieveProxy<AssetBundlesProxy>();
}

AccessoryCatalogueProxy* BaseMediator::TheCatalogueProxy() const {
    return RetrieveProxy<AccessoryCatalogueProxy>();
}

LocalizationProxy* BaseMediator::TheLocalizationProxy() const {
    return RetrieveProxy<LocalizationProxy>();
}

LinksProxy* BaseMediator::TheLinksProxy() const {
    return RetrieveProxy<LinksProxy>();
}

// This type sits one namespace deeper than the other proxies, so the using directive above does
// not shorten its name fully.
ProductData::ProductDataProxy* BaseMediator::TheProductDataProxy() const {
    return RetrieveProxy<ProductData::ProductDataProxy>();
}

ApplicationProxy* BaseMediator::TheApplicationProxy() const {
    return RetrieveProxy<ApplicationProxy>();
}

AssetMappingProxy* BaseMediator::TheAssetMappingProxy() const {
    return RetrieveProxy<AssetMappingProxy>();
}

BikeProxy* BaseMediator::TheBikeProxy() const {
    return RetrieveProxy<BikeProxy>();
}

PricingProxy* BaseMediator::ThePricingProxy() const {
    return RetrieveProxy<PricingProxy>();
}

AnalyticsProxy* BaseMediator::TheAnalyticsProxy() const {
    return RetrieveProxy<AnalyticsProxy>();
}

ConfigureProxy* BaseMediator::TheConfigureProxy() const {
    return RetrieveProxy<ConfigureProxy>();
}

MediaProxy* BaseMediator::TheMediaProxy() const {
    return RetrieveProxy<MediaProxy>();
}

OnBoardingProxy* BaseMediator::TheOnBoardingProxy() const {
    return RetrieveProxy<OnBoardingProxy>();
}

USPFeatureProxy* BaseMediator::TheUSPFeatureProxy() const {
    return RetrieveProxy<USPFeatureProxy>();
}

// The type looked up is ARSession; no separate type is named after the accessor.
ARSession* BaseMediator::TheARProxy() const {
    return RetrieveProxy<ARSession>();
}

} // namespace Orvex::Bikes::View::Mediators
