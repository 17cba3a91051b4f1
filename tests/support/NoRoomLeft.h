#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

namespace Orvex::Testing {

/// While it lives, no file of this process can grow: a write fails as it would on a full disk, with EFBIG where the
/// disk would give ENOSPC, and the signal that would end the process is ignored.
class NoRoomLeft {
public:
    NoRoomLeft() {
        getrlimit(RLIMIT_FSIZE, &_Limit);
        _Signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, _Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomLeft() {
        setrlimit(RLIMIT_FSIZE, &_Limit);
        std::signal(SIGXFSZ, _Signal);
    }
    Q_DISABLE_COPY_MOVE(NoRoomLeft)

private:
    rlimit _Limit{};
    void (*_Signal)(int) = nullptr;
};

} // namespace Orvex::Testing
