#pragma once

#include "baselib/animation/Easing.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Element.h"

#include <QQmlListProperty>

namespace Orvex::Bikes::View::Components::Animation {

/// Animates a list of elements one after another. A new run cancels the one under way, whose completion is then never
/// called. While the behaviour's object is not active, every run is immediate.
class StaggeredTween : public Orvex::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlListProperty<Orvex::Element> list READ QmlList)
    Q_PROPERTY(float delayIn MEMBER DelayIn)
    Q_PROPERTY(float delayOut MEMBER DelayOut)
    Q_PROPERTY(float animDurIn MEMBER AnimDurIn)
    Q_PROPERTY(float animDurOut MEMBER AnimDurOut)
    Q_PROPERTY(QString easeIn MEMBER EaseIn)
    Q_PROPERTY(QString easeOut MEMBER EaseOut)

public:
    /// May be empty.
    using Completion = std::function<void()>;

    /// Filled by the scene or by the owning view.
    std::vector<QPointer<Element>> List;

    float DelayIn = 0.2f;
    float DelayOut = 0.2f;
    float AnimDurIn = 0.5f;
    float AnimDurOut = 0.5f;
    QString EaseIn = "expoIn";
    QString EaseOut = "expoIn";

protected:
    /// One element's part in a run.
    struct FadeParams {
        QPointer<Element> Item;
        bool IsFadeIn;
        float StartDelay;
        float Duration;
        Vosk::StageLib::Animation::EaseFunction Ease;
    };

    /// Each element waits aStep longer than the one before, a step that shrinks by aDamping each time.
    void Run(bool aIsFadeIn, float aStep, float aDamping, bool aImmediate, Completion aOnComplete);

    virtual Task Fade(FadeParams aParams) = 0;

private:
    QQmlListProperty<Element> QmlList();
    Task FadeAndReport(FadeParams aParams);
    void ReportFinished();

    size_t _Unfinished = 0;
    Completion _OnComplete;
};

} // namespace Orvex::Bikes::View::Components::Animation
