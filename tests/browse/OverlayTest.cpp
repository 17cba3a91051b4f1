/*
 * Drives the panels that lie over the browse screen through application notes and checks what
 * appears, in which order and with what answer. The fixture loads all panels into one canvas and
 * registers a mediator for three of them with its own Facade, so a sent note travels through the
 * mediator to the panel. The progress, wipe and terms tests call their panel directly instead.
 * Fades take time, so the tests move the clock on before they look for a panel, and some of them
 * stop midway on purpose.
 */
#include "tests/support/DesktopRecorder.h"
#include "tests/support/Driver.h"

#include "core/dialogs/DisclaimerVO.h"
#include "platform/device/Screen.h"
#include "screens/browse/dialogs/DisclaimerPanelMediator.h"
#include "screens/browse/dialogs/NotificationsPanelMediator.h"
#include "screens/browse/loading/ActivityIndicatorMediator.h"
#include "screens/browse/terms/TermsPanel.h"

#include <QRegularExpression>

namespace Orvex::Testing {
namespace {

using namespace Bikes::View::Components;
using namespace Bikes::View::Mediators;
using Core::Model::VO::NotificationVO;

class Overlays : public testing::Test {
protected:
    void SetUp() override {
        ShowWindow();
        LoadQml(R"(import Orvex.Browse
            UICanvas {
                CanvasScaler {}
                Panel { anchors.fill: parent; color: "lime" }
                TermsPanelScene { active: false }
                LoadingPanelScene {}
                ActivityIndicatorScene {}
                DisclaimerPanelScene {}
                NotificationsPanelScene {}
            })");
        // Looked up before the mediators are registered, because the indicator's mediator is given
        // this panel.
        Panel = Scene::FindOfType<Loading::LoadingPanel>();
        App.RegisterMediator<ActivityIndicatorMediator>(Scene::Find("ActivityIndicator"), Panel);
        App.RegisterMediator<DisclaimerPanelMediator>(Scene::FindOfType<DisclaimerPanel>());
        App.RegisterMediator<NotificationsPanelMediator>(Scene::FindOfType<NotificationsPanel>());
        StepFrames();
    }

    // Asks a yes or no question and notes the answer. The callback holds copies of the title and
    // the follow-up, since it runs after Ask has returned. The answer is noted first, so the list
    // keeps its order when the follow-up asks again.
    void Ask(const QString& aTitle, std::function<void()> aThen = {}) {
        NotificationVO question{aTitle, "Body", "No", "Yes", true, [=, this](bool aIsYes) {
                                    Answers.append(aTitle + (aIsYes ? " yes" : " no"));
                                    if (aThen)
                                        aThen();
                                }};
        App.SendNotification(OrvexBikesNotes::SHOW_NOTIFICATIONS_PANEL, question);
    }

