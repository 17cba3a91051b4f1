#pragma once

#include "platform/ui/Button.h"

#include <QSizeF>

class QPainter;

namespace Orvex::ReviewTool::View::Components {

/// A mark drawn on the snapshot: an arrow whose head is at the pressed point, or a circle round it. It grows as the
/// pointer is dragged away, and can be picked while no tool is chosen.
class AnnotationIcon : public Orvex::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IconType type MEMBER _Type)

public:
    enum class IconType { None, Arrow, Circle };
    Q_ENUM(IconType)

    /// Template size at which a mark is drawn at scale 1, reached after dragging 100 units.
    static constexpr float TEMPLATE_SIZE = 100;

    Event<AnnotationIcon*> OnIconSelected;

    IconType Type() const { return _Type; }
    Vector2 StartPosition{0};

    /// Draws the mark into a rectangle of aSize, as on screen and in the posted picture.
    static void Paint(QPainter& aPainter, IconType aType, QSizeF aSize);

protected:
    void HandleClick() override;

private:
    IconType _Type = IconType::Arrow;
};

} // namespace Orvex::ReviewTool::View::Components
