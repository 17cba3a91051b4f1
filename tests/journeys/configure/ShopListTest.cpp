/*
 * Fits parts, opens the shop list and checks its rows, totals, links and buttons. Open leads there
 * from the showroom or from the configure menu, and Row builds the path to the parts of one entry.
 * Rows are named after the part or colour they stand for, so the tests compare names and not
 * captions. The list is filled when it opens and keeps its rows until it closes, which is what the
 * first test relies on.
 */
#include "tests/journeys/configure/ConfigureJourney.h"

#include "platform/ui/ScrollView.h"
#include "screens/configure/shoplist/ShopList.h"
#include "screens/configure/usermenu/UserMenuView.h"

namespace Orvex::Testing {
namespace {

class ShopList : public ConfigureJourney {
protected:
    // From the showroom it passes through the configure menu, where the button of the shop list is
    // found.
    static void Open() {
        if (State() == ApplicationState::Explore)
            Tap("ConfigureButton");
        Tap("ShopListButton");
        Advance(1.5f);
    }

    static ScrollView& List() { return *Scene::Find("ShopList")->Find<ScrollView>("List"); }

    // In the order of the list, including entries that were binned since it was opened.
    static QStringList Rows() {
        QStringList names;
        for (const SceneObject* row : List().Children())
            names.append(row->Name());
        return names;
    }

    static QString Row(const QString& aID) { return "ShopList > " + aID; }
};

TEST_F(ShopList, BinAndRedoChangeTheTotalAndLeaveTheRowsWhereTheyAre) {
    Explore();
    Open();
    // The colour is an entry of its own, so a bike without accessories already has one row and a
    // count of 1. The standard colour carries no surcharge.
    EXPECT_THAT(Rows(), ElementsAre("rally-white"));
    EXPECT_EQ(Text("NrOfItems"), "1");
    EXPECT_FALSE(Text(Row("rally-white")).contains('+'));
    Tap("ShopList > CloseButton");
    EXPECT_EQ(State(), ApplicationState::Configure);

    for (const char* id : {HEATED_GRIPS, TOP_CASE, CARBON_EXHAUST, TRAVEL_PACK})
        Fit(id);
    Send(OrvexBikesNotes::SET_COLOR, "fjord-blue");
    Advance(1);
    Open();
    Look("20-shop-list");
    const QStringList rows = Rows();
    // More rows than the count of 6 below. The tank bag is in the travel pack, so its row is
    // indented, marked as bundled and without a price.
    ASSERT_EQ(rows.size(), 9);
    EXPECT_THAT(rows.first(2), ElementsAre("fjord-blue", TRAVEL_PACK));
    EXPECT_EQ(Text("NrOfItems"), "6");
    EXPECT_EQ(Text(Row("fjord-blue") + " > Price"), "+ £220.00");
    EXPECT_EQ(FindShown(Row(TANK_BAG))->x(), 40);
    EXPECT_TRUE(FindShown(Row(TANK_BAG) + " > Bundled"));
    EXPECT_EQ(Text(Row(TANK_BAG) + " > Price"), "");
    const QString fullTotal = Text("TotalAmount");
    EXPECT_EQ(fullTotal, Total());

    Tap(Row(HEATED_GRIPS) + " > Bin");
    Look("21-removed");
    // A binned part stays in its place at half opacity, so that Redo can bring it back, and the
    // list does not jump to the top.
    EXPECT_EQ(Rows(), rows);
    EXPECT_GT(List().ScrollPosition().y, 0);
    EXPECT_EQ(FindShown(Row(HEATED_GRIPS) + " > Layout")->Alpha(), 0.5f);
    EXPECT_NE(Text("TotalAmount"), fullTotal);
    Tap(Row(HEATED_GRIPS) + " > Redo");
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(Text("TotalAmount"), fullTotal);

    Tap(Row(HEATED_GRIPS) + " > Bin");
    Tap("ShopList > CloseButton");
    Advance(1);
    Open();
    // Only opening the list anew leaves the binned part out.
    EXPECT_THAT(Rows(), Not(Contains(HEATED_GRIPS)));
    Tap(Row(CARBON_EXHAUST) + " > Disclaimer");
    Tap("DisclaimerPanel > Close");
}

TEST_F(ShopList, LinksAskFirstAndCarryTheirCampaign) {
    Explore();
    Fit(TANK_BAG);
    Tap("ConfigureButton");
    Tap("UserMenu > TestRideButton");
    Consent();
    Open();
    Tap("ShopList > DealerButton");
    Look("22-dealer");
    // Still 1, from the test ride. The dealer's page opens only after the consent below.
    ASSERT_EQ(Desktop.Opened.size(), 1);
    Consent();
    Tap("ShopList > SaveButton");
    Consent();

    ASSERT_EQ(Desktop.Opened.size(), 3);
    EXPECT_THAT(Desktop.Opened[0].toStdString(), HasSubstr("=Configurator"));
    EXPECT_THAT(Desktop.Opened[1].toStdString(), testing::AllOf(HasSubstr("=ItemList"), HasSubstr("model=Quessar")));
    // The links are in the order of the taps: test ride, dealer, save. The last one carries the
    // fitted part.
    EXPECT_THAT(Desktop.Opened[2].toStdString(), HasSubstr(TANK_BAG));

    const auto& shares = Listen(OrvexBikesNotes::SHOW_SHARE_DIALOG);
    Tap("ShopList > ShareButton");
    EXPECT_EQ(shares.size(), 1u);
}

TEST_F(ShopList, AVariantOffersAReservationOrATestRideAndAKioskNeither) {
    ReachHome();
    ChangeMarket("de-DE");
    Explore("Morvane-2019", {640, 360});
    Tap("BikeSelector > Morvane 1000 R");
    for (const char* id : {"OX-MV-012", "OX-MV-402"})
        Fit(id);
    Look("german-strip");
    Tap("ConfigureButton");
    Advance(1);
    // This variant offers a reservation in place of the test ride, in the user menu as well as in
    // the shop list.
    EXPECT_TRUE(FindShown("UserMenu > ReserveButton"));
    EXPECT_FALSE(FindShown("UserMenu > TestRideButton"));
    Open();
    Look("german-shop-list");
    EXPECT_TRUE(FindShown("ShopList > ReserveButton"));
    EXPECT_FALSE(FindShown("ShopList > TestRideButton"));
    ShowWindow(360, 640);
    Look("german-shop-list-upright");

    Scene::FindOfType<Bikes::View::Components::ShopList::ShopList>()->SetKioskMode(true);
    // Changes the list while in kiosk mode, so the check below also covers buttons that might
    // return with an update.
    Tap(Row("OX-MV-402") + " > Bin");
    for (const QString button : {"Save", "Reserve", "TestRide", "Dealer", "Share"})
        EXPECT_FALSE(FindShown("ShopList > " + button + "Button")) << button.toStdString();

    // The user menu has its own switch. It keeps the way to the shop list but loses the calls to
    // action.
    Scene::FindOfType<Bikes::View::Components::UserMenuView>()->SetKioskMode(true);
    ShowWindow(640, 360);
    Tap("ShopList > CloseButton");
    Advance(1);
    EXPECT_TRUE(FindShown("UserMenu > ShopListButton"));
    EXPECT_FALSE(FindShown("CallsToAction"));
}

} // namespace
} // namespace Orvex::Testing
