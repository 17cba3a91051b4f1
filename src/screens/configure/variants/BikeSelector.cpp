#include "screens/configure/variants/BikeSelector.h"

#include "baselib/input/InputController.h"
#include "platform/scene/Scene.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr char FADE_IN_TASK[] = "FadeIn";

} // namespace

void BikeSelector::Show(float, float aStartDelay) {
    if (std::exchange(_IsVisible, true))
        return;
    Object()->SetActive(true);
    // Ends a hide that is under way, whose completion would take the buttons away.
    Tween().FadeOut({}, true);
    StartTask(FADE_IN_TASK, FadeInAfter(aStartDelay));
}

Task BikeSelector::FadeInAfter(float aDelay) {
    SetAlpha(0);
    Rect()->SetAcceptsInput(false);
    co_await Seconds(aDelay);
    SetAlpha(1);
    Rect()->SetAcceptsInput(true);
    Tween().FadeIn(false);
}

void BikeSelector::Hide(float, float) {
    if (!std::exchange(_IsVisible, false))
        return;
    StopTask(FADE_IN_TASK);
    Rect()->SetAcceptsInput(false);
    Tween().FadeOut([this] { OnHideComplete(); }, false);
}

void BikeSelector::OnHideComplete() {
    BaseFadeTransitionBehavior::OnHideComplete();
    Dispose();
    _CurrentData.clear();
}

void BikeSelector::UpdateData(const Entries& aEntries) {
    if (IsVariantsChanged(aEntries))
        return CreateVariants(aEntries);
    for (const BikeSelectionVO& entry : aEntries)
        for (BikeSelectorViewItem* item : _Items)
            if (item->Name() == entry.Name)
                item->Populate(entry.Label, entry.Price);
}

void BikeSelector::SetActiveButton(const QString& aName) {
    _ActiveButton = aName;
    for (BikeSelectorViewItem* item : _Items)
        item->SetSelectState(item->Name() == aName);
}

bool BikeSelector::IsVariantsChanged(const Entries& aEntries) {
    const Entries known = std::exchange(_CurrentData, aEntries);
    return std::ranges::any_of(aEntries, [&](const BikeSelectionVO& aEntry) {
        return std::ranges::none_of(known, [&](const BikeSelectionVO& aKnown) {
            return aKnown.Name == aEntry.Name && aKnown.IsActive == aEntry.IsActive;
        });
    });
}

void BikeSelector::CreateVariants(const Entries& aEntries) {
    Dispose();
    for (const BikeSelectionVO& entry : aEntries) {
        if (!entry.IsActive)
            continue;
        auto* item = Scene::Instantiate<BikeSelectorViewItem>(_Template, _Strip);
        item->Object()->SetName(entry.Name);
        item->BottomLine()->SetActive(false);
        item->TheButton()->OnClick.Add(this, [this, name = entry.Name] { HandleButtonClick(name); });
        item->Populate(entry.Label, entry.Price);
        Tween().List.emplace_back(item->TheButton());
        _Items.push_back(item);
    }
    if (!_Items.empty())
        _Items.back()->BottomLine()->SetActive(true);
}

void BikeSelector::Dispose() {
    for (BikeSelectorViewItem* item : std::exchange(_Items, {}))
        item->Object()->Destroy();
    Tween().List.clear();
}

void BikeSelector::HandleButtonClick(const QString& aName) {
    Vosk::StageLib::Input::InputController::Instance().SetMouseUsedByStageGUI();
    if (OnClick)
        OnClick(aName);
}

} // namespace Orvex::Bikes::View::Components
