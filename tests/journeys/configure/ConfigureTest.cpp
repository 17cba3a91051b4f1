/*
 * Plays through the configurator with taps, drags and notes, and checks what it shows against the
 * bike held by BikeProxy. The journeys start with Explore and reach the part lists through
 * OpenCategory, which works from the showroom as well as from another category. Toggle uses the
 * button on a row, while Fit sends the note and agrees to any dialog. Most checks compare
 * ShownParts or Total with a value taken earlier in the same test, so the order of the steps
 * matters. The pauses after each step let the animations end before anything is read.
 */
#include "tests/journeys/configure/ConfigureJourney.h"

#include "platform/async/Worker.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace Orvex::Testing {
namespace {

using Notes = OrvexBikesNotes;

class Configure : public ConfigureJourney {
protected:
    // False as well when nothing is shown at the path or when the element there is not a Button,
    // so a false result alone does not prove that an unselected button exists.
    static bool IsSelected(const QString& aPath) {
        const auto* button = qobject_cast<Button*>(FindShown(aPath));
        return button && button->IsSelected();
    }

    // Needs the ColorSelector on the screen, so open the Colour category first. Inactive swatches
    // are skipped, and the names are sorted so that the comparisons do not depend on the order of
    // the children.
    static QStringList ShownSwatches() {
        QStringList names;
        for (const Button* swatch : FindShown("ColorSelector")->GetComponentsInChildren<Button>())
            if (swatch->IsActiveInHierarchy())
                names.append(swatch->Name());
        names.sort();
        return names;
    }

