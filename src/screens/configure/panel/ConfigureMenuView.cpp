/*
 * Builds the category buttons from a template and moves them in and out with the ListTween. The
 * tween has its own list of the buttons in _Items, so Populate and ClearItems change both
 * together.
 */
#include "screens/configure/panel/ConfigureMenuView.h"

#include "platform/scene/Scene.h"

namespace Orvex::Bikes::View::Components {

void ConfigureMenuView::Show(float aDuration, float) {
    // A repeated Show stops here, so a menu on view keeps its scroll position.
    if (std::exchange(_IsVisible, true))
        return;
    Object()->SetActive(true);
    _Scroll->SetScrollPosition({0, 0});
    Rect()->SetAcceptsInput(true);
    TheListTween().FadeIn(aDuration == 0);
}

void ConfigureMenuView::Hide(float aDuration, float) {
    if (std::exchange(_IsVisible, false)) {
        Rect()->SetAcceptsInput(false);
        // A second Hide while the fade-out still runs lands here and finishes it at once.
        TheListTween().FadeOut([this] { OnHideComplete(); }, aDuration == 0);
    } else if (Object()->IsActive()) {
        OnHideComplete();
    }
}

void ConfigureMenuView::OnHideComplete() {
    _Scroll->SetScrollPosition({0, 0});
    Object()->SetActive(false);
}

void ConfigureMenuView::Populate(const std::vector<Model::VO::AccessoryCategoryItemVO>& aCategories) {
    ClearItems();
    for (const auto& category : aCategories) {
        auto* item = Scene::Instantiate<ConfigureMenuViewItem>(_Template, _Scroll->Content());
        item->SetCategoryID(category.CatergoryID);
        item->SetLabel(category.CategoryName);
        item->SetSelected(false);
        _Items.push_back(item);
        TheListTween().List.emplace_back(item->TheButton());
    }
    InitButtons();
}

void ConfigureMenuView::ClearItems() {
    for (ConfigureMenuViewItem* item : std::exchange(_Items, {}))
        item->Object()->Destroy();
    // Without this the tween would keep entries for buttons that have been destroyed.
    TheListTween().List.clear();
}

void ConfigureMenuView::SelectButton(const QString& aID) {
    // The test for an empty id keeps a button whose own id is empty from being selected when
    // nothing is chosen.
    for (ConfigureMenuViewItem* item : _Items)
        item->SetSelected(!aID.isEmpty() && item->CategoryID() == aID);
}

} // namespace Orvex::Bikes::View::Components
