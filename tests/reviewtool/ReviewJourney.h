#pragma once

#include "tests/support/Driver.h"

#include "apps/review-tool/ApplicationFacade.h"
#include "platform/mvc/Notification.h"
#include "reviewtool/shell/ApplicationState.h"
#include "reviewtool/shell/ReviewToolNotes.h"
#include "sample/review/ReviewService.h"

#include <set>

namespace Orvex::ReviewTool::Model::Proxies {
class ReviewManagementProxy;
}

namespace Orvex::Testing {

using ReviewTool::Controller::Notes::ReviewToolNotes;
using ReviewTool::Model::Enums::ApplicationState;

/// The real review tool in this process, on the stepped clock and a landscape window, against the stand-in review
/// service, with a keyring of its own as the secret service. The waits throw when they run out.
class ReviewJourney : public testing::Test {
protected:
    ReviewJourney();
    ~ReviewJourney() override;

    void Launch();
    /// Ends the tool; what it has stored stays, so the next Launch is a restart.
    void Quit();

    /// Types into the login form as a user would, and waits for the session list.
    void SignIn(const QString& aEmail, const QString& aPassword);
    /// Taps the field of that path, and replaces what it holds with the text, key by key.
    void TypeInto(const QString& aPath, const QString& aText);
    /// Tells the window that it has the focus, which a window that started without it never heard.
    static void Refocus();
    /// Taps the session's row, unless it is being opened already, and waits for its first item in the review screen.
    void OpenSession(const QString& aId);
    /// Answers the dialog that is up with the button of that name ("Button1" or "Button2").
    void AnswerDialog(const QString& aButton = "Button1");

    static ApplicationState State();
    static ReviewTool::Model::Proxies::ReviewManagementProxy& Client();
    /// Sends through the note, with the body that it declares.
    template <class T, class... Body>
    static void Send(Note<T> aNote, Body&&... aBody) {
        ReviewTool::ApplicationFacade::GetInstance().SendNotification(aNote, std::forward<Body>(aBody)...);
    }

    void WaitFor(const QString& aWhat, const std::function<bool()>& aCondition, float aSeconds = 60) const;
    /// Until that state is in force, nothing holds the activity indicator and the loading panel is gone.
    void WaitFor(ApplicationState aState) const;
    bool IsBusy() const { return !_Activities.empty(); }
    /// The title and body of the dialog on view; empty when there is none.
    QString DialogText() const;

    /// Fails for each text on view below that path that is drawn smaller than its size, or cut short unless its name
    /// is among aMayBeCut.
    static void ExpectWholeTexts(const QString& aPath, const QStringList& aMayBeCut = {});

    /// The notifications of that note from now on, across restarts.
    template <class T>
    const std::vector<Notification>& Listen(Note<T> aNote) {
        return ListenTo(aNote);
    }

    Sample::ReviewService Service{ORVEX_SAMPLE_DIR};
    QSize WindowSize{1280, 720};

private:
    const std::vector<Notification>& ListenTo(const QString& aName);
    void Subscribe(const QString& aName);
    void FollowActivities();

    std::map<QString, std::vector<Notification>> _Heard;
    std::set<QString> _Activities;
};

} // namespace Orvex::Testing
