/*
 * Asks Qt for each path; all but Pictures contain the organisation and application names, so a
 * call made before Runtime sets them gets a different folder.
 */
#include "platform/storage/Folders.h"

#include <QStandardPaths>

namespace Orvex::Folders {

QString PersistentData() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString Configuration() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString TemporaryCache() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString Pictures() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

} // namespace Orvex::Folders
