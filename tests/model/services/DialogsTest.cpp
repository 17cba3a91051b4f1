/*
 * Checks which dialogs the notifications for errors, questions, links and the service notice open,
 * and what an answer sets off. A test sends a notification, inspects Dialogs and replies with
 * Answer(); the effects show in Retried or in the links that the desktop opened. Retries of failed
 * loads are gathered across dialogs, so the order of failures and answers decides what runs.
 */
#include "tests/model/services/ServicesFixture.h"

#include "baselib/loading/LoadFailures.h"
#include "model/dialogs/OpenUrlCommand.h"
#include "model/notices/SettingsProxy.h"

namespace Orvex::Testing {
namespace {

using namespace Vosk::StageLib::Utilities::Loading;
using Core::Model::Enums::NotificationType;
using Core::Model::VO::NotificationRequestVO;
using testing::ElementsAre;
using testing::IsEmpty;

class DialogCommands : public ServicesFixture {
protected:
    // Without a failure the cause counts as unknown. The name is recorded only when the retry
    // runs, not when the load fails.
    void FailLoad(const QString& aName, std::optional<Failure> aFailure = {}) {
        Send(OrvexBikesNotes::SHOW_ERROR_NOTIFICATION,
             VO::ErrorNotificationVO{aFailure, [this, aName] { Retried.append(aName); }});
    }

    // This warning has no retry callback, so answering it has nothing to run.
    void Warn() { Send(OrvexBikesNotes::SHOW_ERROR_NOTIFICATION, VO::ErrorNotificationVO{.IsWarning = true}); }

    QStringList Retried;
};

TEST_F(DialogCommands, TheFailuresTypeChoosesTheDialogAndOneRetryServesThemAll) {
    FailLoad("a", HttpFailureException(503));
    FailLoad("b", NetworkFailureException());
    FailLoad("c");
    Warn();
    // The warning adds no fourth dialog while errors are waiting, though it opens one when it
    // comes alone.
    ASSERT_EQ(Dialogs.size(), 3u);
    EXPECT_EQ(Dialogs[0].Title, "Server Error");
    EXPECT_EQ(Dialogs[1].Title, "Network Error");
    EXPECT_EQ(Dialogs[2].Title, "Unknown Error");
    EXPECT_EQ(Dialogs[2].YesText, "RETRY");

    Answer(true);
    // A second yes must not run anything twice: each name appears once in the result.
    Answer(true);
    EXPECT_THAT(Retried, ElementsAre("a", "b", "c"));
}

TEST_F(DialogCommands, ADeclinedRetryIsForgottenOnceTheFirstScreenIsUp) {
    FailLoad("start-up");
    // Before the first screen a declined retry is kept, and it runs together with the next one
    // that is accepted.
    Answer(false);
    FailLoad("start-up too");
    Answer(true);

    Application().SetState(ApplicationState::RangeMenu);
    FailLoad("declined");
    Answer(false);
    FailLoad("closed with the back key");
    // Closing the panel counts as a no, so after the first screen this retry is dropped like the
    // declined one.
    Send(OrvexBikesNotes::HIDE_NOTIFICATIONS_PANEL);
    FailLoad("wanted");
    Answer(true);
    EXPECT_THAT(Retried, ElementsAre("start-up", "start-up too", "wanted"));
}

// A copy stood in, and its document is fetched again only when the user asks to retry an error.
TEST_F(DialogCommands, AWarningsReloadWaitsForTheRetryOfAnError) {
    Send(OrvexBikesNotes::SHOW_ERROR_NOTIFICATION,
         VO::ErrorNotificationVO{.RetryCallback = [this] { Retried.append("reload"); }, .IsWarning = true});
    // A yes to the warning only closes it. The reload is kept and runs after the retry of the next
    // error.
    Answer(true);
    EXPECT_THAT(Retried, IsEmpty());

    FailLoad("failed");
    Answer(true);
    EXPECT_THAT(Retried, ElementsAre("failed", "reload"));
}

TEST_F(DialogCommands, TheWarningComesOnceWithOneButton) {
    Warn();
    Answer(true);
    // The first warning has been answered, and a second one still opens no dialog.
    Warn();
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0].YesText, "OK");
    EXPECT_FALSE(Dialogs[0].showNoText);
}

