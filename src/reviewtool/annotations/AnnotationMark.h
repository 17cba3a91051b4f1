/*
 * Declares the Qt Quick item that gives an AnnotationIcon its visible shape, with the type set
 * from QML.
 */
#pragma once

#include "reviewtool/annotations/AnnotationIcon.h"

#include <QQuickPaintedItem>

namespace Orvex::ReviewTool::View::Components {

/// Draws the look of the AnnotationIcon that it fills.
class AnnotationMark : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::ReviewTool::View::Components::AnnotationIcon::IconType type MEMBER _Type NOTIFY typeChanged)

public:
    AnnotationMark() {
        // Writing the property from QML emits typeChanged, and a painted item keeps its old
        // picture until update() asks for a new one.
        connect(this, &AnnotationMark::typeChanged, this, [this] { update(); });
    }

    void paint(QPainter* aPainter) override;

Q_SIGNALS:
    void typeChanged();

private:
    AnnotationIcon::IconType _Type = AnnotationIcon::IconType::Arrow;
};

} // namespace Orvex::ReviewTool::View::Components
