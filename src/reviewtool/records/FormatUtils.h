#pragma once

#include <QDateTime>

namespace Orvex::ReviewTool::Utils {

/// The service's dates and the way the tool shows them.
class FormatUtils {
public:
    static constexpr char DATE_FORMAT[] = "MM/dd/yyyy HH:mm:ss";

    /// In local time. No text gives the smallest date; so does a text that is not in the service's form.
    static QDateTime DateStringToDate(const QString& aDate);
    static QString DateToString(const QDateTime& aDate, const QString& aFormat = {});
};

} // namespace Orvex::ReviewTool::Utils
