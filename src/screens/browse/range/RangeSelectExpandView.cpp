#include "screens/browse/range/RangeSelectExpandView.h"

#include "core/loading/TexturesProxy.h"
#include "model/base/ConsumerFacade.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"
#include "screens/browse/common/Thumbnails.h"

namespace Orvex::Bikes::View::Components {

void RangeSelectExpandView::Populate() {
    _Loading.RenewLifetime();
    if (auto* textures = FindProxy<Core::Model::Proxies::Loading::TexturesProxy>())
        LoadThumbnails(*textures, MenuItems).Then(_Loading.Guard([this](const std::vector<CategorySelectItem>& aItems) {
            ShowItems(aItems);
        }));
}

void RangeSelectExpandView::Dispose() {
    _Loading.RenewLifetime();
    Object()->SetActive(false);
    if (Element* tile = std::exchange(RangeSelectItem, nullptr))
        tile->Destroy();
    Grid->Dispose();
}

void RangeSelectExpandView::Show(float aDuration, float aStartDelay) {
    BaseButtonBehavior::Show(aDuration, aStartDelay);
    Grid->Show(aDuration, aStartDelay);
    InitButtons();
}

void RangeSelectExpandView::HandleButtonClick(const QString& aName) {
    const bool isTile = RangeSelectItem && aName == RangeSelectItem->Name();
    BaseButtonBehavior::HandleButtonClick(isTile ? COLLAPSE : aName);
}

void RangeSelectExpandView::ShowItems(const std::vector<CategorySelectItem>& aItems) {
    std::vector<GridViewItem*> tiles;
    for (const CategorySelectItem& item : aItems) {
        const SceneObject* tile = tiles.emplace_back(Grid->CreateItem(item.ID))->Object();
        tile->Find<ImageElement>("Icon")->SetPicture(item.Icon);
        tile->Find<TextElement>("Text")->SetText(item.Label.toUpper() + " (" + QString::number(item.Count) + ')');
    }
    Grid->AutoResizeGrid = true;
    Grid->Populate(std::move(tiles));
    Show(0.3f, 0);
}

} // namespace Orvex::Bikes::View::Components
