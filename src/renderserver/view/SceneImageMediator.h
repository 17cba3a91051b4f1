/*
 * Declares the mediator between the scene texture notification and the image that shows it, which
 * it refers to but does not own.
 */
#pragma once

#include "renderserver/view/BaseMediator.h"
#include "showroom/image/SceneImage.h"

namespace Orvex::RenderServer::View::Mediators {

/// Hands the scene texture to the scene image.
class SceneImageMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "SceneImageMediator";

    explicit SceneImageMediator(Bikes::View::Components::SceneImage* aSceneImage)
        : BaseMediator(NAME), _SceneImage(aSceneImage) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    // Becomes null by itself when the image is destroyed, which the handler relies on.
    QPointer<Bikes::View::Components::SceneImage> _SceneImage;
};

} // namespace Orvex::RenderServer::View::Mediators
