#pragma once

#include <optional>

#include <QLocale>

namespace Orvex::Bikes::Model {

/// How one market writes an amount of money.
class NumberFormat {
public:
    /// Nothing when the code names no known culture.
    static std::optional<NumberFormat> ForMarket(const QString& aMarket);

    QString Currency(double aAmount) const;

private:
    explicit NumberFormat(const QLocale& aLocale, const QString& aTrailingSymbol = {});

    QLocale _Locale;
    /// When set, it follows the amount and replaces the locale's own currency pattern.
    QString _TrailingSymbol;
};

} // namespace Orvex::Bikes::Model
