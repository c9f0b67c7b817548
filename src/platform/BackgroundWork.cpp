#include "platform/BackgroundWork.h"

#include <utility>

namespace platform {

BackgroundWork::~BackgroundWork() {
    // The work holds nothing of the window's, but it may still be writing a
    // file the player asked for: it is let finish, never cut off.
    if (thread_.joinable()) thread_.join();
}

bool BackgroundWork::Start(Work work) {
    if (busy_) return false;
    // The thread of the work before is over by now: its finishing step ran.
    if (thread_.joinable()) thread_.join();
    busy_ = true;
    emit BusyChanged(true);
    thread_ = std::thread([this, work = std::move(work)] {
        Finish finish = work();
        // Queued to this object: dropped, should it be gone by then.
        QMetaObject::invokeMethod(
            this, [this, finish = std::move(finish)]() mutable { Finished(std::move(finish)); },
            Qt::QueuedConnection);
    });
    return true;
}

void BackgroundWork::Finished(Finish finish) {
    if (thread_.joinable()) thread_.join();
    busy_ = false;
    emit BusyChanged(false);
    if (finish) finish();
}

}  // namespace platform
