#pragma once

#include "model/features/USPCameraProxy.h"
#include "model/mapping/AssetMappingProxy.h"
#include "model/product/ModelData.h"

namespace Orvex::Bikes::Model::Proxies::ProductData {

/// A model with its colours, the variants that the mapping can show, and their features; its accessories are still to
/// come. Throws when a value is of the wrong kind or the list of variants is empty.
ModelData ReadBikeDocument(const Json& aDocument, const AssetMappingProxy& aMapping, const USPCameraProxy& aCameras);

} // namespace Orvex::Bikes::Model::Proxies::ProductData
