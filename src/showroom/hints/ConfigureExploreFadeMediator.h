#pragma once

#include "platform/mvc/Mediator.h"
#include "showroom/hints/ConfigureExploreFadeComponent.h"

namespace Orvex::Bikes::View::Mediators {

/// Tells one panel how far the configuration camera has gone into its orbit.
class ConfigureExploreFadeMediator : public Mediator {
public:
    static constexpr char NAME[] = "ConfigureExploreFadeMediator";
    using Component = Components::ViewController::ConfigureExploreFadeComponent;

    explicit ConfigureExploreFadeMediator(Component* aComponent, QString aName = NAME)
        : Mediator(std::move(aName)), _Component(aComponent) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    QPointer<Component> _Component;
};

} // namespace Orvex::Bikes::View::Mediators
