#pragma once

#include "tests/journeys/support/ConfiguratorJourney.h"

#include <deque>
#include <random>

namespace Orvex {
class Button;
}

namespace Orvex::Testing {

/// A careless user against a flaky host. From a seed it taps buttons and random points, drags, presses back, turns
/// the device, changes the market and now and then takes a bike into AR, while the host now and then fails, stalls,
/// cuts answers short, answers garbage or goes away. After every step it checks that, once the host is healthy again,
/// nothing holds the activity indicator or the blocker for long, that something on view can be pressed and that the
/// screen on view is the one of the state in force.
class RandomWalk : public ConfiguratorJourney {
protected:
    /// Seconds of the clock that the indicator or the blocker may stay up after the host has recovered: more than a
    /// stalled transfer needs to give up.
    static constexpr double HELD_LIMIT = 45;
    /// Seconds that a healthy application may show nothing to press, such as while a screen fades.
    static constexpr double DEAD_LIMIT = 15;
    /// Seconds that the screen on view may differ from the state while nothing holds it: more than any fade takes.
    static constexpr double MISFIT_LIMIT = 5;

    /// Plays aSteps steps from the home menu. Fails the test at the first broken rule, with the steps that led there.
    void Walk(unsigned aSeed, int aSteps);

private:
    void TakeStep();
    void TapButton();
    void TapAnywhere();
    void DragAnywhere();
    void ChangeMarketBySettings();
    void Rest();
    void VisitAR();
    /// Takes one step towards a bike in the showroom, as a user would: into the range, a category and a bike, or back.
    void MoveTowardsTheShowroom();

    void UpsetHost();
    void BreakHost();
    void MendHost();

    void Check();
    /// What is wrong with the screens on view for the state in force; empty when they fit.
    QString ScreenMisfit() const;
    /// The proxy's state, but for the catalogue that the range's tile announces without changing the state.
    ApplicationState ShownState() const;
    void Fail(const QString& aWhat);
    void Note(const QString& aStep);

    int Below(int aLimit);
    bool Chance(double aProbability);
    Vector2 AnyPoint();
    /// Taps the element of that path once it takes input, within a few seconds; answers whether it could.
    bool TryTap(const QString& aPath);
    /// Taps one of the pressable buttons whose name begins so, once there is one within aSeconds; answers whether it
    /// could.
    bool TryTapOneOf(const QString& aPrefix, const QString& aExcept = {}, float aSeconds = 3);

    std::mt19937 _Random;
    unsigned _Seed = 0;
    int _Step = 0;
    std::deque<QString> _Trail;
    bool _IsLogged = false;

    int _FaultySteps = 0;
    bool _IsHostDown = false;
    double _HealthySince = 0;
    std::optional<double> _HeldSince;
    std::optional<double> _DeadSince;
    std::optional<double> _MisfitSince;
    const std::vector<Notification>* _Announcements = nullptr;
    int _StepsLeftInAR = 0;
};

/// The buttons on view that take input and would report a click, with their centre inside the window.
std::vector<Button*> PressableButtons();

} // namespace Orvex::Testing
