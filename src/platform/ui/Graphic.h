#pragma once

#include "platform/ui/Element.h"

#include <QColor>

namespace Orvex {

/// An element that draws something in a colour: the base of texts and images.
class Graphic : public Orvex::Element {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    QColor Color() const { return _Color; }
    void SetColor(const QColor& aColor);

    /// Keeps the colour and changes how opaque it is.
    void SetColorAlpha(float aAlpha);

Q_SIGNALS:
    void colorChanged();

private:
    QColor _Color = Qt::white;
};

} // namespace Orvex
