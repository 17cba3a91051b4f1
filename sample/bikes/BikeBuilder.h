#pragma once

#include "sample/bikes/BikeKinds.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <glm/glm.hpp>
#include <vector>

// The 3D motorcycles of the sample range. A bike stands on y = 0 in the middle of the scene, its nose towards +x and
// its right side towards -z. All lengths are metres. Everything here is deterministic and may run on any thread.
namespace Orvex::Sample {

struct Paint {
    QString Id; // ends the names of the parts in this paint
    QColor Main;
    QColor Accent;
    bool Matt = false;
};

struct BikeOrder {
    QString Name; // of the bundle
    BodyStyle Style = BodyStyle::Naked;
    std::vector<Paint> Paints;
    std::vector<AccessoryShape> Shapes;
    std::vector<Trim> Trims = {Trim::Standard};
    // Takes the unpainted materials by name from the bundle of BuildMaterialBundle, which it then depends on.
    bool UsesSharedMaterials = false;
};

// A camera position from which something is seen well, in scene coordinates.
struct Viewpoint {
    glm::vec3 Eye;
    glm::vec3 Target;
    float FieldOfView = 30;
};

// A whole bike is StandardParts, one BodyPart and one TrimPart.
QStringList StandardParts(BodyStyle aStyle);
QString BodyPart(const Paint& aPaint);
QString TrimPart(Trim aTrim);
QString TechnologyPart(Technology aTechnology);

std::vector<AccessoryShape> OfferedShapes(BodyStyle aStyle);
// A painted shape has one part for each paint; any other has the same part whatever the paint.
bool IsPainted(AccessoryShape aShape);
QString AccessoryPart(AccessoryShape aShape, const Paint& aPaint);
// The standard parts whose place the shape takes.
QStringList ReplacedParts(BodyStyle aStyle, AccessoryShape aShape);

Viewpoint ViewOf(BodyStyle aStyle, PointOfInterest aPoint);
Viewpoint ViewOf(BodyStyle aStyle, AccessoryShape aShape);
Viewpoint ViewOf(Technology aTechnology);

// The .glb with the standard parts, both technology parts and the parts of every paint, shape and trim ordered.
// Throws std::invalid_argument for a shape that the style does not offer.
QByteArray BuildBikeBundle(const BikeOrder& aOrder);
// The bundle "materials", which has no parts.
QByteArray BuildMaterialBundle();

} // namespace Orvex::Sample
