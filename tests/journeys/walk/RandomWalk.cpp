/*
 * Uses the configurator like a restless user, with random taps, drags, turns and rests while the
 * host breaks down now and then, and fails when the application hangs or shows a screen that does
 * not fit its state. Each step first breaks or mends the host, then acts, then checks. The random
 * choices come from one seeded generator, so a seed that failed can be walked again. A bad
 * condition counts only once it has outlasted its limit with a healthy host. The steps are noted
 * as they happen, and a failure prints the last of them.
 */
#include "tests/journeys/walk/RandomWalk.h"

#include "model/state/StateNames.h"
#include "platform/device/Screen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"

#include <QQuickWindow>

#include <cstdio>

namespace Orvex::Testing {

namespace {

// Counts notes, not steps: a full change of market alone writes five of them.
constexpr size_t TRAIL_LENGTH = 16;

/// Parts of the paths that a fault may hit: documents, bundles, pictures and videos, or everything.
const QStringList FAULT_PATHS = {"/api/", "/app-data/", ".glb", ".json", "/media/", "/"};

/// The screens that cover the window, each with the state that it belongs to. The bike grid slides in over the range.
const std::vector<std::pair<QString, ApplicationState>> FULL_SCREENS = {
    {"RangeMenu", ApplicationState::RangeMenu},
    {"RangeSelect", ApplicationState::RangeSelect},
    {"BikeSelect", ApplicationState::RangeSelect},
    {"BikeVideos", ApplicationState::BikeVideos},
    {"SettingsMenu", ApplicationState::SettingsMenu},
    {"AccessoryCatalogue", ApplicationState::AccessoriesCatalogue},
    {"Blogs", ApplicationState::Blogs},
    {"OnBoarding", ApplicationState::OnBoarding},
};

/// Seconds that a bike may take to download and open, and AR to start.
constexpr float ARRIVAL_LIMIT = 30;

// The right and bottom edges lie outside: in a window 360 wide, x may be 359 but not 360.
bool IsInsideWindow(Vector2 aPoint) {
    return aPoint.x >= 0 && aPoint.y >= 0 && aPoint.x < Screen::Size().x && aPoint.y < Screen::Size().y;
}

/// Steps the clock, no faster than real time while a transfer or a worker is busy.
void Pause(float aSeconds) {
    (void)StepUntil([] { return false; }, aSeconds);
}

/// The item that a press at that point of the scene reaches, as Qt Quick picks it: the topmost that takes the mouse.
QQuickItem* ReceiverAt(QQuickItem& aItem, QPointF aPoint) {
    // A child may reach beyond its parent, so a point outside this item still goes on to the
    // children unless the item clips them.
    const bool isInside = aItem.contains(aItem.mapFromScene(aPoint));
    if (!aItem.isVisible() || !aItem.isEnabled() || (aItem.clip() && !isInside))
        return nullptr;
    QList<QQuickItem*> children = aItem.childItems();
    // Children of equal z keep their order, in which Qt Quick draws later ones on top. Going
    // through them backwards therefore asks the topmost first; the sort has to be stable for that.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse)
        if (QQuickItem* receiver = ReceiverAt(*child, aPoint))
            return receiver;
    // The item itself gets its turn only after its children. One that does not accept the left
    // button, such as a plain label, lets the press through to what lies below.
    return isInside && (aItem.acceptedMouseButtons() & Qt::LeftButton) ? &aItem : nullptr;
}

// The press may land on a mouse area inside the button, so a receiver among its descendants counts
// as the button too.
bool IsUncovered(Button& aButton) {
    const QPointF centre = aButton.mapToScene(aButton.boundingRect().center());
    QQuickItem* receiver = ReceiverAt(*Screen::Window().contentItem(), centre);
    return receiver == &aButton || aButton.isAncestorOf(receiver);
}

} // namespace

// Judges each button by its centre, because that is where the taps land. The covering test comes
// last, as it searches the item tree from the top for each button. The pointers are good only
// until the scene changes, so callers ask again for each tap.
std::vector<Button*> PressableButtons() {
    std::vector<Button*> buttons;
    for (Button* button : Scene::Root()->GetComponentsInChildren<Button>())
        if (IsOnView(button) && button->IsInteractable() && button->IsActiveInHierarchy() &&
            IsInsideWindow(CentreOf(*button)) && IsUncovered(*button))
            buttons.push_back(button);
    return buttons;
}

void RandomWalk::Walk(unsigned aSeed, int aSteps) {
    _Random.seed(aSeed);
    _Seed = aSeed;
    _IsLogged = qEnvironmentVariableIsSet("ORVEX_WALK_STEPS");
    // Listening starts before the application does, so that ShownState can rely on the latest
    // announcement. The listener outlives the restart that ReachHome may cause.
    _Announcements = &Listen(OrvexBikesNotes::APPLICATION_STATE_CHANGED);
    ReachHome();
    _HealthySince = Time::Now();
    // Stops at the first failure, since what follows from a stuck application would only bury its
    // cause.
    for (_Step = 1; _Step <= aSteps && !HasFailure(); ++_Step) {
        UpsetHost();
        TakeStep();
        Check();
    }
    // The walk may end in the middle of a fault, even with the host stopped.
    MendHost();
    Screenshot(QString("walk/seed-%1-end").arg(aSeed));
}

void RandomWalk::TakeStep() {
    // Weighs what a restless user does most: tapping what is there.
    const int roll = Below(100);
    // The camera's clip holds the clock to real time, and drawing over it is slow: a visit to AR lasts a few steps.
    if (State() == ApplicationState::AR && --_StepsLeftInAR < 0 && Chance(0.5) && TryTapOneOf("StopARButton", {}, 0))
        return Pause(0.1f);
    // The limits are running sums of a roll from 0 to 99: 45 in 100 steps tap a button, 10 tap
    // anywhere, 12 drag, 3 turn the wheel, 10 go back, 5 turn the device, 3 change the market, 1
    // visits AR and the last 11 rest.
    if (roll < 45)
        TapButton();
    else if (roll < 55)
        TapAnywhere();
    else if (roll < 67)
        DragAnywhere();
    else if (roll < 70) {
        const Vector2 point = AnyPoint();
        // From -3 to 3; 0 is a wheel event that does not move.
        const int notches = Below(7) - 3;
        Note(QString("wheel %1 at %2,%3").arg(notches).arg(point.x).arg(point.y));
        Wheel(point, notches);
    } else if (roll < 80) {
        Note("back");
        PressKey(Qt::Key_Escape);
    } else if (roll < 85) {
        Note("turn");
        PressKey(Qt::Key_R, Qt::ControlModifier);
    } else if (roll < 88)
        ChangeMarketBySettings();
    else if (roll < 89)
        VisitAR();
    else
        Rest();
    // Gives the application a moment to react before Check looks at it.
    Pause(0.1f);
}

void RandomWalk::TapButton() {
    // A screen that is still fading in takes no input yet.
    std::vector<Button*> buttons;
    // The condition refills the list at each try, so on success it holds what can be pressed right
    // now. After a second without any button the step is spent on a blind tap.
    if (!StepUntil([&] { return !(buttons = PressableButtons()).empty(); }, 1))
        return TapAnywhere();
    const Button& button = *buttons[static_cast<size_t>(Below(static_cast<int>(buttons.size())))];
    // Noted before the tap, which may take the button off the scene and its name with it.
    Note("tap " + button.Name());
    TapAt(CentreOf(button));
}

void RandomWalk::TapAnywhere() {
    const Vector2 point = AnyPoint();
    Note(QString("tap at %1,%2").arg(point.x).arg(point.y));
    // One tap in five is a double tap.
    TapAt(point, Chance(0.2) ? 2 : 1);
}

void RandomWalk::DragAnywhere() {
    const Vector2 from = AnyPoint();
    const Vector2 to = AnyPoint();
    const Qt::MouseButton button = Chance(0.25) ? Qt::RightButton : Qt::LeftButton;
    // Between 0.1 and 0.6 seconds, from a flick to a slow pull.
    const float seconds = static_cast<float>(Below(6) + 1) / 10;
    Note(QString("drag %1 %2,%3 to %4,%5")
             .arg(button == Qt::RightButton ? "right" : "left")
             .arg(from.x)
             .arg(from.y)
             .arg(to.x)
             .arg(to.y));
    Drag(from, to, seconds, button);
}

// Gives up quietly wherever the way is barred, for instance when the walk is on a screen without
// the settings button. That is normal for a random walk and no failure.
void RandomWalk::ChangeMarketBySettings() {
    Note("change the market");
    if (!TryTap("OpenSettings") || !TryTap("LANGUAGE"))
        return;
    Pause(0.5f);
    const Element* list = FindShown("CountryList");
    if (!list)
        return;
    // The list may be longer than the window, so only labels whose centre can be tapped are drawn
    // from.
    std::vector<TextElement*> labels;
    for (TextElement* label : list->GetComponentsInChildren<TextElement>())
        if (IsOnView(label) && !label->Text().isEmpty() && IsInsideWindow(CentreOf(*label)))
            labels.push_back(label);
    if (labels.empty())
        return;
    const TextElement& label = *labels[static_cast<size_t>(Below(static_cast<int>(labels.size())))];
    Note("market " + label.Text());
    TapAt(CentreOf(label));
    Pause(0.5f);
    TryTap("CountryList > SelectButton");
}

void RandomWalk::Rest() {
    // Between 0.1 and 3 seconds.
    const float seconds = static_cast<float>(Below(30) + 1) / 10;
    Note(QString("rest %1 s").arg(seconds));
    Pause(seconds);
}

// Eight moves leave room for detours: from the home menu three are enough if nothing goes wrong,
// to the range, into a category and to a bike. A fault on the way may use them all up, and then
// the visit is dropped without a failure.
void RandomWalk::VisitAR() {
    Note("go to AR");
    // Each move is checked as a step of its own, so that the checks see every screen passed on the way.
    for (int move = 0; move < 8 && State() != ApplicationState::Explore && !HasFailure(); ++move) {
        MoveTowardsTheShowroom();
        Check();
    }
    if (State() != ApplicationState::Explore || HasFailure())
        return;
    // Only this way in has a camera, the sample clip: a tap on the AR button at random finds none, and gives up.
    qputenv("ORVEX_CAMERA", ORVEX_SAMPLE_DIR "/ar/clip.mp4");
    if (TryTap("StartARButton") && StepUntil([] { return State() == ApplicationState::AR; }, ARRIVAL_LIMIT)) {
        Note("in AR");
        // Between 2 and 6. TakeStep counts down before it compares, so 2 goes to 1, 0 and -1: the
        // third step in AR is the first that may leave, and from then on each has an even chance.
        _StepsLeftInAR = Below(5) + 2;
    }
    // Reached whether AR has started or not, so the clip never outlasts this visit.
    qunsetenv("ORVEX_CAMERA");
}

// Makes one move from wherever the application is; anything that is not on the way is left with
// the back key. The bike grid shares its state with the range, so only what is on view tells them
// apart. A tap that finds no button is simply tried again by the next move.
void RandomWalk::MoveTowardsTheShowroom() {
    switch (State()) {
    case ApplicationState::RangeMenu:
        TryTap("RANGE");
        break;
    case ApplicationState::AR:
        // The back key only toggles the side menu here.
        TryTapOneOf("StopARButton");
        break;
    case ApplicationState::RangeSelect:
        if (!FindShown("BikeSelect"))
            // The catalogue's tile leads away from the bikes.
            TryTapOneOf("CATEGORY-", "CATEGORY-accessories");
        else if (TryTapOneOf("SELECT-"))
            (void)StepUntil([] { return State() == ApplicationState::Explore; }, ARRIVAL_LIMIT);
        break;
    default:
        Note("back");
        PressKey(Qt::Key_Escape);
    }
    Pause(1);
}

// A healthy host breaks in one step out of 60 on average. The step that mends it cannot break it
// again at once.
void RandomWalk::UpsetHost() {
    if (_FaultySteps > 0 && --_FaultySteps == 0)
        MendHost();
    else if (_FaultySteps == 0 && Chance(1.0 / 60))
        BreakHost();
}

void RandomWalk::BreakHost() {
    // Between 3 and 17 steps, this one included: with 3, the fault lasts for this step and the
    // next two, and the third after it mends the host.
    _FaultySteps = Below(15) + 3;
    const QString path = FAULT_PATHS[Below(static_cast<int>(FAULT_PATHS.size()))];
    switch (Below(7)) {
    case 0:
        Note("host stops");
        Host.Stop();
        // ClearFaults does not undo a stop, so MendHost has to know that a restart is needed.
        _IsHostDown = true;
        break;
    case 1:
        Note("host fails " + path + " with 500");
        Host.Fail(path, 500);
        break;
    case 2:
        Note("host fails " + path + " with 404 twice");
        // Only two requests fail, so trying again can succeed while the fault is still being
        // counted.
        Host.Fail(path, 404, 2);
        break;
    case 3:
        Note("host stalls " + path);
        Host.Stall(path);
        break;
    case 4:
        Note("host stalls " + path + " halfway");
        Host.StallHalfway(path);
        break;
    case 5:
        Note("host cuts " + path + " short");
        Host.ComeShort(path);
        break;
    default:
        Note("host answers " + path + " with garbage");
        Host.Replace(path, "\x1f\x8b garbage {\"");
        break;
    }
}

void RandomWalk::MendHost() {
    _FaultySteps = 0;
    Host.ClearFaults();
    // Restarts only a host that was stopped, and clears the flag in the same go.
    if (std::exchange(_IsHostDown, false))
        Host.Restart();
    // Starts the limits in Check afresh, so the application gets its full time to recover from the
    // fault.
    _HealthySince = Time::Now();
    Note("host healthy");
}

// Runs after each step and each move towards AR. It compares moments on the stepped clock, so a
// limit is measured in the application's time and not in steps.
void RandomWalk::Check() {
    const double now = Time::Now();
    const bool isHeld = IsBusy() || FindShown("ActivityIndicator") || FindShown("Blocker");
    // While the indicator or the blocker is up, buttons are expected to be out of reach, so that
    // does not count as dead as well.
    const bool isDead = !isHeld && PressableButtons().empty();
    // Keeps the first moment for as long as the condition lasts: seen at 10, 12 and 15, it stays
    // 10. A single check without it starts the count again.
    _HeldSince = isHeld ? _HeldSince.value_or(now) : std::optional<double>();
    _DeadSince = isDead ? _DeadSince.value_or(now) : std::optional<double>();
    const QString misfit = isHeld ? QString() : ScreenMisfit();
    _MisfitSince = misfit.isEmpty() ? std::optional<double>() : _MisfitSince.value_or(now);
    // The moments above are kept up to date during a fault, but nothing is judged until the host
    // is mended.
    if (_FaultySteps > 0)
        return;
    // Counts from the later of the two moments: held since 10 with the host mended at 40, the
    // limit runs from 40.
    if (_HeldSince && now - std::max(*_HeldSince, _HealthySince) > HELD_LIMIT)
        Fail("The activity indicator or the blocker stays up");
    if (_DeadSince && now - std::max(*_DeadSince, _HealthySince) > DEAD_LIMIT)
        Fail("Nothing on view can be pressed");
    // The count goes on when one misfit turns into another; the message names the latest.
    if (_MisfitSince && now - std::max(*_MisfitSince, _HealthySince) > MISFIT_LIMIT)
        Fail(misfit);
}

// Answers an empty text when the screen fits. A state may own several entries, as RangeSelect
// does, and one of them on view is enough. A foreign screen is a misfit even beside the right one.
QString RandomWalk::ScreenMisfit() const {
    const ApplicationState state = ShownState();
    QStringList shown;
    bool isAnyOtherShown = false;
    bool isOwnShown = false;
    bool hasOwn = false;
    for (const auto& [name, owner] : FULL_SCREENS) {
        const bool isShown = FindShown(name) != nullptr;
        if (isShown)
            shown.append(name);
        hasOwn |= owner == state;
        isOwnShown |= isShown && owner == state;
        isAnyOtherShown |= isShown && owner != state;
    }
    // The showroom's states have no screen of their own: they show the bike, and no screen may cover it.
    if (!isAnyOtherShown && (hasOwn ? isOwnShown : FindShown("SceneImage") != nullptr))
        return {};
    // Names whatever covers the window, the state's own screen included; only with none on view
    // does it say what is absent.
    const QString seen = !shown.isEmpty() ? "on view is " + shown.join(" and ")
                         : hasOwn         ? QString("its screen is not on view")
                                          : QString("the showroom is not on view");
    return QString("The screen does not fit the state %1: %2").arg(Bikes::Model::Enums::NameOf(state), seen);
}

// The state can be RangeSelect although the catalogue was announced last. The catalogue is then
// the screen to expect, and without this ScreenMisfit would take it for a foreign one.
ApplicationState RandomWalk::ShownState() const {
    const ApplicationState state = State();
    if (state == ApplicationState::RangeSelect && !_Announcements->empty() &&
        _Announcements->back().Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED) ==
            ApplicationState::AccessoriesCatalogue)
        return ApplicationState::AccessoriesCatalogue;
    return state;
}

