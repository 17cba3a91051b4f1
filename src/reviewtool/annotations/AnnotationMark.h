#pragma once

#include <QQuickPaintedItem>

namespace Orvex::ReviewTool::View::Components {

/// Draws the look of the AnnotationIcon that it fills.
class AnnotationMark : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int type MEMBER _Type NOTIFY typeChanged)

public:
    AnnotationMark() {
        connect(this, &AnnotationMark::typeChanged, this, [this] { update(); });
    }

    void paint(QPainter* aPainter) override;

Q_SIGNALS:
    void typeChanged();

private:
    int _Type = 1;
};

} // namespace Orvex::ReviewTool::View::Components