TEST_F(DialogCommands, QuestionsNameWhatTheyAreAbout) {
    LoadTexts({{"app_notifications_category_conflict_details_2", "<item1> needs <item2>"},
               {"app_notifications_category_conflict_details_3", "Add <item> and/not more?"}});
    const auto item = [](const char* aText) {
        return std::make_shared<VO::BikeItemVO>(VO::BikeItemVO{.Description = aText});
    };
    // AddDependency puts the second item, "Rack", into the text. AddLinkage fills its text in
    // reverse: <item1> becomes the second item and <item2> the first, which gives "Rack needs
    // Case". Conflict uses the same text with its placeholders untouched. RemoveBike carries a
    // size as text where the others carry an item.
    const std::pair<NotificationRequestVO, QString> cases[]{
        {{NotificationType::AddDependency, {}, item("Case"), item("Rack")}, "Add Rack and/not more?"},
        {{NotificationType::AddLinkage, {}, item("Case"), item("Rack")}, "Rack needs Case"},
        {{NotificationType::Conflict, {}, item("Case"), item("Rack")}, "<item1> needs <item2>"},
        {{NotificationType::RemoveBike, {}, QString("4 MB")},
         "Are you sure you want to remove this bike?\nThis will clean 4 MB on your device."},
        {{NotificationType::AppUpdateInfo}, ""},
    };
    for (const auto& [request, body] : cases) {
        Send(OrvexCoreNotes::REQUEST_NOTIFICATION, request);
        EXPECT_EQ(Dialogs.back().Body, body);
    }
}

TEST_F(DialogCommands, ALinkOpensOnlyOnYes) {
    App().RegisterCommand<OpenUrlCommand>(OrvexBikesNotes::OPEN_EXTERNAL_LINK);
    // An empty link asks nothing.
    Send(OrvexBikesNotes::OPEN_EXTERNAL_LINK, QString());
    EXPECT_THAT(Dialogs, IsEmpty());

    Send(OrvexBikesNotes::OPEN_EXTERNAL_LINK, "https://example.com/dealers");
    EXPECT_TRUE(Dialogs.back().showNoText);
    Answer(false);
    EXPECT_THAT(Desktop.Opened, IsEmpty());
    // The same dialog is answered again, this time with yes, so the link opened comes from this
    // answer alone.
    Answer(true);
    EXPECT_THAT(Desktop.Opened, ElementsAre("https://example.com/dealers"));
}

class ServiceNotice : public ServicesFixture {
protected:
    /// The gate opens before the document is in, which must not lose the notice.
    void Announce(const Json& aEnabled, const Json& aDate) {
        const Json content{{"en", {{"description1", "Soon"}, {"description2", "Gone"}, {"url", "https://a.example/"}}},
                           {"fr-FR", {{"description1", "Bientôt"}}}};
        Publish("app-data/dist/Data/1/sunset/index.JSON",
                {{"sunset", {{"enabled", aEnabled}, {"sunsetDate", aDate}, {"content", content}}}});
        // A test may announce several notices, so dialogs from an earlier one are dropped. The
        // proxy below is new each time and remembers nothing of them.
        Dialogs.clear();
        auto* notices = App().RegisterProxy<SettingsProxy>();
        notices->CheckForUpdate();
        ASSERT_TRUE(Await(OrvexBikesNotes::SETTINGS_DATA_LOADED, [&] { notices->LoadData(); }));
    }

    static QString InHours(int aHours) {
        // The text is in local time and names no offset. A negative count gives a moment in the
        // past.
        return QDateTime::currentDateTime().addSecs(aHours * 3600).toString(Qt::ISODate);
    }
};

TEST_F(ServiceNotice, CanBeDismissedWhileAWholeDayIsLeft) {
    // With 30 hours left more than a day remains, with 20 it does not. A missing or unreadable
    // date is treated like a past one, so the notice cannot be dismissed. The dates in 2999 cover
    // three ways of writing one.
    const std::pair<Json, bool> cases[]{
        {InHours(30), true},         {InHours(20), false},    {InHours(-50), false}, {"2999-06-30", true},
        {"6/30/2999 1:30 PM", true}, {"June 30, 2999", true}, {nullptr, false},      {"whenever", false},
    };
    for (const auto& [date, canBeDismissed] : cases) {
        // The switch comes as text here, as a number in the next test and as a plain boolean
        // below.
        Announce("True", date);
        ASSERT_EQ(Dialogs.size(), 1u) << date;
        EXPECT_EQ(Dialogs[0].showNoText, canBeDismissed) << date;
    }
    // A date in the past shows nothing while the notice is switched off.
    Announce(false, InHours(-50));
    EXPECT_THAT(Dialogs, IsEmpty());
}

TEST_F(ServiceNotice, FallsBackToTheEnglishEntryAndThenToItsOwnTexts) {
    Localization().SetMarket("de-DE");
    // There is no entry for "de-DE", so the English one is used. With one hour left its second
    // description is shown, although the date is still ahead. The document has no title, so that
    // comes from the built-in texts.
    Announce(1, InHours(1));
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0].Body, "Gone");
    EXPECT_EQ(Dialogs[0].Title, "IMPORTANT UPDATE");
    Answer(true);
    EXPECT_THAT(Desktop.Opened, ElementsAre("https://a.example/"));
}

} // namespace
} // namespace Orvex::Testing
