/*
 * Parses, writes and reads JSON under one rule: a missing or null value yields a default, and one
 * of the wrong kind throws JsonError. Text is scanned for depth before the parser sees it. The
 * getters find a member through GetValue, check its kind with Holds, and only then convert it.
 */
#include "platform/storage/Json.h"

#include <limits>

namespace Orvex {
namespace {

/// Whether there is a value to read; throws when there is one of the wrong kind.
bool Holds(const Json& aValue, bool aIsOfKind, const char* aKind, std::string_view aKey = {}) {
    // Null is of no wanted kind, so it answers false and the caller takes its default. A 5 where a
    // text is wanted goes on to throw.
    if (aValue.is_null() || aIsOfKind)
        return aIsOfKind;
    const QString place = aKey.empty() ? QString() : QString(" at \"%1\"").arg(QString::fromUtf8(aKey));
    throw JsonError(QString("Expected %1%2 but found %3").arg(aKind, place, aValue.type_name()));
}

template <class Number>
Number Narrow(const Json& aNumber) {
    using Limits = std::numeric_limits<Number>;
    // Clamping comes before the cast, because casting a double that is out of range is undefined.
    // As an int, 3e9 becomes 2147483647, and 2.9 is cut to 2.
    return static_cast<Number>(std::clamp<double>(aNumber.get<double>(), Limits::lowest(), Limits::max()));
}

QString ReadString(const Json& aValue, std::string_view aKey, const QString& aDefault) {
    if (!Holds(aValue, aValue.is_string(), "a text", aKey))
        return aDefault;
    return QString::fromStdString(aValue.get_ref<const std::string&>());
}

template <class Number>
Number ReadNumber(const Json& aValue, std::string_view aKey, Number aDefault) {
    return Holds(aValue, aValue.is_number(), "a number", aKey) ? Narrow<Number>(aValue) : aDefault;
}

} // namespace

// Counts open brackets outside quoted text, in one pass without recursion. Whether brackets match
// is left to the parser.
bool NestsTooDeep(const QByteArray& aText) {
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char character : aText) {
        // A backslash covers just the next character: in "\\" the second one is used up here, so
        // the quote after it still ends the text.
        if (escaped)
            escaped = false;
        else if (character == '"')
            inText = !inText;
        else if (inText)
            escaped = character == '\\';
        else if (character == ']' || character == '}')
            --depth;
        else if ((character == '[' || character == '{') && ++depth > MAX_JSON_DEPTH)
            return true;
    }
    return false;
}

std::optional<Json> ParseJson(const QByteArray& aText) {
    if (NestsTooDeep(aText))
        return std::nullopt;
    // With exceptions turned off, faulty text comes back as a discarded value.
    Json value = Json::parse(aText.cbegin(), aText.cend(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

Json ParseJsonObject(const QByteArray& aText) {
    std::optional<Json> value = ParseJson(aText);
    // Null stands for faulty text and for any other root, such as an array. The getters throw on
    // it instead of giving defaults, so check it first.
    return value && value->is_object() ? std::move(*value) : Json();
}

QByteArray WriteJson(const Json& aValue) {
    // Compact, on one line. Bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw.
    return QByteArray::fromStdString(aValue.dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json& GetValue(const Json& aObject, std::string_view aKey) {
    // Static, because a reference to it is returned. A found member is likewise a reference, good
    // only while aObject lives and is unchanged.
    static const Json ABSENT;
    if (!aObject.is_object())
        throw JsonError(
            QString("Expected an object with \"%1\" but found %2").arg(QString::fromUtf8(aKey), aObject.type_name()));
    const auto member = aObject.find(aKey);
    return member == aObject.end() ? ABSENT : *member;
}

bool HasValue(const Json& aObject, std::string_view aKey) {
    return !GetValue(aObject, aKey).is_null();
}

QString GetString(const Json& aObject, std::string_view aKey, const QString& aDefault) {
    return ReadString(GetValue(aObject, aKey), aKey, aDefault);
}

float GetFloat(const Json& aObject, std::string_view aKey, float aDefault) {
    return ReadNumber(GetValue(aObject, aKey), aKey, aDefault);
}

int GetInt(const Json& aObject, std::string_view aKey, int aDefault) {
    return ReadNumber(GetValue(aObject, aKey), aKey, aDefault);
}

bool GetBool(const Json& aObject, std::string_view aKey, bool aDefault) {
    const Json& value = GetValue(aObject, aKey);
    return Holds(value, value.is_boolean(), "true or false", aKey) ? value.get<bool>() : aDefault;
}

QStringList GetStringList(const Json& aObject, std::string_view aKey) {
    QStringList texts;
    // A null element becomes an empty text and keeps its place, so ["a", null] gives two entries;
    // a number among them throws, naming the list's key.
    for (const Json& element : GetArray(aObject, aKey))
        texts.append(ReadString(element, aKey, {}));
    return texts;
}

const Json& GetArray(const Json& aObject, std::string_view aKey) {
    static const Json EMPTY = Json::array();
    const Json& value = GetValue(aObject, aKey);
    return Holds(value, value.is_array(), "an array", aKey) ? value : EMPTY;
}

const Json& GetObject(const Json& aObject, std::string_view aKey) {
    static const Json EMPTY = Json::object();
    const Json& value = GetValue(aObject, aKey);
    return Holds(value, value.is_object(), "an object", aKey) ? value : EMPTY;
}

QString AsString(const Json& aValue) {
    return ReadString(aValue, {}, {});
}

// Null gives 0. With no key to pass on, the error for a wrong kind names no place.
float AsFloat(const Json& aValue) {
    return ReadNumber(aValue, {}, 0.0f);
}

} // namespace Orvex
