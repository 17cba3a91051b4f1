#pragma once

#include "reviewtool/interface/UIBackgroundComponent.h"
#include "reviewtool/shell/BaseMediator.h"

namespace Orvex::ReviewTool::View::Mediators {

/// Shows the interface's background everywhere but in the review screen, where the 3D view lies behind.
class UIBackgroundMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "UIBackgroundMediator";

    explicit UIBackgroundMediator(Components::UIBackgroundComponent* aView) : BaseMediator(NAME, aView), _View(aView) {}

    void OnRegister() override;

protected:
    void HandleStateChanged(ApplicationState aState) override;

private:
    QPointer<Components::UIBackgroundComponent> _View;
};

} // namespace Orvex::ReviewTool::View::Mediators
