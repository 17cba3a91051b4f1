/*
 * Points the process's folders into a temporary directory and takes over Qt's message handler for
 * the whole run. Record stores each message in the shared state and turns unexpected ones into
 * test failures, while the listener's start and end hooks reset that state and the folder around
 * each test.
 */
#include "tests/support/Sandbox.h"

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

#include <QDir>
#include <QRegularExpression>

#include <iostream>
#include <mutex>

namespace Orvex::Testing {

namespace {

struct {
    std::mutex Lock;
    QStringList Log;
    QString Folder;
    bool AllowsUncaught = false;
    bool AllowsQtWarnings = false;
} current;

// Qt writes under its own categories, except for the QML engine, which puts the file's address first, and the older
// classes, which put their own name first, both under the default category that our own lines use too.
bool IsFromQt(const QMessageLogContext& aContext, const QString& aMessage) {
    // "QObject::connect: ..." and "QFile: ..." match, while "Quit: done" does not, because a
    // second capital must follow the Q.
    static const QRegularExpression qtPrefix("^(qrc:|file:|<Unknown File>|Q[A-Z][A-Za-z0-9]*(::|: ))");
    const QByteArrayView category(aContext.category);
    if (category.startsWith("qt.") || category == "qml" || category == "js")
        return true;
    return category == "default" && qtPrefix.match(aMessage).hasMatch();
}

void Record(QtMsgType aType, const QMessageLogContext& aContext, const QString& aMessage) {
    const std::scoped_lock lock(current.Lock);
    current.Log.append(aMessage);
    // Qt aborts after a fatal message, so OnTestEnd would never get to print it.
    if (aType == QtFatalMsg || qEnvironmentVariableIsSet("ORVEX_TEST_LOG"))
        std::cerr << aMessage.toStdString() << '\n';
    const bool isUncaught = qstrcmp(aContext.category, "orvex.uncaught") == 0 && !current.AllowsUncaught;
    const bool isQtWarning =
        aType != QtDebugMsg && aType != QtInfoMsg && !current.AllowsQtWarnings && IsFromQt(aContext, aMessage);
    if (isUncaught || isQtWarning)
        ADD_FAILURE() << "[" << aContext.category << "] " << aMessage.toStdString();
}

} // namespace

Sandbox::Sandbox() {
    current.Folder = _Root.filePath("test");
    qputenv("XDG_DATA_HOME", (current.Folder + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (current.Folder + "/config").toUtf8());
    qputenv("XDG_CACHE_HOME", (current.Folder + "/cache").toUtf8());
    // This lies above the test's folder, so what is in it outlasts the removal in OnTestStart.
    qputenv("XDG_RUNTIME_DIR", _Root.path().toUtf8());
    // Compiled shaders are worth keeping from one test to the next.
    qputenv("MESA_SHADER_CACHE_DIR", (QDir::tempPath() + "/orvex-test-shaders").toUtf8());
    qputenv("HOME", current.Folder.toUtf8());
    qInstallMessageHandler(Record);
}

QString Sandbox::Folder() {
    return current.Folder;
}

QStringList Sandbox::Log() {
    // Record may run on another thread, so the list is copied under the lock.
    const std::scoped_lock lock(current.Lock);
    return current.Log;
}

bool Sandbox::HasLogged(const QString& aPart) {
    return !Log().filter(aPart).isEmpty();
}

void Sandbox::AllowUncaught() {
    current.AllowsUncaught = true;
}

void Sandbox::AllowQtWarnings() {
    const std::scoped_lock lock(current.Lock);
    current.AllowsQtWarnings = true;
}

void Sandbox::OnTestStart(const testing::TestInfo&) {
    QDir(current.Folder).removeRecursively();
    QDir().mkpath(current.Folder);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::Resize(450, 800);
    // Taken only after the screen calls: a message logged during them enters Record, which takes
    // this same non-recursive lock.
    const std::scoped_lock lock(current.Lock);
    current.Log.clear();
    current.AllowsUncaught = false;
    current.AllowsQtWarnings = false;
}

void Sandbox::OnTestEnd(const testing::TestInfo& aTest) {
    // Comes before the result is read, so that a warning during the teardown still fails this test
    // and shows in its log.
    Scene::Clear();
    // Prints the last 30 entries: with 45 it starts at index 15, with 12 at index 0.
    if (aTest.result()->Failed())
        std::cerr << "End of the log:\n"
                  << Log().mid(std::max<qsizetype>(0, Log().size() - 30)).join('\n').toStdString() << '\n';
}

} // namespace Orvex::Testing
