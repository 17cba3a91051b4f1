/*
 * Draws the arrow and circle marks with plain QPainter calls, so that the same code serves the
 * item on screen and the annotated picture, and reports clicks on a mark to its listeners.
 */
#include "reviewtool/annotations/AnnotationIcon.h"

#include "baselib/logging/DebugLogger.h"

#include <QPainter>
#include <QPainterPath>

namespace Orvex::ReviewTool::View::Components {

using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

const QColor MARK_COLOUR("#E4322B");

} // namespace

void AnnotationIcon::HandleClick() {
    DebugLogger::Log("Icon click");
    Button::HandleClick();
    OnIconSelected(this);
}

void AnnotationIcon::Paint(QPainter& aPainter, IconType aType, QSizeF aSize) {
    const qreal stroke = std::min(aSize.width(), aSize.height()) * 0.08;
    aPainter.setRenderHint(QPainter::Antialiasing);
    aPainter.setPen(QPen(MARK_COLOUR, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (aType == IconType::Circle) {
        aPainter.setBrush(Qt::NoBrush);
        // Half the pen lies outside the ellipse's path, so the inset of a full stroke keeps the
        // outline within the rectangle.
        aPainter.drawEllipse(QRectF(QPointF(0, 0), aSize).adjusted(stroke, stroke, -stroke, -stroke));
        return;
    }
    // Pointing right, with the head at the right end, where the pivot lies.
    const qreal middle = aSize.height() / 2;
    // At 100 by 100 the tip runs from (55, 18.5) through (92, 50) to (55, 81.5).
    const qreal head = aSize.height() * 0.45;
    aPainter.drawLine(QPointF(stroke, middle), QPointF(aSize.width() - stroke, middle));
    QPainterPath tip;
    tip.moveTo(aSize.width() - head, middle - head * 0.7);
    tip.lineTo(aSize.width() - stroke, middle);
    tip.lineTo(aSize.width() - head, middle + head * 0.7);
    aPainter.setBrush(Qt::NoBrush);
    aPainter.drawPath(tip);
}

} // namespace Orvex::ReviewTool::View::Components
