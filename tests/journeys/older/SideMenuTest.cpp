/*
 * Opens the older side menu from its button, follows each kind of entry and closes it again. Links
 * are checked by what the desktop was asked to open, the other entries by the panel or note they
 * lead to. The last part interrupts the closing animation, so the pauses there matter.
 */
#include "tests/journeys/older/OlderJourney.h"

#include "model/links/LinksProxy.h"

namespace Orvex::Testing {
namespace {

using Bikes::Model::Enums::MenuState;
using OlderSideMenu = OlderJourney;

TEST_F(OlderSideMenu, OpensFromItsButtonLeadsOnAndCloses) {
    Begin();
    EXPECT_FALSE(FindShown("SideMenu"));
    OpenCategories();
    Tap("MenuButton");
    // Short enough to catch the menu while it is still opening.
    Advance(0.08f);
    Screenshot("older/menu-opening");
    Advance(1.5f);
    EXPECT_THAT(ShownTexts("SideMenu"),
                testing::IsSupersetOf({"MENU", "VIDEO GALLERY", "BOOK A TEST RIDE", "TERMS OF USE"}));
    Screenshot("older/menu-landscape");
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screenshot("older/menu-portrait");

    const auto& links = Get<Bikes::Model::Proxies::LinksProxy>();
    const auto& settings = Listen(OrvexBikesNotes::SHOW_SETTINGS);
    // Four taps but only three links, in the order of the taps: the terms open inside the
    // application.
    for (const QString entry : {"ContactDealer", "BookTest", "VideoGallery", "Terms"})
        Tap("SideMenu > " + entry);
    EXPECT_THAT(Desktop.Opened,
                testing::ElementsAre(links.GetFindDealerLink(true), links.GetBookLink(), links.GetVideoGalleryLink()));
    WaitFor("the terms", [] { return FindShown("TermsPanel"); });
    Send(OrvexBikesNotes::HIDE_TERMS);
    Advance(1);
    Tap("SideMenu > Settings");
    EXPECT_EQ(settings.size(), 1u);
    Tap("SettingsPanel > CloseSettings");
    Advance(1);

    Tap("SideMenu > Close");
    EXPECT_EQ(Get<ApplicationProxy>().Menu(), MenuState::Close);
    // The state has changed at once, but the wipe is still under way, and the menu is opened again
    // in the middle of it.
    Advance(0.2f);
    Send(OrvexBikesNotes::SET_MENU_STATE, MenuState::Open);
    Advance(1);
    EXPECT_TRUE(FindShown("SideMenu > Title")) << "The wipe that was cut short must not switch the menu off";
    Tap("SideMenu > Close");
    Advance(0.7f);
    EXPECT_FALSE(FindShown("SideMenu"));
}

} // namespace
} // namespace Orvex::Testing
