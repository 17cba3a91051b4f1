/*
 * Drives the loader's static entry points against a sample host that serves files out of the
 * sandbox folder. Serve writes a file where the host looks for it and hands back its address; a
 * test then lets the host fail, stall or cut an answer short and settles the promise it got.
 * Outcomes are compared as plain strings through OutcomeOf, while the host's request counts and
 * the elapsed time show how often and how slowly a load was tried. A fault has to be set on the
 * host before the load starts, or the first request would miss it.
 */
#include "baselib/loading/Loader.h"

#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"
#include "sample/host/SampleHost.h"
#include "tests/support/Driver.h"

namespace Vosk::StageLib::Utilities::Loading {
namespace {

using namespace Orvex;
using namespace Orvex::Testing;

/// How a load ends: "resolved", or the failure's message and description.
template <class T>
QString OutcomeOf(const Promise<T>& aLoad) {
    // A RequestFailureException is told by its URL field and other failures by their message, so
    // an expected string below may come from either.
    if (Settle(aLoad).IsResolved())
        return "resolved";
    const auto* request = aLoad.Error().template As<RequestFailureException>();
    return request ? request->URL : aLoad.Error().Message();
}

class WebLoader : public testing::Test {
protected:
    // Google Test builds a fixture for each test, so request counts and faults do not carry over
    // from one test to the next.
    WebLoader() { _Host.Start(); }

    /// Puts a file on the host and answers its address.
    QString Serve(const QString& aName, const QByteArray& aBytes) {
        // Nothing is put between root and name in either join, so DATA_PATH and DataRoot() must
        // both end in a slash.
        WriteFile(Sandbox::Folder() + "/" + Sample::SampleHost::DATA_PATH + aName, aBytes);
        return _Host.DataRoot() + aName;
    }

    // Asks for at least aCount, because the count may already have passed it when the condition is
    // next looked at.
    bool AwaitRequests(const QString& aName, int aCount) {
        return StepUntil([&] { return _Host.CountRequests(aName) >= aCount; });
    }

