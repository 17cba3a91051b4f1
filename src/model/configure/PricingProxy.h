#pragma once

#include "model/base/BaseProxy.h"
#include "model/records/bike/BikeVO.h"

namespace Orvex::Bikes::Model::Proxies {

/// Prices in the market's currency. Whatever is absent costs 0, and a formatted 0 is the empty text.
class PricingProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "PricingProxy";

    PricingProxy() : BaseProxy(NAME) {}

    // Of the current bike.
    float BikePrice() const;
    float VariantPrice() const { return BikePrice(); }
    float TotalPrice() const;
    QString BikePriceFormatted() const;
    QString VariantPriceFormatted() const { return BikePriceFormatted(); }
    QString TotalPriceFormatted() const;

    static float GetVariantPrice(const std::shared_ptr<const VO::VariantVO>& aVariant);
    static float GetColorPrice(const std::shared_ptr<const VO::ColorMapVO>& aColor);
    /// The price of the bike's variant alone.
    static float GetBikePrice(const std::shared_ptr<const VO::BikeVO>& aBike);
    static float GetShopListPrice(const std::shared_ptr<const VO::BikeVO>& aBike);
    /// Variant, colour and shop list.
    static float GetTotalPrice(const std::shared_ptr<const VO::BikeVO>& aBike);
    static QString GetTotalPriceFormatted(const std::shared_ptr<const VO::BikeVO>& aBike);
};

} // namespace Orvex::Bikes::Model::Proxies
