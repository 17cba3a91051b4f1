/*
 * Checks how DebugLogger fills in its texts, when it writes and throws, and what it remembers,
 * with its callbacks replaced by one that records.
 */
#include "baselib/logging/DebugLogger.h"

#include <QScopedValueRollback>

#include "tests/support/Sandbox.h"

namespace Vosk::StageLib::Utilities::Logging {
namespace {

using testing::ElementsAre;

class Logger : public testing::Test {
protected:
    QStringList _Written;
    DebugLogger::Output _Record = [this](const QString& aText) { _Written.append(aText); };
    // These settings are static and shared by all tests, so each is put back when the fixture
    // goes.
    QScopedValueRollback<DebugLogger::Output> _Outputs[3] = {
        QScopedValueRollback(DebugLogger::LogCallback, _Record),
        QScopedValueRollback(DebugLogger::LogWarningCallback, _Record),
        QScopedValueRollback(DebugLogger::LogErrorCallback, _Record)};
    QScopedValueRollback<bool> _Switches[3] = {QScopedValueRollback(DebugLogger::LogTexts, true),
                                               QScopedValueRollback(DebugLogger::ThrowWarnings, true),
                                               QScopedValueRollback(DebugLogger::ThrowErrors, true)};
};

TEST_F(Logger, WritesBeforeItThrowsAndRemembersOnlyWarningsAndErrors) {
    // Argument 0 is itself the text {1} and is not expanded again; doubled braces become single
    // ones, and {3}, which has no argument, stays.
    EXPECT_THROW(DebugLogger::LogWarning("{1} in {0}, {{2}} {3}", "{1}", 7), std::runtime_error);
    DebugLogger::Log("plain {0}");
    EXPECT_THAT(_Written, ElementsAre("7 in {1}, {2} {3}", "plain {0}"));
    EXPECT_EQ(DebugLogger::LastMessage, "7 in {1}, {2} {3}");
}

TEST_F(Logger, SilencedItStillThrowsOrGivesTheCallStack) {
    DebugLogger::LogTexts = false;
    DebugLogger::Log("message");
    EXPECT_THROW(DebugLogger::LogError("thrown"), std::runtime_error);
    EXPECT_TRUE(_Written.isEmpty());

    DebugLogger::ThrowErrors = false;
    // With both texts and throwing off, an error is still written, with the call stack.
    DebugLogger::LogError("kept");
    ASSERT_EQ(_Written.size(), 1);
    EXPECT_TRUE(_Written[0].contains("LogError"));
    EXPECT_EQ(DebugLogger::LastMessage, "kept");
}

} // namespace
} // namespace Vosk::StageLib::Utilities::Logging
