#pragma once

#include <QObject>
#include <initializer_list>

class QWidget;

namespace window {

// Holds back the player's input to some widgets for a while (the board and the
// floating piece while a picture is read), as a dialog over the window would:
// presses, moves, keys, wheels and touches are dropped, not kept for later.
// Painting and everything else go on.
class InputHold : public QObject {
public:
    InputHold(std::initializer_list<QWidget*> widgets, QObject* parent = nullptr);

    void SetHeld(bool held) { held_ = held; }
    bool Held() const { return held_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool held_ = false;
};

}  // namespace window
