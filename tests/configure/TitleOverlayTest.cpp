/*
 * Tests how titles replace one another over the scene, which ones are kept for reuse, and how the
 * band and the whole overlay come and go. ShowItem makes an item current, CreateItems fills the
 * store of kept ones, and the tests follow the elements through their alpha and lifetime. Time is
 * advanced in small steps, so that both the middle and the end of each fade are seen.
 */
#include "tests/support/Driver.h"

#include "model/features/TitleTemplates.h"
#include "platform/ui/TextElement.h"
#include "screens/configure/titles/TitleOverlay.h"

namespace Orvex::Testing {
namespace {

using Bikes::View::Components::TitleContent;
using Bikes::View::Components::TitleOverlay;
namespace Templates = Bikes::Model::TitleTemplates;

class Titles : public testing::Test {
protected:
    void SetUp() override {
        ShowWindow(1280, 720);
        LoadQml(R"(import Orvex.Configure
            UICanvas { CanvasScaler {} TitleOverlayScene {} })");
        Overlay = Scene::FindOfType<TitleOverlay>();
        StepFrames();
    }

    // The description is derived from the title, so two features with different titles differ in
    // both texts.
    static TitleContent Feature(const QString& aVariant, const QString& aId, const QString& aTitle) {
        return {Templates::FEATURE, aTitle, aTitle + " in detail", aVariant, aId, true};
    }

    QString ShownTitle() const {
        // Before anything has been shown there is no item, and the result is an empty string.
        const auto* title = Overlay->Item() ? Overlay->Item()->Find<TextElement>("Title") : nullptr;
        return title ? title->Text() : QString();
    }

    TitleOverlay* Overlay = nullptr;
};

TEST_F(Titles, ANewTitleCrossFadesAndAnUnchangedOneIsLeftAlone) {
    Overlay->ShowItem({Templates::CONFIGURATION, "LUGGAGE"});
    Element* first = Overlay->Item();
    Advance(0.55f);
    EXPECT_GT(first->Alpha(), 0.2);
    EXPECT_LT(first->Alpha(), 0.8);
    Advance(0.6f);
    EXPECT_EQ(first->Alpha(), 1);

    Overlay->ShowItem({Templates::CONFIGURATION, "LUGGAGE"});
    // The same element, not merely an equal one: showing unchanged content must not start a new
    // fade.
    EXPECT_EQ(Overlay->Item(), first);

    Overlay->ShowItem({Templates::CONFIGURATION, "COMFORT"});
    // A guarded pointer, because the replaced element is deleted when its fade ends and this turns
    // null then. The plain pointer must not be used after that.
    QPointer<Element> replaced = first;
    Element* second = Overlay->Item();
    Advance(0.2f);
    EXPECT_LT(replaced->Alpha(), 0.5);
    // The new title waits until the old one has mostly gone, so the two texts are not read over
    // each other.
    EXPECT_EQ(second->Alpha(), 0);
    Advance(0.35f);
    EXPECT_FALSE(replaced);
    EXPECT_GT(second->Alpha(), 0.5);
    Advance(0.2f);
    EXPECT_EQ(ShownTitle(), "COMFORT");
    EXPECT_EQ(second->Alpha(), 1);
}

// Variant and id together identify a kept title: "engine" occurs for two variants and counts
// twice, while the second "summit" entry is dropped despite its other text.
TEST_F(Titles, KeptFeatureTitlesAreToldApartByVariantAndOutliveTheirTurn) {
    Overlay->CreateItems({Feature("trail", "engine", "TRAIL ENGINE"), Feature("summit", "engine", "SUMMIT ENGINE"),
                          Feature("summit", "engine", "DUPLICATE")});
    EXPECT_EQ(Overlay->CachedCount(), 2u);

    Overlay->ShowItem(Feature("summit", "engine", "SUMMIT ENGINE"));
    QPointer<Element> summit = Overlay->Item();
    Overlay->ShowItem(Feature("trail", "engine", "TRAIL ENGINE"));
    EXPECT_NE(Overlay->Item(), summit);
    EXPECT_EQ(ShownTitle(), "TRAIL ENGINE");
    Advance(1);
    // Unlike an ordinary title, a kept one is only faded to 0 after its turn and not deleted.
    ASSERT_TRUE(summit);
    EXPECT_EQ(summit->Alpha(), 0);

    // Texts of another language than the kept ones get an item of their own.
    Overlay->ShowItem(Feature("trail", "engine", "DER MOTOR"));
    EXPECT_EQ(ShownTitle(), "DER MOTOR");
    Overlay->CreateItems({});
    EXPECT_EQ(Overlay->CachedCount(), 0u);
    // The emptied store's elements are gone only after frames have been stepped.
    StepFrames();
    EXPECT_FALSE(summit);
}

// Both calls differ in the price alone, so the description's visibility depends on whether that
// text is empty.
TEST_F(Titles, AFreeColourShowsItsNameAloneAndAPricedOneItsSurcharge) {
    const auto descriptionOf = [this](const QString& aPrice) {
        Overlay->ShowItem({Templates::CONFIGURATION_COLOUR, "EMBER RED", aPrice, {}, "Colour"});
        return Overlay->Item()->Find<TextElement>("Description");
    };
    EXPECT_TRUE(descriptionOf("  /  + £250.00")->IsActiveInHierarchy());
    EXPECT_FALSE(descriptionOf("")->IsActiveInHierarchy());
}

// The band is half open after 0.2 s and fully open by 0.45 s. Its logo goes away at once on
// hiding, with no time advanced in between.
TEST_F(Titles, TheTechBandSweepsInWithItsLogoAndHidingTakesTheOverlayAway) {
    Element& band = *Overlay->BackgroundLtR();
    EXPECT_EQ(band.LocalScale().x, 0);
    Overlay->ShowBackground(true);
    Advance(0.2f);
    EXPECT_NEAR(band.LocalScale().x, 0.5, 0.05);
    Advance(0.25f);
    EXPECT_EQ(band.LocalScale().x, 1);
    EXPECT_TRUE(Overlay->TechLogo()->IsActive());
    Overlay->HideBackground(true);
    EXPECT_FALSE(Overlay->TechLogo()->IsActive());

    Overlay->Hide(0.3f);
    Advance(0.15f);
    // The overlay has to stay active while it fades, or the fade would not be seen.
    EXPECT_TRUE(Overlay->Object()->IsActive());
    Advance(0.2f);
    EXPECT_FALSE(Overlay->Object()->IsActive());
    Overlay->Show(0.3f);
    Advance(0.35f);
    // Coming back takes longer than the 0.3 passed in: at 0.35 s the overlay is not yet fully
    // opaque.
    EXPECT_LT(Scene::Find<Element>("TitleOverlay")->Alpha(), 0.9);
    Advance(0.4f);
    EXPECT_EQ(Scene::Find<Element>("TitleOverlay")->Alpha(), 1);
}

} // namespace
} // namespace Orvex::Testing
