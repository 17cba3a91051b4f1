#pragma once

#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Orvex::Testing {

/// Runs aLastDeeds in a copy of this process and answers the signal that ended it. The copy has only the calling
/// thread, so aLastDeeds must need no other.
inline int DieAfter(const std::function<void()>& aLastDeeds) {
    const pid_t child = fork();
    if (child == 0) {
        aLastDeeds();
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WTERMSIG(status);
}

/// For the calling process: no core file, and the system ends it as a write takes a file past aBytes.
inline void DieWhenAFileGrowsPast(rlim_t aBytes) {
    const rlimit noCore{0, 0};
    const rlimit fileSize{aBytes, aBytes};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &fileSize);
}

} // namespace Orvex::Testing
