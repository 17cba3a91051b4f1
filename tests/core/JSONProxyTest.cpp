#include "baselib/loading/LoadFailures.h"
#include "core/loading/JSONProxyEvent.h"
#include "core/notes/OrvexCoreNotes.h"
#include "tests/core/HostedTest.h"

namespace Orvex::Testing {
namespace {

using namespace std::chrono_literals;
using namespace Vosk::StageLib::Utilities::Loading;
using Core::Model::Proxies::Loading::JSONProxyEvent;

class Documents : public HostedTest {
protected:
    Documents() {
        Record(Core::Controller::Notes::OrvexCoreNotes::JSONPROXY_LOG_EVENT, _Events);
        _Json->SetEventLogging(true);
    }

    QString Fetch(bool aForceUpdate = false) {
        const Json document = Settle(_Json->GetJSON(_Url, true, "notes", aForceUpdate)).Value();
        return document.is_null() ? "null" : GetString(document, "from");
    }

    void Store(const QByteArray& aText, std::chrono::minutes aAge) {
        WriteFile(JSONProxy::GetCachedPath(_Url), aText);
        SetAge(JSONProxy::GetCachedPath(_Url), aAge);
    }

    QStringList EventTypes() const {
        QStringList types;
        for (const JSONProxyEvent& event : _Events)
            types.append(event.FileId + ":" + event.Type);
        return types;
    }

    QString _Url = Serve("Data/1/notes/index.JSON", "{\"from\":\"the\r\n host\"}");
    std::vector<JSONProxyEvent> _Events;
};

TEST_F(Documents, AFreshCopyIsServedAtOnceAndAnOldOneIsReplaced) {
    Store(R"({"from":"disk"})", 59min);
    EXPECT_TRUE(_Json->GetJSON(_Url).IsResolved());
    EXPECT_EQ(Fetch(true), "disk");
    EXPECT_TRUE(_Host.Requests().empty());

    Store(R"({"from":"disk"})", 61min);
    EXPECT_EQ(Fetch(true), "the host");
    EXPECT_THAT(_Host.Requests().at(0).Query.toStdString(), testing::MatchesRegex("t=6[0-9]{17}"));
    EXPECT_EQ(ReadFile(JSONProxy::GetCachedPath(_Url)), R"({"from":"the host"})");
}

TEST_F(Documents, AFreshCopyThatDoesNotDecodeIsFetchedAgain) {
    Store(R"({"from":"di)", 0min);
    EXPECT_EQ(Fetch(), "the host");
}

TEST_F(Documents, StagingAlwaysAsksAndAPathIsBelowTheDataRoot) {
    _Application->ForceStagingFeeds = true;
    _Json = _Facade.RegisterProxy<JSONProxy>();
    _Url = "Data/1/notes/index.JSON?a=b";
    Store(R"({"from":"the future"})", -5min);
    EXPECT_EQ(Fetch(), "the host");
    EXPECT_TRUE(_Host.Requests().at(0).Query.startsWith("a=b&t="));
}

TEST_F(Documents, AFailedRequestRejectsUnlessAnOldCopyCanServeWithAWarning) {
    _Host.Stop();
    _Url += "?token=secret";
    EXPECT_TRUE(Settle(_Json->GetJSON(_Url, true, "notes")).Error().As<NetworkFailureException>());
    EXPECT_THAT(EventTypes(), testing::ElementsAre("notes:error", "notes:loaderError"));
    EXPECT_TRUE(_Dialogs.empty());

    Store(R"({"from":"disk"})", 1000h);
    EXPECT_EQ(Fetch(), "disk");
    ASSERT_EQ(_Dialogs.size(), 1u);
    EXPECT_TRUE(_Dialogs[0].IsWarning);
    EXPECT_FALSE(_Dialogs[0].RetryCallback);
    EXPECT_FALSE(Sandbox::HasLogged("secret"));
}

TEST_F(Documents, ThePackedCopyServesWhenNoStoredOneDecodes) {
    _Host.Stop();
    _Url = Config::GetDataDocument("packed");
    Store("{", 0min);
    EXPECT_EQ(Fetch(), "the package");
    EXPECT_EQ(_Dialogs.size(), 1u);
}

TEST_F(Documents, AnAnswerThatIsNoDocumentNeverReplacesTheCopy) {
    _Host.Replace("/notes", "");
    EXPECT_EQ(Fetch(), "null");
    EXPECT_THAT(EventTypes(), testing::ElementsAre("notes:dataError"));
    EXPECT_EQ(_Events[0].Message, "No content");

    _Host.Replace("/notes", QByteArray(100'000, '['));
    EXPECT_TRUE(Settle(_Json->GetJSON(_Url)).Error().As<RequestFailureException>());

    Store(R"({"from":"disk"})", 2h);
    _Host.Replace("/notes", "<html>");
    EXPECT_EQ(Fetch(), "disk");
    EXPECT_EQ(ReadFile(JSONProxy::GetCachedPath(_Url)), R"({"from":"disk"})");
}

TEST_F(Documents, CacheNamesFollowTheAddressAndStayInTheFolder) {
    const std::pair<QString, QString> names[] = {
        {"https://h:443/api/products/v1/de/bikes?status=appLive", "h_api_products_v1_de_bikes.JSON"},
        {"https://h/app-data/dist/Data/7/media/index.JSON?t=1", "h_app-data_dist_Data_7_media.JSON"},
        {"https://h/../../files/Assets.json", "h_.._.._files_Assets.json"}};
    for (const auto& [url, name] : names)
        EXPECT_EQ(JSONProxy::GetCachedPath(url), Config::GetCachedFilesPath() + name);

    const QString path = JSONProxy::GetCachedPath("https://h/" + QString(400, 'a'));
    EXPECT_TRUE(WriteFile(path, "{}"));
    EXPECT_NE(path, JSONProxy::GetCachedPath("https://h/" + QString(401, 'a')));
}

} // namespace
} // namespace Orvex::Testing
