#pragma once

#include "sample/range/Films.h"

#include <QImage>

namespace Orvex::Sample {

class Studio;

/// Cuts one film of a model's playlist from a few stills of the bike: each is panned across slowly and dissolves into
/// the next, and the film comes out of black and goes back into it.
class ModelFilm {
public:
    static constexpr QSize SIZE{854, 480};

    /// Takes the stills that the film shows.
    ModelFilm(const Film& aFilm, const Model& aModel, Studio& aStudio);

    const Film& Entry() const { return _Film; }
    const Model& Bike() const { return _Model; }
    double Length() const { return _Film.Seconds; }
    QImage FrameAt(double aTime) const;

private:
    /// A still and the parts of it shown at the start and at the end of its time.
    struct Shot {
        QImage Still;
        QRectF From;
        QRectF To;
        double Start = 0;
        double End = 0;
    };

    static void DrawShot(QPainter& aPainter, const Shot& aShot, double aTime);

    const Film& _Film;
    const Model& _Model;
    std::vector<Shot> _Shots;
};

} // namespace Orvex::Sample
