/*
 * Plays a Jigsaw window at random: PlayOne draws a weighted choice and runs its action, which
 * sends mouse, key, menu, drop or paste input through the driver and returns an Event describing
 * it. Many actions know the outcome they must have, compare the game before and after, and add any
 * difference to problems_, which TakeProblems hands over. Between events the player remembers the
 * mouse buttons held down and what the saved game should bring back. The constructor fills a
 * folder with good and bad pictures and starts a timer that closes message boxes nobody expects.
 * An action that awaits a box therefore raises expectingModal_ and arranges the answer before it
 * triggers the command.
 */
#include "soak/RandomPlayer.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "files/PrintCommand.h"
#include "fixtures/PictureFixtures.h"
#include "support/Driver.h"

namespace soak {
namespace {

// The name of the saved game inside folder_. The player writes, removes and blocks this file
// itself, so it has to be the name that the game's Save and Restore use.
const QString SavedGameName = QStringLiteral("Jigsaw.cfg");

// Encodes in memory, through a buffer laid over the byte array. The format has to be named because
// a buffer has no file suffix for QImage to go by.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture with a different colour in every part, so that no two pieces look alike.
QImage Gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // Red grows with x and green with y, while blue repeats every 256 steps along the diagonals.
    // At width 300 the last column gets red 299 * 255 / 300 = 254. A 1 x 1 picture is a single
    // black pixel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + y) % 256));
    return image;
}

// Replaces whatever the file held, so a shorter text leaves no tail of the longer one before it.
// If the file cannot be opened, nothing is written.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

// A number line of the saved game: a blank, the digits, a blank.
QByteArray NumberLine(long long n) { return " " + QByteArray::number(n) + " \r\n"; }

// Lays out a saved game: the picture's path, its name, the side, then one line for each piece. The
// side comes as text so that callers can write one that is no whole number, such as 3.5. Nothing
// is checked here, as RestoreBadFile needs files that contradict themselves. Side 2 with the
// pieces 2, 1, 4, 3 gives seven lines.
QByteArray SavedGameBytes(const QString& picture, const QString& name, const QByteArray& perSide,
                          const std::vector<long long>& pieces) {
    QByteArray bytes = picture.toUtf8() + "\r\n" + name.toUtf8() + "\r\n" + " " + perSide + " \r\n";
    for (long long piece : pieces) bytes += NumberLine(piece);
    return bytes;
}

// A solved board as the file has it, with pieces counted from 1: 1, 2, 3, 4 for a 2 x 2 game. The
// board in memory counts the same pieces from 0.
std::vector<long long> Identity(int count) {
    std::vector<long long> pieces;
    for (int p = 1; p <= count; ++p) pieces.push_back(p);
    return pieces;
}

const char* ButtonName(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return "left";
        case Qt::RightButton: return "right";
        case Qt::MiddleButton: return "middle";
        case Qt::BackButton: return "back";
        default: return "other";
    }
}

}  // namespace

// The window must outlive the player, which works on it by reference. Every random draw comes from
// the one generator seeded here, the noise file below included, so a draw added or taken away
// anywhere changes the events that follow for the same seed.
RandomPlayer::RandomPlayer(window::JigsawWindow& w, std::uint64_t seed, Printing printing,
                           const QString& folder)
    : w_(w), random_(seed), printing_(printing), folder_(folder) {
    const QDir dir(folder_);
    // Good pictures of every kind the game reads, from a few pixels (cells of
    // less than a pixel at 12 x 12) to larger than the screen's share.
    for (const fixtures::Named& file : fixtures::EveryKind()) {
        WriteFile(dir.filePath(file.name), file.bytes);
        // The first picture in this list is the one RestoreBadFile names in files that are broken
        // in some other way, so it has to be a picture the game can open.
        goodPictures_ << dir.filePath(file.name);
    }
    const std::vector<std::pair<QString, QByteArray>> more = {
        {QStringLiteral("photo.png"), Encoded(Gradient(300, 200), "png")},
        {QStringLiteral("tall.jpg"), Encoded(Gradient(120, 260), "jpg")},
        {QStringLiteral("large.bmp"), Encoded(Gradient(700, 520), "bmp")},
        {QStringLiteral("one pixel.png"), Encoded(Gradient(1, 1), "png")}};
    for (const auto& [name, bytes] : more) {
        WriteFile(dir.filePath(name), bytes);
        goodPictures_ << dir.filePath(name);
    }

    // Files the picture reader must turn down without harm.
    QByteArray noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(Uniform(0, 255));
    const QByteArray png = Encoded(Gradient(64, 64), "png");
    // Each name promises a format that the bytes do not deliver; cut-short.png, for one, begins as
    // a real PNG and stops halfway. The first entry doubles as the picture that is no picture in
    // RestoreBadFile.
    const std::vector<std::pair<QString, QByteArray>> bad = {
        {QStringLiteral("noise.jpg"), noise},
        {QStringLiteral("empty.png"), QByteArray()},
        {QStringLiteral("cut-short.png"), png.left(png.size() / 2)},
        {QStringLiteral("header-only.bmp"), fixtures::BitmapHeaderOnly(30000, 30000)},
        {QStringLiteral("huge.wmf"), fixtures::HugePlaceableWmf()},
        {QStringLiteral("huge.emf"), fixtures::HugeEmf()},
        {QStringLiteral("text.gif"), QByteArray("GIF89a, or so it says")}};
    for (const auto& [name, bytes] : bad) {
        WriteFile(dir.filePath(name), bytes);
        badPictures_ << dir.filePath(name);
    }

    // A message box or dialog that comes up unasked is answered at once (and
    // reported), so that nothing can hold the soak up.
    watchdog_ = std::make_unique<QTimer>();
    // The timer also fires inside the event loop of a modal dialog, which is how this can close a
    // box that is holding up the very call that opened it. The timer is the connection's context
    // object as well as its sender, so the lambda is not called once the timer is gone.
    QObject::connect(watchdog_.get(), &QTimer::timeout, watchdog_.get(), [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            modalSince_ = -1;
            return;
        }
        // The time at which a modal window was first seen; a negative value means there is none.
        // It goes back to -1 on a tick that finds no modal window, so boxes that follow each other
        // without such a tick share one start time.
        if (modalSince_ < 0) modalSince_ = clock_.elapsed();
        // An expected box gets 30 seconds: first seen at 5000, it is closed on the first tick past
        // 35000. An unexpected one is closed on the tick that first sees it.
        const bool overdue = clock_.elapsed() - modalSince_ > 30000;
        if (expectingModal_ && !overdue) return;
        problems_.push_back("a window came up unasked or stayed unanswered: \"" +
                            driver::MessageText(modal).toStdString() + "\" (" +
                            modal->metaObject()->className() + ")");
        modal->close();
    });
    // Started before the timer, whose callback reads this clock.
    clock_.start();
    watchdog_->start(20);
}

