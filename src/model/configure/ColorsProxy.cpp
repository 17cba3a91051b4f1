/*
 * Looks a colour up among those of a variant and fetches its swatch through TexturesProxy.
 */
#include "model/configure/ColorsProxy.h"

#include "core/loading/TexturesProxy.h"
#include "model/product/ProductDataProxy.h"

namespace Orvex::Bikes::Model::Proxies {

using Core::Model::Proxies::Loading::TexturesProxy;
using Enums::TextureType;

Promise<QImage> ColorsProxy::GetSpriteByID(const QString& aID, const QString& aVariant) const {
    const auto* colours = TheProductDataProxy()->GetColoursByVariant(aVariant);
    // The search runs from the back, so of several colours with the same id the last one wins.
    const auto colour = colours ? FirstWith(std::views::reverse(*colours), &VO::ColorMapVO::ID, aID) : nullptr;
    if (!colour || colour->SwatchUrl.isEmpty())
        return Promise<QImage>::Resolved();

    // A promise of its own lets a failed fetch end as a resolved one without a picture.
    Promise<QImage> swatch;
    RetrieveProxy<TexturesProxy>()
        ->GetTexture(colour->SwatchUrl, TextureType::Swatch)
        .Then([swatch](const QImage& aPicture) { swatch.Resolve(aPicture); })
        .Catch([swatch] { swatch.Resolve(); });
    return swatch;
}

} // namespace Orvex::Bikes::Model::Proxies
