#include "platform/device/AnalyticsService.h"

#include <QDateTime>
#include <QDir>

#include "platform/storage/Folders.h"

namespace Orvex {
namespace {

/// Past this size the file is set aside at the next start, replacing the one set aside before.
constexpr qint64 MAX_FILE_SIZE = 4 << 20;
/// A line goes out in one write, so lines of several threads or processes do not mix.
constexpr auto APPEND = QIODevice::Append | QIODevice::Unbuffered;

} // namespace

QString AnalyticsService::FilePath() {
    return Folders::PersistentData() + "/analytics.jsonl";
}

std::optional<QString> AnalyticsService::CheckPrerequisites() {
    const QString path = FilePath();
    QDir().mkpath(Folders::PersistentData());
    if (QFileInfo(path).size() > MAX_FILE_SIZE) {
        QFile::remove(path + ".old");
        QFile::rename(path, path + ".old");
    }
    QFile file(path);
    if (!file.open(APPEND))
        return file.errorString();
    return std::nullopt;
}

void AnalyticsService::LogEvent(const QString& aEvent, const QString& aParameter, const QString& aValue) const {
    Append(aEvent, Json::object({{aParameter.toStdString(), aValue}}));
}

void AnalyticsService::LogEvent(const QString& aEvent, const QString& aParameter, double aValue) const {
    Append(aEvent, Json::object({{aParameter.toStdString(), aValue}}));
}

void AnalyticsService::LogScreenView(const QString& aScreenName, const QString& aScreenClass) const {
    Append(SCREEN_VIEW, Json::object({{SCREEN_NAME, aScreenName}, {SCREEN_CLASS, aScreenClass}}));
}

void AnalyticsService::Append(const QString& aEvent, const Json& aParameters) const {
    if (!_IsCollecting)
        return;
    const Json line{{"time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                    {"event", aEvent},
                    {"parameters", aParameters}};
    QFile file(FilePath());
    if (!file.open(APPEND) || file.write(WriteJson(line) + '\n') < 0)
        qWarning().noquote() << "Cannot record an analytics event:" << file.errorString();
}

} // namespace Orvex