    Facade App;
    Loading::LoadingPanel* Panel = nullptr;
    QStringList Answers;
};

TEST_F(Overlays, TheIndicatorStaysWhileAnyoneHoldsIt) {
    // Returns a request to be sent later and does not send it here. Note and id are captured by
    // copy because these parameters are gone when the table is run.
    const auto send = [this](Note<Optional<QString>> aNote, std::optional<QString> aId) {
        return [=, this] { App.SendNotification(aNote, aId); };
    };
    const auto show = [&](std::optional<QString> aId) { return send(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, aId); };
    const auto hide = [&](std::optional<QString> aId) { return send(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, aId); };
    const auto forceHide = [this] { App.SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR_FORCED); };
    // One without a name holds it as well, apart from an empty name.
    const struct {
        std::function<void()> Request;
        bool IsShown;
    } steps[] = {
        {show("DATA"), true}, {show("MC"), true},   {show("MC"), true}, {hide("DATA"), true},
        {hide("AR"), true},   {hide("MC"), false},  {show({}), true},   {hide(""), true},
        {hide({}), false},    {show("DATA"), true}, {show("MC"), true}, {forceHide, false},
    };
    // The steps build on each other. A second show of "MC" adds no second hold, so one hide
    // releases it; "AR" holds nothing and changes nothing. The nameless hold survives a hide with
    // an empty name and ends with a nameless one. The forced hide drops "DATA" and "MC" together.
    for (const auto& step : steps) {
        step.Request();
        // Leaves time for the panel to finish fading before its presence is checked.
        Advance(0.8f);
        EXPECT_EQ(FindShown("ActivityIndicator") != nullptr, step.IsShown) << "Step " << &step - steps;
        EXPECT_EQ(FindShown("LoadingPanel") != nullptr, step.IsShown) << "Step " << &step - steps;
    }
}

TEST_F(Overlays, TheProgressLabelCountsUpAndAppearsOnlyForALongWait) {
    const TextElement& label = *Scene::Find<TextElement>("ProgressLabel");
    Panel->SetProgress(0.125f);
    Advance(1.9f);
    EXPECT_EQ(label.Text(), "12%");
    EXPECT_FALSE(FindShown("ProgressLabel"));
    Advance(0.4f);
    EXPECT_EQ(label.Alpha(), 1);

    // The number climbs over several frames and is only at 16% after three. Hide then jumps to the
    // final value without waiting: 5 / 9 is 55.56, shown as 56%.
    Panel->SetProgress(5.0f / 9);
    StepFrames(3);
    EXPECT_EQ(label.Text(), "16%");
    Panel->Hide(false);
    EXPECT_EQ(label.Text(), "56%");

    Advance(0.1f);
    // Comes while the hide is still under way and must win over it, or the panel would be gone a
    // second later.
    Panel->Show();
    Advance(1);
    EXPECT_EQ(FindShown("LoadingPanel")->Alpha(), 1);
}

TEST_F(Overlays, TheWipeUncoversTheScreenFromOneCorner) {
    Panel->Hide(true);
    // Waits for the wipe to begin, for at most 1.2 s, so that the picture is timed from its real
    // start. Without it the pixel checks would mean nothing, hence the assertion.
    ASSERT_TRUE(StepUntil([] { return FindShown("RenderItem"); }, 1.2f));
    Advance(0.08f);
    const QImage halfway = Screenshot("browsing/wipe");
    // The lime panel lies underneath, so lime here means uncovered, and a dark pixel near the
    // opposite corner means the wipe has not got there yet.
    EXPECT_EQ(halfway.pixelColor(440, 790), QColor("lime"));
    EXPECT_LT(halfway.pixelColor(10, 40).lightness(), 30);
    Advance(0.8f);
    EXPECT_FALSE(FindShown("LoadingPanel"));
}

TEST_F(Overlays, OnlyTheLastQuestionIsAnsweredAndItsAnswerMayAskAnother) {
    Ask("replaced");
    // Answering this asks the next question from inside the callback, so closing the first must
    // not take the second away with it.
    Ask("first", [this] { Ask("second"); });
    Tap("NotificationsPanel > Yes");
    Advance(0.5f);
    EXPECT_EQ(ShownTexts("NotificationsPanel > Title"), QStringList{"SECOND"});
    // Closing counts as "no", unlike the hide note further down, which ends a question without any
    // answer.
    Tap("NotificationsPanel > Close");
    Advance(0.5f);
    EXPECT_FALSE(FindShown("NotificationsPanel"));

    Ask("dismissed");
    App.SendNotification(OrvexBikesNotes::HIDE_NOTIFICATIONS_PANEL);
    Advance(0.5f);
    EXPECT_EQ(Answers, (QStringList{"first yes", "second no"}));
}

TEST_F(Overlays, ADialogFadesInAsOneCard) {
    Ask("fading");
    Advance(0.15f);
    const Element& close = *FindShown("NotificationsPanel > Close");
    // These two limits make sure the picture is taken in the middle of the fade; before or after
    // it the comparison would prove nothing.
    ASSERT_GT(close.Alpha() * FindShown("NotificationsPanel")->Alpha(), 0.2f);
    ASSERT_LT(FindShown("NotificationsPanel")->Alpha(), 0.8f);
    const QImage halfway = Screenshot("browsing/dialog-fading-in");
    // Beside the cross, on the button's disc; and on the card to the left of the button.
    const QPoint onDisc = close.mapToScene({close.width() * 0.85, close.height() / 2}).toPoint();
    const QPoint onCard = close.mapToScene({-close.width() / 2, close.height() / 2}).toPoint();
    // A card faded as one layer mixes with the background equally at both points. If the parts
    // were faded one by one, the card would show through the disc and the two would differ.
    EXPECT_NEAR(halfway.pixelColor(onDisc).lightness(), halfway.pixelColor(onCard).lightness(), 2);
}

/// Where on the screen a press lands on the link of a rich text, if anywhere.
std::optional<Vector2> LinkIn(const TextElement& aText) {
    // Probes each visible text item on a grid of 4 pixels, so a link smaller than that could be
    // missed. The first hit is converted from window to screen coordinates, which TapAt takes.
    for (const QQuickItem* glyphs : aText.findChildren<QQuickItem*>())
        if (glyphs->inherits("QQuickText") && glyphs->isVisible())
            for (qreal y = 0; y < glyphs->height(); y += 4)
                for (qreal x = 0; x < glyphs->width(); x += 4) {
                    QString link;
                    // The text class is private to Qt, so linkAt is called by name. The call needs
                    // a non-const object, hence the cast.
                    QMetaObject::invokeMethod(const_cast<QQuickItem*>(glyphs), "linkAt", Q_RETURN_ARG(QString, link),
                                              Q_ARG(qreal, x), Q_ARG(qreal, y));
                    if (!link.isEmpty())
                        return Screen::FromWindow(glyphs->mapToScene({x, y}));
                }
    return std::nullopt;
}

TEST_F(Overlays, TheDisclaimerTurnsParagraphsAndListsIntoLinesAndPassesOtherTagsThroughButLoadsNothing) {
    // Has to exist before the tap on the link, so that an attempt to open it would be recorded.
    const DesktopRecorder desktop;
    const QString html =
        "<p>A <strong>bold</strong> <i>claim</i>, see the <a href=\"https://example.com/terms\">terms</a>."
        "<img src=\"http://127.0.0.1:9/seal.png\"></p><ul><li>1<br />2</li></ul>";
    App.SendNotification(OrvexBikesNotes::SHOW_DISCLAIMER_PANEL, Core::Model::VO::DisclaimerVO{"t", "i", html, "c"});
    Advance(0.5f);
    // The end of the paragraph and the line break inside the list item each become one br, and the
    // list closes with two. The strong tag turns into b, while i, a and img are passed on as they
    // are.
    const QString passedOn = "A <b>bold</b> <i>claim</i>, see the <a href=\"https://example.com/terms\">terms</a>."
                             "<img src=\"http://127.0.0.1:9/seal.png\"><br>1<br>2<br><br>";
    EXPECT_EQ(ShownTexts("DisclaimerPanel"), (QStringList{"T", "i", passedOn}));
    const auto& body = *qobject_cast<TextElement*>(FindShown("DisclaimerPanel > Body"));
    // Text still holds the image tag, but the shown text has lost it, so nothing is left there to
    // fetch.
    EXPECT_EQ(body.ShownText(), QString(passedOn).remove(QRegularExpression("<img[^>]*>")));

    const std::optional<Vector2> link = LinkIn(body);
    // Proves that the link is laid out and can be hit; otherwise the tap would miss and the checks
    // after it would pass for no reason.
    ASSERT_TRUE(link);
    TapAt(*link);
    Advance(0.5f);
    EXPECT_EQ(desktop.Opened, QStringList());
    EXPECT_TRUE(FindShown("DisclaimerPanel"));
    Tap("DisclaimerPanel > Close");
    Advance(0.5f);
    EXPECT_FALSE(FindShown("DisclaimerPanel"));
}

TEST_F(Overlays, LongTermsAreSplitWithoutLoss) {
    const auto a = [](int aCount) { return QString(aCount, 'a'); };
    const QString end = "\n\n\n";
    const struct {
        QString Text, First, Second;
    } cases[] = {
        {a(14999), a(14999) + end, ""},
        {a(14000) + '\n' + a(999) + "\nb", a(14000), a(999) + "\nb" + end},
        {a(15001), a(15000), "a" + end},
        {a(14999) + "\U0001F3CD", a(14999), "\U0001F3CD" + end},
    };
    auto& terms = *Scene::FindOfType<TermsPanel>();
    // The first part takes up to 15000 characters. It ends at the last line break within them,
    // which is dropped, or else exactly at the limit. A surrogate pair that straddles the limit
    // moves whole to the second part, leaving 14999. The three closing line breaks are not
    // counted: 14999 characters and these stay together.
    for (const auto& test : cases) {
        terms.SetBody(test.Text);
        // A plain comparison keeps a failure from printing two texts of some 15000 characters.
        EXPECT_TRUE(terms.BodyText1->Text() == '\n' + test.First) << "Case " << &test - cases;
        EXPECT_TRUE(terms.BodyText2->Text() == test.Second) << "Case " << &test - cases;
    }
}

} // namespace
} // namespace Orvex::Testing
