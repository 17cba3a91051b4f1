/*
 * Follows the cards of the older models screen through download, opening, removal, swiping and
 * repeated visits. A test enters by a thumbnail on the categories screen and waits for the card
 * before using it, since a card ignores presses until it is ready. The same button downloads a
 * model that is missing and opens one that is loaded, so its texts and the state of the model are
 * checked together. Time is advanced by hand, which is why most gestures are followed by a pause
 * for the row to settle.
 */
#include "tests/journeys/older/OlderJourney.h"

#include "screens/browse/older/models/ModelsPanelView.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::View::Components::ModelsPanel;
using Bikes::Model::Enums::ModelState;
using Bikes::Model::Proxies::BikeProxy;
using testing::Contains;

class OlderModels : public OlderJourney {
protected:
    static ModelsPanelView& View() { return *Scene::FindOfType<ModelsPanelView>(); }
    static ModelsPanelItem& Card(const QString& aModel) { return *View().GetModelItemByName(aModel); }

    // Gives -1 if no card has the focus.
    static int FocusedIndex() {
        for (const CarouselItem* item : Scene::FindAllOfType<CarouselItem>())
            if (item->Focused)
                return item->Index;
        return -1;
    }

    void OpenCarouselAt(const QString& aModel) {
        OpenCategories();
        Tap("CategoriesPanel > " + aModel);
        WaitForCard(aModel);
    }

    void WaitForCard(const QString& aModel) {
        // The order matters: the card is looked up only once it is known to be on view, because
        // the lookup dereferences what it finds.
        WaitFor("the card of " + aModel,
                [&] { return FindShown("ModelsPanel > " + aModel) && Card(aModel).IsReadyToPress; });
    }

    // Quick enough to count as a swipe, with time afterwards for the row to come to rest.
    static void Swipe(float aFrom, float aTo) {
        Drag(At(aFrom), At(aTo), 0.1f);
        Advance(0.7f);
    }
};

TEST_F(OlderModels, AThumbnailOpensItsCardWhichDownloadsOpensAndRemovesTheBike) {
    Begin();
    OpenCarouselAt("Korvath");
    const auto model = Get<BikeProxy>().FindModel("Korvath");
    EXPECT_EQ(FocusedIndex(), 1);
    EXPECT_THAT(ShownTexts("Korvath > Configure"), testing::ElementsAre(model->SizeStr));
    EXPECT_FALSE(FindShown("Korvath > Remove"));
    Screenshot("older/models-not-loaded");
    TapAt(At(0.5f));
    Advance(0.5f);
    EXPECT_EQ(State(), ApplicationState::Models) << "Only a model on the device opens";

    Host.StallHalfway("Korvath.glb");
    Tap("Korvath > Configure");
    // With no text on view the value is an empty string, which counts as 0, so the wait simply
    // goes on.
    WaitFor("the ring to fill", [] { return ShownTexts("Korvath > Configure").value(0).remove(" %").toInt() > 20; });
    Screenshot("older/models-downloading");
    // A second tap during the download must not start another; the count of requests below shows
    // it.
    Tap("Korvath > Configure");
    Host.ClearFaults();
    WaitFor("the download", [&] { return model->State() == ModelState::Loaded; });
    EXPECT_EQ(Host.CountRequests("Korvath.glb"), 1);
    Advance(1);
    Screenshot("older/models-loaded");

    Tap("Korvath > Video");
    EXPECT_THAT(Desktop.Opened, testing::ElementsAre(model->videoUrl));

    TapAt(At(0.5f));
    WaitFor(ApplicationState::Explore);
    WaitFor("the carousel to leave", [] { return !FindShown("ModelsPanel > Carousel"); });
    EXPECT_EQ(Get<BikeProxy>().Bike()->Model, "Korvath");
    EXPECT_THAT(ShownTexts("ModelsPanel"), testing::IsEmpty());
    EXPECT_FALSE(FindShown("ModelsPanel > Ground"));

    GoTo(ApplicationState::Models);
    WaitForCard("Korvath");
    EXPECT_EQ(FocusedIndex(), 1);
    Tap("Korvath > Remove");
    EXPECT_TRUE(WaitForDialog().Body.contains(model->SizeStr));
    // Declining keeps the bundle on the device; only the second round, which accepts, removes it.
    Answer(false);
    EXPECT_TRUE(model->AssetBundleLoaded);
    Advance(1);
    Tap("Korvath > Remove");
    Advance(0.5f);
    Screenshot("older/models-remove");
    Tap("NotificationsPanel > Yes");
    Advance(1);
    EXPECT_FALSE(model->AssetBundleLoaded);
    EXPECT_THAT(ShownTexts("Korvath > Configure"), Contains(model->SizeStr));
}

TEST_F(OlderModels, AFailedDownloadOffersARetry) {
    Begin(ScreenOrientation::Portrait);
    OpenCarouselAt("Quessar");
    const auto model = Get<BikeProxy>().FindModel("Quessar");
    Host.Fail("Quessar.glb", 404);
    Tap("Quessar > Configure");
    WaitForDialog();
    StepFrames();
    // The button has to show the size again instead of a progress that stands still.
    EXPECT_THAT(ShownTexts("Quessar > Configure"), Contains(model->SizeStr));

    // Mended before the answer, or the retry would fail like the first attempt.
    Host.ClearFaults();
    Answer(true);
    WaitFor("the download", [&] { return model->State() == ModelState::Loaded; });
    Advance(1);
    Screenshot("older/models-single-portrait");
    Tap("Quessar > Configure");
    WaitFor(ApplicationState::Explore);
}

