/*
 * Holds the elements that NotificationsPanelMediator fills anew for each question; showing, hiding
 * and clicks come from the base class. The scene has to assign them all, as the mediator uses them
 * directly.
 */
#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

/// The yes/no dialog. Its buttons are named "Yes", "No" and "Close".
class NotificationsPanel : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* notificationsTitleText MEMBER TitleText)
    Q_PROPERTY(Orvex::TextElement* notificationsBodyText MEMBER BodyText)
    Q_PROPERTY(Orvex::TextElement* notificationsNoText MEMBER NoText)
    Q_PROPERTY(Orvex::TextElement* notificationsYesText MEMBER YesText)
    Q_PROPERTY(Orvex::SceneObject* noButton MEMBER NoButton)

public:
    TextElement* TitleText = nullptr;
    TextElement* BodyText = nullptr;
    TextElement* NoText = nullptr;
    TextElement* YesText = nullptr;
    // Switched on or off with each question, so that a mere message can do without a "No".
    SceneObject* NoButton = nullptr;
};

} // namespace Orvex::Bikes::View::Components