    // Scene coordinates, so areas of elements with different parents can be compared. An element
    // that is not shown gives an empty rectangle, which in Qt neither contains nor intersects
    // another.
    static QRectF Area(const QString& aPath) {
        const Element* element = FindShown(aPath);
        return element ? element->mapRectToScene(element->boundingRect()) : QRectF();
    }
};

TEST_F(Configure, AKitIsFittedWithConsentRepaintedAndFoundAgainAfterARestart) {
    Explore();
    Look("01-explore");
    EXPECT_FALSE(FindShown("BikeSelector > MyBike"));
    EXPECT_TRUE(IsSelected("BikeSelector > Quessar 1100"));
    const QStringList standardParts = ShownParts();
    const QString standardTotal = Total();

    Tap("ConfigureButton");
    Look("02-menu");
    EXPECT_FALSE(FindShown("BikeSelector"));
    EXPECT_FALSE(FindShown("Badge"));
    OpenCategory("luggage");
    // The side cases need their mounts, so the row's button raises a question first. Answering No
    // must leave the bike exactly as it was.
    Toggle(SIDE_CASES);
    Look("03-consent");
    Tap("NotificationsPanel > No");
    Advance(1);
    EXPECT_EQ(ShownParts(), standardParts);

    Toggle(SIDE_CASES);
    Consent();
    Look("04-fitted");
    // Two parts more than standard: the side cases and the mounts that came with them. The badge
    // counts both, and both rows now offer REMOVE, while the rack still offers ADD.
    EXPECT_EQ(ShownParts().size(), standardParts.size() + 2);
    EXPECT_EQ(Text("Badge"), "2");
    EXPECT_NE(Total(), standardTotal);
    EXPECT_EQ(Text(QString(SIDE_CASES) + " > AddButton"), "REMOVE");
    EXPECT_EQ(Text(QString(CASE_MOUNTS) + " > AddButton"), "REMOVE");
    EXPECT_EQ(Text(QString(RACK) + " > AddButton"), "ADD");

    // Taken with the cases already fitted, so that the difference from myParts further down can
    // only come from the new colour.
    const QStringList whiteParts = ShownParts();
    Tap("ConfigureMenu > Colour");
    Tap("quessar:fjord-blue");
    Look("05-repainted");
    EXPECT_THAT(ShownSwatches(), ElementsAre("quessar:dune", "quessar:fjord-blue", "quessar:rally-white"));
    EXPECT_TRUE(FindShown("quessar:fjord-blue > SelectedImage"));
    EXPECT_FALSE(FindShown("quessar:rally-white > SelectedImage"));
    // Opening the colours closes the list of the category before.
    EXPECT_FALSE(FindShown("Panels > luggage"));
    const QStringList myParts = ShownParts();
    EXPECT_NE(myParts, whiteParts);

    Tap("BackButton");
    WaitFor(ApplicationState::Configure);
    Advance(1);
    Tap("BackButton");
    Look("06-my-bike");
    // The first Back leads to the configure menu and the second to the showroom, where the strip
    // has gained an entry for the saved bike. Text joins the label and the price with a bar.
    EXPECT_EQ(Text("BikeSelector > MyBike"), "MY BIKE|" + Total());

    Tap("BikeSelector > Quessar 1100 Summit");
    Look("07-other-variant");
    // The other variant comes without accessories. The saved bike's entry stays in the strip but
    // shows no price while it is not the one selected.
    EXPECT_TRUE(Bike().Accessories.empty());
    EXPECT_EQ(Text("BikeSelector > MyBike"), "MY BIKE");
    Tap("BikeSelector > MyBike");
    Advance(1);
    EXPECT_EQ(ShownParts(), myParts);

    ReachHome();
    Explore();
    // The first Explore of this test selected the standard variant. Now that a bike is saved, the
    // same steps select that one, with its parts and colour.
    EXPECT_TRUE(IsSelected("BikeSelector > MyBike"));
    EXPECT_EQ(ShownParts(), myParts);
}

TEST_F(Configure, RowsOpenOneAtATimeAndLeadToDetailsThatPreviewThePart) {
    Explore();
    OpenCategory("luggage");
    const QStringList standardParts = ShownParts();
    const QString cases = SIDE_CASES;
    const QString bag = TANK_BAG;
    Tap(cases + " > Label");
    Look("08-expanded");
    EXPECT_THAT(ShownTexts(cases + " > PartNumber"), ElementsAre("Part number: ", cases));

    // The last row has no room below it, so the list scrolls.
    Tap(bag + " > Label");
    Look("09-scrolled");
    // Opening the tank bag's row has closed the one of the side cases, which is back at its closed
    // height of 90.
    EXPECT_FALSE(FindShown(cases + " > Details"));
    EXPECT_EQ(FindShown(cases)->Height(), 90);
    EXPECT_TRUE(Area("Panels").contains(Area(bag)));
    EXPECT_FALSE(FindShown(bag + " > Line"));

    Tap(bag + " > Description");
    Look("10-details");
    EXPECT_EQ(State(), ApplicationState::ConfigureDetails);
    // The details show the part on the bike without adding it: one more part is visible while the
    // accessories stay empty.
    EXPECT_EQ(ShownParts().size(), standardParts.size() + 1);
    EXPECT_TRUE(Bike().Accessories.empty());
    // The first tap adds the part, so the button turns to REMOVE, and the second takes it off
    // again. The loop thus ends with nothing fitted, and going back must also end the preview.
    for (const char* caption : {"REMOVE", "ADD"}) {
        Tap("ConfigureDetails > AddButton");
        EXPECT_EQ(Text("ConfigureDetails > AddButton"), caption);
    }

    Tap("BackButton");
    Advance(1);
    EXPECT_EQ(State(), ApplicationState::ConfigureCategoryList);
    EXPECT_EQ(ShownParts(), standardParts);
    EXPECT_TRUE(FindShown(cases));
}

TEST_F(Configure, CustomisedPartsWarnOnceAndUnseenPartsSaySo) {
    Explore();
    // The list behind this reference grows with each note, so it has to be requested before the
    // first part is added.
    const auto& disclaimers = Listen(Notes::SHOW_DISCLAIMER_PANEL);
    OpenCategory("sport");
    Toggle(CARBON_EXHAUST);
    Tap("DisclaimerPanel > Close");
    Look("11-customised");
    Toggle(CARBON_EXHAUST);
    Toggle(CARBON_EXHAUST);
    // Fitting the exhaust a second time adds no further warning. The button at the title opens the
    // panel on request, which makes the count 2.
    EXPECT_EQ(disclaimers.size(), 1u);
    Tap("TitleDisclaimer");
    Tap("DisclaimerPanel > Close");
    Advance(1);
    EXPECT_EQ(disclaimers.size(), 2u);
    EXPECT_FALSE(FindShown("MissingAccessoryIcon"));

    OpenCategory("comfort");
    Toggle(HEATED_GRIPS);
    Look("12-not-in-3d");
    EXPECT_TRUE(FindShown("MissingAccessoryIcon"));
    // Opening the category again hides the icon, although the grips are still fitted. Opening
    // their row brings it back, and removing them hides it.
    OpenCategory("comfort");
    EXPECT_FALSE(FindShown("MissingAccessoryIcon"));
    Tap(QString(HEATED_GRIPS) + " > Label");
    Advance(1);
    EXPECT_TRUE(FindShown("MissingAccessoryIcon"));
    Toggle(HEATED_GRIPS);
    EXPECT_FALSE(FindShown("MissingAccessoryIcon"));
}

TEST_F(Configure, ThePanelsGiveWayToTheFreeOrbitAndComeBack) {
    Explore();
    OpenCategory("luggage");
    // An upright drag that starts on the list scrolls it and must not turn the bike.
    Drag({500, 200}, {500, 400});
    Advance(1);
    EXPECT_FALSE(View().IsConfigureExploreMode());
    EXPECT_GT(FindShown("luggage > " + QString(RACK))->Parent()->GetComponent<ScrollView>()->ScrollPosition().y, 0);

    // A sideways drag that starts beside the list enters the free orbit, which clears the panels
    // and the user menu away.
    Drag({1200, 400}, {720, 400}, 0.6f);
    Look("13-free-orbit");
    ASSERT_TRUE(View().IsConfigureExploreMode());
    EXPECT_FALSE(FindShown("ConfigurePanel"));
    EXPECT_FALSE(FindShown("UserMenu"));

    Tap("BackButton");
    Advance(2);
    // Works without opening the category again, which shows that Back restored the same list.
    Toggle(TANK_BAG);
    EXPECT_THAT(Bike().Accessories.IDs(), ElementsAre(TANK_BAG));
}

TEST_F(Configure, ReturningToTheSavedBikeRebuildsTheMenuForItsVariant) {
    Explore();
    Fit(TANK_BAG);
    Tap("BikeSelector > Quessar 1100 Summit");
    // A QPointer turns null when its object is destroyed, so the check below proves that the
    // Summit's menu was really torn down and not just hidden.
    const QPointer<SceneObject> summitsButton = Scene::Find("ConfigureMenu")->Find("sport");
    Tap("BikeSelector > MyBike");
    Advance(0.1f);
    EXPECT_FALSE(summitsButton);
    OpenCategory("sport");
    EXPECT_TRUE(FindShown("OX-QS-401"));
}

TEST_F(Configure, TheStripSurvivesAQuickHideAndShowAndStaysAwayUpright) {
    Explore();
    Send(Notes::SET_APPLICATION_STATE, ApplicationState::Configure);
    // Far shorter than the pauses elsewhere, so that the way back to the showroom begins right
    // after the way out.
    Advance(0.1f);
    Send(Notes::SET_APPLICATION_STATE, ApplicationState::Explore);
    Advance(2);
    EXPECT_TRUE(IsSelected("BikeSelector > Quessar 1100"));
    EXPECT_FALSE(FindShown("ConfigurePanel"));

    Send(Notes::SELECT_NEXT_BIKE_FEATURE);
    Advance(1);
    EXPECT_FALSE(FindShown("BikeSelector"));
    Send(Notes::SELECT_BIKE_FEATURE, QString());
    ShowWindow(450, 800);
    Advance(2);
    EXPECT_FALSE(FindShown("BikeSelector"));
    EXPECT_FALSE(FindShown("UserMenu"));

    // One variant and no saved bike leave nothing to choose.
    Explore("Pellino");
    EXPECT_EQ(Text("BikeSelector"), "");
    // Fitting a part makes a saved bike, so the strip has an entry to show even for a model with
    // one variant.
    Fit("OX-UN-602");
    EXPECT_TRUE(IsSelected("BikeSelector > MyBike"));
}

TEST_F(Configure, LateSwatchesOfTheModelBeforeAreDropped) {
    Host.Stall("dune");
    Explore("Quessar");
    // Makes sure that the stalled request is really on its way before the model changes. Without
    // it the test could pass with no late swatch at all.
    ASSERT_GT(Host.CountRequests("dune"), 0);
    Explore("Ardessa");
    Host.ClearFaults();
    // Once the fault is cleared the held answer can arrive, and only after all background work has
    // ended is it certain that it was dropped.
    WaitFor("the late swatch", [] { return !BackgroundWork::IsAnyPending(); });
    OpenCategory("Colour");
    EXPECT_THAT(ShownSwatches(), ElementsAre("ardessa:cobalt-blue", "ardessa:solar-yellow", "ardessa:storm-grey"));
}

TEST_F(Configure, ThePanelsKeepClearOfEachOtherInGermanOnEveryShapeOfScreen) {
    ReachHome();
    ChangeMarket("de-DE");
    Explore();
    Fit(CARBON_EXHAUST);
    for (const QSize size : {QSize(640, 360), QSize(1024, 768), QSize(1200, 540), QSize(2560, 1600)}) {
        const QString name = QString("german-%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        ShowWindow(size.width(), size.height());
        OpenCategory("sport");
        Look(name + "-list");
        EXPECT_FALSE(Area("Panels").intersects(Area("CallsToAction")));
        // Screens at least twice as wide as high get the narrower list. Of these sizes only
        // 1200x540 does, as 1200 is at least 1080; 640x360 falls short of 720 and keeps 0.6.
        EXPECT_EQ(FindShown("Panels")->AnchorMax().x, size.width() >= 2 * size.height() ? 0.5f : 0.6f);
        OpenCategory("Colour");
        Look(name + "-colours");
        EXPECT_FALSE(Area("ColorSelector").intersects(Area("CallsToAction")));
        EXPECT_FALSE(Area("ColorSelector").intersects(Area("ConfigureMenu")));
    }
}

} // namespace
} // namespace Orvex::Testing