TEST_F(OlderModels, TheCarouselFollowsSwipesDragsAndTaps) {
    MakeEveryModelStreet();
    Begin();
    const auto models = Get<BikeProxy>().Models();
    OpenCarouselAt(models[0]->Name);
    Screenshot("older/models-first");
    Swipe(0.3f, 0.7f);
    // There is nothing before the first card, and the row does not wrap round.
    EXPECT_EQ(FocusedIndex(), 0);
    Swipe(0.7f, 0.3f);
    EXPECT_EQ(FocusedIndex(), 1);

    // Half a screen is one card, once the first fifth of a second has shown that it is no swipe.
    Drag(At(0.9f), At(0.6f), 0.5f);
    // By that rule 0.3 of the screen in half a second leaves 0.18 after the first fifth of a
    // second, about a third of a card, so the row returns to where it was.
    Advance(0.7f);
    EXPECT_EQ(View().Carousel->DestIndex, 1);
    Drag(At(0.9f), At(0.3f), 1);
    // Here 0.6 of the screen in one second leaves 0.48, nearly a whole card, so the row moves on
    // by one.
    Advance(0.7f);
    EXPECT_EQ(View().Carousel->DestIndex, 2);
    Screenshot("older/models-middle");

    // The slanted edge decides: at the same x, the top belongs to the next card and the foot to the focused one.
    TapAt(At(0.82f, 0.3f));
    EXPECT_EQ(FocusedIndex(), 2);
    // Heights count from the bottom, so 0.3 above was the foot of the card and 0.9 is its top.
    TapAt(At(0.82f, 0.9f));
    Advance(0.7f);
    EXPECT_EQ(FocusedIndex(), 3);
    EXPECT_TRUE(Card(models[3]->Name).IsReadyToPress) << "It was culled when the texts faded in";
    // Three cards away from the focus, the first card is switched off.
    EXPECT_FALSE(Card(models[0]->Name).Object()->IsActive());

    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screenshot("older/models-middle-portrait");
    // Two swipes lead from index 3 to 5, the last of the six cards.
    Swipe(0.7f, 0.3f);
    Swipe(0.7f, 0.3f);
    Screenshot("older/models-last-portrait");
    const SceneObject& last = *Card(models[5]->Name).Object();
    // The last card ends flush with the right edge of the row, leaving no gap behind it.
    EXPECT_NEAR(last.x() + last.width(), last.parentItem()->width(), 0.01);

    // Closing the menu puts the row back at its stored index, and the focus has to come along.
    Send(OrvexBikesNotes::SET_MENU_STATE, Bikes::Model::Enums::MenuState::Open);
    Advance(1);
    EXPECT_FALSE(Card(models[5]->Name).IsReadyToPress);
    Send(OrvexBikesNotes::SET_MENU_STATE, Bikes::Model::Enums::MenuState::Close);
    Advance(1);
    EXPECT_EQ(FocusedIndex(), 0);
}

TEST_F(OlderModels, APackedModelHasNothingToRemoveAndOpensOnceItsCardIsReady) {
    Begin();
    const auto model = Get<BikeProxy>().FindModel("Ardessa");
    // Set by hand before the card is built, so that it finds a model that is loaded but has no
    // bundle to remove. Without a video address that button is missing too, which leaves the two
    // texts checked below.
    model->PrefabLoaded = true;
    model->SetState(ModelState::Loaded);
    model->videoUrl.clear();
    const auto& selections = Listen(OrvexBikesNotes::SELECT_MODEL);
    OpenCategories();
    Tap("CategoriesPanel > Ardessa");
    // Tapped without waiting for the card on purpose: a press that comes too early must select
    // nothing.
    Tap("ModelsPanel > Ardessa > Configure");
    EXPECT_TRUE(selections.empty());

    WaitForCard("Ardessa");
    EXPECT_THAT(ShownTexts("Ardessa > Buttons"), testing::ElementsAre("WEBSITE", "CONFIGURE"));
    Tap("ModelsPanel > Ardessa > Configure");
    EXPECT_EQ(selections.size(), 1u);
}

TEST_F(OlderModels, CardsOfAnEarlierVisitLetGoOfTheirModels) {
    Begin();
    OpenCarouselAt("Quessar");
    const auto model = Get<BikeProxy>().FindModel("Quessar");
    EXPECT_TRUE(model->OnStateChange.HasListeners());
    OpenCarouselAt("Ardessa");
    // The model outlives its cards, so a card that is gone must not stay among its listeners.
    EXPECT_FALSE(model->OnStateChange.HasListeners());
    EXPECT_TRUE(model->Image.isNull());

    // The picture was let go with the earlier card, so this visit has to fetch it again.
    OpenCarouselAt("Quessar");
    EXPECT_TRUE(Card("Quessar").BgImage->HasPicture());
}

} // namespace
} // namespace Orvex::Testing
