/*
 * Builds a render request from the service's JSON. Text fields accept values of other types, and
 * an absent key stays distinguishable from an empty text. Socket, Packet and ImagePath keep their
 * defaults, so the first two must be filled in before the request can be answered.
 */
#include "renderserver/requests/RenderRequestVO.h"

namespace Orvex::RenderServer::Model::VO {

namespace {

// The number 42 becomes "42" and true becomes "true"; strings come without their quotes.
QString ToText(const Json& aValue) {
    return aValue.is_string() ? AsString(aValue) : QString::fromUtf8(WriteJson(aValue));
}

std::optional<QString> ReadText(const Json& aObject, std::string_view aKey) {
    return HasValue(aObject, aKey) ? std::optional(ToText(GetValue(aObject, aKey))) : std::nullopt;
}

QStringList ReadTexts(const Json& aObject, std::string_view aKey) {
    const auto texts = ReadList(aObject, aKey, ToText);
    return {texts.begin(), texts.end()};
}

} // namespace

RenderRequest RenderRequestVO::Read(const Json& aObject) {
    try {
        return std::make_shared<RenderRequestVO>(RenderRequestVO{.EnvironmentId = ReadText(aObject, "envid"),
                                                                 .BikeId = ReadText(aObject, "bikeid"),
                                                                 .BikeColor = ReadText(aObject, "bikecolor"),
                                                                 .PartIds = ReadTexts(aObject, "partid"),
                                                                 .Options = ReadTexts(aObject, "options"),
                                                                 .Camera = ReadText(aObject, "camera"),
                                                                 .Format = ReadText(aObject, "format")});
    } catch (const JsonError&) {
        // AddRequest turns a null request down with a warning.
        return nullptr;
    }
}

} // namespace Orvex::RenderServer::Model::VO
