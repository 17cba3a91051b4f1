/*
 * Compares what text widgets report about their glyphs with the ink found in screenshots.
 * LoadTexts puts the widgets on a canvas of scale 2 in a window of 600 pixels, so a parent
 * measures 300 units. Glyph cursors and heights are read in units, whereas text rectangles are in
 * pixels with y pointing up, like those InkOf returns. Later changes to a widget need a frame
 * before dependent components follow.
 */
#include "baselib/ui/text/CurvedText.h"
#include "baselib/ui/text/TextAlignComponent.h"
#include "tests/support/Driver.h"

namespace Orvex::Testing {
namespace {

using namespace Vosk::StageLib::UI;

/// On a canvas whose unit is two pixels, so that mixing the two up shows.
SceneObject* LoadTexts(const QByteArray& aQml) {
    ShowWindow(600, 600);
    SceneObject* scene =
        LoadQml("import Orvex.BaseLib\nUICanvas { scaleFactor: 2; Panel { anchors.fill: parent }\n" + aQml + "}");
    StepFrames(2);
    return scene;
}

/// What is not white in a screenshot, y up.
QRectF InkOf(const QImage& aShot) {
    // Uniting with a null rectangle gives the other one, so the first dark pixel starts the box
    // and a blank picture leaves it empty. Rows are flipped: the top row 0 of 600 becomes y = 599.
    QRect ink;
    for (int y = 0; y < aShot.height(); ++y)
        for (int x = 0; x < aShot.width(); ++x)
            if (qGray(aShot.pixel(x, y)) < 200)
                ink |= QRect(x, aShot.height() - 1 - y, 1, 1);
    return ink;
}

TEST(CurvedText, BendsAlongItsArc) {
    auto* text = LoadTexts(R"(CurvedLabel {
        anchors.fill: parent; text: "ORVEX MOTORCYCLES"; alignment: Qt.AlignHCenter | Qt.AlignTop
        curvePivot: Qt.point(0.5, 0.5); lineBias: 1
    })")
                     ->GetComponentInChildren<CurvedText>();
    const QRectF arch = InkOf(Screenshot("widgets/curved-text"));
    // The label is 300 units wide and pivots about its middle, so each glyph has to sit 150 units
    // from (150, 150).
    for (const Glyph& glyph : text->Glyphs())
        EXPECT_NEAR(glm::distance(glyph.Cursor, Vector2(150)), 150, 1) << glyph.Text.toStdString();
    EXPECT_LT(text->Glyphs().front().Angle, -40);
    EXPECT_GT(text->Glyphs().back().Angle, 40);