// Defined where QTimer is a complete type, which the unique_ptr holding the watchdog needs in
// order to delete it.
RandomPlayer::~RandomPlayer() = default;

// Swapping leaves problems_ empty, so each problem is handed over once and the next call gives
// what has gone wrong since.
std::vector<std::string> RandomPlayer::TakeProblems() {
    std::vector<std::string> taken;
    taken.swap(problems_);
    return taken;
}

// Both ends are included and low must not be above high. Callers that draw an index pass size - 1,
// so their lists must not be empty.
int RandomPlayer::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool RandomPlayer::Chance(double p) { return std::bernoulli_distribution(p)(random_); }

// ---- Choosing the next event ---------------------------------------------

struct RandomPlayer::Choice {
    // Also the key under which the event is counted when the action returns it with an empty kind.
    const char* name;
    // Relative to the sum of the weights; 0 means the choice is never drawn.
    int weight;
    Action action;
};

Event RandomPlayer::PlayOne() {
    // Weights in events per thousand. The print weight is kept low: every
    // print is a real job for the print server.
    std::vector<Choice> choices = {
        {"press", 260, &RandomPlayer::Press},
        {"move", 320, &RandomPlayer::Move},
        {"release", 220, &RandomPlayer::Release},
        {"finishing assist", 20, &RandomPlayer::FinishingAssist},
        {"Pieces", 25, &RandomPlayer::ChoosePieces},
        {"Scrambled", 14, &RandomPlayer::ChooseScrambled},
        {"Unscrambled", 10, &RandomPlayer::ChooseUnscrambled},
        {"Drag Mode", 10, &RandomPlayer::ChooseDragMode},
        {"Swap Mode", 10, &RandomPlayer::ChooseSwapMode},
        {"Scale", 10, &RandomPlayer::ChooseScale},
        {"Show", 8, &RandomPlayer::ChooseShow},
        {"Whole Picture", 4, &RandomPlayer::ChooseWholePicture},
        {"Moves and Time", 4, &RandomPlayer::ChooseMovesAndTime},
        {"Save", 6, &RandomPlayer::Save},
        {"Save that fails", 2, &RandomPlayer::SaveThatFails},
        {"Restore", 6, &RandomPlayer::Restore},
        {"Restore a solved game", 3, &RandomPlayer::RestoreSolvedGame},
        {"Restore a bad file", 6, &RandomPlayer::RestoreBadFile},
        {"Load Picture", 10, &RandomPlayer::LoadPicture},
        {"drop", 8, &RandomPlayer::DropPicture},
        {"paste", 6, &RandomPlayer::PastePicture},
        {"Print", printing_ == Printing::LeftOut ? 0 : 1, &RandomPlayer::Print},
        {"status bar click", 12, &RandomPlayer::ClickStatusBar},
        {"key", 180, &RandomPlayer::PressKey},
        {"undo then redo", 8, &RandomPlayer::UndoThenRedo},
    };
    // The weights add up to 1163, or 1162 with Print left out, so a press is drawn about 22 times
    // in 100. Adding a choice makes the others a little rarer without any of them being edited.
    int total = 0;
    for (const Choice& c : choices) total += c.weight;
    int pick = Uniform(0, total - 1);
    for (const Choice& c : choices) {
        // Walks the table and takes each weight off the pick until the rest falls inside one. A
        // pick of 600 leaves 340 after press and 20 after move, which is below 220, so the event
        // is a release.
        if (pick < c.weight) {
            Event e = (this->*c.action)();
            // An action may hand over to another, as Press does to Release when no button is free.
            // The kind it returns then counts the event as what really happened.
            ++tally_[e.kind.empty() ? c.name : e.kind];
            return e;
        }
        pick -= c.weight;
    }
    // Not reached, as pick starts below the sum of the weights and so falls inside one of them;
    // the function still needs a value to return here.
    return {};
}

// ---- Points and keys -------------------------------------------------------

Qt::KeyboardModifiers RandomPlayer::PickKeys() {
    // Half the events with no key held, as most of a player's are; the rest
    // with each combination of Shift, Ctrl and Alt alike.
    Qt::KeyboardModifiers keys;
    // Each bit stands for one key, so 1..7 covers every combination but none: 5, for example, is
    // Shift with Alt. Each of the seven comes about 7 times in 100.
    const int bits = Chance(0.5) ? 0 : Uniform(1, 7);
    if (bits & 1) keys |= Qt::ShiftModifier;
    if (bits & 2) keys |= Qt::ControlModifier;
    if (bits & 4) keys |= Qt::AltModifier;
    return keys;
}

std::string RandomPlayer::Describe(Qt::KeyboardModifiers keys) const {
    std::string text;
    if (keys & Qt::ShiftModifier) text += "+Shift";
    if (keys & Qt::ControlModifier) text += "+Ctrl";
    if (keys & Qt::AltModifier) text += "+Alt";
    return text;
}

