/*
 * Reshapes a text's box whenever its text, size or pivot differs from the last run. Update
 * restores the original offsets, stretches the box if asked, flattens it to the proportions of one
 * line and finally centres the glyphs.
 */
#include "baselib/ui/text/PreventLineWrapComponent.h"

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

using namespace Orvex;

namespace Vosk::StageLib::UI {

void PreventLineWrapComponent::Start() {
    _Text = GetComponent<GlyphText>();
    if (!_Text)
        return;
    _OriginalOffsetMin = _Text->OffsetMin();
    _OriginalOffsetMax = _Text->OffsetMax();
}

void PreventLineWrapComponent::Update() {
    if (!_Text || _Previous == TextState(*_Text))
        return;
    // Starting from the offsets saved in Start keeps one flattening from building on the last.
    _Text->SetOffsets(_OriginalOffsetMin, _OriginalOffsetMax);
    if (StretchToAnchorSize)
        StretchToAnchorArea(*_Text);
    FlattenBox();
    if (auto* text = qobject_cast<TextWithBounds*>(_Text); text && CenterAmount != 0)
        CenterGlyphs(*text);
    // Taken after the changes made here, so that they do not count as news in the next frame.
    _Previous.emplace(*_Text);
}

// A line measuring 400 by 20 in a box 200 wide gets a height of 10, the height it has once shrunk
// to that width. A wider ReferenceText flattens the box further, and the box never grows taller.
// With nothing to measure it stays as it is.
void PreventLineWrapComponent::FlattenBox() const {
    const QSizeF line = _Text->Measure(_Text->Text());
    const qreal width = std::max(line.width(), _Text->Measure(ReferenceText).width());
    if (width > 0)
        SetSizeKeepingAnchors(*_Text,
                              {_Text->width(), std::min(_Text->height(), line.height() * _Text->width() / width)});
}

void PreventLineWrapComponent::CenterGlyphs(TextWithBounds& aText) const {
    Element::FinishLayout(Scene::Root());
    const float middle = Screen::FromWindow(aText.parentItem()->mapToScene(AnchorArea(aText).center())).y;
    // With the middle at 300 and the glyphs' centre at 310, an amount of 1 moves the text by -10
    // and 0.5 by -5.
    MoveOnScreen(aText, {0, middle - Lerp(middle, float(aText.GetTextRect().center().y()), CenterAmount)});
}

} // namespace Vosk::StageLib::UI
