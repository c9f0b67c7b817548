#pragma once

#include <QApplication>
#include <vector>

#include "game/Game.h"
#include "platform/PictureBox.h"
#include "platform/StatusBar.h"
#include "support/Driver.h"

namespace driver {

// Lays a known arrangement on the board: the piece for each cell in order, n
// pieces, n being a square from 4 to 144. The piece count is chosen from the
// Pieces menu first when it differs.
inline void SetBoard(window::JigsawWindow& w, const std::vector<int>& pieces) {
    int perSide = 2;
    while (perSide * perSide < static_cast<int>(pieces.size())) ++perSide;
    if (w.Game().PiecesPerSide() != perSide) Choose(w.Menu().piecesPerSide[perSide]);
    // As a saved game of the same picture would lay them.
    const game::Game& now = w.Game();
    w.Game().Restore(now.PictureName(), now.PicturePath(), *game::Board::FromPieces(perSide, pieces));
    QApplication::processEvents();
}

// A drag by the left button from the middle of one cell to the middle of another.
inline void Drag(window::JigsawWindow& w, int fromCell, int toCell) {
    Press(w, w.Board(), CellCentre(w, fromCell));
    MoveTo(w, w.Board(), CellCentre(w, toCell));
    Release(w, w.Board(), CellCentre(w, toCell));
    QApplication::processEvents();
}

inline std::vector<int> Pieces(const window::JigsawWindow& w) { return w.Game().Pieces().PieceInCell(); }

// Marks the progress line, so that a test can see whether it was refreshed.
inline void MarkProgressLine(window::JigsawWindow& w) {
    w.ProgressLine()->SetPanelText(0, QStringLiteral("(not refreshed)"));
}
inline bool ProgressLineRefreshed(const window::JigsawWindow& w) {
    return w.ProgressLine()->PanelAt(0).Text != QStringLiteral("(not refreshed)");
}

// The mean colour of a part of an image.
inline QColor MeanColour(const QImage& img, const QRect& area) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            r += p.red();
            g += p.green();
            b += p.blue();
            ++n;
        }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

// The mean colour of the middle half of a cell as the board shows it.
inline QColor CellColour(const window::JigsawWindow& w, int cell) {
    const QPointF c = CellCentre(w, cell) / platform::TwipsPerPixel;
    const double cw = w.Board()->ScaleWidth() / static_cast<float>(w.Game().PiecesPerSide()) / platform::TwipsPerPixel / 4;
    const double ch = w.Board()->ScaleHeight() / static_cast<float>(w.Game().PiecesPerSide()) / platform::TwipsPerPixel / 4;
    return MeanColour(BoardImage(w), QRectF(c.x() - cw, c.y() - ch, 2 * cw, 2 * ch).toRect());
}

// The mean colour of the middle half of the floating piece.
inline QColor FloatingColour(const window::JigsawWindow& w) {
    const double cw = w.Board()->ScaleWidth() / static_cast<float>(w.Game().PiecesPerSide()) / platform::TwipsPerPixel / 4;
    const double ch = w.Board()->ScaleHeight() / static_cast<float>(w.Game().PiecesPerSide()) / platform::TwipsPerPixel / 4;
    // The piece is painted from the box's inner corner over the inset cell size.
    const game::Rect piece = w.View().PieceRect(0);
    const QPointF c(double(piece.w) / 2 / platform::TwipsPerPixel, double(piece.h) / 2 / platform::TwipsPerPixel);
    return MeanColour(InnerImage(w.FloatingPiece()), QRectF(c.x() - cw, c.y() - ch, 2 * cw, 2 * ch).toRect());
}

}  // namespace driver
