/*
 * Reads loosely typed JSON values by trying the lenient text or number forms first and leaving
 * everything else to the strict getters, which decide on absent and unusable values.
 */
#include "model/product/ProductValues.h"

#include <QLocale>

namespace Orvex::Bikes::Model::ProductValues {

float GetNumber(const Json& aObject, std::string_view aKey) {
    if (const Json& value = GetValue(aObject, aKey); value.is_string()) {
        bool isNumber = false;
        // The fixed locale keeps the result independent of the device's settings: "1,299.50" gives
        // 1299.5. Infinite and NaN results are rejected below.
        const float number = QLocale(QLocale::English, QLocale::UnitedStates).toFloat(AsString(value), &isNumber);
        if (isNumber && std::isfinite(number))
            return number;
    }
    return GetFloat(aObject, aKey);
}

bool GetFlag(const Json& aObject, std::string_view aKey) {
    const Json& value = GetValue(aObject, aKey);
    if (value.is_number())
        return AsFloat(value) != 0;
    if (value.is_string()) {
        const QString text = AsString(value).trimmed().toLower();
        if (text == "true" || text == "false")
            return text == "true";
    }
    return GetBool(aObject, aKey);
}

QString GetPreferred(const Json& aObject, std::string_view aKey, std::string_view aFallbackKey) {
    // Both keys are read before the choice, so a fallback that cannot be converted throws even
    // when the first has text.
    const QString preferred = GetString(aObject, aKey);
    const QString fallback = GetString(aObject, aFallbackKey);
    return preferred.isEmpty() ? fallback : preferred;
}

} // namespace Orvex::Bikes::Model::ProductValues
