/*
 * Marks the pointer as used on a click, and shows or hides through the fade behaviour if there is
 * one, else by switching the button at once.
 */
#include "baselib/ui/FadeButton.h"

#include "baselib/input/InputController.h"
#include "baselib/ui/BaseFadeTransitionBehavior.h"

namespace Vosk::StageLib::UI {

FadeButton::FadeButton() {
    OnClick.Add([] { Input::InputController::Instance().SetMouseUsedByStageGUI(); });
}

void FadeButton::Show(bool aDoShow, float aDuration, float aDelay) {
    auto* fade = GetComponent<BaseFadeTransitionBehavior>();
    if (!fade)
        SetActive(aDoShow);
    else if (aDoShow)
        fade->Show(aDuration, aDelay);
    else
        fade->Hide(aDuration, aDelay);
}

void FadeButton::Show(bool aDoShow, bool aDoAnimate) {
    // Unanimated passes 0, since a negative duration would select the default fade.
    Show(aDoShow, aDoAnimate ? 0.3f : 0, aDoAnimate ? 0.125f : 0);
}

} // namespace Vosk::StageLib::UI
