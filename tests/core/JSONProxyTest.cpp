/*
 * Checks when the JSON loader answers from its stored copy, when it asks the host, and what stands
 * in when the host fails or sends something unusable. Documents serves one document and records
 * the loader's events; Store plants a copy of a chosen age, and Fetch reports which source
 * answered by its "from" field. ReadDocuments adds a reader that can refuse a document, which must
 * then count as if it had not decoded.
 */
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
        // A null document becomes the word "null", so a test can tell an empty answer from a
        // document.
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

    // The string holds a raw line break, which strict JSON forbids. The loader has to drop it
    // before decoding, so the result reads "the host", and the stored copy lacks it too.
    QString _Url = Serve("Data/1/notes/index.JSON", "{\"from\":\"the\r\n host\"}");
    std::vector<JSONProxyEvent> _Events;
};

TEST_F(Documents, AFreshCopyIsServedAtOnceAndAnOldOneIsReplaced) {
    // The limit lies at an hour: 59 minutes is fresh and 61 is not. Asking for an update does not
    // override a fresh copy, so no request is made here.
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
    // The loader is registered anew once the flag is set. A copy dated five minutes ahead would
    // look fresh by its age, and yet the host is asked.
    _Json = _Facade.RegisterProxy<JSONProxy>();
    _Url = "Data/1/notes/index.JSON?a=b";
    Store(R"({"from":"the future"})", -5min);
    EXPECT_EQ(Fetch(), "the host");
    // The address has a query already, so the time stamp is joined with "&" and not "?".
    EXPECT_TRUE(_Host.Requests().at(0).Query.startsWith("a=b&t="));
}

TEST_F(Documents, AFailedRequestRejectsUnlessAnOldCopyCanServeWithAWarning) {
    _Host.Stop();
    // The token must reach neither the events nor the log, which the last line of the test checks.
    _Url += "?token=secret";
    EXPECT_TRUE(Settle(_Json->GetJSON(_Url, true, "notes")).Error().As<NetworkFailureException>());
    EXPECT_THAT(EventTypes(), testing::ElementsAre("notes:error", "notes:loaderError"));
    EXPECT_TRUE(_Dialogs.empty());

    // The same failure is now covered by a copy, however old. The user gets a warning, without a
    // retry because Fetch passes no reload.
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
    // The copy is fresh but does not decode, and the host is stopped, so the packed document is
    // the last one left.
    Store("{", 0min);
    EXPECT_EQ(Fetch(), "the package");
    EXPECT_EQ(_Dialogs.size(), 1u);
}

TEST_F(Documents, AnAnswerThatIsNoDocumentNeverReplacesTheCopy) {
    _Host.Replace("/notes", "");
    // An empty answer resolves to null when there is no copy, and is logged as a data error.
    EXPECT_EQ(Fetch(), "null");
    EXPECT_THAT(EventTypes(), testing::ElementsAre("notes:dataError"));
    EXPECT_EQ(_Events[0].Message, "No content");

    // Two hours is past the limit, so the host is asked, but the copy can still stand in.
    Store(R"({"from":"disk"})", 2h);
    // The host has answered, so neither is a network failure.
    for (const QByteArray& answer : {QByteArray("<html>"), QByteArray(500, '[') + QByteArray(500, ']')}) {
        _Host.Replace("/notes", answer);
        EXPECT_EQ(Fetch(), "disk");
        EXPECT_EQ(ReadFile(JSONProxy::GetCachedPath(_Url)), R"({"from":"disk"})");
    }
    EXPECT_THAT(EventTypes(), testing::Each(testing::Eq("notes:dataError")));
    EXPECT_TRUE(_Dialogs.empty());
}

