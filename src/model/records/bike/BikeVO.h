#pragma once

#include "model/records/bike/AccessorySet.h"
#include "model/records/bike/ColorMapVO.h"
#include "model/records/bike/VariantVO.h"

#include <stdexcept>

namespace Orvex::Bikes::Model::VO {

/// One bike configuration. It shares its variant, colour and accessories with the product data and with other bikes.
struct BikeVO {
    /// Throws std::invalid_argument naming the first of the two that is missing.
    BikeVO(std::shared_ptr<VariantVO> aVariant, std::shared_ptr<ColorMapVO> aColor)
        : Variant(std::move(aVariant)), Color(std::move(aColor)) {
        if (!Variant || !Color)
            throw std::invalid_argument(Variant ? "aColor" : "aVariant");
        Model = Variant->Model;
    }

    /// A bike with a set of its own that holds the same accessory objects.
    std::shared_ptr<BikeVO> Clone() const { return std::make_shared<BikeVO>(*this); }

    /// Whether the item is made for this bike's colour and variant.
    bool Suits(const BikeItemVO& aItem) const {
        return aItem.IsColourGood(Color->ID) && aItem.IsVariantGood(Variant->Variant);
    }

    QString Model;
    std::shared_ptr<VariantVO> Variant;
    std::shared_ptr<ColorMapVO> Color;
    AccessorySet Accessories;
};

} // namespace Orvex::Bikes::Model::VO
