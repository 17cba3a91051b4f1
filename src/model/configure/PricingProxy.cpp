/*
 * Adds up what a bike costs from its variant, its colour and its shop list. The static methods
 * work on the bike they are given, and the others hand them the current one. No sum is stored, so
 * a price follows the bike as it is at the call.
 */
#include "model/configure/PricingProxy.h"

#include "model/bike/BikeProxy.h"
#include "model/configure/ShopListModel.h"
#include "model/localization/LanguageUtilities.h"

namespace Orvex::Bikes::Model::Proxies {

float PricingProxy::BikePrice() const {
    return GetBikePrice(TheBikeProxy()->Bike());
}

float PricingProxy::TotalPrice() const {
    return GetTotalPrice(TheBikeProxy()->Bike());
}

QString PricingProxy::BikePriceFormatted() const {
    return LanguageUtilities::GetFormattedPrice(BikePrice(), true);
}

QString PricingProxy::TotalPriceFormatted() const {
    return GetTotalPriceFormatted(TheBikeProxy()->Bike());
}

float PricingProxy::GetVariantPrice(const std::shared_ptr<const VO::VariantVO>& aVariant) {
    return aVariant ? aVariant->Price : 0;
}

float PricingProxy::GetColorPrice(const std::shared_ptr<const VO::ColorMapVO>& aColor) {
    return aColor ? aColor->Price : 0;
}

float PricingProxy::GetBikePrice(const std::shared_ptr<const VO::BikeVO>& aBike) {
    return aBike ? GetVariantPrice(aBike->Variant) : 0;
}

float PricingProxy::GetShopListPrice(const std::shared_ptr<const VO::BikeVO>& aBike) {
    float sum = 0;
    // Items bundled in a kit on the list are left out, so a kit is charged once, at its own price.
    if (aBike)
        for (const auto& item : Controller::ShopListModel(aBike).GetPricedItems())
            sum += item->GetPrice();
    return sum;
}

float PricingProxy::GetTotalPrice(const std::shared_ptr<const VO::BikeVO>& aBike) {
    // A variant at 10000, a colour at 250 and items at 300 and 80 make 10630. The null test guards
    // the access to aBike->Color.
    return aBike ? GetBikePrice(aBike) + GetColorPrice(aBike->Color) + GetShopListPrice(aBike) : 0;
}

QString PricingProxy::GetTotalPriceFormatted(const std::shared_ptr<const VO::BikeVO>& aBike) {
    return LanguageUtilities::GetFormattedPrice(GetTotalPrice(aBike), true);
}

} // namespace Orvex::Bikes::Model::Proxies
