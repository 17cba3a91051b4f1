/*
 * Sorts finishes by what decides their look, paint, trim or neither, and offers one function for
 * each group to turn a finish into a material.
 */
#pragma once

#include "sample/bikes/BikeBuilder.h"
#include "sample/bikes/Finish.h"
#include "sample/geometry/GlbWriter.h"

namespace Orvex::Sample::Bikes {

bool FollowsPaint(Geometry::MaterialId aFinish);
bool FollowsTrim(Geometry::MaterialId aFinish);
bool IsOpaque(Geometry::MaterialId aFinish);

Geometry::Material PaintMaterial(Geometry::MaterialId aFinish, const Paint& aPaint);
Geometry::Material TrimMaterial(Geometry::MaterialId aFinish, Trim aTrim, BodyStyle aStyle);
Geometry::Material CommonMaterial(Geometry::MaterialId aFinish);

} // namespace Orvex::Sample::Bikes
