#pragma once

namespace Orvex::ReviewTool::View::Components {

/// A review view that its mediator shows when its screen is entered and hides when it is left.
class IViewComponent {
public:
    virtual ~IViewComponent() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Orvex::ReviewTool::View::Components