// Picks where a mouse event lands, as a box and a point in that box's own twips. Of 100 points
// about 55 fall anywhere on the board, 10 on the centre of a cell, 5 on a line between columns, 8
// on the border, 6 on the floating piece, 11 elsewhere in the window and 5 outside it.
RandomPlayer::Target RandomPlayer::PickPoint() {
    const platform::PictureBox* board = w_.Board();
    const float sw = board->ScaleWidth(), sh = board->ScaleHeight();
    const int perSide = w_.Game().PiecesPerSide();
    // The description rounds to whole twips, while the event itself gets the point as it was
    // computed.
    auto at = [](const platform::PictureBox* box, double x, double y, const std::string& what) {
        return Target{box, QPointF(x, y),
                      what + " (" + std::to_string(std::lround(x)) + ", " +
                          std::to_string(std::lround(y)) + ")"};
    };
    const int kind = Uniform(0, 99);
    if (kind < 55) return at(board, Uniform(0, int(sw) - 1), Uniform(0, int(sh) - 1), "board");
    if (kind < 65) {
        const int cell = Uniform(0, w_.Game().Pieces().CellCount() - 1);
        const QPointF c = driver::CellCentre(w_, cell);
        return at(board, c.x(), c.y(), "centre of cell " + std::to_string(cell));
    }
    if (kind < 70) {  // on a line between cells
        const int column = Uniform(1, std::max(1, perSide - 1));
        return at(board, std::floor(column * double(sw) / perSide), Uniform(0, int(sh) - 1),
                  "line between columns");
    }
    if (kind < 78) {  // the board's sunken border, 30 twips wide
        // Half of BorderTwips is taken as the border on one side. Points on the border lie outside
        // the scale: from -border to -1 on the left and top, and from the full width or height
        // upwards on the right and bottom.
        const int border = static_cast<int>(platform::PictureBox::BorderTwips / 2);
        // Runs past both ends of the board by the width of the border, so that the corners are hit
        // as well.
        const int across = Uniform(-border, int(sw) + border - 1);
        const int down = Uniform(-border, int(sh) + border - 1);
        switch (Uniform(0, 3)) {
            case 0: return at(board, Uniform(-border, -1), down, "left border");
            case 1: return at(board, sw + float(Uniform(0, border - 1)), down, "right border");
            case 2: return at(board, across, Uniform(-border, -1), "top border");
            default: return at(board, across, sh + float(Uniform(0, border - 1)), "bottom border");
        }
    }
    if (kind < 84) {
        // The point is in the floating piece's own coordinates, not the board's. A piece that is
        // hidden, or less than one unit wide or high, leaves no range to draw from, and a point on
        // the board is taken instead.
        const platform::PictureBox* piece = w_.FloatingPiece();
        if (piece->Visible() && piece->ScaleWidth() >= 1 && piece->ScaleHeight() >= 1)
            return at(piece, Uniform(0, int(piece->ScaleWidth()) - 1),
                      Uniform(0, int(piece->ScaleHeight()) - 1), "floating piece");
        return at(board, Uniform(0, int(sw) - 1), Uniform(0, int(sh) - 1), "board");
    }
    return OutsideBoard(kind < 95);
}

RandomPlayer::Target RandomPlayer::OutsideBoard(bool inWindow) {
    // Window pixels; the menu bar and the status bars are left alone (a press
    // there opens a menu or answers a question, which other events do).
    const QWidget& win = w_;
    // QRect's bottom() is the last row inside the rectangle, so the first free row is one further:
    // a bar in rows 0 to 21 gives 22.
    int top = w_.menuBar()->geometry().bottom() + 1;
    for (const platform::StatusBar* line : {w_.ProgressLine(), w_.QuestionBar()})
        if (line->Visible()) {
            const QRect bar(line->mapTo(&win, QPoint(0, 0)), line->size());
            top = std::max(top, bar.bottom() + 1);
        }
    const QRect board(w_.Board()->mapTo(&win, QPoint(0, 0)), w_.Board()->size());
    QPoint p;
    // Draws again while the point falls on the board, at most 100 times. The limit keeps this from
    // running on when the board leaves next to no room; the last point drawn is then used even
    // though it is on the board.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (inWindow) {
            // The max keeps the range valid when the bars reach down to the bottom of the window.
            p = QPoint(Uniform(0, win.width() - 1), Uniform(top, std::max(top, win.height() - 1)));
            if (!board.contains(p)) break;
        } else {
            // Half of these points lie beside the window, left or right alike, and half below it,
            // up to 80 pixels away. None is drawn above it.
            p = Chance(0.5) ? QPoint(Chance(0.5) ? Uniform(-80, -1) : win.width() + Uniform(0, 80),
                                     Uniform(top, win.height() + 80))
                            : QPoint(Uniform(0, win.width() - 1), win.height() + Uniform(0, 80));
            break;
        }
    }
    // Back into the board's twips, which the driver takes.
    const int border = platform::PictureBox::BorderPixels;
    // The board's twips start inside its border, so the origin is moved in by the border's width
    // in pixels. A point left of it or above it comes out negative.
    const QPoint origin = w_.Board()->mapTo(&win, QPoint(border, border));
    const QPointF twips((p.x() - origin.x()) * double{platform::TwipsPerPixel}, (p.y() - origin.y()) * double{platform::TwipsPerPixel});
    return Target{w_.Board(), twips,
                  std::string(inWindow ? "window" : "outside the window") + " pixel (" +
                      std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"};
}

// ---- Mouse events ----------------------------------------------------------

Event RandomPlayer::Press() {
    struct Weighted {
        Qt::MouseButton button;
        int weight;
    };
    // A button that is down cannot go down again, so the draw is among the others, with their
    // weights as they stand. With the left button held the total is 50, and the right one comes 35
    // times in 50.
    std::vector<Weighted> free;
    int total = 0;
    for (Weighted b : {Weighted{Qt::LeftButton, 50}, Weighted{Qt::RightButton, 35},
                       Weighted{Qt::MiddleButton, 10}, Weighted{Qt::BackButton, 5}})
        if (std::find(held_.begin(), held_.end(), b.button) == held_.end()) {
            free.push_back(b);
            total += b.weight;
        }
    // With all four buttons down one is released instead. Release turns to Press only when none is
    // down, so the two cannot call each other in a circle.
    if (free.empty()) return Release();
    int pick = Uniform(0, total - 1);
    Qt::MouseButton button = free.front().button;
    for (const Weighted& b : free) {
        if (pick < b.weight) {
            button = b.button;
            break;
        }
        pick -= b.weight;
    }
    const Target t = PickPoint();
    const Qt::KeyboardModifiers keys = PickKeys();
    driver::Press(w_, t.box, t.twips, button, keys);
    // Whatever is recorded here stays down over the following events until Release or LetGo lets
    // it up, which is how drags and presses with several buttons come about.
    held_.push_back(button);
    return {"press", std::string("press ") + ButtonName(button) + Describe(keys) + " at " + t.where, true};
}