    // A pivot on the top edge leaves the arc no radius, and the text is then drawn straight.
    text->SetCurvePivot({0.5f, 1});
    const QRectF withoutRadius = InkOf(Screenshot("widgets/straight-text"));
    EXPECT_GT(arch.height(), 2.5 * withoutRadius.height());
    text->SetCurvePivot({0.5f, 0.5f});
    // No letter spacing flattens the text as well, even with the pivot back in the middle, and the
    // ink must match the earlier straight picture.
    text->SetLetterSpacing(0);
    EXPECT_EQ(InkOf(Screenshot("widgets/straight-text")), withoutRadius);
}

TEST(TextWithBounds, CoversWhatIsDrawnAndNoSpaces) {
    auto* text =
        LoadTexts(
            R"(BoundedLabel { x: 20; y: 30; width: 200; height: 150; wraps: true; text: "  Touring pack, grey " })")
            ->GetComponentInChildren<TextWithBounds>();
    const QRectF ink = InkOf(Screenshot("widgets/bounded-text"));
    // With y pointing up, topLeft() is the corner with the smaller y, the lower one on screen.
    // Both rectangles follow this, so the corners compare directly.
    EXPECT_LT((text->GetTextRect().topLeft() - ink.topLeft()).manhattanLength(), 5);
    EXPECT_LT((text->GetTextRect().bottomRight() - ink.bottomRight()).manhattanLength(), 5);
    // Blanks leave no ink, so they must give the same empty bounds as no text at all.
    for (const char* blank : {"", "   "}) {
        text->SetText(blank);
        EXPECT_EQ(text->Bounds(), QRectF());
    }
}

TEST(TextAlign, PlacesATextAgainstTheGlyphsOfAnother) {
    SceneObject* scene = LoadTexts(R"(
        BoundedLabel { id: price; name: "Price"; anchors.centerIn: parent; text: "12,490"; font.pixelSize: 64 }
        BoundedLabel {
            name: "Caption"; text: "From"; font.pixelSize: 20; color: Theme.accent
            TextAlignComponent {
                targetText: price; offset: Qt.point(0.25, 0.5)
                verticalAlignment: TextAlignComponent.VerticalAlignMode.Top
            }
        })");
    auto* price = scene->Find<TextWithBounds>("Price");
    auto* caption = scene->Find<TextWithBounds>("Caption");
    Screenshot("widgets/aligned-text");
    // The offset is measured in the caption's font size: 20 units are 40 pixels, so 0.25 gives 10
    // and 0.5 gives 20. Top puts the caption's lower edge above the upper edge of the price.
    EXPECT_NEAR(caption->GetTextRect().left(), price->GetTextRect().left() + 10, 0.1);
    EXPECT_NEAR(caption->GetTextRect().y(), price->GetTextRect().bottom() + 20, 0.1);

    auto* align = caption->GetComponent<TextAlignComponent>();
    align->HorizontalAlignment = TextAlignComponent::HorizontalAlignMode::Center;
    align->VerticalAlignment = TextAlignComponent::VerticalAlignMode::Bottom;
    // Changing the target's text moves its glyphs, and the caption must follow without being
    // touched itself.
    price->SetText("990");
    StepFrames();
    // Centring disregards the horizontal offset, while the vertical one still lifts the caption by
    // 20 pixels.
    EXPECT_NEAR(caption->GetTextRect().center().x(), price->GetTextRect().center().x(), 0.1);
    EXPECT_NEAR(caption->GetTextRect().bottom(), price->GetTextRect().y() + 20, 0.1);
}

TEST(PreventLineWrap, ShrinksALongTextOntoOneCentredLine) {
    SceneObject* scene = LoadTexts(R"(
        BoundedLabel {
            id: title; name: "Title"; anchorMin: Qt.point(0.1, 0.5); anchorMax: Qt.point(0.9, 1)
            text: "Heated comfort seat"; font.pixelSize: 48; wraps: true; bestFit: true; alignment: Qt.AlignTop
            PreventLineWrapComponent {}
        }
        Element { name: "Spacer"; SetPreferredSizeComponent { referenceTransform: title; matchHeight: true } })");
    auto* title = scene->Find<TextWithBounds>("Title");
    Screenshot("widgets/one-line");
    // Equal heights of the first and last cursor mean that the text did not wrap.
    EXPECT_EQ(title->Glyphs().front().Cursor.y, title->Glyphs().back().Cursor.y);
    // The anchors leave 0.8 * 600 = 480 pixels, so a width above 420 shows that the font shrank no
    // further than needed. The upper half of the window has its middle at 450, where the line sits
    // despite its alignment to the top.
    EXPECT_GT(title->GetTextRect().width(), 420);
    EXPECT_NEAR(title->GetTextRect().center().y(), 450, 0.1);
    // Only the height is matched, so the spacer's width stays 0.
    EXPECT_EQ(scene->Find<Element>("Spacer")->Size(), Vector2(0, title->Height()));

    // Once the text is short or empty, the smaller font must not stick: size and height return to
    // 48 and 150.
    for (const char* brief : {"A", ""}) {
        title->SetText(brief);
        StepFrames();
        EXPECT_EQ(title->Height(), 150);
        EXPECT_EQ(title->UsedFont().pixelSize(), 48);
    }
}

} // namespace
} // namespace Orvex::Testing
