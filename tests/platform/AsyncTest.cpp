/*
 * Checks promises, events and frame-driven tasks by stepping frames by hand. The coroutines at the
 * top write their progress through pointers, and the tests compare it after a known number of
 * frames. What a pointer refers to must therefore outlive the task that writes to it.
 */
#include "tests/support/Driver.h"

#include "platform/async/TaskRunner.h"
#include "platform/async/Worker.h"
#include "platform/scene/FrameLoop.h"

using namespace Orvex;
using namespace Orvex::Testing;

namespace {

Task Count(int* aCount) {
    for (;; co_await NextFrame())
        ++*aCount;
}

// Notes how many frames have passed since the start after each kind of wait.
Task Record(std::vector<std::int64_t>* aFrames) {
    const auto start = Time::Frame();
    co_await EndOfFrame();
    aFrames->push_back(Time::Frame() - start);
    co_await EndOfFrame();
    aFrames->push_back(Time::Frame() - start);
    co_await Seconds(0.5f);
    aFrames->push_back(Time::Frame() - start);
}

// The coroutine holds its own share of the progress, so the use count reveals whether its frame
// has been freed.
Task StopItself(TaskRunner* aRunner, std::shared_ptr<int> aProgress) {
    co_await NextFrame();
    aRunner->Stop("self");
    *aProgress = 1;
    co_await NextFrame();
    *aProgress = 2;
}

// The promise is taken by value so that it lives in the coroutine frame across the wait; a
// reference could dangle.
Task Fetch(Promise<int> aPromise, int* aResult) {
    *aResult = co_await aPromise;
}

Task FetchThroughSubtask(Promise<int> aPromise, int* aResult) {
    co_await Fetch(aPromise, aResult);
}

} // namespace

TEST(Promise, ChainsValuesAndPromisesAndSettlesOnce) {
    const Promise<int> first;
    const Promise<QString> second;
    const auto chained = first.Then([](int aValue) { return aValue * 2; }).Then([&](int aValue) {
        return second.Then([aValue](const QString& aText) { return aText + QString::number(aValue); });
    });
    first.Resolve(21);
    // A promise settles once, so this 0 is ignored and the chain goes on with 21 * 2 = 42. It
    // stays pending until the inner promise supplies "is ".
    first.Resolve(0);
    EXPECT_TRUE(chained.IsPending());
    second.Resolve("is ");
    EXPECT_EQ(chained.Value(), "is 42");
    EXPECT_TRUE(chained.Then([] {}).IsResolved()) << "a late handler runs at once";
}

TEST(Promise, AFailureSkipsToTheCatchWithItsType) {
    bool wasCaught = false;
    Promise<>::Resolved()
        .Then([] { throw std::out_of_range("too far"); })
        .Then([] { FAIL(); })
        .Catch([&](const Failure& aFailure) {
            wasCaught = aFailure.As<std::out_of_range>() && aFailure.Message() == "too far";
        });
    EXPECT_TRUE(wasCaught);

    Sandbox::AllowUncaught();
    Promise<>::Resolved().Then([] { throw std::runtime_error("nobody listens"); }).Then([] {});
    EXPECT_TRUE(Sandbox::HasLogged("nobody listens"));
}

TEST(Promise, WhenAllKeepsTheOrderAndWorkersAnswerInALaterFrame) {
    // The worker's 1 arrives after the ready 2, yet results keep the order of the arguments.
    const auto all = WhenAll<int>({RunOnWorker([] { return 1; }), Promise<int>::Resolved(2)});
    EXPECT_TRUE(all.IsPending());
    EXPECT_EQ(Settle(all).Value(), (std::vector{1, 2}));
    EXPECT_TRUE(Settle(RunOnWorker([]() -> int { throw std::runtime_error("no"); })).IsRejected());
}

TEST(Event, ListenersEndWithTheirOwnerEvenDuringARaise) {
    Event<int> event;
    auto owner = std::make_unique<Lifetime>();
    // The first listener destroys the owner of the second in the middle of the raise, so the
    // second must be skipped although it was registered when the raise began.
    event.Add([&](int) { owner.reset(); });
    event.Add(owner.get(), [](int) { FAIL(); });
    event(1);
}

TEST(Task, RunsAtOnceAndIsReplacedByName) {
    TaskRunner runner;
    int first = 0;
    int second = 0;
    runner.Start("count", Count(&first));
    StepFrames(2);
    runner.Start("count", Count(&second));
    StepFrames(1);
    // Count runs once at the start and once per frame: 1 + 2 = 3 for the first. Its replacement
    // gets 1 + 1 = 2, while the first no longer moves.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 2);
}

TEST(Task, WaitsFollowTheFramePhasesAndTheClock) {
    TaskRunner runner;
    std::vector<std::int64_t> frames;
    runner.Start(Record(&frames));
    Advance(1);
    // Two ends of frame give 1 and 2; half a second at 60 frames a second adds 30, giving 32.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 32}));
}

TEST(Task, StoppedFromInsideRunsToItsNextWaitAndIsFreed) {
    TaskRunner runner;
    const auto progress = std::make_shared<int>(0);
    runner.Start("self", StopItself(&runner, progress));
    StepFrames(3);
    // The code after Stop still runs up to the next wait, so 1 is written and 2 is not. A use
    // count of 1 then shows that the coroutine's share is gone.
    EXPECT_EQ(*progress, 1);
    EXPECT_EQ(progress.use_count(), 1);
}

TEST(Task, AwaitsPromisesAndLogsWhatEscapes) {
    Sandbox::AllowUncaught();
    TaskRunner runner;
    const Promise<int> good;
    const Promise<int> bad;
    int result = 0;
    runner.Start(FetchThroughSubtask(bad, &result));
    runner.Start(FetchThroughSubtask(good, &result));
    // The failure crosses the subtask and ends in the log, and the other task on the same runner
    // still gets its 7.
    bad.Reject(Failure(QString("went wrong")));
    good.Resolve(7);
    StepFrames();
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(Sandbox::HasLogged("went wrong"));
}