void RandomWalk::Fail(const QString& aWhat) {
    QStringList trail(_Trail.begin(), _Trail.end());
    // All the texts go in with one call to arg, which does not look for place markers in what it
    // inserts, so a "%1" in a text on view or in the trail stays as it is. ADD_FAILURE does not
    // return, so the screenshot is still taken.
    ADD_FAILURE() << QString("%1 at step %2 of seed %3. %4\nThe last steps:\n  %5")
                         .arg(aWhat, QString::number(_Step), QString::number(_Seed), Situation(), trail.join("\n  "))
                         .toStdString();
    Screenshot(QString("walk/seed-%1-step-%2").arg(_Seed).arg(_Step));
}

void RandomWalk::Note(const QString& aStep) {
    const QString line = QString("%1 (state %2): %3").arg(_Step).arg(static_cast<int>(State())).arg(aStep);
    // Written as it happens, so the steps are known even if the process ends before Fail can print
    // the trail.
    if (_IsLogged)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    _Trail.push_back(line);
    if (_Trail.size() > TRAIL_LENGTH)
        _Trail.pop_front();
}

// Below(7) answers 0 to 6. The limit must be at least 1, which is why callers with a list make
// sure that it is not empty.
int RandomWalk::Below(int aLimit) {
    return std::uniform_int_distribution(0, aLimit - 1)(_Random);
}

