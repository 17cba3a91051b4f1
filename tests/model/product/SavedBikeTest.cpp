/*
 * Checks how a customised bike is kept as JSON text in the stored settings and how it comes back.
 * The tests either change the bike through notifications and read the text, or write a text
 * themselves and then select "Tern". Launch() in between stands for a restart.
 */
#include "ProductFixture.h"

#include "platform/storage/StoredSettings.h"

#include <csignal>

namespace Orvex::Testing {
namespace {

using SavedBike = ProductFixture;
using Notes = OrvexBikesNotes;

// The key ends in the model id, so each model has its own saved bike.
constexpr char KEY[] = "MyBike_Tern";

TEST_F(SavedBike, IsStoredInItsFixedFormAndSurvivesARestart) {
    SelectTern();
    Send(Notes::SELECT_VARIANT, "tern-plus");
    Send(Notes::SET_COLOR, "blue");
    EXPECT_FALSE(Bikes().HasMyBike()) << "a colour alone saves nothing";

    Sent.clear();
    Send(Notes::ADD_ITEM, "pack");
    EXPECT_EQ(Sent, (QStringList{Notes::BIKE_CHANGED, Notes::IS_MY_BIKE_CHANGED, Notes::BIKE_ITEM_CHANGED}));
    // The text is compared exactly, so key order counts too. Adding "pack" brings in the two items
    // that it bundles, and they are stored before it.
    EXPECT_EQ(StoredSettings::GetString(KEY),
              R"({"VariantID":"tern-plus","ColorID":"blue","AccessoryIDs":["liner","strap","pack"],"ModelID":"Tern"})");
    // Now that a bike is saved, a colour alone is stored as well: the restart brings back "green",
    // not "blue".
    Send(Notes::SET_COLOR, "green");

    Launch();
    EXPECT_EQ(Bikes().GetLastStoredBike(), "Tern");
    SelectTern();
    EXPECT_TRUE(Bikes().IsMyBike());
    EXPECT_EQ(Bikes().Bike()->Color, Product().GetColor("green", "tern-plus"));
    EXPECT_EQ(Fitted(), "liner strap pack");
}

TEST_F(SavedBike, SurvivesAKill) {
    SelectTern();
    // The statement runs in a child process that is killed right after sending, so no clean-up can
    // write anything later. "screen" can be found afterwards only if the command itself stored it.
    EXPECT_EXIT((Send(Notes::ADD_ITEM, "screen"), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
    Launch();
    SelectTern();
    EXPECT_EQ(Fitted(), "screen");
}

TEST_F(SavedBike, LosesWhatTheRangeNoLongerHas) {
    // "gold" gives way to "green", the variant's first colour. The unknown "gone" and the number 7
    // are dropped, and "case" stays without the "rack" that it requires.
    StoredSettings::SetString(
        KEY, R"({"VariantID":"tern-plus","ColorID":"gold","AccessoryIDs":["gone",7,"case"],"ModelID":"Tern"})");
    SelectTern();
    EXPECT_EQ(Bikes().Bike()->Color->ID, "green");
    EXPECT_EQ(Fitted(), "case");
}

TEST_F(SavedBike, GivesWayToTheDefaultBikeWhenCorrupt) {
    // The texts are empty, of the wrong kind, cut off, wrongly typed, for a variant that is not
    // offered, and for another model.
    for (const QString text : {"", "[]", R"({"VariantID":"tern-plus","Col)", R"({"VariantID":1,"ColorID":{}})",
                               R"({"VariantID":"tern-old","ColorID":"beige","ModelID":"Tern"})",
                               R"({"VariantID":"tern-plus","ColorID":"blue","ModelID":"Lark"})"}) {
        SCOPED_TRACE(text.toStdString());
        StoredSettings::SetString(KEY, text);
        LoadRange();
        SelectTern();
        EXPECT_EQ(Bikes().Bike()->Color, Product().GetColor("red", "tern"));
        EXPECT_FALSE(Bikes().IsMyBike());
        // Any stored text that is not empty counts as a saved bike until it is asked for, even
        // when it cannot be used.
        EXPECT_EQ(Bikes().HasMyBike("Tern"), !text.isEmpty());

        Send(Notes::SELECT_VARIANT, "MyBike");
        EXPECT_FALSE(Bikes().HasMyBike("Tern")) << "asking for it deletes it";
    }
}

TEST_F(SavedBike, ClearingAllForgetsTheModelsThatAreHeld) {
    // "Lark" is not among the models that LoadRange() offers, so clearing leaves its entry alone.
    StoredSettings::SetString("MyBike_Lark", "{}");
    SelectTern();
    EXPECT_FALSE(Bikes().HasMyBike());
    Send(Notes::ADD_ITEM, "rack");
    Sent.clear();
    Bikes().ClearAllMyBikes();
    EXPECT_EQ(Sent, QStringList{Notes::IS_MY_BIKE_CHANGED});
    EXPECT_FALSE(Bikes().HasMyBike("Tern") || Bikes().IsMyBike());
    EXPECT_TRUE(Bikes().HasMyBike("Lark"));
}

} // namespace
} // namespace Orvex::Testing