Event RandomPlayer::Move() {
    const Target t = PickPoint();
    const Qt::KeyboardModifiers keys = PickKeys();
    driver::MoveTo(w_, t.box, t.twips, keys);
    return {"move", "move" + Describe(keys) + " to " + t.where, true};
}

Event RandomPlayer::Release() {
    if (held_.empty()) return Press();
    // Any held button may come up, not just the last one pressed, so the order of releases differs
    // from that of the presses. The point is a new one too, often far from where the button went
    // down.
    const auto index = static_cast<std::size_t>(Uniform(0, static_cast<int>(held_.size()) - 1));
    const Qt::MouseButton button = held_[index];
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
    const Target t = PickPoint();
    const Qt::KeyboardModifiers keys = PickKeys();
    driver::Release(w_, t.box, t.twips, button, keys);
    return {"release", std::string("release ") + ButtonName(button) + Describe(keys) + " at " + t.where, true};
}

// Lets every held button up over cell 0, which exists at every size of board. The game sees these
// as ordinary releases, so they may complete a move.
void RandomPlayer::LetGo() {
    while (!held_.empty()) {
        driver::Release(w_, w_.Board(), driver::CellCentre(w_, 0), held_.back());
        held_.pop_back();
    }
}

// Shift+Ctrl with the right button on a piece out of place: two pieces home at
// once, so that the soak reaches the finished picture again and again.
Event RandomPlayer::FinishingAssist() {
    std::vector<int> away;
    for (int c = 0; c < w_.Game().Pieces().CellCount(); ++c)
        if (w_.Game().Pieces().PieceInCell()[c] != c) away.push_back(c);
    // Nothing is out of place, so there is no piece to send home and an ordinary move takes the
    // turn.
    if (away.empty()) return Move();
    // The right button cannot be pressed while it is down. Release may pick another held button,
    // so the right one can still be down when the next assist comes.
    const bool rightHeld = std::find(held_.begin(), held_.end(), Qt::RightButton) != held_.end();
    if (rightHeld) return Release();
    const int cell = OneOf(away);
    const Qt::KeyboardModifiers keys = Qt::ShiftModifier | Qt::ControlModifier;
    // The press and the release are sent together, so held_ needs no entry for this button.
    driver::Press(w_, w_.Board(), driver::CellCentre(w_, cell), Qt::RightButton, keys);
    driver::Release(w_, w_.Board(), driver::CellCentre(w_, cell), Qt::RightButton, keys);
    return {"", "right click+Shift+Ctrl on cell " + std::to_string(cell), true};
}

// ---- Menu commands ---------------------------------------------------------

Event RandomPlayer::ChoosePieces() {
    // Mostly small counts, where the finished picture comes round often.
    static const std::vector<int> sides = {2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 5, 5, 6,
                                           6, 7, 8, 9, 10, 11, 12};
    // Twelve of the 22 entries are 4 or less, and 3 x 3 alone comes 5 times in 22. The number
    // drawn is also the index of its menu item, so the list must stay within 2..12.
    const int n = OneOf(sides);
    driver::Choose(w_.Menu().piecesPerSide[n]);
    return {"", "Pieces " + std::to_string(n) + " x " + std::to_string(n)};
}

Event RandomPlayer::ChooseScrambled() {
    driver::Choose(w_.Menu().scrambled);
    return {"", "Condition > Scrambled"};
}

Event RandomPlayer::ChooseUnscrambled() {
    driver::Choose(w_.Menu().unscrambled);
    return {"", "Condition > Unscrambled"};
}

Event RandomPlayer::ChooseDragMode() {
    driver::Choose(w_.Menu().dragMode);
    return {"", "Mode > Drag Mode"};
}

Event RandomPlayer::ChooseSwapMode() {
    driver::Choose(w_.Menu().swapMode);
    return {"", "Mode > Swap Mode"};
}

Event RandomPlayer::ChooseScale() {
    // Drawn without a look at the present scale, so the item chosen may well be the one already
    // checked.
    const int which = Uniform(1, 2);
    driver::Choose(which == 1 ? w_.Menu().normalScale : w_.Menu().fitScreen);
    return {"", which == 1 ? "Scale > Normal" : "Scale > Fit Screen"};
}

Event RandomPlayer::ChooseShow() {
    driver::Choose(w_.Menu().showCount);
    return {"", "Status > Show"};
}

Event RandomPlayer::ChooseWholePicture() {
    // The menu item and its shortcut are two ways to the same command and are counted together.
    if (Uniform(1, 2) == 1) {
        driver::Choose(w_.Menu().wholePicture);
        return {"", "Condition > Whole Picture"};
    }
    driver::Key(w_, Qt::Key_I, Qt::ControlModifier);
    return {"", "Ctrl+I"};
}

