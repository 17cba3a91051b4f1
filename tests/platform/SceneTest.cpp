/*
 * Checks the life cycle of behaviours and the notifications of a facade by the order in which
 * things happen. Recorders, commands and mediators each add a word to one shared list, and a test
 * takes the joined list and compares it with the expected sentence. Since the list outlives a
 * test, each test empties it first. Which bodies a note accepts is settled at compile time by
 * static assertions.
 */
#include "tests/support/Driver.h"

#include "platform/mvc/MacroCommand.h"
#include "platform/mvc/Mediator.h"
#include "platform/scene/Behaviour.h"

using namespace Orvex;
using namespace Orvex::Testing;

namespace {

QStringList steps;

constexpr Note<QString> PING{"Ping"};
/// The same name with another body, which a reader of PING must refuse.
constexpr Note<int> COUNTED_PING{"Ping"};

// True when the call compiles with these arguments, so that a refused call can be asserted instead
// of breaking the build.
template <class... Args>
concept Sendable = requires(const Facade& aFacade, Args... aArgs) {
    aFacade.SendNotification(aArgs...);
};

// What the compiler refuses: a body for a note without one, none or another for a note with one, a narrowing one.
static_assert(Sendable<Note<NoBody>> && !Sendable<Note<NoBody>, QString>);
static_assert(Sendable<Note<QString>, const char*> && !Sendable<Note<QString>> && !Sendable<Note<QString>, int>);
// An optional body may be given or left out, unlike a plain one.
static_assert(!Sendable<Note<int>, double> && Sendable<Note<Optional<QString>>> &&
              Sendable<Note<Optional<QString>>, QString>);

// Returns the steps so far as one line and leaves the list empty, so each comparison covers only
// what happened since the last one.
QString TakeSteps() {
    return std::exchange(steps, {}).join(' ');
}

class Recorder : public Behaviour {
    void Awake() override { steps << "awake"; }
    void OnEnable() override { steps << "enable"; }
    void Start() override { steps << "start"; }
    void Update() override { steps << "update"; }
    void LateUpdate() override { steps << "late"; }
    void OnDisable() override { steps << "disable"; }
    void OnDestroy() override { steps << "destroy"; }
};

class LateOnly : public Behaviour {
    void LateUpdate() override { steps << "late only"; }
};

struct Step : SimpleCommand {
    void Execute(const Notification& aNote) override { steps << "command:" + aNote.Body(PING); }
};

struct TwoSteps : MacroCommand {
    // The same command may be added twice and then runs twice, each time with the note that was
    // sent.
    void InitializeMacroCommand() override {
        AddSubCommand<Step>();
        AddSubCommand<Step>();
    }
};

struct Listener : Mediator {
    using Mediator::Mediator;
    QStringList ListNotificationInterests() const override { return {PING}; }
    void HandleNotification(const Notification&) override { steps << MediatorName(); }
    void OnRemove() override { steps << "removed:" + MediatorName(); }
};

} // namespace

TEST(Scene, BehavioursFollowTheirObjectAndItsAncestors) {
    TakeSteps();
    auto* parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    const QPointer recorder = SceneObject::Create("Child", parent)->AddComponent<Recorder>();
    StepFrames();
    // Under an inactive parent not even Awake runs, but the search by type still finds the
    // behaviour.
    EXPECT_EQ(TakeSteps(), "");
    EXPECT_EQ(Scene::FindOfType<Recorder>(), recorder);

    parent->SetActive(true);
    StepFrames(2);
    // Awake, enable and start come once, before the first update; the second frame adds only an
    // update and a late update.
    EXPECT_EQ(TakeSteps(), "awake enable start update late update late");

    // Switching the parent off ends the task, and switching it on again does not take it up.
    recorder->StartTask("slow", Animate(10, [](float) {}));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(recorder->IsTaskRunning("slow"));

    parent->Destroy();
    // The first two words come from switching off and on, the last two from Destroy, which takes
    // effect at once. Awake and start do not come again.
    EXPECT_EQ(TakeSteps(), "disable enable disable destroy");
    EXPECT_EQ(Scene::Find("Child"), nullptr);
    EXPECT_TRUE(recorder) << "freed only at the end of the frame";
    StepFrames();
    EXPECT_FALSE(recorder);
}

// The frame passes by a behaviour in a step that it leaves as it is, and by nothing else.
TEST(Scene, BehavioursGetTheStepsTheyHave) {
    TakeSteps();
    auto* object = SceneObject::Create("Steps");
    object->AddComponent<LateOnly>();
    object->AddComponent<Recorder>();
    StepFrames(3);
    // All updates of a frame precede its late updates, which run in the order the components were
    // added: "late only" comes from the first, "late" from the second.
    EXPECT_EQ(TakeSteps(), "awake enable start update late only late update late only late update late only late");
    object->Destroy();
    StepFrames();
    // Destroying the object has added further steps, which are thrown away here.
    TakeSteps();
}

TEST(Facade, NotifiesInTheOrderOfRegistrationAndChecksBodies) {
    TakeSteps();
    Facade& facade = Facade::GetInstance("Test");
    facade.RegisterMediator<Listener>("first");
    facade.RegisterCommand<TwoSteps>(PING);
    facade.RegisterMediator<Listener>("second");
    facade.SendNotification(PING, "x");
    // Mediators and commands share one order of registration, so the command runs between the two
    // listeners.
    EXPECT_EQ(TakeSteps(), "first command:x command:x second");
    EXPECT_THROW(facade.SendNotification(COUNTED_PING, 5), std::logic_error);

    // The first listener does not look at the body and had already added its name before the wrong
    // body was refused.
    TakeSteps();
    facade.Dispose();
    // Disposal removes the mediators in the reverse order of their registration.
    EXPECT_EQ(TakeSteps(), "removed:second removed:first");
    EXPECT_EQ(Facade::FindInstance("Test"), nullptr);
}
