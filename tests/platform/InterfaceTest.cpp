/*
 * Loads small QML scenes and checks their layout, input, pictures and text, and then the screen's
 * orientation and back key. Elements are found by name after loading, changed through their C++
 * interface or by simulated touches and keys, and compared by geometry, recorded clicks or pixels
 * of a screenshot. Tests that touch or photograph the scene show a window of known size first,
 * because their coordinates depend on it.
 */
#include "tests/support/Driver.h"

#include "platform/device/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextElement.h"

using namespace Orvex;
using namespace Orvex::Testing;

TEST(Element, TheAnchoredRectangleIsYUpAndFollowsItsParent) {
    LoadQml(R"(Element { name: "Parent"; width: 200; height: 100
        Element { name: "Bar"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(0.5, 0)
                  sizeDelta: Qt.point(-20, 30); anchoredPosition: Qt.point(0, 5) }
        Element { name: "Placed"; x: 10; y: 10; width: 20; height: 20 } })");
    auto* bar = Scene::Find<Element>("Bar");
    // The width is the parent's 200 less 20, centred by the pivot, so x is 10. The lower edge lies
    // 5 above the parent's bottom, which puts the top at 100 - 5 - 30 = 65 when counted downwards.
    EXPECT_EQ(QRectF(bar->position(), bar->size()), QRectF(10, 65, 180, 30));
    Scene::Find("Parent")->setSize({400, 200});
    EXPECT_EQ(QRectF(bar->position(), bar->size()), QRectF(10, 165, 380, 30));

    auto* placed = Scene::Find<Element>("Placed");
    // Anchored positions grow upwards while item positions grow downwards, so adding 4 moves y
    // from 10 to 6.
    placed->SetAnchoredY(placed->AnchoredPosition().y + 4);
    EXPECT_EQ(QRectF(placed->position(), placed->size()), QRectF(10, 6, 20, 20));
}

TEST(Interface, ButtonsInAScrolledGridTakeClicksButNotDrags) {
    ShowWindow(360, 640);
    const auto* scene = LoadQml(R"(UICanvas { CanvasScaler {}
        property Component card: Component { PillButton { text: name } }
        Scroller { name: "List"; anchors.fill: parent
                   content: GridLayoutGroup { name: "Grid"; columns: 2; cellSize: Qt.size(360, 200) } } })");
    QStringList clicked;
    for (int i = 0; i < 30; ++i) {
        auto* card = Scene::Instantiate<Button>(scene->property("card").value<QQmlComponent*>(), Scene::Find("Grid"));
        card->SetName(QString("Card %1").arg(i));
        card->OnClick.Add([&, card] { clicked << card->Name(); });
    }
    StepFrames();
    auto* list = Scene::Find<ScrollView>("List");
    // Thirty cards in two columns make 15 rows of 200, or 3000 units. The window's 640 pixels show
    // 1280 of them, which leaves 1720 to scroll.
    EXPECT_EQ(list->MaxScrollPosition(), Vector2(0, 15 * 200 - 1280));

    // The drag covers 300 window pixels, which is 600 units at two units a pixel. It passes over
    // cards, yet none of them may add its name to the list of clicks.
    Drag({90, 100}, {90, 400});
    Advance(3);
    EXPECT_GT(list->ScrollPosition().y, 500);
    Tap("List > Card 29");
    Tap("Card 0");
    // Once the grid refuses input, the tap that follows must reach no card, so the list still ends
    // with Card 0.
    Scene::Find<Element>("Grid")->SetAcceptsInput(false);
    TapAt({90, 600});
    EXPECT_EQ(clicked, QStringList({"Card 29", "Card 0"}));
}

TEST(Interface, PicturesAreFittedTintedAndReplaced) {
    ShowWindow(400, 400);
    LoadQml(R"(Picture { name: "Picture"; width: 400; height: 400; color: "#00FFFF" })");
    // The element's cyan multiplies the picture's colour: white gives cyan, and yellow loses its
    // red and gives green. The second round also shows that a new picture replaces the old one.
    for (const auto& [fill, shown] : {std::pair(Qt::white, Qt::cyan), std::pair(Qt::yellow, Qt::green)}) {
        QImage wide(200, 100, QImage::Format_RGB32);
        wide.fill(fill);
        Scene::Find<ImageElement>("Picture")->SetPicture(wide);
        const QImage window = Screenshot("platform/picture");
        EXPECT_EQ(window.pixelColor(200, 200), shown);
        // A picture of 200 x 100 fitted into 400 x 400 covers 400 x 200, from row 100 to row 300,
        // so row 50 lies in the empty band above it.
        EXPECT_EQ(window.pixelColor(200, 50), Qt::black);
    }
}

TEST(Interface, RichTextKeepsItsTagsButNoPicture) {
    auto* label = LoadQml("Label { richText: true }")->GetComponent<TextElement>();
    // Taking out a picture tag must not let the remains join into a new one, so a less-than sign
    // that opens no tag is escaped. Picture tags are found in capitals and across a line break
    // too, and a line break in plain text turns into a break tag.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>1 < 2</b><img src=\"http://example.com/a.png\"><<i>img src=x><br>",
         "<b>1 &lt; 2</b>&lt;<i>img src=x><br>"},
        {"<font color='red'>x</font><IMG\nSRC=a.png/><a href=\"https://example.com\">y</a>\nz",
         "<font color='red'>x</font><a href=\"https://example.com\">y</a><br>z"},
        {"<im<b></b>g src=a.png>", "&lt;im<b></b>g src=a.png>"},
    };
    for (const auto& [text, shown] : cases) {
        label->SetText(text);
        EXPECT_EQ(label->ShownText(), shown) << text;
    }
}

TEST(Screen, OrientationReshapesTheWindowAndBackLastsOneFrame) {
    ShowWindow(360, 640);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    PressKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Screen::Size(), Vector2(640, 360));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
    // The key left the fixed orientation as it was; with automatic rotation the same key turns
    // landscape into portrait.
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    PressKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(Screen::IsBackPressed());
    StepFrames();
    EXPECT_FALSE(Screen::IsBackPressed());
}
