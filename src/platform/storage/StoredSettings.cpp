#include "platform/storage/StoredSettings.h"

#include <QSettings>

#include "platform/storage/Folders.h"

namespace Orvex::StoredSettings {
namespace {

/// Cheap: Qt keeps the file's contents for the process and reads it again only when it has changed.
QSettings Open() {
    return QSettings(Folders::Configuration() + "/settings.ini", QSettings::IniFormat);
}

/// QSettings takes slashes for groups, where deleting one key would delete others.
QString Flatten(const QString& aKey) {
    return QString(aKey).replace('%', "%25").replace('/', "%2F").replace('\\', "%5C");
}

void Save(QSettings& aSettings) {
    aSettings.sync();
    if (aSettings.status() == QSettings::AccessError)
        qWarning().noquote() << "Cannot write" << aSettings.fileName();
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
void SetString(const QString& aKey, const QString& aValue) {
    QSettings settings = Open();
    const QVariant stored = settings.value(Flatten(aKey));
    if (stored.isValid() && stored.toString() == aValue)
        return;
    settings.setValue(Flatten(aKey), aValue);
    Save(settings);
}

void SetInt(const QString& aKey, int aValue) {
    SetString(aKey, QString::number(aValue));
}

void DeleteKey(const QString& aKey) {
    if (!HasKey(aKey))
        return;
    QSettings settings = Open();
    settings.remove(Flatten(aKey));
    Save(settings);
}

void CountLaunch() {
    SetString(LAUNCH_COUNT, QString::number(GetInt(LAUNCH_COUNT) + 1LL));
}

} // namespace Orvex::StoredSettings
