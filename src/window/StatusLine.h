#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "game/Game.h"

namespace platform {
class StatusBar;
}

namespace window {

// The line along the top of the window: the progress line while playing, the
// question bar (a question, Yes and No) once a puzzle is finished. Exactly one
// of the two shows at a time. A click on Yes or No answers the game's question;
// what the answer asks of the program goes to `answered`.
class StatusLine : public QObject {
public:
    StatusLine(QWidget* parent, game::Game& game, QString contactLine,
               std::function<void(game::AnswerResult)> answered);

    platform::StatusBar* ProgressLine() const { return progress_; }
    platform::StatusBar* QuestionBar() const { return question_; }

    // The texts and the bar showing, as the game stands now.
    void ShowStatus();
    // While a picture is read: the progress line says so, and no question is
    // asked (it comes back with ShowStatus).
    void ShowReading();
    // Lays the bar showing across the window's width.
    void Arrange();

private:
    QString ProgressText() const;
    void PanelClicked(int index);

    game::Game& game_;
    QString contactLine_;
    std::function<void(game::AnswerResult)> answered_;
    platform::StatusBar* progress_;
    platform::StatusBar* question_;
};

}  // namespace window
