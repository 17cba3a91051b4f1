/*
 * Drives the feature slider, the titles and the technology close-ups, and checks that they stay in
 * step with BikeProxy and USPFeatureProxy. The slider serves two lists in turn: the features of
 * the variant, with an extra first dot for the whole bike, and the close-ups, which have no such
 * dot. Taps, swipes and the TechButton change the selection, and the tests then read it back from
 * the proxies, the slider's position and the title. Positions of dots are looked up when they are
 * needed, since they depend on the window and on the current list.
 */
#include "tests/journeys/configure/ConfigureJourney.h"

#include "model/enums/BackgroundColour.h"
#include "model/features/USPFeatureProxy.h"
#include "model/product/ProductDataProxy.h"
#include "platform/storage/Files.h"
#include "screens/configure/features/FeatureSlider.h"
#include "screens/configure/titles/TitleOverlay.h"

namespace Orvex::Testing {
namespace {

using Notes = OrvexBikesNotes;
using Mode = Bikes::View::Enums::InteractionMode;
using Bikes::Model::Enums::BackgroundColour;
using Bikes::Model::Proxies::USPFeatureProxy;
using Bikes::Model::Proxies::ProductData::ProductDataProxy;
using Bikes::View::Components::FeatureSlider;
using Bikes::View::Components::TitleOverlay;

/// The showroom in landscape, with the feature slider under the bike and the titles over it.
class Features : public ConfigureJourney {
protected:
    static FeatureSlider& Slider() { return *Scene::FindOfType<FeatureSlider>(); }
    static TitleOverlay& Titles() { return *Scene::FindOfType<TitleOverlay>(); }

    // The title comes first and the description second. The list is empty while no title is shown,
    // and value(0) then gives an empty string instead of failing.
    static QStringList Title() {
        const Element* item = Titles().Item();
        return item && item->IsActiveInHierarchy() ? ShownTexts("TitleOverlay > " + item->Name()) : QStringList();
    }

    /// The dot's centre on the screen.
    static Vector2 Dot(int aIndex) { return CentreOf(*Slider().Dots().at(aIndex)); }

