#pragma once

#include "renderserver/preloading/ModelRenderController.h"
#include "renderserver/view/BaseMediator.h"

namespace Orvex::RenderServer::View::Mediators {

/// Makes the model render controller, has it cache one bundle after another, and passes the configurations on to it.
class ModelControllerMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "ModelControllerMediator";

    ModelControllerMediator() : BaseMediator(NAME) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void LoadModel(const QString& aBundleName);
    void FetchBundle(const QString& aBundleName);
    void HandleModelLoaded(const QString& aBundleName);

    QPointer<Components::ModelRenderController> _ModelController;
};

} // namespace Orvex::RenderServer::View::Mediators
