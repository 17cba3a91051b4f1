/*
 * Fills the dialog from a DialogVO, fades it in and out, and passes a click on to the callback
 * stored for that button. Fill must come before Show, which only makes visible what is there.
 */
#include "reviewtool/interface/DialogViewComponent.h"

namespace Orvex::ReviewTool::View::Components {

using Model::VO::DialogVO;

void DialogViewComponent::Awake() {
    _Fade = GetComponent<CanvasGroupAlphaTweenComponent>();
    if (!_Fade)
        _Fade = Object()->AddComponent<CanvasGroupAlphaTweenComponent>();
    _Button1->OnClick.Add(this, [this] { Click(_Button1Callback); });
    _Button2->OnClick.Add(this, [this] { Click(_Button2Callback); });
}

void DialogViewComponent::Fill(const DialogVO& aDialog) {
    _Title->SetText(aDialog.Title);
    // Set before the text, so that a plain body is not assigned while the previous dialog's rich
    // text is still on.
    _Body->setProperty("richText", aDialog.BodyIsRichText);
    _Body->SetText(aDialog.Body);
    _Dropdown->setProperty("model", aDialog.DropDownOptions);
    // Starts at the first option; without options the callbacks get -1.
    _Dropdown->setProperty("currentIndex", aDialog.DropDownOptions.isEmpty() ? -1 : 0);
    _Dropdown->setVisible(aDialog.DropdownActive);
    SetButton(_Button1, aDialog.Btn1Active, aDialog.Btn1Label);
    SetButton(_Button2, aDialog.Btn2Active, aDialog.Btn2Label);
    _Button1Callback = aDialog.Btn1Callback;
    _Button2Callback = aDialog.Btn2Callback;
}

void DialogViewComponent::SetButton(Button* aButton, bool aActive, const QString& aText) {
    aButton->SetActive(aActive);
    if (auto* label = aButton->Find<TextElement>("Text"))
        label->SetText(aText);
}

void DialogViewComponent::Show() {
    Object()->SetActive(true);
    StartTask("Fade", Appear());
}

Task DialogViewComponent::Appear() {
    auto* element = Object()->GetComponent<Element>();
    // Kept invisible until its layout is finished, then faded in over a quarter of a second.
    element->SetAlpha(0);
    co_await EndOfFrame();
    Element::FinishLayout(element);
    _Fade->FromTo(0, 1, 0.25f);
}

void DialogViewComponent::Hide() {
    // Raised before the fade, so listeners act at once, while the object stays active until the
    // fade ends.
    Hidden();
    _Fade->To(0, 0.25f, {.Callback = [this] { Object()->SetActive(false); }});
}

void DialogViewComponent::Click(const DialogVO::Callback& aCallback) {
    const int index = _Dropdown->property("currentIndex").toInt();
    // Copied because aCallback refers to a member that Fill overwrites if the callback opens
    // another dialog.
    const DialogVO::Callback callback = aCallback;
    Hide();
    if (callback)
        callback(index);
}

} // namespace Orvex::ReviewTool::View::Components
