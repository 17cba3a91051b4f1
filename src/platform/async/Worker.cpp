#include "platform/async/Worker.h"

#include "platform/scene/FrameLoop.h"

#include <QThreadPool>

#include <atomic>

namespace Orvex {

namespace {

std::atomic<int> pendingWork = 0;

} // namespace

BackgroundWork::BackgroundWork() {
    ++pendingWork;
}

BackgroundWork::~BackgroundWork() {
    --pendingWork;
}

bool BackgroundWork::IsAnyPending() {
    return pendingWork > 0;
}

void StartWork(std::function<void()> aWork, std::function<void()> aDone) {
    // aDone is moved along and never copied, so that what it holds is released on the main thread.
    auto done = [aDone = std::move(aDone), busy = std::make_shared<BackgroundWork>()] { aDone(); };
    QThreadPool::globalInstance()->start([aWork = std::move(aWork), done = std::move(done)]() mutable {
        aWork();
        FrameLoop::Instance().Post(std::move(done));
    });
}

} // namespace Orvex
