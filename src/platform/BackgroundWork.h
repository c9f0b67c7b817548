#pragma once

#include <QObject>
#include <functional>
#include <thread>

namespace platform {

// Slow work done beside the window, one piece of work at a time, so that the
// window keeps painting and answering while it runs.
//
// The work runs on a thread of its own and gives back what is to be done with
// its result; that runs on the window's thread once the work is over. The work
// must take everything it reads by value (or own it until it ends): the window
// changes nothing it handed over meanwhile, and only the finishing step touches
// the game.
class BackgroundWork : public QObject {
    Q_OBJECT
public:
    using Finish = std::function<void()>;
    using Work = std::function<Finish()>;

    BackgroundWork() = default;
    // Waits for work under way; its finishing step is dropped.
    ~BackgroundWork() override;

    // Starts the work, unless some is under way already (then false, and
    // nothing starts).
    bool Start(Work work);
    bool Busy() const { return busy_; }

signals:
    // True as the work starts; false just before its finishing step runs.
    void BusyChanged(bool busy);

private:
    void Finished(Finish finish);

    std::thread thread_;
    bool busy_ = false;
};

}  // namespace platform
