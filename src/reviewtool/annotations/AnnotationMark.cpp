/*
 * Paints through AnnotationIcon::Paint at the item's current size, in the item's own coordinates.
 */
#include "reviewtool/annotations/AnnotationMark.h"

namespace Orvex::ReviewTool::View::Components {

void AnnotationMark::paint(QPainter* aPainter) {
    AnnotationIcon::Paint(*aPainter, _Type, size());
}

} // namespace Orvex::ReviewTool::View::Components
