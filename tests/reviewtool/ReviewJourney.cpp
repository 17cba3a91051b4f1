/*
 * Starts the review tool inside the test process and works it through clicks and keys, as a person
 * would. Launch follows the activity notes and renews the recordings before it loads the scene, so
 * that nothing sent during the start is missed. The helpers then act and wait on the same stepped
 * clock, and a wait that runs out throws with a description of the situation. Recorded
 * notifications survive a restart, while the set of running activities starts empty each time.
 */
#include "tests/reviewtool/ReviewJourney.h"

#include "tests/support/PrivateKeyring.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QQuickWindow>
#include <QTest>

#include "apps/review-tool/ApplicationBehaviour.h"
#include "apps/review-tool/ApplicationFacade.h"
#include "core/configuration/PackedContent.h"
#include "core/notes/OrvexBikesNotes.h"
#include "platform/device/Screen.h"
#include "platform/storage/SecretStore.h"
#include "platform/ui/TextElement.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/login/SavedLogin.h"
#include "reviewtool/shell/ApplicationProxy.h"

namespace Orvex::Testing {

using Bikes::Controller::Notes::OrvexBikesNotes;
using ReviewTool::ApplicationFacade;

namespace {

// Gives null when no facade is registered under the key, which the callers take to mean that the
// tool is not running.
Facade* RunningFacade() {
    return Facade::FindInstance(ApplicationFacade::KEY);
}

/// Other journeys may share the display and take its focus at any moment, which would drop a press half done or a
/// field's focus; the window does not hear of it.
class KeepFocus : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* aEvent) override {
        // Returning true ends the event here, so the window never handles it; everything else
        // passes through.
        return aEvent->type() == QEvent::FocusOut || aEvent->type() == QEvent::WindowDeactivate;
    }
};

} // namespace

ReviewJourney::ReviewJourney() {
    // Comes first, so that the removal below works on the private keyring.
    PrivateKeyring::Start();
    // The keyring outlives each test; the service's tokens do not.
    Settle(SecretStore(ReviewTool::Model::SavedLogin::SECRET_SERVICE).Remove(ReviewTool::Model::SavedLogin::TOKEN_KEY));
    Service.Start();
    qputenv("ORVEX_REVIEW_ROOT", Service.ServiceRoot().toUtf8());
    Core::MountPackedContent();
}

ReviewJourney::~ReviewJourney() {
    // The observers hold this object, so the tool has to end while the members that they write to
    // still exist.
    Quit();
}

void ReviewJourney::Launch() {
    // Ends a tool that is still running, so a second Launch in a test is a restart.
    Quit();
    FollowActivities();
    // The observers belonged to the facade of the previous run. Each note asked for so far gets a
    // new one, and what was recorded before stays.
    for (const QString& name : std::views::keys(_Heard))
        Subscribe(name);
    // One filter serves all launches. Qt does not add the same filter twice to an object, so
    // repeated installing does no harm.
    static KeepFocus keepFocus;
    Screen::Window().installEventFilter(&keepFocus);
    ShowWindow(WindowSize.width(), WindowSize.height());
    Scene::Load(QUrl(ReviewTool::ApplicationBehaviour::SCENE));
    StepFrames();
}

void ReviewJourney::Quit() {
    // The scene goes first, so that whatever it does while it is taken down still finds the
    // facade.
    Scene::Clear();
    if (Facade* facade = RunningFacade())
        facade->Dispose();
    // No hide note can come any more for activities of the ended run. Left in the set, they would
    // keep IsBusy true and make each wait for a state in the next run fail.
    _Activities.clear();
}

void ReviewJourney::FollowActivities() {
    auto& facade = ApplicationFacade::GetInstance();
    // Activities are kept by name and not counted: showing A twice and hiding it once leaves
    // nothing, while showing A and B and hiding A leaves the tool busy with B.
    facade.Observers(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR).Add([this](const Notification& aNote) {
        _Activities.insert(aNote.BodyOr(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR));
    });
    facade.Observers(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR).Add([this](const Notification& aNote) {
        _Activities.erase(aNote.BodyOr(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR));
    });
    facade.Observers(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR_FORCED).Add([this](const Notification&) {
        _Activities.clear();
    });
}

const std::vector<Notification>& ReviewJourney::ListenTo(const QString& aName) {
    // While the tool is not running the name is only noted, and Launch subscribes to it later. A
    // name that is known already gets no second observer.
    if (_Heard.try_emplace(aName).second && RunningFacade())
        Subscribe(aName);
    _Heard[aName].clear();
    return _Heard[aName];
}

void ReviewJourney::Subscribe(const QString& aName) {
    ApplicationFacade::GetInstance().Observers(aName).Add(
        [this](const Notification& aNote) { _Heard[aNote.Name()].push_back(aNote); });
}

void ReviewJourney::SignIn(const QString& aEmail, const QString& aPassword) {
    WaitFor(ApplicationState::Login);
    TypeInto("Login > Email", aEmail);
    TypeInto("Login > Password", aPassword);
    Tap("LoginButton");
    WaitFor(ApplicationState::SessionList);
    // The list can be on view before its sessions have arrived, so both are asked for.
    WaitFor("the sessions", [] { return FindShown("SessionList") && !Client().CurrentSessions().empty(); });
    // The rows fade in one after another.
    Advance(1);
}

