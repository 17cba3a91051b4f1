#pragma once

#include "sample/range/Range.h"

#include <QMap>

namespace Orvex::Sample {

/// The texts and prices of one market.
///
/// texts/interface.json holds the applications' own texts and texts/range.json those of the products, each key with its
/// languages side by side. "{market}" in a text stands for the market's code. A text that is missing throws.
class Wording {
public:
    explicit Wording(const Market& aMarket);

    /// Every "APP_" and "LINK_" text, the terms among them.
    const QMap<QString, QString>& InterfaceTexts() const { return _Interface; }
    QString Text(const QString& aKey) const;
    /// The text "<key>.<model name>" where the model has one of its own.
    QString Text(const QString& aKey, const Model& aModel) const;

    int BikePrice(int aEuros) const;
    int Price(int aEuros) const;

private:
    QMap<QString, QString> ReadTable(const QString& aName) const;
    QString Localise(QString aText) const;

    Market _Market;
    QMap<QString, QString> _Interface;
    QMap<QString, QString> _Range;
};

} // namespace Orvex::Sample
