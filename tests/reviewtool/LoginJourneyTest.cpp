/*
 * Drives the review tool through its login form and then looks at what a sign-in leaves behind.
 * The account's data goes to a file and its token to the secret store, and the tests read both
 * directly instead of asking the tool. Quit followed by Launch stands for a restart, so a user who
 * is still signed in afterwards was restored from those two places.
 */
#include "tests/reviewtool/ReviewJourney.h"

#include "platform/storage/Files.h"
#include "platform/storage/SecretStore.h"
#include "platform/ui/TextElement.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/login/SavedLogin.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Orvex::Testing {
namespace {

using ReviewTool::Model::SavedLogin;

class LoginJourney : public ReviewJourney {
protected:
    // A missing file reads as an empty object, so tests can ask for a field whether or not
    // anything was saved.
    static Json SavedFile() { return ParseJsonObject(ReadFile(SavedLogin::FilePath()).value_or("{}")); }
    // Settle waits for the store's asynchronous answer. An empty optional means that no token is
    // stored.
    static std::optional<QString> SavedToken() {
        return Settle(SecretStore(SavedLogin::SECRET_SERVICE).Read(SavedLogin::TOKEN_KEY)).Value();
    }
    static QString FocusedInput() {
        Refocus();
        const QQuickItem* focused = Scene::Root()->window()->activeFocusItem();
        return focused ? focused->objectName() : QString();
    }
};

TEST_F(LoginJourney, AWrongPasswordIsRefusedWithTheServicesWordsAndTheFormStays) {
    Launch();
    WaitFor(ApplicationState::Login);
    TypeInto("Login > Email", "ines.varga@example.com");
    TypeInto("Login > Password", "not-her-password");
    PressKey(Qt::Key_Return);
    WaitFor("the error", [] { return FindShown("Dialog") != nullptr; });
    Advance(0.5f);
    Screenshot("review-wrong-password");
    EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr("The e-mail address or the password is wrong."));
    AnswerDialog();
    EXPECT_EQ(State(), ApplicationState::Login);
    EXPECT_FALSE(Client().GetUser());
    EXPECT_FALSE(SavedToken());

    // Empty fields never reach the service.
    const int calls = Service.CountRequests("login");
    Tap("LoginButton");
    EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr("Please enter an email and password."));
    EXPECT_EQ(Service.CountRequests("login"), calls);
}

TEST_F(LoginJourney, TabMovesRoundTheFieldsOfTheForm) {
    Launch();
    WaitFor(ApplicationState::Login);
    Refocus();
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(FocusedInput(), "EmailInput") << "with nothing chosen, Tab takes the first field";
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(FocusedInput(), "PasswordInput");
    // The round has two stops, so the third Tab is back at the first field. Shift+Tab reaches Qt
    // as a key of its own, Key_Backtab.
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(FocusedInput(), "EmailInput") << "and wraps round";
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedInput(), "PasswordInput");
}

TEST_F(LoginJourney, ASignInOutlivesARestartUntilTheUserLogsOut) {
    Launch();
    SignIn("anouk.haas@example.com", "approve-anouk");
    // The search starts at the root of the scene, which finds the field although another screen is
    // showing by now.
    const auto* password = Scene::Root()->findChild<QQuickItem*>("PasswordInput");
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->property("text").toString().isEmpty()) << "the password is not kept on screen";

    const Json saved = SavedFile();
    EXPECT_EQ(GetString(saved, "_id"), "u-anouk-haas");
    EXPECT_EQ(GetString(saved, "accessToken"), "") << "the token is never written in the clear";
    const std::optional<QString> token = SavedToken();
    // An empty token has to be ruled out first, since every file contains the empty string and the
    // next check would then fail for the wrong reason.
    ASSERT_TRUE(token && !token->isEmpty());
    // Searching the raw bytes also catches a token saved under some other key.
    EXPECT_FALSE(ReadFile(SavedLogin::FilePath())->contains(token->toUtf8()));

    Quit();
    Launch();
    // Nothing is typed after the restart; the saved sign-in alone has to lead past the login form.
    WaitFor(ApplicationState::SessionList);
    EXPECT_EQ(Client().GetUser()->fullName, "Anouk Haas");
    Advance(1);
    Screenshot("review-restarted");

    Tap("Hamburger");
    Tap("TopMenu > Logout");
    EXPECT_THAT(DialogText().toStdString(), testing::HasSubstr("Are you sure you want to log out?"));
    AnswerDialog();
    WaitFor(ApplicationState::Login);
    EXPECT_FALSE(Client().GetUser());
    EXPECT_EQ(GetString(SavedFile(), "_id"), "");
    EXPECT_FALSE(SavedToken());
    // Listening has to begin before the call. The error is counted without any wait, so it has to
    // be raised within GetSessions itself.
    const auto& errors = Listen(ReviewToolNotes::REVIEW_MANAGER_API_ERROR);
    Client().GetSessions();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Body(ReviewToolNotes::REVIEW_MANAGER_API_ERROR),
              "User is not logged in or session is expired.");
    AnswerDialog();
}

TEST_F(LoginJourney, ATokenThatAnEarlierVersionWroteMovesToTheSecretServiceAndKeysStay) {
    Launch();
    SignIn("tomas.brandt@example.com", "manage-tomas");
    const QString token = *SavedToken();
    Quit();
    // Done after Quit, so the running tool cannot write its own state over it. The token moves
    // from the store into the file, which is where the next launch has to find it.
    Settle(SecretStore(SavedLogin::SECRET_SERVICE).Remove(SavedLogin::TOKEN_KEY));
    WriteFile(SavedLogin::FilePath(),
              WriteJson({{"_id", "u-tomas-brandt"}, {"accessToken", token}, {"theme", "dark"}}));

    Launch();
    WaitFor(ApplicationState::SessionList);
    EXPECT_EQ(SavedToken(), token);
    const Json saved = SavedFile();
    EXPECT_EQ(GetString(saved, "accessToken"), "");
    // A key that has nothing to do with the sign-in survives when the file is rewritten without
    // the token.
    EXPECT_EQ(GetString(saved, "theme"), "dark");
}

TEST_F(LoginJourney, ARefusedTokenIsForgottenAndLeadsToTheLoginScreen) {
    // Stored before the launch, so the tool meets it as if an earlier run had left it there.
    Settle(SecretStore(SavedLogin::SECRET_SERVICE).Write(SavedLogin::TOKEN_KEY, "expired"));
    Launch();
    WaitFor(ApplicationState::Login);
    EXPECT_FALSE(Client().GetUser()) << "no later call carries the refused token";
    EXPECT_FALSE(SavedToken());
}

} // namespace
} // namespace Orvex::Testing
