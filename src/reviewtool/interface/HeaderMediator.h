#pragma once

#include "reviewtool/interface/HeaderViewComponent.h"
#include "reviewtool/shell/BaseMediator.h"

namespace Orvex::ReviewTool::View::Mediators {

/// The breadcrumb: the screen's name in lower case, or in the review screen the session's title. It has no screen of
/// its own and follows every change.
class HeaderMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "HeaderMediator";

    explicit HeaderMediator(Components::HeaderViewComponent* aView) : BaseMediator(NAME, aView), _View(aView) {}

protected:
    void HandleStateChanged(ApplicationState aState) override;

private:
    QPointer<Components::HeaderViewComponent> _View;
};

} // namespace Orvex::ReviewTool::View::Mediators
