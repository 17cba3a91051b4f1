#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include <QByteArray>
#include <QStringList>
#include <nlohmann/json.hpp>

namespace Orvex {

using Json = nlohmann::ordered_json;

/// A document holds a value of the wrong kind.
struct JsonError : std::runtime_error {
    explicit JsonError(const QString& aMessage) : runtime_error(aMessage.toStdString()) {}
};

/// Copying and writing a value recurse, so a text that nests deeper than this is refused.
inline constexpr int MAX_JSON_DEPTH = 128;

/// The value of a UTF-8 text; none when it is not JSON or nests too deep.
std::optional<Json> ParseJson(const QByteArray& aText);
/// The object of a UTF-8 text; null when it holds anything else.
Json ParseJsonObject(const QByteArray& aText);
bool NestsTooDeep(const QByteArray& aText);
/// Compact UTF-8, with members in the order in which they were added.
QByteArray WriteJson(const Json& aValue);

// Checked reading. An absent or null member gives the default; a value of another kind throws JsonError, and so does
// asking something that is not an object for a member. Whole numbers are cut towards zero.

bool HasValue(const Json& aObject, std::string_view aKey);
QString GetString(const Json& aObject, std::string_view aKey, const QString& aDefault = {});
float GetFloat(const Json& aObject, std::string_view aKey, float aDefault = 0);
int GetInt(const Json& aObject, std::string_view aKey, int aDefault = 0);
bool GetBool(const Json& aObject, std::string_view aKey, bool aDefault = false);
QStringList GetStringList(const Json& aObject, std::string_view aKey);
/// The member whatever its kind; null when absent.
const Json& GetValue(const Json& aObject, std::string_view aKey);
/// An empty array when absent.
const Json& GetArray(const Json& aObject, std::string_view aKey);
/// An empty object when absent.
const Json& GetObject(const Json& aObject, std::string_view aKey);

// The same for a value in hand, such as an element of an array.

QString AsString(const Json& aValue);
float AsFloat(const Json& aValue);

/// Turns each element of the array member into a record: `ReadList(bike, "variants", ReadVariant)`.
template <class Reader>
auto ReadList(const Json& aObject, std::string_view aKey, Reader&& aRead) {
    std::vector<std::invoke_result_t<Reader&, const Json&>> records;
    for (const Json& element : GetArray(aObject, aKey))
        records.push_back(aRead(element));
    return records;
}

} // namespace Orvex

/// Lets a QString (and so a QStringList) stand wherever a Json value is built.
template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(Orvex::Json& aValue, const QString& aText) { aValue = aText.toStdString(); }
    static void from_json(const Orvex::Json& aValue, QString& aText) { aText = Orvex::AsString(aValue); }
};
