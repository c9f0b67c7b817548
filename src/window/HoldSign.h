#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace window {

// What a finger held on the board sees while it holds: a ring round the place
// it touches that closes as the hold time runs, so that a child sees something
// is coming; once closed it stays while the assists' menu is open, showing which
// piece the menu is about. It is big enough to show round a fingertip, white
// between two dark lines so that it shows on any picture, and lets every
// pointer through to what lies below.
class HoldSign : public QWidget {
public:
    explicit HoldSign(QWidget* parent);

    // A ring round `centre` (the parent's pixels) that closes in `holdMs`.
    void Start(QPoint centre, int holdMs);
    // The ring whole, until Stop.
    void Complete();
    void Stop();
    // How much of the ring shows: 0 to 1.
    double Share() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QElapsedTimer since_;
    QTimer tick_;
    int holdMs_ = 1;
    bool complete_ = false;
};

}  // namespace window
