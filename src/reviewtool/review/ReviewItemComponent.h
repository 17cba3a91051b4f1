#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"

namespace Orvex::ReviewTool::View::Components {

/// An item of the session: its title, its decision's picture and, when it has any, the count of its feedback.
class ReviewItemComponent : public Orvex::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* label MEMBER Label)
    Q_PROPERTY(Orvex::TextElement* feedbackLabel MEMBER FeedbackLabel)
    Q_PROPERTY(Orvex::Button* feedbackIcon MEMBER FeedbackIcon)
    Q_PROPERTY(Orvex::ImageElement* statusIcon MEMBER StatusIcon)

public:
    Event<> OnFeedbackClick;

    QString SID;
    TextElement* Label = nullptr;
    TextElement* FeedbackLabel = nullptr;
    Button* FeedbackIcon = nullptr;
    ImageElement* StatusIcon = nullptr;

protected:
    void componentComplete() override {
        Button::componentComplete();
        FeedbackIcon->OnClick.Add(this, [this] { OnFeedbackClick(); });
    }
};

} // namespace Orvex::ReviewTool::View::Components
