#pragma once

#include "reviewtool/shell/BaseMediator.h"
#include "showroom/image/SceneImageContainer.h"
#include "showroom/model/ModelController.h"
#include "showroom/view/ViewController.h"

// The 3D view of the review screen: the cameras, the one bike model and the picture they make.
namespace Orvex::ReviewTool::View::Mediators {

/// Makes the view controller, keeps it in the explore mode at the highest quality while the review screen is up, and
/// turns the camera to the poses it is sent.
class ViewControllerMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "ViewControllerMediator";

    ViewControllerMediator() : BaseMediator(NAME) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

    Bikes::View::Components::Viewcontroller::ViewController* Controller() const { return _ViewController; }

protected:
    void HandleStateChanged(ApplicationState aState) override;

private:
    QPointer<Bikes::View::Components::Viewcontroller::ViewController> _ViewController;
};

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
