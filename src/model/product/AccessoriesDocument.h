#pragma once

#include "model/product/ModelData.h"
#include "platform/storage/Json.h"

namespace Orvex::Bikes::Model::Proxies::ProductData {

/// Adds a variant's accessories, linked into their kits, to a model that is being read. A document without categories
/// adds nothing. Throws when a value is of the wrong kind.
void ReadAccessoriesDocument(const Json& aDocument, const QString& aVariantId, ModelData& aData);

} // namespace Orvex::Bikes::Model::Proxies::ProductData