void ReviewJourney::TypeInto(const QString& aPath, const QString& aText) {
    QQuickWindow& window = Screen::Window();
    Tap(aPath);
    Refocus();
    // Selects what the field holds, so that the first key typed replaces it.
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    // The keys are sent as single Latin-1 characters, so the texts have to stay within that range.
    // The focus is renewed before each key.
    for (const char character : aText.toLatin1()) {
        Refocus();
        QTest::keyClick(&window, character);
    }
    StepFrames();
}

void ReviewJourney::Refocus() {
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&Screen::Window(), &focusIn);
}

void ReviewJourney::OpenSession(const QString& aId) {
    // While it opens, the loading panel lies over the list.
    if (State() == ApplicationState::SessionList && FindShown("Session-" + aId) &&
        !Scene::Find("LoadingPanel")->IsActive())
        Tap("Session-" + aId);
    WaitFor(ApplicationState::Review);
    // Loading the first item gets twice the usual limit of 60 seconds.
    WaitFor(
        "the first item", [] { return Client().CurrentSessionItem() != nullptr; }, 120);
    // This wait also covers the activity indicator and the loading panel, so asking again makes
    // sure that both are down now that the item is there.
    WaitFor(ApplicationState::Review);
    // A panel that is not shown counts as ready, as it might never reach full opacity.
    WaitFor("the panels to fade in", [] {
        const auto* decisions = Scene::Find<Element>("Decisions");
        return !decisions->IsActiveInHierarchy() || decisions->Alpha() >= 1;
    });
}

void ReviewJourney::AnswerDialog(const QString& aButton) {
    WaitFor("a dialog", [] { return FindShown("Dialog") != nullptr; });
    Tap("Dialog > " + aButton);
    // Until the dialog is gone it could catch the next tap.
    WaitFor("the dialog to close", [] { return !Scene::Find("Dialog")->IsActive(); });
}

QString ReviewJourney::DialogText() const {
    return FindShown("Dialog") ? ShownTexts("Dialog").join(" | ") : QString();
}

void ReviewJourney::ExpectWholeTexts(const QString& aPath, const QStringList& aMayBeCut) {
    const Element* root = FindShown(aPath);
    ASSERT_TRUE(root) << aPath.toStdString();
    for (const TextElement* text : root->GetComponentsInChildren<TextElement>()) {
        if (!IsOnView(text) || text->Text().isEmpty())
            continue;
        // A label measures its text on one line apart from the text it draws.
        const QQuickItem* measured = nullptr;
        const QQuickItem* drawn = nullptr;
        // Of the two texts inside a label, the visible one is drawn and the hidden one only
        // measures.
        for (const QQuickItem* child : text->childItems())
            if (child->inherits("QQuickText"))
                (child->isVisible() ? drawn : measured) = child;
        ASSERT_TRUE(measured && drawn) << text->Name().toStdString();
        const std::string what = (text->Name() + ": " + text->Text()).toStdString();
        const bool isCut = drawn->property("truncated").toBool();
        EXPECT_TRUE(!isCut || aMayBeCut.contains(text->Name())) << "cut short, " << what;
        // Only an uncut text on one line can be compared: a wrapped one is narrower than its
        // measure anyway. A text measured at 300 and drawn at 240 has been shrunk to fit, and
        // fails.
        if (!isCut && drawn->property("lineCount").toInt() == 1)
            EXPECT_NEAR(drawn->property("contentWidth").toReal(), measured->property("contentWidth").toReal(), 1)
                << "drawn smaller, " << what;
    }
}

ApplicationState ReviewJourney::State() {
    const Facade* facade = RunningFacade();
    // Without a facade or its proxy the state is None, so this can be asked before Launch and
    // after Quit.
    const auto* application = facade ? facade->RetrieveProxy<ReviewTool::Model::Proxies::ApplicationProxy>() : nullptr;
    return application ? application->State() : ApplicationState::None;
}

ReviewTool::Model::Proxies::ReviewManagementProxy& ReviewJourney::Client() {
    // The proxy is dereferenced unchecked, so the tool has to be running.
    return *ApplicationFacade::GetInstance().RetrieveProxy<ReviewTool::Model::Proxies::ReviewManagementProxy>();
}

void ReviewJourney::WaitFor(const QString& aWhat, const std::function<bool()>& aCondition, float aSeconds) const {
    if (StepUntil(aCondition, aSeconds))
        return;
    const QString situation =
        QString("Waited in vain for %1. State: %2; busy with: %3; on view: %4")
            .arg(aWhat, QString::number(static_cast<int>(State())),
                 QStringList(_Activities.begin(), _Activities.end()).join(' '), ShownTexts().join(" | "));
    // A failed assertion would only leave this helper; the exception ends the whole test, so no
    // later step runs in the wrong situation.
    throw std::runtime_error(situation.toStdString());
}

void ReviewJourney::WaitFor(ApplicationState aState) const {
    // The loading panel holds the pointer until it has wiped itself away.
    WaitFor("state " + QString::number(static_cast<int>(aState)),
            [&] { return State() == aState && !IsBusy() && !Scene::Find("LoadingPanel")->IsActive(); });
}

} // namespace Orvex::Testing
