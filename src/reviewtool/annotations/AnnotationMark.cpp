#include "reviewtool/annotations/AnnotationMark.h"

#include "reviewtool/annotations/AnnotationIcon.h"

namespace Orvex::ReviewTool::View::Components {

void AnnotationMark::paint(QPainter* aPainter) {
    AnnotationIcon::Paint(*aPainter, static_cast<AnnotationIcon::IconType>(_Type), size());
}

} // namespace Orvex::ReviewTool::View::Components
