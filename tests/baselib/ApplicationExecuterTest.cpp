/*
 * Starts real shell scripts through ApplicationExecuter and checks what is logged, that unread
 * output blocks nothing, and that a failed start is reported. RunToItsEnd writes a script that
 * leaves its process id behind, then waits until that process is gone.
 */
#include "baselib/exec/ApplicationExecuter.h"

#include "platform/async/Worker.h"
#include "platform/storage/Files.h"
#include "tests/support/Driver.h"

#include <QFile>

namespace Orvex::Testing {
namespace {

using Vosk::StageLib::Utilities::Exec::ApplicationExecuter;

/// Runs a script in the test's folder, and answers whether it ended and was reaped.
bool RunToItsEnd(const QByteArray& aCommands, bool aPrintDebug) {
    const QString script = Sandbox::Folder() + "/a script";
    // Renaming makes the finished id appear at once, so the wait never reads half a number.
    WriteFile(script, "#!/bin/sh\n" + aCommands + "\nprintf $$ > id.new; mv id.new id");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);
    ApplicationExecuter::Run(script, Sandbox::Folder().mid(1), false, false, aPrintDebug);
    const BackgroundWork running;
    return StepUntil([] {
        const auto id = ReadFile(Sandbox::Folder() + "/id");
        // An ended child keeps its /proc entry until its parent reaps it.
        return id && !QFile::exists("/proc/" + *id);
    });
}

TEST(ApplicationExecuter, LogsTheLinesOfAProgramRunInItsFolder) {
    ASSERT_TRUE(RunToItsEnd("echo in $PWD; echo trouble >&2; printf 'display=%s.' $DISPLAY", true));
    const BackgroundWork logging;
    EXPECT_TRUE(StepUntil([] { return Sandbox::Log().contains("display=."); }));
    EXPECT_THAT(Sandbox::Log(),
                testing::IsSupersetOf({"path: " + Sandbox::Folder(), "in " + Sandbox::Folder(), QString("trouble")}));
}

TEST(ApplicationExecuter, UnreadOutputDoesNotHoldAProgramUp) {
    // Each seq writes 588,895 bytes, far more than a Linux pipe holds by default, and cat ends
    // only when its input does.
    EXPECT_TRUE(RunToItsEnd("seq 100000; seq 100000 >&2; cat", false));
    EXPECT_FALSE(Sandbox::HasLogged("100000"));
}

TEST(ApplicationExecuter, ACommandLineOrAMissingFolderIsALoggedFailure) {
    ApplicationExecuter::Run("true; touch made", Sandbox::Folder(), true, false, false);
    ApplicationExecuter::Run("true", "no such folder", true, true, false);
    EXPECT_EQ(Sandbox::Log().filter("Cannot run").size(), 2);
}

} // namespace
} // namespace Orvex::Testing
