/*
 * Drives the older categories screen through its buttons, swipes and popup, and reads the result
 * from the panels on view. Begin comes first in each test, except that a changed range has to be
 * planted before it. The order of the visible names stands for the position of the carousel, so
 * paging is checked by comparing lists.
 */
#include "tests/journeys/older/OlderJourney.h"

#include "platform/async/Worker.h"

namespace Orvex::Testing {
namespace {

using testing::ElementsAre;

class OlderCategories : public OlderJourney {
protected:
    /// The names of the panels on view, from left to right.
    static QStringList Panels() {
        auto panels = Scene::Find("CategoriesPanel")->Find("Carousel")->Children();
        // Sorted by position, since the order of the children need not be the order on the screen.
        std::ranges::sort(panels, {}, &QQuickItem::x);
        QStringList names;
        for (const SceneObject* panel : panels)
            if (panel->IsActiveInHierarchy())
                names.append(panel->Name());
        return names;
    }
};

TEST_F(OlderCategories, PageByOneAndStayInStepAfterComingBack) {
    Begin();
    OpenCategories();
    EXPECT_THAT(Panels(), ElementsAre("SuperSport", "Adventure", "Street"));
    Screenshot("older/categories-landscape");

    Tap("CategoriesPanel > PreviousButton");
    EXPECT_THAT(Panels(), ElementsAre("Touring", "SuperSport", "Adventure"));
    Tap("CategoriesPanel > NextButton");
    Tap("CategoriesPanel > NextButton");
    // The panels form a ring: SuperSport, Adventure, Street, Scooters, Touring. One step back put
    // Touring first, two steps on put Adventure first, and this quick swipe makes it Street.
    Drag(At(0.7f, 0.7f), At(0.3f, 0.7f), 0.1f);
    EXPECT_THAT(Panels(), ElementsAre("Street", "Scooters", "Touring"));
    Drag(At(0.7f, 0.7f), At(0.3f, 0.7f), 0.4f);
    EXPECT_EQ(Panels().first(), "Street") << "A slow drag is no swipe";

    GoTo(ApplicationState::RangeMenu);
    OpenCategories();
    // A new visit starts from the first category again, and the next tap must move by one from
    // there.
    EXPECT_EQ(Panels().first(), "SuperSport");
    Screenshot("older/categories-portrait");
    Tap("CategoriesPanel > NextButton");
    EXPECT_EQ(Panels().first(), "Adventure");
}

TEST_F(OlderCategories, ALoneCategoryIsUncoveredAndListsAllItsModelsOnRequest) {
    MakeEveryModelStreet();
    Begin();
    OpenCategories();
    EXPECT_THAT(Panels(), ElementsAre("Street"));
    EXPECT_FALSE(FindShown("CategoriesPanel > Overlay"));
    EXPECT_FALSE(FindShown("CategoriesPanel > NextButton"));
    // The panel has room for four of the six models; the popup opened below lists all six.
    EXPECT_EQ(FindShown("Street > Bikes")->Children().size(), 4u);
    Screenshot("older/categories-full-landscape");
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screenshot("older/categories-full-portrait");

    Tap("Street > NameButton");
    Screenshot("older/categories-more-portrait");
    Tap("MorePanel > CloseButton");
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Tap("Street > MoreButton");
    EXPECT_EQ(FindShown("MorePanel > Container")->Children().size(), 6u);
    Screenshot("older/categories-more-landscape");

    const QString last = Get<Bikes::Model::Proxies::BikeProxy>().Models().back()->Name;
    Tap("MorePanel > " + last);
    EXPECT_EQ(State(), ApplicationState::Models);
    EXPECT_EQ(Get<ApplicationProxy>().Category(), Bikes::View::Enums::BikeCategory::Street);
    // Counted from zero, so the last of six.
    EXPECT_EQ(Get<ApplicationProxy>().BikeIndex(), 5);
}

TEST_F(OlderCategories, LatePicturesDoNotBringBackAScreenThatWasLeft) {
    Begin();
    // Only after Begin, which clears the faults of the host.
    Host.Stall("thumbnail.jpg");
    GoTo(ApplicationState::Categories);
    GoTo(ApplicationState::SettingsMenu);
    Host.ClearFaults();
    WaitFor("the pictures", [] { return !BackgroundWork::IsAnyPending(); });
    Advance(1);

    // Proves that the pictures did arrive, without which the hidden panel would prove nothing.
    EXPECT_FALSE(Get<Bikes::Model::Proxies::BikeProxy>().FindModel("Quessar")->Thumb.isNull());
    EXPECT_FALSE(FindShown("CategoriesPanel"));
}

TEST_F(OlderCategories, AreRebuiltForANewRange) {
    MakeEveryModelStreet();
    Begin();
    OpenCategories();
    // Only the en-GB range was replaced, so the German one spreads its models over several
    // categories.
    ChangeMarket("de-DE");
    OpenCategories();
    EXPECT_THAT(Panels(), ElementsAre("SuperSport", "Adventure", "Street"));
}

} // namespace
} // namespace Orvex::Testing
