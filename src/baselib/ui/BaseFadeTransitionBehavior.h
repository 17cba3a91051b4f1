#pragma once

#include "platform/async/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Element.h"

namespace Vosk::StageLib::UI {

/// Shows and hides its element by fading it. The element takes no input from the start of a fade-out to the end of
/// the next fade-in.
class BaseFadeTransitionBehavior : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool deactivateAtHide MEMBER _DeactivateAtHide)
    Q_PROPERTY(bool fadeEnabled MEMBER _FadeEnabled)

public:
    /// A hide has completed.
    Orvex::Event<> Hidden;

    /// The element that fades; null when the behaviour sits on another kind of object.
    Orvex::Element* Rect() const { return qobject_cast<Orvex::Element*>(Object()); }

    float Alpha() const;
    void SetAlpha(float aAlpha);

    /// What the last Show or Hide asked for.
    bool Visible() const { return _IsVisible; }

    /// A negative duration means 0.4 seconds; with 0 and no delay the change is complete when the call returns.
    virtual void Show(float aDuration, float aStartDelay);

    /// aEndDelay is a wait before the fade-out. Does nothing while the object is not active in the hierarchy.
    virtual void Hide(float aDuration, float aEndDelay);

protected:
    /// Runs once: when the behaviour starts, or before its first fade if that comes earlier.
    virtual void OnStart() {}
    virtual void OnHideComplete();

    void Start() override;

    bool _IsVisible = true;
    bool _IsStarted = false;
    bool _DeactivateAtHide = true;
    bool _FadeEnabled = true;

private:
    void StartFade(float aDuration, float aDelay);
    Orvex::Task Fade(float aDuration, float aDelay);
    void FinishFade();
};

} // namespace Vosk::StageLib::UI
