#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& aText, std::ostream* aStream) {
    *aStream << '"' << aText.toStdString() << '"';
}

inline void PrintTo(const QByteArray& aBytes, std::ostream* aStream) {
    *aStream << '"' << aBytes.left(200).toStdString() << '"';
}

namespace Orvex::Testing {

/// Gives every test empty data, settings and cache folders, an empty scene and an upright screen, and keeps its log.
/// A warning from Qt or QML, or an uncaught failure, fails the test. The log is printed when a test fails, or as it is
/// written when ORVEX_TEST_LOG is set.
class Sandbox : public testing::EmptyTestEventListener {
public:
    Sandbox();

    /// The running test's own folder, above the XDG folders.
    static QString Folder();

    /// What the running test has logged so far.
    static QStringList Log();
    static bool HasLogged(const QString& aPart);

    /// For a test that provokes an uncaught failure on purpose.
    static void AllowUncaught();
    /// For a test that hands Qt a broken file on purpose, which Qt warns about.
    static void AllowQtWarnings();

private:
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo& aTest) override;

    QTemporaryDir _Root;
};

} // namespace Orvex::Testing
