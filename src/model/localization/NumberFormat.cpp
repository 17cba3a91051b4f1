#include "model/localization/NumberFormat.h"

namespace Orvex::Bikes::Model {

NumberFormat::NumberFormat(const QLocale& aLocale, const QString& aTrailingSymbol)
    : _Locale(aLocale), _TrailingSymbol(aTrailingSymbol) {}

std::optional<NumberFormat> NumberFormat::ForMarket(const QString& aMarket) {
    // Two markets are no cultures: the general European one, priced in euros, and Switzerland in all its languages.
    const QLocale euroEnglish(QLocale::English, QLocale::Ireland);
    if (aMarket == "en")
        return NumberFormat(euroEnglish);
    if (aMarket == "ch")
        return NumberFormat(euroEnglish, "CHF");

    const QLocale locale(aMarket);
    if (locale.language() == QLocale::C)
        return std::nullopt;
    return NumberFormat(locale);
}

QString NumberFormat::Currency(double aAmount) const {
    if (_TrailingSymbol.isEmpty())
        return _Locale.toCurrencyString(aAmount);
    return _Locale.toString(aAmount, 'f', 2) + ' ' + _TrailingSymbol;
}

} // namespace Orvex::Bikes::Model
