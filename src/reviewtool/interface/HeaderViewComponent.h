#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/TextElement.h"

namespace Orvex::ReviewTool::View::Components {

/// Where the user is: the screen's name, or the open session's title.
class HeaderViewComponent : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* breadCrumb MEMBER BreadCrumb)

public:
    TextElement* BreadCrumb = nullptr;
};

} // namespace Orvex::ReviewTool::View::Components