bool RandomWalk::Chance(double aProbability) {
    return std::bernoulli_distribution(aProbability)(_Random);
}

// The braces make sure that x is drawn before y; the order matters for repeating a seed.
Vector2 RandomWalk::AnyPoint() {
    return {static_cast<float>(Below(Screen::Width())), static_cast<float>(Below(Screen::Height()))};
}

// Answers false instead of failing when the element does not show up and take input within 3
// seconds.
bool RandomWalk::TryTap(const QString& aPath) {
    const Element* element = nullptr;
    if (!StepUntil([&] { return (element = FindShown(aPath)) && element->AcceptsInput(); }, 3))
        return false;
    Note("tap " + aPath);
    Pause(0.5f);
    // Looked up again because the element may have gone or moved during the pause, and the earlier
    // pointer may no longer be valid.
    if (!(element = FindShown(aPath)))
        return false;
    TapAt(CentreOf(*element));
    return true;
}

// Picks at random among the buttons whose names start with the prefix. Unlike TryTap it demands
// that the button is not covered, and it taps without a pause, straight after the look that found
// it.
bool RandomWalk::TryTapOneOf(const QString& aPrefix, const QString& aExcept, float aSeconds) {
    std::vector<Button*> buttons;
    const auto findButtons = [&] {
        buttons = PressableButtons();
        std::erase_if(buttons, [&](const Button* aButton) {
            return !aButton->Name().startsWith(aPrefix) || aButton->Name() == aExcept;
        });
        return !buttons.empty();
    };
    if (!StepUntil(findButtons, aSeconds))
        return false;
    const Button& button = *buttons[static_cast<size_t>(Below(static_cast<int>(buttons.size())))];
    Note("tap " + button.Name());
    TapAt(CentreOf(button));
    return true;
}

} // namespace Orvex::Testing
