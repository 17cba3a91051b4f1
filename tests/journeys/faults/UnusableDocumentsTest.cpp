/*
 * Serves documents that are empty, incomplete or nested too deeply, and checks what the
 * application shows, reports and keeps on disk. Both tests go through a table of paths, and each
 * round quits, prepares the cache, plants the bad answer on the host and launches again. The first
 * starts from good stored copies and compares them byte for byte, the second wipes them first. The
 * planted answer has to go before the next round, or it would spoil a path that is not under test.
 */
#include "tests/journeys/support/ConfiguratorJourney.h"

#include "core/configuration/Config.h"
#include "core/loading/JSONProxyEvent.h"
#include "core/notes/OrvexCoreNotes.h"
#include "platform/storage/Files.h"

#include <QDirIterator>

namespace Orvex::Testing {
namespace {

using Bikes::Model::Proxies::BikeProxy;
using Core::Controller::Notes::OrvexCoreNotes;
using Core::Model::Proxies::Loading::JSONProxyEvent;

/// Valid JSON, but deeper than any reader goes.
const QByteArray TOO_DEEP = QByteArray(500, '[') + QByteArray(500, ']');

/// The host answers, but with a document that the application cannot use.
class UnusableDocuments : public ConfiguratorJourney {
protected:
    UnusableDocuments() { SkipOnBoarding(); }

    /// Every stored document by its file, with its bytes.
    static std::map<QString, QByteArray> StoredDocuments() {
        std::map<QString, QByteArray> documents;
        // Without the flag for subdirectories the iterator stays in the top folder of the cache.
        QDirIterator files(Core::Configuration::Config::GetCachedFilesPath(), {"*.JSON", "*.json"}, QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            // A file that cannot be read still gets an entry, so the comparison sees that it is
            // there.
            documents[path] = ReadFile(path).value_or("unreadable");
        }
        return documents;
    }

    bool HasReportedBadData() const {
        return std::ranges::any_of(_Events, [](const Notification& aNote) {
            return aNote.Body(OrvexCoreNotes::JSONPROXY_LOG_EVENT).Type == "dataError";
        });
    }

    // The state alone is not enough: the models must be there too, which shows that a range was
    // really taken over.
    bool IsHome() const {
        return State() == ApplicationState::RangeMenu && !IsBusy() && !Get<BikeProxy>().Models().empty();
    }

    // A reference to the recorded notes, taken before the constructor body runs and so before any
    // launch.
    const std::vector<Notification>& _Events = Listen(OrvexCoreNotes::JSONPROXY_LOG_EVENT);
};

TEST_F(UnusableDocuments, OnAWarmDeviceTheStoredCopyServesAndStaysAsItWas) {
    const std::pair<const char*, QByteArray> answers[]{
        {"/regions", "{}"},     {"/regions", R"({"markets": [{"locale": "en-GB"}]})"}, {"/regions", TOO_DEEP},
        {"/en-GB/bikes", "{}"}, {"/en-GB/bikes", R"({"range": [{"id": "STREET"}]})"},  {"/en-GB/bikes", TOO_DEEP},
    };
    // This first visit with good answers fills the cache that the rounds below fall back on.
    ReachHome();
    for (const auto& [path, answer] : answers) {
        // Cut to 40 characters, because the deep document has 1000.
        SCOPED_TRACE(path + (" " + answer.left(40).toStdString()));
        Quit();
        AgeCaches(std::chrono::hours(2));
        // Taken while nothing runs and before the bad answer is planted, so any difference later
        // comes from the launch under test.
        const auto stored = StoredDocuments();
        Host.Replace(path, answer);
        Listen(OrvexCoreNotes::JSONPROXY_LOG_EVENT);

        Launch();
        WaitFor("the home menu with its models", [this] { return IsHome(); });
        EXPECT_FALSE(Dialog()) << Dialog()->Title.toStdString();
        EXPECT_TRUE(HasReportedBadData());
        EXPECT_EQ(StoredDocuments(), stored) << "The good copy is still there, and no bad one beside it";
        Host.ClearFaults();
    }
}

// What the host sends is no network failure: a copy that the application carries stands in without a word, and where
// there is none the dialog says that the data could not be used.
TEST_F(UnusableDocuments, OnAFirstStartADocumentNestedTooDeepIsNoNetworkFailure) {
    const std::pair<const char*, bool> documents[]{
        {"/regions", false},  {"/app-content", false}, {"/en-GB/bikes", false}, {"/assets/", true},
        {"/prefabs/", true},  {"/usps/", true},        {"/media/", true},       {"/onboarding/", true},
        {"/features/", true}, {"/sunset/", true},
    };
    for (const auto& [path, isPacked] : documents) {
        SCOPED_TRACE(path);
        Quit();
        QDir(Core::Configuration::Config::GetCachedFilesPath()).removeRecursively();
        Host.Replace(path, TOO_DEEP);
        Launch();
        WaitFor("a dialog or the home menu", [this] { return Dialog() || IsHome(); });
        if (isPacked) {
            // The wait above may have ended at the home menu, so this watches a little longer for
            // a late dialog. The title is read only if the check fails, when there is a dialog to
            // read.
            EXPECT_FALSE(StepUntil([this] { return Dialog().has_value(); }, 2)) << Dialog()->Title.toStdString();
        } else {
            EXPECT_EQ(Dialog()->Title, "Unknown Error");
            EXPECT_EQ(Dialog()->YesText, "RETRY");
            // The host must be mended before the retry, which would otherwise meet the same
            // document.
            Host.ClearFaults();
            Answer(true);
            WaitFor("the home menu with its models", [this] { return IsHome(); });
        }
        Host.ClearFaults();
    }
}

} // namespace
} // namespace Orvex::Testing