    Sample::SampleHost _Host{Sandbox::Folder()};
};

TEST_F(WebLoader, ATextIsTriedAgainASecondLater) {
    const QString url = Serve("text", "Grüße");
    // Two refusals and then the file make three requests with two pauses between them, hence 2 *
    // RETRY_DELAY below.
    _Host.Fail("/text", 503, 2);
    const double start = Time::Now();

    // The blanks around the address must be dropped, and the umlauts show that the bytes are read
    // as UTF-8.
    EXPECT_EQ(Settle(Loader::Get("  " + url + " ")).Value(), QString("Grüße"));

    EXPECT_EQ(_Host.CountRequests("/text"), 3);
    EXPECT_GE(Time::Now() - start, 2 * Loader::RETRY_DELAY);
}

TEST_F(WebLoader, AFinalFailureIsTypedAndLoggedOnceWithoutTheQuery) {
    QStringList events;
    Loader::GetLoaderInstance().OnLog.Add([&](const QString& aFileId, const QString& aType, const QString& aMessage) {
        events.append(aFileId + "|" + aType + "|" + aMessage);
    });

    // This load succeeds and must leave no event behind, which the one-element list below proves.
    EXPECT_EQ(OutcomeOf(Loader::GetLog(Serve("text", "fine"), "fine")), "resolved");
    const auto missing = Settle(Loader::GetLog(_Host.DataRoot() + "missing?token=secret", "bikes"));
    EXPECT_EQ(missing.Error().As<HttpFailureException>()->responseCode, 404);
    EXPECT_EQ(_Host.CountRequests("/missing"), 3);
    // Three requests yield a single event, and the token from the query appears nowhere in it.
    EXPECT_THAT(events, testing::ElementsAre("bikes|error|done: 1 error: HTTP 404 Not Found response: 404"));

    EXPECT_EQ(OutcomeOf(Loader::Get("file:///etc/passwd")), "Maximum retires error! : Not an HTTP address");
    // With the host gone there is no HTTP status to report, so the failure has to be of the
    // network type.
    _Host.Stop();
    EXPECT_TRUE(Settle(Loader::Get(_Host.DataRoot() + "text")).Error().As<NetworkFailureException>());
    // The static calls share one Loader in the scene instead of adding one for each load.
    EXPECT_EQ(Scene::FindAllOfType<Loader>().size(), 1u);
}

TEST_F(WebLoader, ASilentHostCostsTenSecondsAnAttempt) {
    _Host.Stall("/text");
    const auto text = Loader::Get(Serve("text", "late"));
    // Each round first waits for the request to reach the host and only then lets a single frame
    // of TIMEOUT pass. Without that wait the time could run out before the attempt had begun.
    for (int attempt = 1; attempt <= Loader::MAX_RETRY_ATTEMPTS; ++attempt) {
        ASSERT_TRUE(AwaitRequests("/text", attempt));
        EXPECT_TRUE(text.IsPending());
        StepFrames(1, Loader::TIMEOUT);
    }
    EXPECT_EQ(OutcomeOf(text), "Network failure");
    EXPECT_EQ(_Host.CountRequests("/text"), 3);
}

TEST_F(WebLoader, OnlyAnObjectIsADocument) {
    EXPECT_EQ(GetInt(Settle(Loader::GetJSON(Serve("object", R"({"a":1})"))).Value(), "a"), 1);
    // Text that is not JSON resolves to null, whereas valid JSON of another kind, such as the
    // array below, is a failure.
    EXPECT_TRUE(Settle(Loader::GetJSON(Serve("page", "<html>"))).Value().is_null());
    EXPECT_EQ(OutcomeOf(Loader::GetJSON(Serve("array", "[]"))), "The document is not an object");
    // A hundred thousand open brackets would exhaust the stack of a parser that recurses without a
    // limit; here they count as unreadable text.
    EXPECT_TRUE(Settle(Loader::GetJSON(Serve("deep", QByteArray(100'000, '[')))).Value().is_null());
    EXPECT_TRUE(Loader::GetLoaderInstance().CheckUrlExists(_Host.DataRoot() + "object"));
    EXPECT_FALSE(Loader::GetLoaderInstance().CheckUrlExists(_Host.DataRoot() + "missing"));
}

TEST_F(WebLoader, APictureMustDecode) {
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    float progress = 0;
    // PNG is lossless, so the decoded picture can be compared pixel for pixel with the one that
    // was encoded.
    EXPECT_EQ(
        Settle(Loader::GetTexture(Serve("red", EncodePng(picture)), [&](float aShare) { progress = aShare; })).Value(),
        picture);
    EXPECT_EQ(progress, 1);

    const QString page = Serve("page", "<html>");
    // The host delivers this page without fault, yet it is asked for three times: a failed
    // decoding is retried too. The message names the address without its query.
    EXPECT_EQ(OutcomeOf(Loader::GetTexture(page + "?token=secret")),
              "Maximum retries error! : Failed to load texture at " + page);
    EXPECT_EQ(_Host.CountRequests("/page"), 3);
}

TEST_F(WebLoader, AMissingBundleFileFailsAfterItsRetries) {
    const double start = Time::Now();
    EXPECT_EQ(OutcomeOf(Loader::GetAssetBundle(Sandbox::Folder() + "/missing")),
              "Maximum retries error! : Failed to load assetBundle");
    EXPECT_GE(Time::Now() - start, 2 * Loader::RETRY_DELAY);
}

TEST_F(WebLoader, TheQueueRunsOneAtATimeAndOutlivesEveryFailure) {
    const QByteArray bytes(200'000, 'x');
    _Host.StallHalfway("/stalled");
    _Host.ComeShort("/cut");
    _Host.Fail("/refused", 500);
    float progress = 0;

    // All six loads are queued before any frame runs, with the stalled one in front, so that the
    // others have to wait for it.
    const auto stalled = Loader::GetAsset(Serve("stalled", bytes), [&](float aShare) { progress = aShare; });
    const auto cut = Loader::GetAsset(Serve("cut", bytes));
    const auto refused = Loader::GetAsset(Serve("refused", bytes));
    const auto empty = Loader::GetAsset(Serve("empty", ""));
    // The limit of 1000 is far below the 200,000 bytes served, so this load must fail although the
    // host answers properly.
    const auto large = Loader::GetAsset(Serve("large", bytes), {}, 1000);
    const auto whole = Loader::GetAsset(Serve("whole", bytes));

    ASSERT_TRUE(StepUntil([&] { return progress == 0.5f; }));
    // Half the stall time must not end the load, and the single request shows that the next one
    // has not started. The second half completes the limit.
    StepFrames(1, Loader::STALL_TIMEOUT / 2);
    EXPECT_TRUE(stalled.IsPending());
    EXPECT_EQ(_Host.Requests().size(), 1u);
    StepFrames(1, Loader::STALL_TIMEOUT / 2);

    EXPECT_EQ(OutcomeOf(stalled), "Network failure");
    EXPECT_EQ(OutcomeOf(cut), "Network failure");
    EXPECT_EQ(OutcomeOf(refused), "HTTP failure 500");
    EXPECT_EQ(OutcomeOf(empty), "Asset request failed! : " + _Host.DataRoot() + "empty");
    EXPECT_EQ(OutcomeOf(large), "Asset request failed! : " + _Host.DataRoot() + "large");
    EXPECT_EQ(Settle(whole).Value(), bytes);
    // Unlike the loads above, a queued asset is not retried after an HTTP failure.
    EXPECT_EQ(_Host.CountRequests("/refused"), 1);
}

} // namespace
} // namespace Vosk::StageLib::Utilities::Loading
