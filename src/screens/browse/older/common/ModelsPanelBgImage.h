#pragma once

#include "platform/ui/ImageElement.h"

#include <QVector4D>

namespace Orvex {

/// A picture that covers its rectangle and eases towards a grey amount and a brightness. SlantedPicture.qml draws it.
class ModelsPanelBgImage : public Orvex::ImageElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float greyScale MEMBER GreyScale)
    Q_PROPERTY(float darkness MEMBER Darkness)
    Q_PROPERTY(QVector4D effect READ Effect NOTIFY effectChanged)
    Q_PROPERTY(QRectF visibleArea READ VisibleArea NOTIFY visibleAreaChanged)

public:
    ModelsPanelBgImage();

    /// 1 is grey, 0 full colour.
    float GreyScale = 1;

    /// 1 leaves the picture as it is, 0 is black.
    float Darkness = 0.8f;

    /// The two as they are shown now.
    QVector4D Effect() const { return {_Shown.x, _Shown.y, 0, 0}; }

    /// The part of the picture that fills the rectangle, in fractions from its top left. The pivot decides what is cut.
    QRectF VisibleArea() const;

Q_SIGNALS:
    void effectChanged();
    void visibleAreaChanged();

private:
    void Ease();

    Vector2 _Shown{GreyScale, Darkness};
};

} // namespace Orvex
