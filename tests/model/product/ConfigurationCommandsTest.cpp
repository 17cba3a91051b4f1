/*
 * Sends the requests that choose a model, a variant, a colour, an accessory or a feature, and
 * checks which notes answer them and what the bike is like afterwards. The fixture records notes
 * in the order they are sent, together with the indicators still raised and the questions asked.
 * Tests empty that record between phases, so that it holds just what the last requests caused.
 * Most requests need a selected model first, and one test shows that without a bike they are
 * silent.
 */
#include "ProductFixture.h"

#include "model/features/USPFeatureProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Testing {
namespace {

using ConfigurationCommands = ProductFixture;
using Enums::ApplicationState;
using Enums::ModelState;
using Notes = OrvexBikesNotes;

TEST_F(ConfigurationCommands, SelectingAModelShowsItsDefaultBikeAndSelectingItAgainKeepsTheBike) {
    SelectTern();
    EXPECT_EQ(Sent, (QStringList{Notes::BIKE_MODEL_DATA_LOADED, Notes::BIKE_CHANGED, Notes::MODEL_CHANGED}));
    EXPECT_EQ(The<ApplicationProxy>().State(), ApplicationState::Explore);
    EXPECT_EQ(Indicators, QSet<QString>{"MC"}) << "the showroom lowers it";
    EXPECT_FALSE(Bikes().FindModel("Tern")->Logo.isNull());

    const auto bike = Bikes().Bike();
    // The record piles up, so it is emptied to show that the second selection loads nothing and
    // replaces no bike.
    Sent.clear();
    SelectTern();
    EXPECT_EQ(Sent, QStringList{Notes::PREFAB_READY});
    EXPECT_EQ(Bikes().Bike(), bike);
    EXPECT_TRUE(Indicators.empty());
}

// Deleting the bundle moves the model to NotLoaded, while the bundle of another variant does not
// touch it. Selecting the model afterwards still loads its data and announces the model, but there
// is no BIKE_CHANGED, and no indicator is left waiting for a bike.
TEST_F(ConfigurationCommands, ModelWhoseBundleWasDeletedGetsNoBike) {
    std::vector<ModelState> states;
    Bikes().FindModel("Tern")->OnStateChange.Add([&](const auto& aModel) { states.push_back(aModel.State()); });
    Send(Notes::ASSETBUNDLE_DOWNLOADED, "tern");
    Send(Notes::ASSETBUNDLE_DELETED, "tern");
    Send(Notes::ASSETBUNDLE_DOWNLOADED, "another");
    EXPECT_EQ(states, std::vector{ModelState::NotLoaded});

    SelectTern();
    EXPECT_EQ(Sent, (QStringList{Notes::BIKE_MODEL_DATA_LOADED, Notes::MODEL_CHANGED, Notes::PREFAB_READY}));
    EXPECT_TRUE(Indicators.empty());
}

TEST_F(ConfigurationCommands, ModelWithoutVariantOrColourShowsAnErrorAndKeepsTheScreen) {
    The<ApplicationProxy>().SetState(ApplicationState::RangeMenu);
    // Once the whole list of variants is null, once just the colours of one variant. The range is
    // loaded again each time before the model is selected. The state has to stay RangeMenu,
    // whereas a selection that succeeds moves on to Explore.
    for (const char* pointer : {"/variants", "/variants/1/colours"}) {
        Change(BIKE, pointer, nullptr);
        LoadRange();
        EXPECT_FALSE(Await(Notes::MODEL_CHANGED, [&] { Send(Notes::SELECT_MODEL, Bikes().FindModel("Tern")); }));
        EXPECT_EQ(The<ApplicationProxy>().State(), ApplicationState::RangeMenu);
        EXPECT_TRUE(Indicators.empty());
    }
}

TEST_F(ConfigurationCommands, VariantChoiceKeepsTheColourDropsTheAccessoriesAndLeavesTheSavedBike) {
    SelectTern();
    Send(Notes::SET_COLOR, "blue");
    Send(Notes::ADD_ITEM, "rack");
    Sent.clear();
    Send(Notes::SELECT_VARIANT, "MyBike");
    Send(Notes::SELECT_VARIANT, "tern-plus");
    Send(Notes::SELECT_VARIANT, "tern-plus");
    // Three choices give one set of notes: the saved bike is already on view for the first, and
    // tern-plus for the last.
    EXPECT_EQ(Sent, (QStringList{Notes::BIKE_CHANGED, Notes::IS_MY_BIKE_CHANGED, Notes::VARIANT_CHANGED}));
    EXPECT_EQ(Bikes().Bike()->Color, Product().GetColor("blue", "tern-plus"));
    EXPECT_EQ(Fitted(), "");

    // The variant tern has no green, so the colour cannot be kept and its first one, red, takes
    // over. An unknown variant ends up at tern too. The rack fitted before the first choice is
    // still there when the saved bike returns.
    Send(Notes::SET_COLOR, "green");
    Send(Notes::SELECT_VARIANT, "unknown");
    EXPECT_EQ(Bikes().Bike()->Color, Product().GetColor("red", "tern"));
    Send(Notes::SELECT_VARIANT, "MyBike");
    EXPECT_EQ(Fitted(), "rack");
}

TEST_F(ConfigurationCommands, PreviewAppliesTheRulesToACloneWithoutAsking) {
    SelectTern();
    Send(Notes::ADD_ITEM, "roll");
    Sent.clear();
    QStringList previews;
    Listen(Notes::PREVIEW_BIKE, [&](const auto& aBike) { previews << aBike->Accessories.IDs().join(' '); });
    Send(Notes::PREVIEW_ITEM, "case");
    Send(Notes::PREVIEW_ITEM, "gone");
    // Each preview starts from the fitted bike and not from the preview before it: the case brings
    // its rack along without a question, and is gone again in the second. An unknown item still
    // gives a preview, of the bike as it is.
    EXPECT_EQ(previews, (QStringList{"roll rack case", "roll"}));
    EXPECT_EQ(Fitted(), "roll");
    EXPECT_TRUE(Sent.empty() && Questions.empty());
}

TEST_F(ConfigurationCommands, RequestsWithoutABikeDoNothing) {
    // The rack would be a valid accessory if a bike were selected, so it is the missing bike that
    // stops these requests.
    for (const Note<QString> request : {Notes::ADD_ITEM, Notes::SET_COLOR, Notes::PREVIEW_ITEM})
        Send(request, "rack");
    Send(Notes::SELECT_NEXT_BIKE_FEATURE);
    Send(Notes::SELECT_NEXT_USP_FEATURE);
    Send(Notes::SELECT_VARIANT, "rack");
    EXPECT_TRUE(Sent.empty());
}

TEST_F(ConfigurationCommands, FeaturesStepWithoutWrappingAndBackToTheOverview) {
    SelectTern();
    QStringList selected;
    Listen(Notes::BIKE_FEATURE_CHANGED, [&](const QString& aId) { selected << aId; });
    // Seven steps give four notes. The first one back has nowhere to go, then come lamp and seat,
    // the third step forward stays at the end, and the way back passes lamp and leaves the
    // features. The last step is silent again.
    for (const char step : std::string_view("<>>><<<"))
        Send(step == '>' ? Notes::SELECT_NEXT_BIKE_FEATURE : Notes::SELECT_PREVIOUS_BIKE_FEATURE);
    // An ID that no feature has is announced all the same, but no feature is found for it, and the
    // next step begins at the first one.
    Send(Notes::SELECT_BIKE_FEATURE, "stale");
    EXPECT_FALSE(Bikes().GetFeature());
    Send(Notes::SELECT_NEXT_BIKE_FEATURE);
    EXPECT_EQ(selected, (QStringList{"lamp", "seat", "lamp", "", "stale", "lamp"}));
    EXPECT_EQ(Bikes().GetFeature()->TitleText, "Lamp");
}

TEST_F(ConfigurationCommands, CloseUpsStepBetweenTheirEnds) {
    SelectTern();
    QStringList selected;
    Listen(Notes::BIKE_USP_FEATURE_CHANGED, [&](const auto& aCloseUp) { selected << (aCloseUp ? aCloseUp->Id : "-"); });
    for (const char step : std::string_view("<<>><"))
        Send(step == '>' ? Notes::SELECT_NEXT_USP_FEATURE : Notes::SELECT_PREVIOUS_USP_FEATURE);
    for (const char* id : {"0", "7", ""})
        Send(Notes::SELECT_BIKE_USP_FEATURE, id);
    // Steps beyond an end are silent, and so is choosing 0 while it is on view. Unlike a feature,
    // a close-up is announced as an object, so an ID without one, such as 7, arrives as null.
    EXPECT_EQ(selected, (QStringList{"0", "1", "0", "-", "-"}));
}

TEST_F(ConfigurationCommands, CloseUpsHaveTheMarketsLatestTextsAndEachItsOwnPose) {
    auto& proxy = The<USPFeatureProxy>();
    Change(CLOSE_UPS, "/featureCopy/1/value", "Valve timing");
    ASSERT_TRUE(Await(Notes::USP_FEATURE_DATA_LOADED, [&] { proxy.LoadData(); }));

    const auto closeUps = proxy.GetFeatures("tern", Enums::USPFeatureType::Tech);
    // Stops the test here if the number is wrong, since the lines below index both close-ups.
    // Their different fields of view, 20 and 40, show that they do not share a camera.
    ASSERT_EQ(closeUps.size(), 2u);
    EXPECT_EQ(closeUps[0]->Title, "Valve timing");
    EXPECT_EQ(closeUps[0]->Description, "VALVES_TEXT");
    EXPECT_EQ(closeUps[0]->Camera->FieldOfView(), 20);
    EXPECT_EQ(closeUps[1]->Camera->FieldOfView(), 40);
}

} // namespace
} // namespace Orvex::Testing
