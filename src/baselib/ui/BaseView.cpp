/*
 * Switches the object on at once and off after an optional wait, held in one named task that a
 * later Show or Hide cancels. Since OnHideComplete toggles the object, Show and Hide check
 * IsVisible before they lead to it.
 */
#include "baselib/ui/BaseView.h"

using namespace Orvex;

namespace Vosk::StageLib::UI {

namespace {

constexpr char HIDE_TASK[] = "BaseHide";

} // namespace

std::vector<BaseView*> BaseView::Children() const {
    auto views = Object()->GetComponentsInChildren<BaseView>();
    // Views on this very object stay in the list even while it is inactive.
    std::erase_if(views, [this](BaseView* aView) {
        return aView->Object() != Object() && !aView->Object()->IsActiveInHierarchy();
    });
    return views;
}

void BaseView::Show(float) {
    StopTask(HIDE_TASK);
    if (!IsVisible())
        OnHideComplete();
}

void BaseView::Hide(float aDelay) {
    StopTask(HIDE_TASK);
    // Under an inactive parent nothing can wait, so the view hides at once.
    if (IsVisible() && !StartTask(HIDE_TASK, HideAfter(aDelay)))
        OnHideComplete();
}

void BaseView::OnHideComplete() {
    Object()->SetActive(!IsVisible());
}

Task BaseView::HideAfter(float aDelay) {
    if (aDelay > 0)
        co_await Seconds(aDelay);
    OnHideComplete();
}

} // namespace Vosk::StageLib::UI
