/*
 * Checks the text helpers of a bike card on plain strings, then the path of a click from a tapped
 * button through the view to its OnBikeSelect listeners.
 */
#include "tests/support/Driver.h"

#include "screens/browse/bikes/BikeSelectView.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::View::Components;

TEST(BikeCard, ListsTheVariantNamesThatFit) {
    const QString a(20, 'a');
    const QString b(20, 'b');
    // Names are joined by " / " while they fit. Two of 20 make 43 characters, but a third of 12
    // would make 58 and becomes dots. A name of 30 after one of 20 would make 53 and is passed
    // over, yet the later "S" still goes in. If no name fits, the text is empty, without dots.
    const std::pair<QStringList, QString> cases[] = {
        {{"R", "RS"}, "R / RS"},
        {{a, b, QString(12, 'c')}, a + " / " + b + " / ..."},
        {{a, QString(30, 'c'), "S"}, a + " / S / ..."},
        {{QString(50, 'c')}, ""},
        {{}, ""},
    };
    for (const auto& [names, expected] : cases)
        EXPECT_EQ(BikeSelectItem::JoinVariantNames(names), expected);
}

TEST(BikeCard, CutsTheVideoIdFromItsLink) {
    EXPECT_EQ(BikeSelectItem::CutVideoId("https://video.example.com/watch?v=abc123&t=5"), "abc123&t=5");
    EXPECT_EQ(BikeSelectItem::CutVideoId("https://youtu.be/abc123"), "abc123");
    EXPECT_EQ(BikeSelectItem::CutVideoId("abc123"), "abc123");
}

TEST(BikeCard, ClicksAreRoutedByTheirPrefixWhateverTheIdContains) {
    ShowWindow();
    auto& view = *LoadQml("import Orvex.Browse\nUICanvas { CanvasScaler {} BikeSelectScene {} }")
                      ->GetComponentInChildren<BikeSelectView>();
    view.MenuItems.resize(1);
    // The id contains both prefixes. Searching for them anywhere but at the start, or removing
    // more than the first, would choose the wrong option or damage the id.
    view.MenuItems[0].ID = "X-SELECT-REMOVE-1";
    view.MenuItems[0].IsDownloaded = true;
    view.Popup->Dispose();
    view.Populate();
    view.Show(0, 0);

    using Click = std::pair<QString, BikeSelectView::BikeOption>;
    std::vector<Click> clicks;
    view.OnBikeSelect.Add([&](const QString& aId, auto aOption) { clicks.emplace_back(aId, aOption); });
    Tap("REMOVE-X-SELECT-REMOVE-1");
    Tap("SELECT-X-SELECT-REMOVE-1");
    EXPECT_THAT(clicks, testing::ElementsAre(Click("X-SELECT-REMOVE-1", BikeSelectView::BikeOption::REMOVE),
                                             Click("X-SELECT-REMOVE-1", BikeSelectView::BikeOption::SELECT)));
}

} // namespace
} // namespace Orvex::Testing