// The reader wants "from"; the rest of the document is its own business.
class ReadDocuments : public Documents {
protected:
    Promise<Json> Load() {
        // An exception from the reader is how a document is refused. The text is noted after the
        // check, so _Read lists just the documents that were accepted.
        const auto read = [this](const Json& aDocument) {
            if (!HasValue(aDocument, "from"))
                throw std::runtime_error("Nothing from anywhere");
            _Read.append(GetString(aDocument, "from"));
        };
        return _Json->GetJSON(_Url, "notes", false, {.Read = read, .Reload = [this] { ++_Reloads; }});
    }

    QStringList _Read;
    int _Reloads = 0;
};

TEST_F(ReadDocuments, ADocumentThatTheReaderCannotUseIsNeitherKeptNorServed) {
    _Host.Replace("/notes", R"({"to":"the host"})");
    // Without a copy to fall back on, the reader's own message reaches the caller.
    EXPECT_EQ(Settle(Load()).Error().Message(), "Nothing from anywhere");
    EXPECT_FALSE(QFile::exists(JSONProxy::GetCachedPath(_Url)));

    Store(R"({"from":"disk"})", 2h);
    EXPECT_TRUE(Settle(Load()).IsResolved());
    EXPECT_EQ(ReadFile(JSONProxy::GetCachedPath(_Url)), R"({"from":"disk"})");
    EXPECT_THAT(EventTypes(), testing::ElementsAre("notes:dataError", "notes:dataError"));

    // This copy is fresh and decodes, so only the reader can turn it down. The host, serving its
    // proper document again, must then be asked.
    Store(R"({"to":"disk"})", 0min);
    _Host.ClearFaults();
    EXPECT_TRUE(Settle(Load()).IsResolved());
    EXPECT_THAT(_Read, testing::ElementsAre("disk", "the host")) << "A fresh copy that cannot be used is no copy";
    EXPECT_TRUE(_Dialogs.empty());
}

TEST_F(ReadDocuments, ACopyThatStandsInForAFailedRequestOffersTheReloadWithItsWarning) {
    _Host.Stop();
    // This copy decodes but lacks "from", so it cannot stand in and the network failure remains.
    Store(R"({"to":"disk"})", 2h);
    EXPECT_TRUE(Settle(Load()).Error().As<NetworkFailureException>()) << "Only a copy that can be read stands in";

    Store(R"({"from":"disk"})", 2h);
    EXPECT_TRUE(Settle(Load()).IsResolved());
    EXPECT_THAT(_Read, testing::ElementsAre("disk"));
    ASSERT_EQ(_Dialogs.size(), 1u);
    EXPECT_TRUE(_Dialogs[0].IsWarning);
    // The retry of the warning is the Reload passed by Load, so calling it raises the count.
    _Dialogs[0].RetryCallback();
    EXPECT_EQ(_Reloads, 1);
}

TEST_F(Documents, CacheNamesFollowTheAddressAndStayInTheFolder) {
    // Scheme, port and query fall away and slashes become underscores. A final "index.JSON" gives
    // its folder's name to the file, so ".../7/media/index.JSON?t=1" ends in "_7_media.JSON". Dots
    // from ".." stay, but without slashes they cannot lead out of the folder.
    const std::pair<QString, QString> names[] = {
        {"https://h:443/api/products/v1/de/bikes?status=appLive", "h_api_products_v1_de_bikes.JSON"},
        {"https://h/app-data/dist/Data/7/media/index.JSON?t=1", "h_app-data_dist_Data_7_media.JSON"},
        {"https://h/../../files/Assets.json", "h_.._.._files_Assets.json"}};
    for (const auto& [url, name] : names)
        EXPECT_EQ(JSONProxy::GetCachedPath(url), Config::GetCachedFilesPath() + name);

    // A name of 400 letters is longer than common file systems allow, so it must be shortened, and
    // still differ from that of an address one letter longer.
    const QString path = JSONProxy::GetCachedPath("https://h/" + QString(400, 'a'));
    EXPECT_TRUE(WriteFile(path, "{}"));
    EXPECT_NE(path, JSONProxy::GetCachedPath("https://h/" + QString(401, 'a')));
}

} // namespace
} // namespace Orvex::Testing
