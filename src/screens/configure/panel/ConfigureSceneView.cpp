/*
 * Shows and hides one scene of the panel, through a DetailsTween if its object has one and at once
 * if not.
 */
#include "screens/configure/panel/ConfigureSceneView.h"

#include "screens/browse/animation/DetailsTween.h"

namespace Orvex::Bikes::View::Components {

void ConfigureSceneView::Show(float aDuration, float) {
    // Done before the check for visibility, so a repeated Show still scrolls back to the top.
    if (ScrollView* content = GetContent())
        content->SetScrollPosition({0, 0});
    if (std::exchange(_Visible, true))
        return;
    GetComponent<Element>()->SetAcceptsInput(true);
    Object()->SetActive(true);
    if (auto* tween = GetComponent<Animation::DetailsTween>())
        tween->FadeIn({}, aDuration == 0);
}

void ConfigureSceneView::Hide(float aDuration, float) {
    if (!std::exchange(_Visible, false))
        return;
    // Input stops before the fade, so a scene on its way out takes no taps.
    GetComponent<Element>()->SetAcceptsInput(false);
    const auto deactivate = [this] { Object()->SetActive(false); };
    if (auto* tween = GetComponent<Animation::DetailsTween>())
        tween->FadeOut(deactivate, aDuration == 0);
    else
        deactivate();
}

void ConfigureSceneView::DestroyRows() {
    // The list is emptied first and keeps no pointers to destroyed rows.
    for (Element* row : std::exchange(_List, {}))
        row->Destroy();
}

} // namespace Orvex::Bikes::View::Components
