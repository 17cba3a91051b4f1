#pragma once

#include "reviewtool/shell/BaseMediator.h"
#include "showroom/image/SceneImageContainer.h"

namespace Orvex::ReviewTool::View::Mediators {

/// Shows the rendered scene with the item's background, beside the review screen's panel.
class SceneImageMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "SceneImageMediator";

    explicit SceneImageMediator(SceneImageContainer* aContainer) : BaseMediator(NAME), _Container(aContainer) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

protected:
    void ShowView() override;
    void HideView() override;

private:
    QPointer<SceneImageContainer> _Container;
};

} // namespace Orvex::ReviewTool::View::Mediators
