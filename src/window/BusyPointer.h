#pragma once

#include <QObject>
#include <QTimer>

namespace window {

// The busy pointer (an arrow with a spinner: the game still answers) over the
// game while slow work runs beside the window. It shows only once the work has
// lasted a moment, so that quick work does not make the pointer flicker.
class BusyPointer : public QObject {
    Q_OBJECT
public:
    explicit BusyPointer(QObject* parent = nullptr);
    ~BusyPointer() override;

    // Each kind of work says when it starts and ends; the pointer shows while
    // any is under way.
    enum class Work { ReadingPicture, Printing };
    void Set(Work work, bool busy);

    bool Shown() const { return shown_; }

    static constexpr int DelayMs = 200;

private:
    void Update();

    bool reading_ = false, printing_ = false;
    bool shown_ = false;
    QTimer delay_;
};

}  // namespace window
