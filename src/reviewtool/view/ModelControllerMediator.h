#pragma once

#include "reviewtool/shell/BaseMediator.h"
#include "showroom/model/ModelController.h"

namespace Orvex::ReviewTool::View::Mediators {

/// Makes the model controller, builds the session's model and switches the current item's parts.
class ModelControllerMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "ModelControllerMediator";

    ModelControllerMediator() : BaseMediator(NAME) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

protected:
    void ShowView() override { _ModelController->Show(); }
    void HideView() override { _ModelController->Hide(); }

private:
    void LoadModel(const QString& aBundleName);

    QPointer<Bikes::View::Components::ModelController> _ModelController;
};

} // namespace Orvex::ReviewTool::View::Mediators
