#pragma once

#include <QString>

/// The application's folders, without a trailing separator. They follow the XDG variables at every call and need not
/// exist yet: WriteFile makes them.
namespace Orvex::Folders {

/// Kept between runs.
QString PersistentData();
QString Configuration();
/// May be emptied by the system at any time.
QString TemporaryCache();
/// The user's photo library.
QString Pictures();

} // namespace Orvex::Folders
