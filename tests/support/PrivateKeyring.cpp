/*
 * Gives the process a session bus and a secrets keyring of its own, both run as child processes
 * with their data in a temporary folder. The bus must be up first, because its address goes into
 * the environment that the keyring daemon inherits. Start returns once the secrets service has its
 * name on that bus, and throws if that fails.
 */
#include "tests/support/PrivateKeyring.h"

#include <QProcess>
#include <QTemporaryDir>

#include <sys/prctl.h>

#include <csignal>

#include <memory>
#include <stdexcept>

namespace Orvex::Testing {

namespace {

/// Ends with this process, however it ends.
void DieWithParent(QProcess& aProcess) {
    aProcess.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

struct Keyring {
    Keyring() {
        DieWithParent(Bus);
        DieWithParent(Daemon);
    }

    QTemporaryDir Folder;
    QProcess Bus;
    QProcess Daemon;

    // The daemon goes before the bus it is connected to. The folder is declared first and so is
    // removed last, when both processes have been told to end.
    ~Keyring() {
        for (QProcess* process : {&Daemon, &Bus}) {
            process->terminate();
            process->waitForFinished(3000);
        }
    }
};

bool OwnsSecrets(const QString& aAddress) {
    QProcess ask;
    ask.start("dbus-send",
              {"--bus=" + aAddress, "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
               "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"});
    return ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("true");
}

std::unique_ptr<Keyring> StartKeyring() {
    auto keyring = std::make_unique<Keyring>();
    keyring->Bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!keyring->Bus.waitForReadyRead(10000))
        throw std::runtime_error("No private session bus");
    const QString address = QString::fromUtf8(keyring->Bus.readLine()).trimmed();
    // Set in this process before the environment is copied below, so that the daemon and later bus
    // clients here find the private bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", keyring->Folder.path());
    environment.insert("XDG_RUNTIME_DIR", keyring->Folder.path());
    keyring->Daemon.setProcessEnvironment(environment);
    keyring->Daemon.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    if (!keyring->Daemon.waitForStarted(10000))
        throw std::runtime_error("No keyring daemon");
    // An empty password, as one empty line, unlocks a new login keyring.
    keyring->Daemon.write("\n");
    keyring->Daemon.closeWriteChannel();
    // The wait serves as a pause of up to 100 ms between questions. The name is asked for once
    // more afterwards, since the loop also ends when its 100 attempts run out.
    for (int attempt = 0; attempt < 100 && !OwnsSecrets(address); ++attempt)
        keyring->Daemon.waitForReadyRead(100);
    if (!OwnsSecrets(address))
        throw std::runtime_error("The keyring did not come up on the bus");
    return keyring;
}

} // namespace

void PrivateKeyring::Start() {
    // Started by the first call and kept until the process exits; later calls do nothing. If
    // starting throws, the next call tries again.
    static const std::unique_ptr<Keyring> KEYRING = StartKeyring();
}

} // namespace Orvex::Testing
