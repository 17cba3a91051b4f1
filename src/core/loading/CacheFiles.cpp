/*
 * Turns addresses into file names, judges the age of stored files and marks addresses with the
 * time. Callers flatten an address first and pass the name to PathOf, which joins it to the folder
 * or puts its SHA-256 in its place. Nothing is kept between calls.
 */
#include "core/loading/CacheFiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>

#include "baselib/loading/LoadLog.h"
#include "platform/storage/Files.h"

namespace Orvex::Core::Model::Proxies::Loading::CacheFiles {

using Vosk::StageLib::Utilities::Loading::LoadLog;

QString Flatten(const QString& aUrl, const QStringList& aEndings) {
    const qsizetype scheme = aUrl.indexOf("//");
    QString name = aUrl.mid(scheme < 0 ? 0 : scheme + 2).remove(":443");
    const auto ending = std::ranges::find_if(aEndings, [&](const QString& aEnding) { return name.contains(aEnding); });
    if (ending != aEndings.end())
        name.truncate(name.lastIndexOf(*ending));
    return name.replace('\\', '_').replace('/', '_');
}

QString PathOf(const QString& aFolder, const QString& aName) {
    if (IsPlainFileName(aName))
        return JoinPath(aFolder, aName);
    return JoinPath(aFolder, QCryptographicHash::hash(aName.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool IsFresh(const QString& aPath, int aLifetime) {
    const QFileInfo file(aPath);
    if (!file.isFile())
        return false;
    const QDateTime written = file.lastModified().toUTC();
    // The long long factor keeps a long lifetime from overflowing int. A lifetime of 0 or less
    // skips the comparison.
    if (aLifetime > 0 && written >= QDateTime::currentDateTimeUtc().addSecs(-3600LL * aLifetime))
        return true;
    qCWarning(LoadLog()).noquote() << "Cache expired for file:" << aPath
                                   << "- date:" << QLocale::c().toString(written, "M/d/yyyy : h:mm AP");
    return false;
}

QString WithTimeStamp(const QString& aUrl) {
    // The hosts are sent local time in ticks: units of 100 nanoseconds since the year 1.
    constexpr qint64 SECONDS_BEFORE_1970 = 62'135'596'800;
    constexpr qint64 TICKS_PER_MILLISECOND = 10'000;
    const QDateTime now = QDateTime::currentDateTime();
    // The offset counts in seconds, so it joins the other seconds before the step to milliseconds.
    // Local midnight at the start of 1970 gives 621355968000000000.
    const qint64 milliseconds = now.toMSecsSinceEpoch() + (now.offsetFromUtc() + SECONDS_BEFORE_1970) * 1000;
    return aUrl + (aUrl.contains('?') ? "&t=" : "?t=") + QString::number(milliseconds * TICKS_PER_MILLISECOND);
}

} // namespace Orvex::Core::Model::Proxies::Loading::CacheFiles
