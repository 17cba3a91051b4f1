#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

namespace Orvex::Testing {

/// While it lives, no file of this process can grow past aRoom bytes: a write fails as it would on a full disk, with
/// EFBIG where the disk would give ENOSPC, and the signal that would end the process is ignored. With some room left,
/// the write that fills it is cut short, as on a disk that fills up.
class NoRoomLeft {
public:
    explicit NoRoomLeft(rlim_t aRoom = 0) {
        getrlimit(RLIMIT_FSIZE, &_Limit);
        _Signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit room{aRoom, _Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &room);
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
