/*
 * Tests which colour swatches are offered, which one is marked and which id a click reports. A
 * swatch is named by its variant and colour id joined with a colon, and the tests choose ids that
 * make such names collide. Each test first gives the view all colours, then the ones on offer for
 * a variant, then the active one, and lets time pass before it looks.
 */
#include "tests/configure/Clicks.h"

#include "screens/configure/colours/ColorSelectorView.h"

namespace Orvex::Testing {
namespace {

using Bikes::View::Components::Configuration::ColorSelectorView;
using testing::ElementsAre;

class ColorSelector : public testing::Test {
protected:
    void SetUp() override {
        ShowWindow(1280, 720);
        LoadQml("import Orvex.Configure\nUICanvas { CanvasScaler {} ColorSelectorScene {} }");
        View = Scene::FindOfType<ColorSelectorView>();
        // Keeps just the reported colour ids, in click order.
        View->ColorSelected.Add(View, [this](const QString& aID) { Selected.append(aID); });
        View->Show(0, 0);
    }

    static QStringList ShownSwatches() {
        QStringList names;
        // Swatches of other variants can exist while hidden, so the list is narrowed to those
        // active along with all their parents.
        for (const Button* swatch : Scene::Find("ColorSelector")->GetComponentsInChildren<Button>())
            if (swatch->IsActiveInHierarchy())
                names.append(swatch->Name());
        return names;
    }

    ColorSelectorView* View = nullptr;
    QStringList Selected;
};

// Joined by the separator, "a" with "b:c" and "a:b" with "c" give the same name; the swatches still know their own.
TEST_F(ColorSelector, IdsThatHoldTheSeparatorKeepTheirSwatchesApart) {
    // The first two colours both come out as "a:b:c", one as variant "a" with "b:c" and the other
    // as "a:b" with "c".
    View->SetAllColours({{"b:c", {}, "a"}, {"c", {}, "a:b"}, {"d", {}, "a"}});
    View->SetVariantColours({{"b:c", ""}, {"d", ""}}, "a");
    View->SetActiveColour("a", "b:c", false);
    Advance(0.5f);
    EXPECT_THAT(ShownSwatches(), ElementsAre("a:b:c", "a:d"));
    EXPECT_TRUE(FindShown("ColorSelector > a:b:c > SelectedImage"));
    EXPECT_FALSE(FindShown("ColorSelector > a:d > SelectedImage"));

    Click("ColorSelector > a:b:c");
    // The whole id has to come back; a name split at its last colon would give "c".
    EXPECT_THAT(Selected, ElementsAre("b:c"));

    // The same name must now stand for the other colour, while "a:d" disappears with its variant.
    View->SetVariantColours({{"c", ""}}, "a:b");
    View->SetActiveColour("a:b", "c", true);
    Advance(0.5f);
    EXPECT_THAT(ShownSwatches(), ElementsAre("a:b:c"));
    EXPECT_TRUE(FindShown("ColorSelector > a:b:c > SelectedImage"));
}

// "sand" belongs to the variant but is not among the colours on offer. Making it active must
// neither bring its swatch up nor move the mark to "dune".
TEST_F(ColorSelector, AColourThatIsNotOnOfferIsNotMarked) {
    View->SetAllColours({{"dune", {}, "v"}, {"sand", {}, "v"}});
    View->SetVariantColours({{"dune", ""}}, "v");
    View->SetActiveColour("v", "sand", false);
    Advance(0.5f);
    EXPECT_THAT(ShownSwatches(), ElementsAre("v:dune"));
    EXPECT_FALSE(FindShown("ColorSelector > v:dune > SelectedImage"));
    EXPECT_FALSE(FindShown("ColorSelector > v:sand"));
}

} // namespace
} // namespace Orvex::Testing
