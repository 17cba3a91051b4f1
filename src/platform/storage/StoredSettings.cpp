#include "platform/storage/StoredSettings.h"

#include <QDir>
#include <QLockFile>
#include <QSettings>

#include "platform/storage/Folders.h"

namespace Orvex::StoredSettings {
namespace {

QString FilePath() {
    return Folders::Configuration() + "/settings.ini";
}

/// Cheap: Qt keeps the file's contents for the process and reads it again only when it has changed.
QSettings Open() {
    return QSettings(FilePath(), QSettings::IniFormat);
}

/// QSettings takes slashes for groups, where deleting one key would delete others.
QString Flatten(const QString& aKey) {
    return QString(aKey).replace('%', "%25").replace('/', "%2F").replace('\\', "%5C");
}

/// Applies the change to the key and writes it at once. Qt would keep a change that it could not write for this
/// process, and write it unasked along with a later one; so that is put back.
bool Change(const QString& aKey, const std::function<void(QSettings&, const QString&)>& aChange) {
    QSettings settings = Open();
    const QString key = Flatten(aKey);
    const QVariant old = settings.value(key);
    aChange(settings, key);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    qWarning().noquote() << "Cannot write" << settings.fileName();
    if (old.isValid())
        settings.setValue(key, old);
    else
        settings.remove(key);
    return false;
}

} // namespace

bool HasKey(const QString& aKey) {
    return Open().contains(Flatten(aKey));
}

QString GetString(const QString& aKey, const QString& aDefault) {
    return Open().value(Flatten(aKey), aDefault).toString();
}

int GetInt(const QString& aKey, int aDefault) {
    bool isNumber = false;
    const int value = GetString(aKey).toInt(&isNumber);
    return isNumber ? value : aDefault;
}

/// A value that is already stored is not written again: each write waits for the disk.
bool SetString(const QString& aKey, const QString& aValue) {
    const QVariant stored = Open().value(Flatten(aKey));
    if (stored.isValid() && stored.toString() == aValue)
        return true;
    return Change(aKey, [&](QSettings& aSettings, const QString& aFlatKey) { aSettings.setValue(aFlatKey, aValue); });
}

bool SetInt(const QString& aKey, int aValue) {
    return SetString(aKey, QString::number(aValue));
}

bool DeleteKey(const QString& aKey) {
    if (!HasKey(aKey))
        return true;
    return Change(aKey, [](QSettings& aSettings, const QString& aFlatKey) { aSettings.remove(aFlatKey); });
}

// Qt writes the settings anew under their name with six characters added, and renames that file when it is whole; a
// save that dies on the way leaves it behind. Every save holds the lock, so while this holds it, none is under way.
void RemoveLeftovers() {
    const QFileInfo settings(FilePath());
    QLockFile lock(settings.filePath() + ".lock");
    if (!lock.tryLock(0))
        return;
    for (const QString& name : settings.dir().entryList({settings.fileName() + ".??????"}, QDir::Files | QDir::Hidden))
        settings.dir().remove(name);
}

void CountLaunch() {
    RemoveLeftovers();
    SetString(LAUNCH_COUNT, QString::number(GetInt(LAUNCH_COUNT) + 1LL));
}

} // namespace Orvex::StoredSettings
