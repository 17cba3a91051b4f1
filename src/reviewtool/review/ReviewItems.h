#pragma once

#include "platform/async/TaskRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"

// The entries of the review screen's lists, and its camera buttons.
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

/// One earlier annotation of an item.
class FeedbackItemComponent : public Orvex::Element {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::ImageElement* statusIcon MEMBER StatusIcon)
    Q_PROPERTY(Orvex::TextElement* itemNumber MEMBER ItemNumber)
    Q_PROPERTY(Orvex::TextElement* reviewer MEMBER Reviewer)
    Q_PROPERTY(Orvex::TextElement* date MEMBER Date)
    Q_PROPERTY(Orvex::TextElement* comment MEMBER Comment)
    Q_PROPERTY(Orvex::ImageElement* image MEMBER Image)
    Q_PROPERTY(Orvex::ImageElement* refImage MEMBER RefImage)

public:
    ImageElement* StatusIcon = nullptr;
    TextElement* ItemNumber = nullptr;
    TextElement* Reviewer = nullptr;
    TextElement* Date = nullptr;
    TextElement* Comment = nullptr;
    ImageElement* Image = nullptr;
    ImageElement* RefImage = nullptr;
    QString ImageUrl;
    QString RefImageUrl;
};

/// Turns the camera to a preset; the active one is larger and in the accent colour.
class CameraButtonComponent : public Orvex::Button {
    Q_OBJECT
    QML_ELEMENT
    /// The preset: degrees of yaw.
    Q_PROPERTY(QString preset MEMBER Preset)
    Q_PROPERTY(Orvex::TextElement* label MEMBER Label)
    Q_PROPERTY(Orvex::ImageElement* icon MEMBER Icon)

public:
    static constexpr float ACTIVE_ICON_WIDTH = 50;
    static constexpr float INACTIVE_ICON_WIDTH = 30;

    QString Preset;
    TextElement* Label = nullptr;
    ImageElement* Icon = nullptr;

    void SetActiveState(bool aActive);

private:
    TaskRunner _Resize;
};

} // namespace Orvex::ReviewTool::View::Components