    // The feature and the close-up are kept by different proxies. Switching to one kind must clear
    // the other, which is why the tests read both.
    static QString Feature() { return Get<BikeProxy>().BikeFeature(); }
    static QString CloseUp() { return Get<USPFeatureProxy>().CurrentFeatureId(); }
};

TEST_F(Features, TheSliderStepsThroughFeaturesWithTheirTitlesAndFollowsSwipesAndDoubleTaps) {
    Explore();
    const auto features = Get<BikeProxy>().GetFeatures();
    // The test goes as far as the third feature, so fewer would make the indices below invalid.
    ASSERT_GE(features.size(), 3u);
    ASSERT_TRUE(FindShown("FeatureSlider"));
    // Dot 0 stands for the whole bike, so dot n belongs to features[n - 1]: dot 3 selects
    // features[2].
    EXPECT_EQ(Slider().Dots().size(), features.size() + 1);
    EXPECT_EQ(ShownTexts("HintText"), QStringList{"EXPLORE FEATURES"});
    Screenshot("configure/30-features");

    // A double tap on the bike goes from no feature to the first one. At the end of the test the
    // same gesture leaves the feature again.
    TapAt({700, 330}, 2);
    Advance(1.6f);
    EXPECT_EQ(Feature(), features[0].Id);
    EXPECT_EQ(Slider().SliderPosition(), 1);
    EXPECT_EQ(View().InteractionMode(), Mode::Feature);
    EXPECT_EQ(Title(), (QStringList{features[0].TitleText.toUpper(), features[0].DescriptionText}));

    // A quick swipe to the left moves on by one feature, here from position 1 to 2.
    Drag({1000, 330}, {600, 330}, 0.12f);
    Advance(1.6f);
    EXPECT_EQ(Feature(), features[1].Id);
    EXPECT_EQ(Slider().SliderPosition(), 2);
    EXPECT_EQ(Title().value(0), features[1].TitleText.toUpper());
    Screenshot("configure/31-feature");

    TapAt(Dot(3));
    Advance(1.6f);
    EXPECT_EQ(Feature(), features[2].Id);
    EXPECT_EQ(Slider().SliderPosition(), 3);
    EXPECT_FALSE(FindShown("HintText"));

    // Dragging the thumb back and resting on a dot selects that dot before the release.
    Press(CentreOf(*Slider().Thumb()));
    // Small moves with frames in between let the slider follow the thumb like a real drag. The
    // short rest afterwards is what selects the dot while the pointer is still down.
    for (float x = Dot(3).x; x >= Dot(1).x; x -= 8) {
        MoveTo({x, Dot(1).y});
        StepFrames();
    }
    Advance(0.2f);
    EXPECT_EQ(Feature(), features[0].Id);
    Release(Dot(1));
    Advance(1.6f);
    EXPECT_EQ(Slider().SliderPosition(), 1);

    TapAt({700, 330}, 2);
    Advance(1.6f);
    EXPECT_EQ(Feature(), "");
    EXPECT_EQ(Slider().SliderPosition(), 0);
    EXPECT_EQ(View().InteractionMode(), Mode::Explore);
    // With no feature selected the title shows the bike's logo instead of text.
    EXPECT_EQ(Titles().Item()->Find<ImageElement>("Logo")->HasPicture(), true);
}

TEST_F(Features, TheTechButtonDarkensTheShowroomForTheCloseUpsAndAnyWayOutRestoresTheFeatures) {
    Explore();
    const auto features = Get<BikeProxy>().GetFeatures();
    TapAt(Dot(1));
    Advance(1.6f);
    ASSERT_EQ(Feature(), features[0].Id);

    // Listening starts just before the tap. The reference stays current, so back() is the latest
    // colour sent at each later check.
    const auto& backgrounds = Listen(Notes::SET_BACKGROUND_COLOUR);
    Tap("TechButton");
    Advance(0.9f);
    EXPECT_TRUE(Get<BikeProxy>().IsTechUSPActive());
    // The feature chosen before is dropped, and the first close-up is selected at once. The IDs of
    // close-ups are texts that count from 0.
    EXPECT_EQ(Feature(), "");
    EXPECT_EQ(CloseUp(), "0");
    ASSERT_FALSE(backgrounds.empty());
    EXPECT_EQ(backgrounds.back().Body(Notes::SET_BACKGROUND_COLOUR), BackgroundColour::Black);
    const size_t closeUps =
        Get<USPFeatureProxy>().GetFeatures(Bike().Variant->ID, Bikes::Model::Enums::USPFeatureType::Tech).size();
    // No extra dot here: dot n belongs to close-up n, so Dot(1) below leads to the close-up with
    // the ID 1.
    ASSERT_EQ(Slider().Dots().size(), closeUps);
    EXPECT_GT(Slider().Dots()[1]->Color().alphaF(), 0.9);
    EXPECT_TRUE(FindShown("TechLogo"));
    // Checks the picture itself near the right edge, as the note alone would not prove that the
    // showroom has turned dark.
    EXPECT_LT(qGray(Screenshot("configure/32-technology").pixel(1270, 360)), 60);

    EXPECT_EQ(Title().value(0), Get<USPFeatureProxy>().GetFeature()->Title.toUpper());

    // The next close-up's exhibit holds still for a second, then plays.
    TapAt(Dot(1));
    StepFrames();
    EXPECT_EQ(CloseUp(), "1");
    // Taken right after the selection. The check after 0.9 seconds falls within the hold, and the
    // one after 1.6 seconds in all falls beyond it.
    const auto held = Placements();
    Advance(0.9f);
    EXPECT_TRUE(Placements() == held);
    Advance(0.7f);
    EXPECT_FALSE(Placements() == held);
    EXPECT_EQ(Slider().SliderPosition(), 1);
    Screenshot("configure/33-technology-next");

    // The button leads back to the features, and then once more to the close-ups.
    const auto isBackAtTheFeatures = [&] {
        // Every way out must pass all of these checks: the features' dots are back at position 0,
        // neither proxy has a selection, and the background is white again.
        EXPECT_EQ(Slider().Dots().size(), features.size() + 1);
        EXPECT_EQ(Slider().SliderPosition(), 0);
        EXPECT_EQ(Feature(), "");
        EXPECT_EQ(CloseUp(), "");
        EXPECT_FALSE(Get<BikeProxy>().IsTechUSPActive());
        EXPECT_EQ(backgrounds.back().Body(Notes::SET_BACKGROUND_COLOUR), BackgroundColour::White);
    };
    Tap("TechButton");
    Advance(1.6f);
    isBackAtTheFeatures();
    Tap("TechButton");
    Advance(1.6f);
    // The close-ups were left at the second one, yet they start over from the first.
    EXPECT_EQ(CloseUp(), "0");

    // Turning the device upright leaves the close-ups; back in landscape the features are there again.
    PressKey(Qt::Key_R, Qt::ControlModifier);
    Advance(1);
    EXPECT_FALSE(FindShown("FeatureSlider"));
    EXPECT_EQ(CloseUp(), "");
    EXPECT_FALSE(Get<BikeProxy>().IsTechUSPActive());
    PressKey(Qt::Key_R, Qt::ControlModifier);
    Advance(1.6f);
    ASSERT_TRUE(FindShown("FeatureSlider"));
    isBackAtTheFeatures();
}

TEST_F(Features, TheSliderComesBackForAVariantThatHasFeatures) {
    // In this range the plain variant has no features of its own.
    const QString bikeFile = "/api/products/v1/en-GB/bikes/Quessar";
    // Takes the sample data and strikes the plain variant from every feature, leaving the other
    // variants alone. The replies must be replaced before Explore, so that the showroom loads the
    // changed ones.
    Json bike = *ParseJson(*ReadFile(ORVEX_SAMPLE_DIR + bikeFile + ".json"));
    for (Json& feature : bike["appUsps"]) {
        Json variants = Json::array();
        for (const Json& variant : feature["variants"])
            if (variant != "quessar")
                variants.push_back(variant);
        feature["variants"] = variants;
    }
    Host.Replace(bikeFile, WriteJson(bike));
    for (const QString variant : {"quessar", "quessar-trail", "quessar-summit"}) {
        const QString accessories = bikeFile + "/" + variant + "/accessories";
        Host.Replace(accessories, *ReadFile(ORVEX_SAMPLE_DIR + accessories + ".json"));
    }

    Explore();
    // A variant without features has no slider. Choosing one that has them must bring it back in
    // working order, with the extra dot for the whole bike.
    EXPECT_FALSE(FindShown("FeatureSlider"));
    Tap("BikeSelector > Quessar 1100 Trail");
    Advance(1.6f);
    ASSERT_TRUE(FindShown("FeatureSlider"));
    EXPECT_EQ(Slider().Dots().size(), Get<BikeProxy>().GetFeatures().size() + 1);
    TapAt(Dot(1));
    Advance(1.6f);
    EXPECT_EQ(Feature(), Get<BikeProxy>().GetFeatures().front().Id);
}

TEST_F(Features, TitlesFollowTheLanguageAndFitEveryScreenInGerman) {
    Explore();
    TapAt({700, 330}, 2);
    Advance(1.6f);
    // Kept to prove that the title really changes with the market and is not left over from the
    // English showroom.
    const QString english = Title().value(0);

    ChangeMarket("de-DE");
    Explore();
    TapAt({700, 330}, 2);
    Advance(1.6f);
    ASSERT_FALSE(Title().isEmpty());
    EXPECT_NE(Title().value(0), english);
    EXPECT_EQ(Title().value(0), Get<BikeProxy>().GetFeature()->TitleText.toUpper());
    // The titles of every variant's features are kept.
    size_t features = 0;
    // Counts the features of each variant, not just those of the one on show, and a feature that
    // two variants share counts twice.
    for (const auto& variant : Get<ProductDataProxy>().GetVariants()->Values())
        features += variant->Features.size();
    EXPECT_EQ(Titles().CachedCount(), features);

    for (const QSize size : {QSize(640, 360), QSize(1024, 768), QSize(2560, 1600), QSize(450, 800)}) {
        const QString name = QString("configure/german-%1x%2-").arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        ShowWindow(size.width(), size.height());
        Advance(1.6f);
        const bool isLandscape = size.width() > size.height();
        // Upright there is no slider to tap, so a double tap in the middle selects the feature
        // instead: at 450x800 that is the point 225, 400.
        if (isLandscape)
            TapAt(Dot(2));
        else
            TapAt({size.width() / 2.0f, size.height() / 2.0f}, 2);
        Advance(1.6f);
        EXPECT_EQ(Title().value(0), Get<BikeProxy>().GetFeature()->TitleText.toUpper());
        Screenshot(name + "feature");
        if (isLandscape) {
            Tap("TechButton");
            Advance(1.6f);
            Screenshot(name + "technology");
        }
    }
}

} // namespace
} // namespace Orvex::Testing
