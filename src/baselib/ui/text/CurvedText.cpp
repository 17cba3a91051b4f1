/*
 * Moves and turns glyphs that were set in straight lines so that they follow arcs round a centre.
 * Each glyph is handled by itself, from its cursor, width and line height.
 */
#include "baselib/ui/text/CurvedText.h"

using namespace Orvex;

namespace Vosk::StageLib::UI {

namespace {

constexpr float SMALLEST_RADIUS = 1e-3f;

} // namespace

void CurvedText::OnPopulateGlyphs(std::vector<Glyph>& aGlyphs) {
    const Vector2 centre = CurvePivot() * Size();
    for (Glyph& glyph : aGlyphs) {
        // The point of the glyph that stays on the arc: the middle of its width, at the height
        // _LineBias picks. The cursor is at the line's top, so a bias of 1 gives 0 and a bias of 0
        // half a line down.
        const Vector2 hinge(glyph.Width / 2, (_LineBias - 1) / 2 * glyph.LineHeight);
        const Vector2 reach = glyph.Cursor + hinge - centre;
        // A hinge level with the centre has no radius to divide by, so its glyph stays straight.
        if (_LetterSpacing == 0 || std::abs(reach.y) < SMALLEST_RADIUS)
            continue;
        // Arc length over radius. With a spacing of 1 and a hinge 50 right of the centre and 100
        // below, the angle is -0.5 radians, a turn to the left.
        const float angle = _LetterSpacing * reach.x / reach.y;
        const Vector2 up(std::sin(angle), std::cos(angle));
        const Vector2 right(up.y, -up.x);
        glyph.Cursor = centre + up * (reach.y - hinge.y) - right * hinge.x;
        glyph.Angle = glm::degrees(angle);
    }
}

} // namespace Vosk::StageLib::UI
