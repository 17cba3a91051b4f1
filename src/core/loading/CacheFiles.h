#pragma once

#include <QStringList>

/// What the caches of documents and of pictures have in common.
namespace Orvex::Core::Model::Proxies::Loading::CacheFiles {

/// An address as one name: without its scheme and ":443", cut before the last occurrence of the first of aEndings
/// that it holds, and with "_" for each separator.
QString Flatten(const QString& aUrl, const QStringList& aEndings);

/// The file of that name in aFolder. A name that is no plain file name is replaced by its hash.
QString PathOf(const QString& aFolder, const QString& aName);

/// Whether the file exists and was written in the last aLifetime hours. With a lifetime of 0 none is fresh.
bool IsFresh(const QString& aPath, int aLifetime);

/// The address with the time added to its query, which takes it past every cache on the way.
QString WithTimeStamp(const QString& aUrl);

} // namespace Orvex::Core::Model::Proxies::Loading::CacheFiles
