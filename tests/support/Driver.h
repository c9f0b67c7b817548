#pragma once

#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <QPointF>
#include <QTest>
#include <Qt>
#include <functional>
#include <memory>
#include <set>

#include "platform/PictureBox.h"
#include "platform/StatusBar.h"
#include "platform/Twips.h"
#include "support/TestDesktop.h"
#include "window/JigsawWindow.h"

class QTemporaryDir;
class QTimer;

// Drives the real window the way a player does: mouse events go through the
// window system layer to whatever widget lies under the pointer (with the
// implicit grab of a held button), and menu commands are chosen from the menus.
namespace driver {

// Writes `bytes` as the file `name` in `dir`; gives its whole path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);
// Writes a PNG of one colour, `width` x `height` pixels, named by its size, in
// `dir`; gives its whole path.
QString WritePlainPicture(const QTemporaryDir& dir, int width, int height);

// Two colours are alike when every channel is within a few steps (the same
// piece painted at a different sub-pixel offset).
bool Alike(const QColor& a, const QColor& b);

// A fresh game window on the test desktop, shown on the offscreen screen. Its
// deals come from `random` (which must outlive it), or from a random source of
// the test program's.
std::unique_ptr<window::JigsawWindow> OpenGame(game::RandomSource* random = nullptr);
// The same window, not shown yet.
std::unique_ptr<window::JigsawWindow> OpenUnshown(game::RandomSource* random = nullptr);

// Where a point of a box's inner area (twips) lies in its window, in pixels.
QPoint WindowPoint(const platform::PictureBox* box, QPointF twips);

void Press(window::JigsawWindow& w, const platform::PictureBox* box, QPointF twips,
           Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = Qt::NoModifier);
void MoveTo(window::JigsawWindow& w, const platform::PictureBox* box, QPointF twips,
            Qt::KeyboardModifiers keys = Qt::NoModifier);
void Release(window::JigsawWindow& w, const platform::PictureBox* box, QPointF twips,
             Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = Qt::NoModifier);
void Click(window::JigsawWindow& w, const platform::PictureBox* box, QPointF twips,
           Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = Qt::NoModifier);

// Fingers on a touch screen over a window, as the touch screen reports them:
// each step goes to the window system at once, with every other finger down
// reported as resting. Points in the window's pixels, or on a box's inner area
// (twips) as for the mouse; fingers are told apart by number.
class Fingers {
public:
    explicit Fingers(QWindow* window);
    explicit Fingers(window::JigsawWindow& w);
    void Down(int finger, QPoint at);
    void Move(int finger, QPoint at);
    void Up(int finger, QPoint at);
    void Down(int finger, const platform::PictureBox* box, QPointF twips) { Down(finger, WindowPoint(box, twips)); }
    void Move(int finger, const platform::PictureBox* box, QPointF twips) { Move(finger, WindowPoint(box, twips)); }
    void Up(int finger, const platform::PictureBox* box, QPointF twips) { Up(finger, WindowPoint(box, twips)); }
    // A finger down and up again at once.
    void Tap(QPoint at);
    void Tap(const platform::PictureBox* box, QPointF twips) { Tap(WindowPoint(box, twips)); }

private:
    void Send(int finger);
    QTest::QTouchEventSequence touches_;
    std::set<int> down_;
};
// The touch screen the tests' fingers are on.
QPointingDevice* TouchScreen();

// A key pressed and released, as the player types it: through the window
// system to the window's shortcuts or to the control that has the keyboard.
void Key(window::JigsawWindow& w, Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier);

// The centre of a cell of the board, in the board's twips.
QPointF CellCentre(const window::JigsawWindow& w, int cell);

// Waits, turning the event loop, until no game window is reading a picture
// any more and the picture read is in play (or refused, and the player told).
void WaitWhileReading();

// The window's StartWithPicture, waited for: whether the picture was dealt.
bool StartWithPicture(window::JigsawWindow& w, const QString& file);

// Chooses a menu command as the player would, and waits for a picture it
// reads to be in play.
void Choose(platform::MenuItem* item);

// Clicks a panel of a status bar (its index, from 0).
void ClickPanel(window::JigsawWindow& w, platform::StatusBar* bar, int panel);

// Runs `answer` on the next modal window (dialog or message box) to come up,
// as a person at the screen would; the caller then starts what shows it.
void WhenModalAppears(std::function<void(QWidget* modal)> answer);

// The player picks a file in the open dialog that is about to come up and
// confirms it; or cancels the dialog.
void PickInDialog(const QString& path);
void CancelDialog();

// Chooses a command that should need no answer. A message box that comes up
// anyway is answered with OK, so that the test fails instead of hanging; its
// text is given back (empty when none came).
QString ChooseAnsweringMessages(platform::MenuItem* item);

// While it lives, every message box that comes up is answered with OK, as a
// person would, and its text kept in `texts`; other dialogs are left alone.
class MessagesAnswered {
public:
    MessagesAnswered();
    ~MessagesAnswered();
    MessagesAnswered(const MessagesAnswered&) = delete;
    MessagesAnswered& operator=(const MessagesAnswered&) = delete;

    QStringList texts;

private:
    std::unique_ptr<QTimer> timer_;
};

// The text and caption of a message box, and a press of its OK button.
QString MessageText(QWidget* modal);
void PressOk(QWidget* modal);

// Puts a picture in play as Load Picture does with a file (same name and path
// as before): the window is laid out for it and a new deal is made.
void PutPictureInPlay(window::JigsawWindow& w, const QImage& picture);

// What a picture box paints now, its inner area only, in the screen's device
// pixels (the box rendered on its own: a sibling lying over it, such as the
// floating piece over the board, is not in it).
QImage InnerImage(const platform::PictureBox* box);

// ---- Drag and drop, and the clipboard, from other programs
// How the window answered a drag from another program.
struct DropAnswer {
    bool cursor = false;  // the drop cursor showed over the window
    bool dropped = false;  // the drop was taken
    Qt::DropAction action = Qt::IgnoreAction;  // what the drag's source is told to do
};
// Another program's drag (a file manager's, allowing copy, move and link by
// default) enters the window over the board, moves and is let go there, as the
// window system delivers it: a drop only where the drop cursor showed, else the
// drag leaves. The window then gets on with what the drop asked.
DropAnswer DropOnWindow(window::JigsawWindow& w, const QMimeData& data,
                        Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
// Data naming files, as a file manager's drag or copy does.
std::unique_ptr<QMimeData> FilesData(const QStringList& paths);
// Puts `data` on the clipboard (it takes it), or empties the clipboard.
void PutOnClipboard(std::unique_ptr<QMimeData> data);
void EmptyClipboard();
// Ctrl+V on the window, as the player types it.
void PressCtrlV(window::JigsawWindow& w);

// What the board shows now, its inner area only.
QImage BoardImage(const window::JigsawWindow& w);

// Whether the count cells hold every piece 0..count - 1 once.
bool IsPermutation(const std::vector<int>& inCells, int count);

// The pieces out of place, counted from the board itself.
int CountOutOfPlace(const window::JigsawWindow& w);

}  // namespace driver
