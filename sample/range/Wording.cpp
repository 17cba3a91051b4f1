/*
 * Both text tables are read once, in the constructor, and cut down to the market's one language,
 * so that later lookups are plain map reads. Each text goes through Localise on its way into a
 * table, and what Text returns needs no further work. Prices take their factor from the same
 * market.
 */
#include "sample/range/Wording.h"

#include "platform/storage/Json.h"

namespace Orvex::Sample {
namespace {

constexpr char TERMS_KEY[] = "APP_T&C'S_FULL_T&C'S";

QByteArray ReadTexts(const QString& aName) {
    QFile file(":/sample/texts/" + aName);
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error("Cannot read the texts " + aName.toStdString());
    return file.readAll();
}

int RoundTo(double aAmount, int aStep) {
    return int(std::lround(aAmount / aStep)) * aStep;
}

} // namespace

// ReadTable needs _Market, which is initialised before the tables because the class declares it
// first. Keep that order.
Wording::Wording(const Market& aMarket)
    : _Market(aMarket), _Interface(ReadTable("interface.json")), _Range(ReadTable("range.json")) {
    _Interface[TERMS_KEY] = Localise(ReadTexts("terms." + aMarket.Language + ".txt").trimmed());
}

QString Wording::Text(const QString& aKey) const {
    // Reading a missing key from a const QMap would give an empty string, so this check is what
    // makes the gap an error.
    if (!_Range.contains(aKey))
        throw std::invalid_argument("There is no text " + aKey.toStdString());
    return _Range[aKey];
}

QString Wording::Text(const QString& aKey, const Model& aModel) const {
    const QString ownKey = aKey + '.' + aModel.Name;
    return Text(_Range.contains(ownKey) ? ownKey : aKey);
}

int Wording::BikePrice(int aEuros) const {
    // With a factor of 1.1, 12000 euros become 13200 and then 13190: rounding to hundreds first
    // makes the price end in 90.
    return RoundTo(aEuros * _Market.PriceFactor, 100) - 10;
}

int Wording::Price(int aEuros) const {
    return RoundTo(aEuros * _Market.PriceFactor, 5);
}

QMap<QString, QString> Wording::ReadTable(const QString& aName) const {
    const std::string language = _Market.Language.toStdString();
    const Json rows = Json::parse(ReadTexts(aName).toStdString());
    QMap<QString, QString> table;
    for (const auto& [key, row] : rows.items()) {
        // A row that is a plain text serves every language.
        if (row.is_object() && !row.contains(language))
            throw std::runtime_error("The text " + key + " lacks the language " + language);
        table[QString::fromStdString(key)] = Localise(AsString(row.is_object() ? row[language] : row));
    }
    return table;
}

QString Wording::Localise(QString aText) const {
    aText.replace("{market}", _Market.Locale);
    return _Market.WritesSharpS ? aText : aText.replace("ß", "ss");
}

} // namespace Orvex::Sample
