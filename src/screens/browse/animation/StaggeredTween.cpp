/*
 * Starts one fade task per listed element, each with its own delay, and calls the completion when
 * the last has ended. Run sets the count, FadeAndReport awaits the subclass's Fade, and
 * ReportFinished counts down.
 */
#include "screens/browse/animation/StaggeredTween.h"

#include "baselib/animation/EaseUtils.h"

namespace Orvex::Bikes::View::Components::Animation {

void StaggeredTween::Run(bool aIsFadeIn, float aStep, float aDamping, bool aImmediate, Completion aOnComplete) {
    // Must come first: a task left from the old run would count down the new run's _Unfinished.
    StopAllTasks();
    std::erase(List, nullptr);
    _OnComplete = std::move(aOnComplete);
    // The run counts as one more, so that the completion comes after the loop, and comes for an empty list too.
    _Unfinished = List.size() + 1;

    const auto ease = Vosk::StageLib::Animation::EaseUtils::GetEaseByString(aIsFadeIn ? EaseIn : EaseOut);
    const float duration = aIsFadeIn ? AnimDurIn : AnimDurOut;
    float delay = aIsFadeIn ? DelayIn : DelayOut;
    for (const QPointer<Element>& item : List) {
        if (aImmediate || !Object()->IsActiveInHierarchy())
            TaskRunner().Start(FadeAndReport({item, aIsFadeIn, 0, 0, ease}));
        else
            StartTask(FadeAndReport({item, aIsFadeIn, delay, duration, ease}));
        // With a delay of 0.2, a step of 0.05 and a damping of 0.95, the first three elements wait
        // 0.2, 0.25 and 0.2975 seconds.
        delay += aStep;
        aStep *= aDamping;
    }
    ReportFinished();
}

QQmlListProperty<Element> StaggeredTween::QmlList() {
    using Property = QQmlListProperty<Element>;
    static const auto items = [](Property * aList) -> auto& {
        return *static_cast<decltype(List)*>(aList->data);
    };
    return {this,
            &List,
            [](Property* aList, Element* aItem) { items(aList).emplace_back(aItem); },
            [](Property* aList) { return static_cast<qsizetype>(items(aList).size()); },
            [](Property* aList, qsizetype aIndex) { return items(aList)[aIndex].data(); },
            [](Property* aList) { items(aList).clear(); }};
}

Task StaggeredTween::FadeAndReport(FadeParams aParams) {
    co_await Fade(aParams);
    ReportFinished();
}

void StaggeredTween::ReportFinished() {
    if (--_Unfinished == 0 && _OnComplete)
        std::exchange(_OnComplete, {})();
}

} // namespace Orvex::Bikes::View::Components::Animation