Event RandomPlayer::ChooseMovesAndTime() {
    driver::Desktop().clock += Uniform(0, 120'000);  // and some time goes by
    driver::Choose(w_.Menu().showRecord);
    return {"", "Status > Moves and Time"};
}

// Chooses an item that must bring up a message beginning with the expected words; further text
// after them is accepted. The box is answered from inside the call, so the handler has to be in
// place before the item is chosen.
void RandomPlayer::ChooseExpectingMessage(platform::MenuItem* item, const QString& expected) {
    // Shared with the handler and not captured by reference: if no box comes up, the handler may
    // outlast this call, and it must not then point at locals that are gone.
    auto text = std::make_shared<QString>();
    auto came = std::make_shared<bool>(false);
    expectingModal_ = true;
    driver::WhenModalAppears([text, came](QWidget* modal) {
        *came = true;
        *text = driver::MessageText(modal);
        driver::PressOk(modal);
    });
    driver::Choose(item);
    // A print goes on after the menu command returns and its message may come late, so the wait
    // has to end before expectingModal_ is cleared, or the watchdog would report the box as
    // unasked.
    if (item == w_.Menu().print) WaitUntilPrinted();
    expectingModal_ = false;
    if (!*came)
        problems_.push_back("no message came up; expected \"" + expected.toStdString() + "\"");
    else if (!text->startsWith(expected))
        problems_.push_back("the message was \"" + text->toStdString() + "\", expected \"" +
                            expected.toStdString() + "\"");
}

// Events are still handled during the wait, so a message about the print can come up and be
// answered meanwhile. After 60 seconds the wait is given up and reported.
void RandomPlayer::WaitUntilPrinted() {
    // The print runs beside the window; the player waits for its end here so
    // that each event's outcome is known before the next.
    if (!QTest::qWaitFor([this] { return !w_.Printing().Waiting(); }, 60000))
        problems_.push_back("a print never ended");
}

// A snapshot of the picture, its name, the side and the board. Moves made, the selection and the
// cursor are not part of it, so two states that differ in those alone compare as equal.
RandomPlayer::Game RandomPlayer::Now() const {
    return {w_.Game().PicturePath(), w_.Game().PictureName(), w_.Game().PiecesPerSide(), w_.Game().Pieces().PieceInCell()};
}

Event RandomPlayer::Save() {
    // No message is expected here, so a box saying that the save failed would be closed and
    // reported by the watchdog.
    driver::Choose(w_.Menu().save);
    saved_ = true;
    savedGame_ = Now();
    return {"", "File > Save"};
}

Event RandomPlayer::SaveThatFails() {
    // A folder where the file should go: nothing can be written there.
    const QDir dir(folder_);
    // The file has to go first, as a folder cannot be made under a name that is taken. The earlier
    // saved game is lost with it, which is why saved_ is cleared below.
    QFile::remove(dir.filePath(SavedGameName));
    dir.mkdir(SavedGameName);
    ChooseExpectingMessage(w_.Menu().save, QStringLiteral("Error in Saving Information."));
    // Cleared away at once, or the next ordinary Save would fail as well.
    QDir(dir.filePath(SavedGameName)).removeRecursively();
    saved_ = false;
    return {"", "File > Save, with a folder in the saved game's place"};
}

Event RandomPlayer::Restore() {
    // saved_ decides which outcome is right: without a good file Restore must give its error and
    // leave the game as it was, with one it must bring back savedGame_.
    if (!saved_) {
        const Game before = Now();
        ChooseExpectingMessage(w_.Menu().restore, QStringLiteral("Error in Restoring Information."));
        if (Now() != before) problems_.push_back("a Restore that failed changed the game");
        return {"", "File > Restore, with no good saved game"};
    }
    driver::Choose(w_.Menu().restore);
    // A solved game comes back as the finished picture, which is the same board.
    if (Now() != savedGame_) problems_.push_back("Restore did not bring back the saved game");
    return {"", "File > Restore"};
}

void RandomPlayer::WriteSavedGame(const QByteArray& bytes) {
    WriteFile(QDir(folder_).filePath(SavedGameName), bytes);
}

Event RandomPlayer::RestoreSolvedGame() {
    const int perSide = Uniform(2, 5);
    const QString picture = goodPictures_[Uniform(0, int(goodPictures_.size()) - 1)];
    WriteSavedGame(SavedGameBytes(picture, QStringLiteral("Solved"), QByteArray::number(perSide),
                                  Identity(perSide * perSide)));
    // The file written here stays good, so a later plain Restore is expected to bring this game
    // back too.
    saved_ = true;
    // The board is expected with pieces counted from 0: for side 2 the file holds 1, 2, 3, 4 and
    // the game must hold 0, 1, 2, 3.
    savedGame_ = {picture.toStdString(), "Solved", perSide, {}};
    for (int p = 0; p < perSide * perSide; ++p) savedGame_.board.push_back(p);
    driver::Choose(w_.Menu().restore);
    if (Now() != savedGame_) problems_.push_back("Restore did not bring back the solved game");
    if (!w_.QuestionBar()->Visible()) problems_.push_back("a restored solved game asks no question");
    return {"", "File > Restore of a solved " + std::to_string(perSide) + " x " + std::to_string(perSide) +
                    " game"};
}

Event RandomPlayer::RestoreBadFile() {
    const QString good = goodPictures_.front();
    const QString missing = QDir(folder_).filePath(QStringLiteral("no such picture.png"));
    // Each of these three starts as a solved board and has one number spoilt: 1, 1, 3, 4 repeats a
    // piece, 1, 2, 3, 5 goes past the last one, and the nine pieces beginning with 0 go below the
    // first.
    std::vector<long long> repeated = Identity(4);
    repeated[1] = 1;
    std::vector<long long> outOfRange = Identity(4);
    outOfRange[3] = 5;
    std::vector<long long> zero = Identity(9);
    zero[0] = 0;
    QByteArray noise(Uniform(1, 600), '\0');
    for (char& c : noise) c = static_cast<char>(Uniform(0, 255));

    // Most entries are sound but for one thing, so that this alone has to cause the refusal. 65539
    // is 65536 + 3 and comes with nine pieces: cut to 16 bits it would pass for a good 3 x 3 game.
    // 65537 would likewise pass for piece 1. The board 2, 1, 4, 3 is valid, which leaves the
    // picture as the reason.
    const std::vector<std::pair<std::string, QByteArray>> files = {
        {"an empty file", QByteArray()},
        {"noise", noise},
        {"13 x 13", SavedGameBytes(good, "N", "13", Identity(169))},
        {"1 x 1", SavedGameBytes(good, "N", "1", Identity(1))},
        {"a side of 0", SavedGameBytes(good, "N", "0", {})},
        {"a negative side", SavedGameBytes(good, "N", "-3", Identity(9))},
        {"a side past 16 bits", SavedGameBytes(good, "N", "65539", Identity(9))},
        {"a side of 3.5", SavedGameBytes(good, "N", "3.5", Identity(9))},
        {"a repeated piece", SavedGameBytes(good, "N", "2", repeated)},
        {"a piece out of range", SavedGameBytes(good, "N", "2", outOfRange)},
        {"a piece 0", SavedGameBytes(good, "N", "3", zero)},
        {"a piece past 16 bits", SavedGameBytes(good, "N", "2", {65537, 2, 3, 4})},
        {"too few pieces", SavedGameBytes(good, "N", "3", Identity(5))},
        {"a word for a piece", SavedGameBytes(good, "N", "2", {}) + " one \r\n 2 \r\n 3 \r\n 4 \r\n"},
        {"a missing picture", SavedGameBytes(missing, "N", "2", {2, 1, 4, 3})},
        {"a picture that is no picture", SavedGameBytes(badPictures_.front(), "N", "2", {2, 1, 4, 3})},
        {"a folder for a picture", SavedGameBytes(folder_, "N", "2", {2, 1, 4, 3})},
        {"the picture line only", good.toUtf8() + "\r\n"},
        {"no file at all", QByteArray()},
    };
    const auto& [what, bytes] = OneOf(files);
    // This entry is told apart by its words alone, since its bytes are the same as those of the
    // empty file; the text here and in the table must stay alike.
    if (what == "no file at all") QFile::remove(QDir(folder_).filePath(SavedGameName));
    else WriteSavedGame(bytes);
    // Whatever was drawn, no good saved game is left, and later Restores must expect the error
    // until the next save.
    saved_ = false;
    const Game before = Now();
    ChooseExpectingMessage(w_.Menu().restore, QStringLiteral("Error in Restoring Information."));
    if (Now() != before) problems_.push_back("a Restore that failed changed the game");
    return {"", "File > Restore of " + what};
}

// Arranges the answer to an open dialog that is not up yet, so it has to be called before the
// command that opens the dialog. What it returns tells Check which outcome to expect.
RandomPlayer::LoadAnswer RandomPlayer::AnswerLoadDialog() {
    LoadAnswer answer{{}, {}, w_.Game().PicturePath()};
    // Half the answers pick a good picture, three in ten a bad one and two in ten cancel. A bad
    // pick leaves goodPicture empty and cancelled false, and Check knows it by that.
    const int pick = Uniform(0, 9);
    if (pick < 5) {
        answer.goodPicture = goodPictures_[Uniform(0, int(goodPictures_.size()) - 1)];
        driver::PickInDialog(answer.goodPicture);
        answer.description = "picking " + QDir(folder_).relativeFilePath(answer.goodPicture).toStdString();
    } else if (pick < 8) {
        const QString path = badPictures_[Uniform(0, int(badPictures_.size()) - 1)];
        driver::PickInDialog(path);
        answer.description = "picking the bad " + QDir(folder_).relativeFilePath(path).toStdString();
    } else {
        driver::CancelDialog();
        answer.description = "cancelling the dialog";
        answer.cancelled = true;
    }
    return answer;
}

void RandomPlayer::Check(const LoadAnswer& answer, const QStringList& messages) {
    const bool bad = answer.goodPicture.isEmpty() && !answer.cancelled;
    // Exactly one message counts as being told; two for the same pick would be reported as well.
    const bool told = messages.size() == 1 && messages[0].startsWith(QStringLiteral("Sorry, the picture \""));
    if (bad && !told) problems_.push_back("a bad pick did not say that the picture could not be opened");
    if (!bad && !messages.isEmpty())
        problems_.push_back("a message came up: \"" + messages.join(QStringLiteral("; ")).toStdString() + "\"");
    // After a bad or cancelled pick the path must be the one noted before the dialog opened, and
    // there is nothing more to compare.
    if (answer.goodPicture.isEmpty()) {
        if (w_.Game().PicturePath() != answer.pathBefore)
            problems_.push_back("a bad or cancelled pick changed the picture");
        return;
    }
    // Both paths are cleaned first, so that a doubled slash or a "." in one of them does not count
    // as another picture.
    if (QDir::cleanPath(QString::fromStdString(w_.Game().PicturePath())) != QDir::cleanPath(answer.goodPicture))
        problems_.push_back("the picture picked was not loaded; the picture is " + w_.Game().PicturePath());
}

Event RandomPlayer::LoadPicture() {
    expectingModal_ = true;
    // Has to be alive while the command runs, as the texts of the messages that come up are read
    // from it afterwards.
    driver::MessagesAnswered messages;
    const LoadAnswer answer = AnswerLoadDialog();
    driver::Choose(w_.Menu().loadPicture);
    expectingModal_ = false;
    Check(answer, messages.texts);
    return {"", "File > Load Picture, " + answer.description};
}

// ---- Pictures brought in from other programs ---------------------------------

RandomPlayer::Outside RandomPlayer::PickOutside() {
    Outside o;
    const QString good = OneOf(std::vector<QString>(goodPictures_.begin(), goodPictures_.end()));
    const QString bad = OneOf(std::vector<QString>(badPictures_.begin(), badPictures_.end()));
    auto name = [this](const QString& path) { return QDir(folder_).relativeFilePath(path).toStdString(); };
    switch (Uniform(0, 9)) {
        case 0:
        case 1:
        case 2:
            o = {driver::FilesData({good}), "the picture " + name(good), Brings::File, good};
            break;
        case 3: o = {driver::FilesData({bad}), "the bad " + name(bad), Brings::Nothing, {}}; break;
        case 4:
            // The good picture comes last, so it is loaded only if the game passes over the folder
            // and the bad file before it.
            o = {driver::FilesData({folder_, bad, good}), "a folder, the bad " + name(bad) + " and " + name(good),
                 Brings::File, good};
            break;
        case 5:
        case 6: {
            o.data = std::make_unique<QMimeData>();
            const QImage picture = Gradient(Uniform(1, 300), Uniform(1, 300));
            // Picture data travels either as encoded PNG bytes or as an image object, and the game
            // has to take both.
            if (Chance(0.5)) o.data->setData(QStringLiteral("image/png"), Encoded(picture, "png"));
            else o.data->setImageData(picture);
            o.description = "picture data " + std::to_string(picture.width()) + " x " + std::to_string(picture.height());
            o.brings = Brings::PictureData;
            break;
        }
        case 7:
            o.data = std::make_unique<QMimeData>();
            // The type is right and the first bytes look like a PNG's, but no picture follows. The
            // hex escape ends before the P, which is no hex digit.
            o.data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG, or so it says"));
            o.description = "damaged picture data";
            break;
        case 8:
            o.data = std::make_unique<QMimeData>();
            o.data->setUrls({QUrl(QStringLiteral("https://example.invalid/photo.png"))});
            o.description = "an address on the web";
            break;
        default:
            o.data = std::make_unique<QMimeData>();
            if (Chance(0.5)) o.data->setText(QStringLiteral("words"));
            o.description = "nothing usable";
            break;
    }
    return o;
}

void RandomPlayer::CheckBroughtIn(const Outside& outside, const Game& before, bool mayTake,
                                  const QStringList& messages) {
    // What the game cannot open it says so of; nothing else brings a message.
    for (const QString& text : messages)
        if (!text.startsWith(QStringLiteral("Sorry, the picture \"")))
            problems_.push_back("a message came up: \"" + text.toStdString() + "\"");
    // A message that the picture could not be opened and a changed game exclude each other.
    if (!messages.isEmpty() && Now() != before)
        problems_.push_back("a picture was taken, yet the game said it could not be opened");
    const QString path = QString::fromStdString(w_.Game().PicturePath());
    // When the game must not take anything, even a good picture is expected to leave it unchanged.
    const Brings brings = mayTake ? outside.brings : Brings::Nothing;
    switch (brings) {
        case Brings::File:
            if (QDir::cleanPath(path) != QDir::cleanPath(outside.file))
                problems_.push_back("the picture brought in was not loaded; the picture is " + path.toStdString());
            break;
        // Picture data has no file of its own, so the game is expected to have written one into
        // its data folder and to be playing from that.
        case Brings::PictureData:
            if (QFileInfo(path).absolutePath() != driver::Desktop().DataFolder() ||
                !QFileInfo(path).fileName().startsWith(QStringLiteral("Pasted picture ")))
                problems_.push_back("the picture data was not kept and loaded; the picture is " + path.toStdString());
            break;
        case Brings::Nothing:
            if (Now() != before) problems_.push_back("what was not taken changed the game");
            break;
    }
}

Event RandomPlayer::DropPicture() {
    Outside outside = PickOutside();
    const Game before = Now();
    // A drag that offers only a move is refused, whatever it brings.
    const bool moveOnly = Chance(0.1);
    // Asked before the drop, since the drop itself may change the answer.
    const bool carried = !w_.Game().TakesPictureFromOutside();
    const bool mayTake = !carried && !moveOnly;
    expectingModal_ = true;
    driver::MessagesAnswered messages;
    const driver::DropAnswer answer = driver::DropOnWindow(
        w_, *outside.data, moveOnly ? Qt::MoveAction : Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    expectingModal_ = false;
    // An accepted drop must be answered as a copy, even when the drag offers a move as well: a
    // source told that its data was moved may delete the original.
    if (answer.dropped && answer.action != Qt::CopyAction) problems_.push_back("a drop was taken as a move");
    CheckBroughtIn(outside, before, mayTake, messages.texts);
    return {"", "drop of " + outside.description + (moveOnly ? ", as a move" : "") +
                    (carried ? ", while a piece was carried" : "")};
}

Event RandomPlayer::PastePicture() {
    Outside outside = PickOutside();
    const Game before = Now();
    const bool mayTake = w_.Game().TakesPictureFromOutside();
    const bool empty = Chance(0.1);
    // An emptied clipboard replaces what was picked, and the expectation is replaced with it, so
    // the check below asks for an unchanged game.
    if (empty) {
        driver::EmptyClipboard();
        outside = {std::make_unique<QMimeData>(), "nothing", Brings::Nothing, {}};
    } else {
        // The clipboard takes the data over and outside.data is null from here on; the check below
        // uses just the other members.
        driver::PutOnClipboard(std::move(outside.data));
    }
    // The item's state is asked after the clipboard has been filled, so that it can answer to the
    // new contents. When the item is greyed out, the keyboard is used.
    const bool byMenu = Chance(0.3) && w_.Menu().pastePicture->Action()->isEnabled();
    expectingModal_ = true;
    driver::MessagesAnswered messages;
    if (byMenu) driver::Choose(w_.Menu().pastePicture);
    else driver::PressCtrlV(w_);
    expectingModal_ = false;
    CheckBroughtIn(outside, before, mayTake, messages.texts);
    return {"", std::string(byMenu ? "File > Paste Picture" : "Ctrl+V") + " of " + outside.description +
                    (mayTake ? "" : ", while a piece was carried")};
}

Event RandomPlayer::Print() {
    switch (printing_) {
        // The weight of 0 in PlayOne already keeps this from being drawn; a move stands in should
        // it be called all the same.
        case Printing::LeftOut: return Move();
        case Printing::ToPrintServer:
            driver::Choose(w_.Menu().print);
            WaitUntilPrinted();
            return {"", "File > Print"};
        case Printing::NoPrinter:
            ChooseExpectingMessage(w_.Menu().print, QStringLiteral("The picture could not be printed."));
            return {"", "File > Print, with no printer"};
    }
    return {};
}

// ---- The status bars -------------------------------------------------------

Event RandomPlayer::ClickStatusBar() {
    // A click on a bar needs free buttons: with one held, the press would go
    // to the box that holds the mouse.
    const bool wereHeld = !held_.empty();
    // The releases may change the game and with it the bar that shows, so the bars are looked at
    // after this, while wereHeld has to be read before.
    LetGo();
    const std::string first = wereHeld ? "let go of the mouse, then " : "";
    if (!w_.QuestionBar()->Visible()) {
        driver::ClickPanel(w_, w_.ProgressLine(), 0);
        return {"", first + "click on the progress line"};
    }
    // The two questions share one bar and are told apart by how the text in its first panel
    // begins.
    const bool firstQuestion = w_.QuestionBar()->PanelAt(0).Text.startsWith(QStringLiteral("Congratulations!"));
    if (firstQuestion) {
        // Every other answer ends the program.
        driver::ClickPanel(w_, w_.QuestionBar(), 1);
        return {"", first + "Yes to the first question"};
    }
    // Panel 0 is the question itself, 1 is Yes and 2 is No. Both 0 and 2 bring up the open dialog,
    // so the answer to it is arranged before the click.
    const int panel = Uniform(0, 2);
    if (panel == 1) {
        driver::ClickPanel(w_, w_.QuestionBar(), 1);
        return {"", first + "Yes to the second question"};
    }
    expectingModal_ = true;
    driver::MessagesAnswered messages;
    const LoadAnswer answer = AnswerLoadDialog();
    driver::ClickPanel(w_, w_.QuestionBar(), panel);
    expectingModal_ = false;
    Check(answer, messages.texts);
    return {"", first + (panel == 2 ? "No" : "a click on the question") +
                    " at the second question, " + answer.description};
}

// ---- Keys -----------------------------------------------------------------------

Event RandomPlayer::PressKey() {
    struct Stroke {
        Qt::Key key;
        Qt::KeyboardModifiers keys;
        const char* name;
    };
    const Qt::KeyboardModifiers none, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    // The arrows more often than the rest, as a player walks the board.
    static const std::vector<Stroke> strokes = {
        {Qt::Key_Left, none, "Left"},           {Qt::Key_Right, none, "Right"},
        {Qt::Key_Up, none, "Up"},               {Qt::Key_Down, none, "Down"},
        {Qt::Key_Left, none, "Left"},           {Qt::Key_Right, none, "Right"},
        {Qt::Key_Up, none, "Up"},               {Qt::Key_Down, none, "Down"},
        {Qt::Key_Home, none, "Home"},           {Qt::Key_End, none, "End"},
        {Qt::Key_Space, none, "Space"},         {Qt::Key_Space, none, "Space"},
        {Qt::Key_Return, none, "Enter"},        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Escape, none, "Escape"},       {Qt::Key_Return, shift, "Shift+Enter"},
        {Qt::Key_Return, ctrl, "Ctrl+Enter"},   {Qt::Key_Return, shift | ctrl, "Ctrl+Shift+Enter"},
        {Qt::Key_Z, ctrl, "Ctrl+Z"},            {Qt::Key_Z, ctrl, "Ctrl+Z"},
        {Qt::Key_Z, ctrl | shift, "Ctrl+Shift+Z"}, {Qt::Key_Y, ctrl, "Ctrl+Y"},
        {Qt::Key_Y, none, "Y"},                 {Qt::Key_N, none, "N"},
        // Keys that mean nothing to the game.
        {Qt::Key_Left, shift, "Shift+Left"},    {Qt::Key_Space, ctrl, "Ctrl+Space"},
        {Qt::Key_A, none, "A"},                 {Qt::Key_Z, none, "Z"},
    };
    // A copy, as the stroke may be swapped for another below.
    Stroke stroke = OneOf(strokes);
    const game::Game& g = w_.Game();
    const bool asked = w_.QuestionBar()->Visible();
    const bool firstQuestion = asked && w_.QuestionBar()->PanelAt(0).Text.startsWith(QStringLiteral("Congratulations!"));
    // N to the first question ends the program: the child says Y instead.
    if (firstQuestion && stroke.key == Qt::Key_N && stroke.keys == none) stroke = {Qt::Key_Y, none, "Y"};
    // The keypad's Enter is Enter.
    const bool plain = (stroke.keys & ~Qt::KeypadModifier) == none;
    // These keys count as an answer while a question is up and no modifier but the keypad's is
    // held; Ctrl+Y, for example, is a redo and not a Yes.
    const bool answers = asked && plain &&
                         (stroke.key == Qt::Key_Y || stroke.key == Qt::Key_N || stroke.key == Qt::Key_Return ||
                          stroke.key == Qt::Key_Enter);
    // The modifiers are compared as a whole, so that Ctrl+Shift+Z is a redo and not an undo as
    // well.
    const bool undo = stroke.key == Qt::Key_Z && stroke.keys == ctrl;
    const bool redo = (stroke.key == Qt::Key_Z && stroke.keys == (ctrl | shift)) || (stroke.key == Qt::Key_Y && stroke.keys == ctrl);
    // Read before the key is sent: taking back the only move there is leaves CanUndo false, and
    // the check below would then expect no change. Other keys give false and are not checked by
    // it.
    const bool could = undo ? g.CanUndo() : redo ? g.CanRedo() : false;
    const bool putBack = stroke.key == Qt::Key_Escape && g.CarryingPiece();
    // A copy of the board, whereas g refers to the live game and shows the new state once the key
    // has been handled.
    const std::vector<int> before = g.Pieces().PieceInCell();
    const std::string heldNote = held_.empty() ? "" : " (a button held)";

    if (answers && !firstQuestion && stroke.key == Qt::Key_N) {
        // No to the second question: the open dialog comes up.
        expectingModal_ = true;
        driver::MessagesAnswered messages;
        const LoadAnswer answer = AnswerLoadDialog();
        driver::Key(w_, stroke.key, stroke.keys);
        expectingModal_ = false;
        Check(answer, messages.texts);
        return {"", "key N at the second question, " + answer.description};
    }
    driver::Key(w_, stroke.key, stroke.keys);

    const bool changed = g.Pieces().PieceInCell() != before;
    if (undo || redo) {
        const std::string what = undo ? "an undo" : "a redo";
        // An undo or redo that was on offer must change the board, and one that was not must leave
        // it alone.
        if (could && !changed) problems_.push_back(what + " changed nothing");
        if (!could && changed) problems_.push_back(what + " with nothing to do changed the board");
        // After either of them no piece may be dragged, selected or floating.
        if (could && (g.Dragging() || g.HasSelection() || w_.FloatingPiece()->Visible()))
            problems_.push_back(what + " left a piece in hand");
    }
    if (putBack && (changed || g.Dragging()))
        problems_.push_back("Escape did not put the lifted piece back unchanged");
    return {answers ? "key answer" : "", "key " + std::string(stroke.name) + heldNote, false, !answers};
}

Event RandomPlayer::UndoThenRedo() {
    const game::Game& g = w_.Game();
    // With no move to take back an ordinary key takes the turn; unless it answers a question, it
    // is still counted as "undo then redo".
    if (!g.CanUndo()) return PressKey();
    const std::vector<int> before = g.Pieces().PieceInCell();
    // Drawn once, so both halves go the same way, by menu or by keyboard.
    const bool byMenu = Chance(0.3);
    if (byMenu) driver::Choose(w_.Menu().undo);
    else driver::Key(w_, Qt::Key_Z, Qt::ControlModifier);
    // Kept apart from the first copy, as both steps are checked: the undo has to change the board,
    // and the redo has to give back exactly the one before it.
    const std::vector<int> undone = g.Pieces().PieceInCell();
    if (undone == before) problems_.push_back("an undo changed nothing");
    if (!g.CanRedo()) problems_.push_back("after an undo there is nothing to redo");
    if (byMenu) driver::Choose(w_.Menu().redo);
    else driver::Key(w_, Qt::Key_Y, Qt::ControlModifier);
    if (g.Pieces().PieceInCell() != before) problems_.push_back("undo then redo did not give the board back");
    return {"", byMenu ? "Mode > Undo, then Mode > Redo" : "Ctrl+Z, then Ctrl+Y"};
}

}  // namespace soak
