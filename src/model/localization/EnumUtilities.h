#pragma once

#include "model/enums/ConfigurationGroup.h"

#include <QString>

namespace Orvex::Bikes::Model {

struct EnumUtilities {
    /// Colours come with the bike's own document, so no accessory category belongs to that group.
    static Enums::ConfigurationGroup GroupToConfiguration(const QString& /*aName*/) {
        return Enums::ConfigurationGroup::Other;
    }
};

} // namespace Orvex::Bikes::Model
