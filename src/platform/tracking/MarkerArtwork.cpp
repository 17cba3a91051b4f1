/*
 * Paints a mosaic of shaken grid cells, each cut into two triangles of random tone. One engine
 * with a fixed seed feeds the lattice first and then, cell by cell, the cut and the tones. The
 * picture therefore depends on the number and order of the draws: one draw more, fewer or moved
 * changes all that follows.
 */
#include "platform/tracking/MarkerArtwork.h"

#include <QPainter>

#include <random>

namespace Orvex::MarkerArtwork {

namespace {

constexpr int COLUMNS = 13;
constexpr int ROWS = 9;
// Measured in cells, like the lattice, so the whole area spans 13.8 by 9.8 units.
constexpr qreal BORDER = 0.4;
constexpr QRgb PAPER = 0xf4f3f0;
constexpr QRgb DARK_TONES[] = {0x16181c, 0x24282e, 0x3a4048, 0x59616b, 0x9c1f24};
constexpr QRgb LIGHT_TONES[] = {PAPER, 0xe2e2e0, 0xc4c7ca, 0xa3a9b0};

// The standard fixes this engine's numbers on every platform, but not those of its distributions.
using Random = std::minstd_rand;

using Lattice = std::array<std::array<QPointF, COLUMNS + 1>, ROWS + 1>;

Lattice ShakenLattice(Random& aRandom) {
    // Points on the rim stay put and draw no number. Others move by -0.30 to 0.30, so neighbours
    // keep at least 0.4 between them and no cell folds over. The cast comes before the subtraction
    // because the engine's numbers are unsigned and would wrap below zero.
    const auto shake = [&](int aIndex, int aLast) {
        return aIndex == 0 || aIndex == aLast ? aIndex : aIndex + (qreal(aRandom() % 61) - 30) / 100;
    };
    Lattice lattice;
    for (int row = 0; row <= ROWS; ++row)
        for (int column = 0; column <= COLUMNS; ++column)
            lattice[row][column] = {shake(column, COLUMNS), shake(row, ROWS)};
    return lattice;
}

void PaintShard(QPainter& aPainter, const QPolygonF& aShard, Random& aRandom) {
    const bool isDark = aRandom() % 2;
    const QColor tone =
        isDark ? DARK_TONES[aRandom() % std::size(DARK_TONES)] : LIGHT_TONES[aRandom() % std::size(LIGHT_TONES)];
    // The outline closes the hairline gaps that smoothing leaves between neighbours.
    aPainter.setPen(QPen(tone, 0.01, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    aPainter.setBrush(tone);
    aPainter.drawPolygon(aShard);
}

} // namespace

void Paint(QPainter& aPainter, const QRectF& aArea) {
    aPainter.save();
    aPainter.setRenderHint(QPainter::Antialiasing);
    aPainter.fillRect(aArea, PAPER);
    aPainter.translate(aArea.topLeft());
    aPainter.scale(aArea.width() / (COLUMNS + 2 * BORDER), aArea.height() / (ROWS + 2 * BORDER));
    aPainter.translate(BORDER, BORDER);

    Random random(2718);
    const Lattice lattice = ShakenLattice(random);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            QPolygonF cell{lattice[row][column], lattice[row][column + 1], lattice[row + 1][column + 1],
                           lattice[row + 1][column]};
            // Moving the first corner to the end makes the cut run from corner 1 to corner 3
            // instead of from 0 to 2.
            if (random() % 2)
                cell.append(cell.takeFirst());
            PaintShard(aPainter, {{cell[0], cell[1], cell[2]}}, random);
            PaintShard(aPainter, {{cell[2], cell[3], cell[0]}}, random);
        }
    }
    aPainter.restore();
}

QImage Picture(int aWidth) {
    // The height follows the shape of SIZE: a width of 960 gives 679 rows.
    QImage picture(aWidth, qRound(aWidth * SIZE.height() / SIZE.width()), QImage::Format_RGB32);
    QPainter painter(&picture);
    Paint(painter, picture.rect());
    return picture;
}

} // namespace Orvex::MarkerArtwork
