#pragma once

#include "platform/ui/Button.h"

#include <QQuickPaintedItem>

namespace Orvex::ReviewTool::View::Components {

/// A mark drawn on the snapshot: an arrow whose head is at the pressed point, or a circle round it. It grows as the
/// pointer is dragged away, and can be picked while no tool is chosen.
class AnnotationIcon : public Orvex::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int type MEMBER _Type)

public:
    enum class IconType { None, Arrow, Circle };

    /// Template size at which a mark is drawn at scale 1, reached after dragging 100 units.
    static constexpr float TEMPLATE_SIZE = 100;

    Event<AnnotationIcon*> OnIconSelected;

    IconType Type() const { return static_cast<IconType>(_Type); }
    Vector2 StartPosition{0};

    /// Draws the mark into a rectangle of aSize, as on screen and in the posted picture.
    static void Paint(QPainter& aPainter, IconType aType, QSizeF aSize);

protected:
    void HandleClick() override;

private:
    int _Type = 1;
};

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
