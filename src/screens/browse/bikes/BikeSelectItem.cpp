/*
 * Builds the short texts of a card: the joined variant names and the video id.
 */
#include "screens/browse/bikes/BikeSelectItem.h"

#include <QRegularExpression>

namespace Orvex::Bikes::View::Components {

namespace {

constexpr qsizetype SUBLABEL_LIMIT = 50;
constexpr char SEPARATOR[] = " / ";

} // namespace

QString BikeSelectItem::JoinVariantNames(const QStringList& aNames) {
    QStringList shown;
    // Of three names with 20 characters each, two join to 43, and 43 + 20 is past the limit, so
    // the third is left out. A later, shorter name may still get in.
    for (const QString& name : aNames)
        if (shown.join(SEPARATOR).size() + name.size() < SUBLABEL_LIMIT)
            shown.append(name);
    if (!shown.isEmpty() && shown.size() < aNames.size())
        shown.append("...");
    return shown.join(SEPARATOR);
}

QString BikeSelectItem::CutVideoId(const QString& aLink) {
    static const QRegularExpression markers(R"(v=|youtu\.be/)");
    return aLink.split(markers, Qt::SkipEmptyParts).value(1, aLink);
}

} // namespace Orvex::Bikes::View::Components
