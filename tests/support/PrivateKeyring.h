#pragma once

namespace Orvex::Testing {

/// A session bus of this process's own, with an unlocked GNOME keyring on it as the secret service, from the first
/// call to the end of the process. Qt connects to the session bus once a process, so every test shares it.
class PrivateKeyring {
public:
    /// Throws when the bus or the keyring cannot be started.
    static void Start();
};

} // namespace Orvex::Testing
