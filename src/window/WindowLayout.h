#pragma once

#include <QSize>
#include <QSizeF>
#include <functional>


namespace files {
class SourcePicture;
}
namespace platform {
class Desktop;
class FixedSizeWindow;
}

namespace window {

class BoardView;
class StatusLine;
struct LayoutInput;

// Sizes the window and the board for the picture in play, at one of two
// scales: Normal shows the picture at its own size; Fit Screen shows it as big
// as the part of the screen free for windows allows, in its own proportions,
// and puts the window in that part's top-left corner.
class WindowLayout {
public:
    WindowLayout(platform::FixedSizeWindow& window, BoardView& board, StatusLine& status,
                 const files::SourcePicture& picture, const platform::Desktop& desktop);

    bool NormalScale() const { return normalScale_; }
    // How much the picture is enlarged (or shrunk) on the board.
    float ScaleFactor() const { return scaleFactor_; }
    // Where the window stood at Normal scale, to go back there from Fit Screen
    // (left as it was where the desktop places windows itself).
    float SavedLeft() const { return savedLeft_; }
    float SavedTop() const { return savedTop_; }

    // The window, the board and the floating piece take their sizes for the
    // picture, the scale and the screen. Nothing while the window is minimized.
    void LayOut(int piecesPerSide);

    // The same for a picture just put in play (loaded, restored, or given on
    // the command line). At Normal scale a window that would not fit in the
    // part of the screen a window may take switches to Fit Screen instead,
    // just as if the player had chosen it. A window that fits but now reaches
    // past the edge of that part of the screen is moved back inside it, the
    // least distance; one that lies inside stays where it is.
    void LayOutNewPicture(int piecesPerSide);

    // Either item of the Scale menu switches to the other scale: leaving Normal
    // keeps the window's place, coming back puts the window there again. Where
    // the desktop places windows itself, only the size changes.
    void SwitchScale(int piecesPerSide);

    // The size the board will resize a picture of the given size (pixels) to
    // when it cuts it into pieces, put in play now with this many pieces a
    // side: for getting the picture ready beside the window. It holds
    // everything it needs, so any thread may call it.
    std::function<QSize(QSize picture)> PiecesPictureSizeFor(int piecesPerSide) const;

    // Puts the window in the middle of the screen, where the desktop lets
    // programs place their windows; elsewhere the desktop chooses its place.
    void CentreOnScreen() const;

private:
    // The part of the screen the whole window may take, less room for a frame
    // drawn round it that the window system never reports.
    QSizeF Room() const;
    // What the layout arithmetic needs to know now.
    LayoutInput Input(int piecesPerSide) const;
    // Moves the window the least distance that brings it whole inside the part
    // of the screen a window may take, where the desktop lets programs place
    // their windows.
    void KeepOnScreen();

    platform::FixedSizeWindow& window_;
    BoardView& board_;
    StatusLine& status_;
    const files::SourcePicture& picture_;
    const platform::Desktop& desktop_;

    bool normalScale_ = true;
    float scaleFactor_ = 1;
    float savedLeft_ = 0;
    float savedTop_ = 0;
};

}  // namespace window
