/*
 * Builds a button for each colour item and keeps it in _Items, so that a change of variant or
 * colour only switches and marks existing buttons. SetAllColours comes first, then
 * SetVariantColours, which picks the swatches to show, then SetActiveColour, which marks one of
 * them. A tap hides the caption and raises ColorSelected; the mark stays where it is until
 * SetActiveColour is called again.
 */
#include "screens/configure/colours/ColorSelectorView.h"

#include "baselib/input/InputController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ImageElement.h"

namespace Orvex::Bikes::View::Components::Configuration {

namespace {

constexpr char TOKEN = ':';
constexpr float FADE_DURATION = 0.3f;
constexpr float MARK_DURATION = 0.15f;

} // namespace

QString ColorSelectorView::GetButtonName(const QString& aVariantId, const QString& aColorName) {
    // Variant "V1" and colour "red" give "V1:red".
    return aVariantId + TOKEN + aColorName;
}

void ColorSelectorView::Show(float aDuration, float aStartDelay) {
    BaseFadeTransitionBehavior::Show(aDuration, aStartDelay);
    // A tap hides the caption separately from the bar, so showing the bar has to bring it back.
    _SelectText->GetComponent<BaseFadeTransitionBehavior>()->Show(0, 0);
}

void ColorSelectorView::SetAllColours(const std::vector<ColorItemVO>& aItems) {
    DestroyItems();
    for (const ColorItemVO& item : aItems) {
        auto* button = Scene::Instantiate<Button>(_Template, _ColorBar);
        button->SetName(GetButtonName(item.Variant, item.ColorID));
        // Without a picture the swatch keeps whatever image the template has.
        if (!item.Image.isNull())
            button->Find<ImageElement>("Image")->SetPicture(item.Image);
        button->OnClick.Add(this, [this, id = item.ColorID] { HandleColorSelected(id); });
        _Items.push_back(
            {item.Variant, item.ColorID, button, button->Find<BaseFadeTransitionBehavior>("SelectedImage")});
    }
}

void ColorSelectorView::DestroyItems() {
    for (const Swatch& swatch : std::exchange(_Items, {}))
        swatch.TheButton->Destroy();
}

void ColorSelectorView::SetVariantColours(const std::map<QString, QString>& aPrices, const QString& aVariant) {
    for (const Swatch& swatch : _Items) {
        swatch.TheButton->SetActive(swatch.Variant == aVariant && aPrices.contains(swatch.ColorID));
        swatch.Mark->Hide(FADE_DURATION, 0);
    }
}

void ColorSelectorView::SetActiveColour(const QString& aVariantId, const QString& aActiveColorId, bool aDoAnimate) {
    for (const Swatch& swatch : _Items) {
        // A swatch that is switched off is no target even when both ids match, so an active colour
        // without a price in SetVariantColours leaves the bar unmarked.
        const bool isTarget =
            swatch.TheButton->IsActiveInHierarchy() && swatch.Variant == aVariantId && swatch.ColorID == aActiveColorId;
        if (isTarget)
            swatch.Mark->Show(aDoAnimate ? MARK_DURATION : 0, 0);
        else if (swatch.TheButton->IsSelected())
            swatch.Mark->Hide(MARK_DURATION, 0);
        // This stays last because the branch above asks IsSelected for the previous target, whose
        // mark has to fade out.
        swatch.TheButton->SetSelected(isTarget);
    }
}

void ColorSelectorView::HandleColorSelected(const QString& aColorID) {
    Vosk::StageLib::Input::InputController::Instance().SetMouseUsedByStageGUI();
    _SelectText->GetComponent<BaseFadeTransitionBehavior>()->Hide(FADE_DURATION, 0);
    ColorSelected(aColorID);
}

} // namespace Orvex::Bikes::View::Components::Configuration
