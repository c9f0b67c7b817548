/*
 * Copies what a window and its game show and hold at one moment, so that a test can take one copy
 * before an action and another after it and compare them with ==.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "support/Driver.h"

namespace driver {

// Everything a new picture changes, to see that something left the game as it
// was.
struct GameSnapshot {
    explicit GameSnapshot(const window::JigsawWindow& w)
        : name(w.Game().PictureName()), path(w.Game().PicturePath()),
          board(w.Game().Pieces().PieceInCell()), caption(w.Caption()),
          status(w.ProgressLine()->PanelAt(0).Text), questionUp(w.QuestionBar()->Visible()),
          picture(w.Picture().Image()), boardImage(BoardImage(w)), colour(w.BackColor()),
          windowWidth(w.Width()), dragging(w.Game().Dragging()), selection(w.Game().HasSelection()) {}
    // Compares every member, so both pictures must match in content and the width must be exactly
    // equal.
    bool operator==(const GameSnapshot&) const = default;

    std::string name, path;
    std::vector<int> board;
    QString caption, status;
    bool questionUp;
    QImage picture, boardImage;
    QColor colour;
    float windowWidth;
    bool dragging, selection;
};

}  // namespace driver
