#include "reviewtool/records/FormatUtils.h"

#include <QTimeZone>

namespace Orvex::ReviewTool::Utils {

QDateTime FormatUtils::DateStringToDate(const QString& aDate) {
    // The service writes UTC with "Z" or an offset, which ISO parsing takes in both forms.
    const QDateTime date = QDateTime::fromString(aDate, Qt::ISODateWithMs);
    if (!date.isValid())
        return QDateTime(QDate(1, 1, 1), QTime(0, 0));
    return date.toLocalTime();
}

QString FormatUtils::DateToString(const QDateTime& aDate, const QString& aFormat) {
    return aDate.toString(aFormat.isEmpty() ? QString(DATE_FORMAT) : aFormat);
}

} // namespace Orvex::ReviewTool::Utils
