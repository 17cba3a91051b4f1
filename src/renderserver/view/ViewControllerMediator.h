#pragma once

#include "renderserver/view/BaseMediator.h"
#include "renderserver/view/StillCamera.h"
#include "showroom/view/ViewController.h"

namespace Orvex::RenderServer::View::Mediators {

/// Makes the 3D view, keeps it on while the server is ready, and takes the pictures with it.
class ViewControllerMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "ViewControllerMediator";
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    static constexpr int ANTI_ALIASING = 2;

    ViewControllerMediator() : BaseMediator(NAME) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

    /// The bike on the backdrop, from the showroom's default view or from aYaw degrees round it.
    QImage TakePicture(std::optional<float> aYaw);

protected:
    void HandleStateChanged(Model::Enums::ApplicationState aState) override;

private:
    void SwitchToExplore();

    QPointer<Bikes::View::Components::Viewcontroller::ViewController> _ViewController;
    std::optional<Components::StillCamera> _StillCamera;
};

} // namespace Orvex::RenderServer::View::Mediators
