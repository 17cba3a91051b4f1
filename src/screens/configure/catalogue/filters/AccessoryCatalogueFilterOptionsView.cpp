/*
 * Lays the chips out from left to right in rows and works out how far the content after them has
 * to move down. Populate removes the old chips through Dispose, then walks a cursor whose y sinks
 * below zero with each new row; the lowest edge gives the content height and, capped, the visible
 * height. A tap marks the mouse as used before OnClick passes on the option.
 */
#include "screens/configure/catalogue/filters/AccessoryCatalogueFilterOptionsView.h"

#include "baselib/input/InputController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr float INSET = 16;
constexpr float CHIP_PADDING = 64;
constexpr float GAP = 16;
/// How far a chip may reach past the right edge before it wraps.
constexpr float OVERHANG = 5;
constexpr float MAX_HEIGHT = 200;

} // namespace

void AccessoryCatalogueFilterOptionsView::Populate(const std::vector<FilterOptionItem>& aOptions) {
    Dispose();
    if (!OptionTemplate || !Content)
        return;
    const float width = static_cast<float>(Content->width());
    Vector2 cursor(INSET, 0);
    float height = 0;
    _OffsetHeight = 0;
    for (const FilterOptionItem& option : aOptions) {
        auto* chip = Scene::Instantiate<Element>(OptionTemplate, Content);
        chip->SetName(option.Value);
        // The handler holds its own copy of the option, since the vector passed in may be gone by
        // the time of a tap.
        chip->Find<Button>("Border")->OnClick.Add(this, [this, option] { HandleButtonClick(option); });
        auto* text = chip->GetComponentInChildren<TextElement>();
        text->SetText(option.Label);
        height = chip->Height();
        const float chipWidth = std::ceil(text->PreferredWidth() + CHIP_PADDING + GAP);
        // In a content 300 wide, two chips of 150 do not share a row: the second would end at 166
        // + 150 = 316, over 305. With a height of 40 it goes to y = -56, and its lower edge is at
        // -96.
        if (chipWidth + cursor.x > width + OVERHANG) {
            cursor.y = std::ceil(cursor.y - height - GAP);
            cursor.x = INSET;
        }
        _OffsetHeight = cursor.y - height;
        chip->SetAnchoredPosition(cursor);
        cursor.x += chipWidth;
        _Options.push_back(chip);
    }
    Content->setHeight(-_OffsetHeight);
    const bool scrolls = _OffsetHeight < -MAX_HEIGHT;
    if (scrolls)
        _OffsetHeight = -MAX_HEIGHT;
    if (ScrollRect)
        ScrollRect->SetScrollEnabled(scrolls);
    Rect()->setHeight(-_OffsetHeight);
    // One row's height is added back so that a single row gives 0; two rows of 40 give -96 + 40 =
    // -56.
    _OffsetHeight += height;
}

void AccessoryCatalogueFilterOptionsView::Dispose() {
    // The list is emptied before the loop runs, so _Options holds no chip that is being destroyed.
    for (Element* chip : std::exchange(_Options, {})) {
        chip->Find<Button>("Border")->OnClick.Clear();
        chip->Destroy();
    }
}

void AccessoryCatalogueFilterOptionsView::HandleButtonClick(const FilterOptionItem& aOption) {
    Vosk::StageLib::Input::InputController::Instance().SetMouseUsedByStageGUI();
    OnClick(aOption);
}

} // namespace Orvex::Bikes::View::Components
