/*
 * Runs the sample host on a real loopback port over a small folder made for the test, and checks
 * its answers as an HTTP client sees them. The fixture writes the files and starts the host, and
 * each test then sends requests and compares status, body or connection error. Later tests order
 * faults from the host by a fragment of the path and check when normal service returns.
 */
#include "sample/host/SampleHost.h"

#include "platform/storage/Files.h"
#include "tests/support/Sandbox.h"

#include <httplib.h>

#include <future>

namespace Orvex::Sample {
namespace {

class SampleHostTest : public testing::Test {
protected:
    static constexpr char FILE_PATH[] = "/app-data/dist/file.bin";

    SampleHostTest() {
        WriteFile(_Folder + FILE_PATH, "0123456789");
        WriteFile(_Folder + "/api/products/v1/en/bikes.json", R"({"picture":"{host}/a.jpg"})");
        WriteFile(_Folder + "/films/ride.html", "<video>");
        // These two lie in the root of the folder under both endings that the host adds to a name,
        // so an escaping path would find a real file and not end in 404 by chance.
        WriteFile(_Folder + "/secret.json", "secret");
        WriteFile(_Folder + "/secret.html", "secret");
        _Host.Start();
    }

    httplib::Result Get(const std::string& aPath) const {
        httplib::Client client("127.0.0.1", _Host.Port());
        // Paths go out exactly as written. With encoding on, "%2e%2e" could reach the host as
        // "%252e%252e" and test something else.
        client.set_url_encode(false);
        return client.Get(aPath);
    }

    // Must stay above _Host, which is initialised from it in order of declaration.
    const QString _Folder = Testing::Sandbox::Folder() + "/content";
    SampleHost _Host{_Folder};
};

TEST_F(SampleHostTest, ServesDocumentsWithItsOwnAddressAndRecordsTheRequest) {
    EXPECT_EQ(Get("/api/products/v1/en/bikes?status=appLive")->body,
              R"({"picture":")" + _Host.Root().toStdString() + R"(a.jpg"})");
    ASSERT_EQ(_Host.Requests().size(), 1u);
    EXPECT_EQ(_Host.Requests()[0].Path, "/api/products/v1/en/bikes");
    EXPECT_EQ(_Host.Requests()[0].Query, "status=appLive");
}

TEST_F(SampleHostTest, ServesARangeOfAFileAsVideoPlayersAskForIt) {
    // An open range runs to the end: offset 6 of the ten bytes leaves offsets 6 to 9, "6789".
    const auto answer = httplib::Client("127.0.0.1", _Host.Port()).Get(FILE_PATH, {{"Range", "bytes=6-"}});
    EXPECT_EQ(answer->status, 206);
    EXPECT_EQ(answer->body, "6789");
}

TEST_F(SampleHostTest, ServesAFilmsPageToWatchAndToEmbed) {
    for (const char* path : {"/watch?v=ride", "/embed/ride"}) {
        const auto page = Get(path);
        EXPECT_EQ(page->body, "<video>") << path;
        EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8") << path;
    }
    for (const char* path : {"/watch?v=walk", "/watch", "/embed/ride/more"})
        EXPECT_EQ(Get(path)->status, 404) << path;
}

TEST_F(SampleHostTest, NeverServesFromOutsideItsFolders) {
    QFile::link(_Folder + "/secret.json", _Folder + "/app-data/dist/link");
    const std::string absolute = "/app-data/dist/" + _Folder.toStdString() + "/secret.json";
    for (const char* path :
         {"/secret.json", "/app-data/dist/../../secret.json", "/app-data/dist/%2e%2e/%2e%2e/secret.json",
          "/api/products/v1/../../../secret", "/app-data/dist/link", "/app-data/dist/.", "/app-data/dist/file.bin%00",
          absolute.c_str(), "/watch?v=../secret", "/watch?v=%2e%2e%2fsecret", "/embed/..%2fsecret"})
        EXPECT_EQ(Get(path)->status, 404) << path;
}

TEST_F(SampleHostTest, RefusesATakenPortAndComesBackOnItsOwn) {
    EXPECT_THROW(LoopbackServer().Start(_Host.Port()), std::runtime_error);
    _Host.Stop();
    EXPECT_FALSE(Get(FILE_PATH));
    _Host.Restart();
    EXPECT_EQ(Get(FILE_PATH)->status, 200);
}

TEST_F(SampleHostTest, MisbehavesAsOftenAsItIsTold) {
    _Host.Fail("file.bin", 503, 1);
    EXPECT_EQ(Get(FILE_PATH)->status, 503);
    // The single 503 is used up by now. Were it still active, the next Get would hold an answer
    // and not be empty.
    _Host.ComeShort("file.bin", 1);
    EXPECT_FALSE(Get(FILE_PATH));
    EXPECT_EQ(Get(FILE_PATH)->body, "0123456789");
}

TEST_F(SampleHostTest, RefusesOnePathBySendingItToAPortWhereNobodyListens) {
    _Host.Refuse("file.bin");
    httplib::Client client("127.0.0.1", _Host.Port());
    // Without following the redirect, the client would report the redirect itself and not the
    // failed connection.
    client.set_follow_location(true);
    const auto refused = client.Get(FILE_PATH);
    EXPECT_EQ(refused.error(), httplib::Error::Connection);
    EXPECT_EQ(Get("/api/products/v1/en/bikes")->status, 200);
}

TEST_F(SampleHostTest, HoldsAStalledAnswerUntilReleasedAndServesOthersMeanwhile) {
    _Host.Stall("file.bin");
    auto stalled = std::async(std::launch::async, [this] { return Get(FILE_PATH)->body; });
    // The request has to reach the host first, or the checks below could pass before anything is
    // stalled.
    while (_Host.CountRequests("file.bin") == 0)
        std::this_thread::yield();
    EXPECT_EQ(Get("/api/products/v1/en/bikes")->status, 200);
    EXPECT_EQ(stalled.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    // Must precede get(), which would otherwise wait for an answer that is still held back.
    _Host.ClearFaults();
    EXPECT_EQ(stalled.get(), "0123456789");
}

} // namespace
} // namespace Orvex::Sample
