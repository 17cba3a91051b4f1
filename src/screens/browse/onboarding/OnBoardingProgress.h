#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/ImageElement.h"

#include <QQmlComponent>

namespace Orvex::Bikes::View::Components {

/// The row of dots that tells which caption is on screen.
class OnBoardingProgress : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER _ItemTemplate)

public:
    void CreateItems(int aCount);
    void SetItemActive(int aIndex);
    void Dispose();

private:
    /// An image element with an anchored rectangle.
    QQmlComponent* _ItemTemplate = nullptr;
    std::vector<ImageElement*> _Items;
};

} // namespace Orvex::Bikes::View::Components
