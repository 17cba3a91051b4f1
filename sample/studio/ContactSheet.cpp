/*
 * Draws one row of cells for each model: four bearings, then one view with accessories fitted.
 * DrawRow paints at the canvas's current origin, and ContactSheet moves that origin down by a cell
 * after each row.
 */
#include "sample/studio/ContactSheet.h"

#include "sample/range/Accessories.h"
#include "sample/studio/Brand.h"
#include "sample/studio/Canvas.h"
#include "sample/studio/Studio.h"

namespace Orvex::Sample {
namespace {

constexpr QSize CELL(520, 380);
constexpr int LENGTH = 420;
constexpr std::array<float, 4> BEARINGS = {90, 35, -90, -140};

/// Every visible accessory, and of two alternates the first.
Outfit FullyEquipped(const Model& aModel) {
    Outfit outfit{&aModel};
    // Looks at what is fitted so far, so the order of AccessoriesOf decides. Only the later
    // accessory's Excludes are read: if the second names the first, the second is left out.
    const auto isFitted = [&](const QString& aKey) { return outfit.Accessories.contains(aKey); };
    for (const Accessory* accessory : AccessoriesOf(aModel)) {
        if (accessory->Shape && std::ranges::none_of(accessory->Excludes, isFitted))
            outfit.Accessories << accessory->Key;
    }
    return outfit;
}

void DrawRow(Canvas& aCanvas, Studio& aStudio, const Model& aModel) {
    const auto drawCell = [&](size_t aColumn, const Outfit& aOutfit, float aBearing) {
        aCanvas.drawImage(int(aColumn) * CELL.width(), 0,
                          aStudio.ShootPortrait(aOutfit, aBearing, LENGTH).Staged(CELL, {0.5, 0.54}, LENGTH));
    };
    // Colours repeat when there are fewer than four: three give 0, 1, 2, 0. A model needs at least
    // one, or the remainder divides by zero.
    for (size_t column = 0; column < BEARINGS.size(); ++column)
        drawCell(column, {&aModel, column % aModel.Colours.size()}, BEARINGS[column]);
    drawCell(BEARINGS.size(), FullyEquipped(aModel), 70);
    // Drawn last, so that the cells' pictures do not cover the name.
    aCanvas.fillPath(Brand::Lettering(aModel.Name, 18).translated(20, 38), Brand::WHITE);
}

} // namespace

QImage ContactSheet(Studio& aStudio) {
    Canvas canvas(QSize(CELL.width() * int(BEARINGS.size() + 1), CELL.height() * int(Models().size())));
    for (const Model& model : Models()) {
        DrawRow(canvas, aStudio, model);
        canvas.translate(0, CELL.height());
    }
    return canvas.Finish();
}

} // namespace Orvex::Sample
