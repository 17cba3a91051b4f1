/*
 * Checks the older market screen, where choosing takes two steps, and the element that keeps
 * content clear of a screen notch. The first test follows one market from the list to the proxy
 * and back to the home menu; the second loads small scenes and compares positions, without the
 * application running.
 */
#include "tests/journeys/older/OlderJourney.h"

#include "model/localization/LocalizationProxy.h"
#include "screens/browse/older/country/CountryPanel.h"
#include "screens/browse/settings/MarketList.h"

namespace Orvex::Testing {
namespace {

using Bikes::Model::Proxies::LocalizationProxy;
using namespace Bikes::View::Components;
using OlderCountryPanel = OlderJourney;

TEST_F(OlderCountryPanel, ATapCentresAMarketAndASecondOneChoosesIt) {
    Begin();
    EXPECT_FALSE(FindShown("CountryPanel"));
    GoTo(ApplicationState::CountrySelect);
    Advance(2.6f);
    Settings::ScrollList& list = *Scene::FindOfType<CountryPanel>()->CountryList;
    EXPECT_EQ(Settings::MarketList(list).GetCurrentCountry(), "en-GB");
    EXPECT_FLOAT_EQ(Scene::FindOfType<SwipeTransition>()->Swipe(), 0.23f);
    Screenshot("older/country-landscape");

    Screen::SetOrientation(ScreenOrientation::Portrait);
    StepFrames(2);
    // Worked out after the turn to portrait, because the height of the list enters into it. The
    // tap lands on a row beside the centred one, and the market must stay as it was until the
    // button is tapped.
    TapAt(list.LocalToScreen({0, -list.Height() / 5}));
    Advance(0.5f);
    EXPECT_EQ(Get<LocalizationProxy>().Market(), "en-GB");
    Screenshot("older/country-portrait");

    TapAt(CentreOf(*FindShown("CountryPanel > SelectButton")));
    EXPECT_EQ(Get<LocalizationProxy>().Market(), "de-DE");
    WaitFor(ApplicationState::RangeMenu);
    Advance(0.5f);
    EXPECT_FALSE(FindShown("CountryPanel"));
    EXPECT_EQ(Settings::MarketList(list).GetCurrentCountry(), "de-DE");
}

TEST(ScreenNotchLeftMargin, MovesTheElementOrItsEdges) {
    struct Case {
        const char* Settings;
        float Left, Width;
    };
    // The notch moves the left edge from 10 to 45. Without the offset the width stays 200; with it
    // the right edge stays put, leaving 200 - 45 = 155. The right margin takes another 15, leaving
    // 140.
    for (const auto& [settings, left, width] :
         {Case{"", 10, 200}, Case{"test: true", 45, 200}, Case{"test: true; useOffset: true", 45, 155},
          Case{"test: true; useOffset: true; useRightMargin: true", 45, 140}}) {
        const SceneObject* scene = LoadQml(QByteArray(R"(import Orvex.Browse
            Element { width: 200; height: 100
                Element { name: "Inner"; anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1)
                    ScreenNotchLeftMargin { leftOrigin: 10; rightOrigin: -50; )") +
                                           settings + "}}}");
        // The settings are spliced into the innermost element, and the three braces after them
        // close all the elements.
        EXPECT_EQ(scene->Find("Inner")->x(), left) << settings;
        EXPECT_EQ(scene->Find("Inner")->width(), width) << settings;
    }
}

} // namespace
} // namespace Orvex::Testing
