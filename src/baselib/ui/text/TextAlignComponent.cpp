/*
 * Shifts one text so that an edge or the centre of its visible glyphs meets that of a target text.
 * Update does this when the text, size or pivot of either has changed; positions are not compared.
 * ShiftToTarget works in screen pixels, so the two may have different parents and scales.
 */
#include "baselib/ui/text/TextAlignComponent.h"

#include "platform/scene/Scene.h"

using namespace Orvex;

namespace Vosk::StageLib::UI {

void TextAlignComponent::Update() {
    if (!_Text || !TargetText || _Previous == std::pair(TextState(*_Text), TextState(*TargetText)))
        return;
    if (StretchToAnchorSize)
        StretchToAnchorArea(*_Text);
    // Stretching may have changed the box, and the rectangles below must come from the finished
    // layout.
    Element::FinishLayout(Scene::Root());
    MoveOnScreen(*_Text, ShiftToTarget());
    _Previous.emplace(*_Text, *TargetText);
}

Vector2 TextAlignComponent::ShiftToTarget() const {
    const QRectF own = _Text->GetTextRect();
    const QRectF target = TargetText->GetTextRect();
    const Vector2 fontSize(0, _Text->UsedFont().pixelSize());
    // Measures one font size on the screen, scale included: 20 pixels at a scale of 2 make 40, so
    // an offset of 0.5 is 20 screen pixels.
    const QPointF offset = Offset * glm::distance(_Text->LocalToScreen(fontSize), _Text->LocalToScreen({0, 0}));

    Vector2 shift(0);
    if (HorizontalAlignment == HorizontalAlignMode::Left)
        shift.x = float(target.left() - own.left() + offset.x());
    else if (HorizontalAlignment == HorizontalAlignMode::Right)
        shift.x = float(target.right() - own.right() + offset.x());
    else if (HorizontalAlignment == HorizontalAlignMode::Center)
        shift.x = float(target.center().x() - own.center().x());

    // y() is the lower edge here. For a target from 100 to 120 and an own rectangle from 50 to 60,
    // Top shifts by 70 to stand at 120, and Bottom by 40 to end at 100.
    if (VerticalAlignment == VerticalAlignMode::Top)
        shift.y = float(target.y() + target.height() - own.y() + offset.y());
    else if (VerticalAlignment == VerticalAlignMode::Bottom)
        shift.y = float(target.y() - own.y() - own.height() + offset.y());
    return shift;
}

} // namespace Vosk::StageLib::UI
