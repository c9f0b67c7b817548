/*
 * Plays the part of the person at the real window: presses, touches, keys, menu commands, dialogs,
 * drops and pastes, with helpers that write test pictures and read back what is shown. Positions
 * on the board are given in twips and pass through WindowPoint to become window pixels. Actions
 * that may bring in another picture end in WaitWhileReading, so that the test goes on with the new
 * game. An answer to a modal window runs from a timer and has to be set up before the action that
 * opens the window, since that action may not return until it is answered.
 */
#include "support/Driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <cmath>

#include "game/Geometry.h"
#include "platform/PictureBox.h"
#include "platform/StatusBar.h"

namespace driver {

// The file is closed, and its bytes flushed, as `f` goes out of scope, so the path can be read at
// once. When the file cannot be opened the test is marked failed but the path is still returned.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QString WritePlainPicture(const QTemporaryDir& dir, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(40, 160, 90));
    const QString path = dir.filePath(QStringLiteral("%1x%2.png").arg(width).arg(height));
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// Each channel may differ by up to 6 of 255, so 40 matches 46 but not 47; alpha is not compared.
bool Alike(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
           std::abs(a.blue() - b.blue()) <= 6;
}

// Without a source of its own a window draws from one static generator, which outlives this call
// and carries on from one window to the next, so deals depend on how many were drawn before.
std::unique_ptr<window::JigsawWindow> OpenUnshown(game::RandomSource* random) {
    static game::Random deals;
    return std::make_unique<window::JigsawWindow>(Desktop(), random ? *random : deals);
}

std::unique_ptr<window::JigsawWindow> OpenGame(game::RandomSource* random) {
    auto w = OpenUnshown(random);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) ADD_FAILURE_AT(__FILE__, __LINE__);
    QApplication::processEvents();
    return w;
}

// Rounds down rather than towards zero: a point at -1 twip belongs to pixel -1, on the border,
// where a bare cast would make it 0, inside the picture.
QPoint WindowPoint(const platform::PictureBox* box, QPointF twips) {
    const QPoint inBox(platform::PictureBox::BorderPixels + static_cast<int>(std::floor(twips.x() / platform::TwipsPerPixel)),
                       platform::PictureBox::BorderPixels + static_cast<int>(std::floor(twips.y() / platform::TwipsPerPixel)));
    return box->mapTo(box->window(), inBox);
}

namespace {
// A widget has no QWindow until its native window is created, as show() does, so a window from
// OpenUnshown must be shown before mouse, touch or key events are sent this way.
QWindow* Handle(window::JigsawWindow& w) { return w.windowHandle(); }
}  // namespace

void Press(window::JigsawWindow& w, const platform::PictureBox* box, QPointF twips,
           Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    QTest::mousePress(Handle(w), button, keys, WindowPoint(box, twips));
}

void MoveTo(window::JigsawWindow& w, const platform::PictureBox* box, QPointF twips,
            Qt::KeyboardModifiers keys) {
    // mouseEvent rather than QTest::mouseMove, which takes no modifier keys.
    QTest::mouseEvent(QTest::MouseMove, Handle(w), Qt::NoButton, keys, WindowPoint(box, twips));
}

void Release(window::JigsawWindow& w, const platform::PictureBox* box, QPointF twips,
             Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    QTest::mouseRelease(Handle(w), button, keys, WindowPoint(box, twips));
}

void Click(window::JigsawWindow& w, const platform::PictureBox* box, QPointF twips,
           Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    Press(w, box, twips, button, keys);
    Release(w, box, twips, button, keys);
}

// One device serves the whole run, made at the first call.
QPointingDevice* TouchScreen() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

// The false turns off automatic commits: an event goes out only when Send has described all
// fingers.
Fingers::Fingers(QWindow* window) : touches_(QTest::touchEvent(window, TouchScreen(), false)) {}
Fingers::Fingers(window::JigsawWindow& w) : Fingers(Handle(w)) {}

void Fingers::Down(int finger, QPoint at) {
    touches_.press(finger, at);
    Send(finger);
    down_.insert(finger);
}

void Fingers::Move(int finger, QPoint at) {
    touches_.move(finger, at);
    Send(finger);
}

void Fingers::Up(int finger, QPoint at) {
    touches_.release(finger, at);
    Send(finger);
    down_.erase(finger);
}

void Fingers::Tap(QPoint at) {
    Down(0, at);
    Up(0, at);
}

// A touch event has to account for every finger on the screen, so the ones that did not change are
// reported as stationary. With finger 0 held while finger 1 moves, the event says 0 stationary and
// 1 moved. The finger that acts is skipped, or its press, move or release would be overwritten.
void Fingers::Send(int finger) {
    for (const int other : down_)
        if (other != finger) touches_.stationary(other);
    touches_.commit();
    QApplication::processEvents();
}

void Key(window::JigsawWindow& w, Qt::Key key, Qt::KeyboardModifiers keys) {
    QTest::keyClick(Handle(w), key, keys);
    QApplication::processEvents();
    WaitWhileReading();  // a key may answer a question with another picture
}

QPointF CellCentre(const window::JigsawWindow& w, int cell) {
    const game::Rect r = w.View().CellRect(cell);
    return {r.x + r.w / 2.0, r.y + r.h / 2.0};
}

// Looks at every top-level window, so callers need not say which one is reading, and goes on at
// once when none is. Events are served meanwhile; after 120 seconds the test is marked failed.
void WaitWhileReading() {
    const auto reading = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<window::JigsawWindow*>(top); w && w->ReadingPicture()) return true;
        return false;
    };
    if (!QTest::qWaitFor([&] { return !reading(); }, 120000)) ADD_FAILURE() << "the picture was never read";
    QApplication::processEvents();
}

bool StartWithPicture(window::JigsawWindow& w, const QString& file) {
    bool dealt = false;
    // The callback writes to a local variable, so the reading has to end before this function
    // returns. The result stays false if the callback is not called.
    w.StartWithPicture(file, [&dealt](bool d) { dealt = d; });
    WaitWhileReading();
    return dealt;
}

// The command runs inside trigger(). If it opens a dialog that blocks, the answer must have been
// arranged beforehand, with PickInDialog or CancelDialog for example.
void Choose(platform::MenuItem* item) {
    item->Action()->trigger();
    QApplication::processEvents();
    WaitWhileReading();
}

void ClickPanel(window::JigsawWindow& w, platform::StatusBar* bar, int panel) {
    const QPoint at = bar->mapTo(&w, bar->PanelRect(panel).center());
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    // An answer may bring in another picture.
    QApplication::processEvents();
    WaitWhileReading();
}

void WhenModalAppears(std::function<void(QWidget* modal)> answer) {
    // Polls until a modal window is up; gives up after a while so that a
    // missing dialog fails the test instead of hanging it.
    // Owned by the application, so that one still waiting when the tests end
    // goes with it.
    auto* timer = new QTimer(qApp);
    // Shared because the lambda is not mutable: it can change what the pointer refers to, but not
    // a counter captured by value.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 6000) return;  // a minute at most
        // Stopped before the answer runs, because an answer may itself serve events, as
        // PickInDialog does while it waits, and the timer would then answer the same window a
        // second time.
        timer->stop();
        timer->deleteLater();
        if (modal) answer(modal);
        else ADD_FAILURE() << "no modal window came up";
    });
    timer->start(10);
}

void PickInDialog(const QString& path) {
    WhenModalAppears([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "not the file dialog";
            modal->close();
            return;
        }
        // Typed into the file name box and confirmed, as a person would. The
        // dialog reads its folder in the background, and until it has, a
        // confirmation can go unheard: give it the time a person would.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Up to 200 tries with 10 ms between them, so the dialog gets at least 2 seconds before
        // the test fails.
        for (int attempt = 0; attempt < 200 && dialog->isVisible(); ++attempt) {
            dialog->selectFile(path);
            if (name) name->setText(path);
            // Confirmed only once the dialog reports exactly this path, so that it cannot close on
            // another choice. The cast is needed because accept() is protected in QFileDialog but
            // public in QDialog.
            if (dialog->selectedFiles() == QStringList{path})
                static_cast<QDialog*>(dialog)->accept();  // as the Open button does
            if (dialog->isVisible()) QTest::qWait(10);
        }
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog did not take " << path.toStdString();
            static_cast<QDialog*>(dialog)->reject();
        }
    });
}

void CancelDialog() {
    WhenModalAppears([](QWidget* modal) {
        EXPECT_NE(qobject_cast<QFileDialog*>(modal), nullptr);
        static_cast<QDialog*>(modal)->reject();
    });
}

// The timer fires in the message's own event loop, while Choose is still waiting for the command
// to return. Only the last message's text is kept, and it is empty when none came up. A modal
// window of another kind is closed and fails the test.
QString ChooseAnsweringMessages(platform::MenuItem* item) {
    QString seen;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&seen] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            seen = MessageText(modal);
            PressOk(modal);
        }
    });
    guard.start(20);
    Choose(item);
    guard.stop();
    return seen;
}

// Answers message boxes for as long as the object lives and collects their texts in order; other
// modal windows are left for someone else to answer.
MessagesAnswered::MessagesAnswered() : timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer_->start(20);
}

MessagesAnswered::~MessagesAnswered() = default;

QString MessageText(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box ? box->text() : QString();
}

void PressOk(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        ADD_FAILURE() << "not a message box";
        modal->close();
        return;
    }
    box->button(QMessageBox::Ok)->click();
}

void PutPictureInPlay(window::JigsawWindow& w, const QImage& picture) {
    w.Picture().Replace(picture);
    // Copies, so that UsePicture is not handed references into the game it is about to change.
    const std::string name = w.Game().PictureName(), path = w.Game().PicturePath();
    w.Game().UsePicture(name, path);
}

// `data` stays the caller's and is only lent to the events. The answer tells apart whether the
// last move was accepted (`cursor`) and whether the drop itself was taken (`dropped`), as a window
// may accept the first and still refuse the second.
DropAnswer DropOnWindow(window::JigsawWindow& w, const QMimeData& data, Qt::DropActions actions) {
    // The events and their order as Qt's window system layer makes them: an
    // enter and a move at once, further moves carrying the answer so far, and
    // the drop only where the last move was accepted.
    QWindow* window = Handle(w);
    const QPoint at = WindowPoint(w.Board(), CellCentre(w, 0));
    DropAnswer answer;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    Qt::DropAction accepted = enter.isAccepted() ? enter.dropAction() : Qt::IgnoreAction;
    for (const QPoint step : {QPoint(0, 0), QPoint(4, 3)}) {
        QDragMoveEvent move(at + step, actions, &data, Qt::LeftButton, Qt::NoModifier);
        // A move starts out accepted only if the previous answer is among the offered actions;
        // otherwise the window has to accept it anew.
        if (accepted != Qt::IgnoreAction && (actions & accepted)) {
            move.setDropAction(accepted);
            move.accept();
        }
        QCoreApplication::sendEvent(window, &move);
        accepted = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    }
    answer.cursor = accepted != Qt::IgnoreAction;
    if (!answer.cursor) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
    } else {
        QDropEvent drop(at + QPoint(4, 3), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        answer.dropped = drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
        answer.action = answer.dropped ? drop.dropAction() : Qt::IgnoreAction;
    }
    QApplication::processEvents();
    WaitWhileReading();
    return answer;
}

std::unique_ptr<QMimeData> FilesData(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

void PutOnClipboard(std::unique_ptr<QMimeData> data) {
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(data.release());
    QApplication::processEvents();
}

void EmptyClipboard() {
    QGuiApplication::clipboard()->clear();
    QApplication::processEvents();
}

void PressCtrlV(window::JigsawWindow& w) {
    // Keys go to the active window. The offscreen platform, having no window
    // manager, gives no window the focus back when a dialog closes; the player
    // would click the window first.
    if (QApplication::activeWindow() != &w) {
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w)) ADD_FAILURE() << "the window did not become active";
    }
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    WaitWhileReading();
}


QImage InnerImage(const platform::PictureBox* box) {
    // Rendering changes nothing of the box (grab is not const only by its signature).
    QImage all = const_cast<platform::PictureBox*>(box)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = all.devicePixelRatio();
    // With the ratio reset, the copy returned below reports its size in device pixels, whatever
    // the screen's scale.
    all.setDevicePixelRatio(1);
    // The inner area's edges on whole device pixels, as the box paints them.
    const auto edge = [ratio](int logical) { return static_cast<int>(std::floor(logical * ratio + 0.5)); };
    const int border = platform::PictureBox::BorderPixels;
    const int left = edge(border), top = edge(border);
    // The size is the distance between two rounded edges, not a rounded width. At a ratio of 1.5,
    // edges at 3 and 6 fall on device pixels 5 and 9, which gives 4, whereas the width 3 rounded
    // by itself would give 5 and take in a column of the border.
    return all.copy(QRect(left, top, edge(box->width() - border) - left, edge(box->height() - border) - top));
}

QImage BoardImage(const window::JigsawWindow& w) { return InnerImage(w.Board()); }

// With exactly `count` entries, all in range and none twice, no piece can be missing: {1, 0, 2}
// passes for 3, {0, 0, 2} does not. The range is checked before the number is used as an index.
bool IsPermutation(const std::vector<int>& inCells, int count) {
    if (inCells.size() != static_cast<std::size_t>(count)) return false;
    std::vector<bool> seen(inCells.size(), false);
    for (const int piece : inCells) {
        if (piece < 0 || piece >= count || seen[static_cast<std::size_t>(piece)]) return false;
        seen[static_cast<std::size_t>(piece)] = true;
    }
    return true;
}

// Counted from the cells themselves rather than taken from the game's OutOfPlace(), so the two can
// be compared. Pieces 1, 0, 2, 3 in cells 0 to 3 give 2.
int CountOutOfPlace(const window::JigsawWindow& w) {
    const game::Board& board = w.Game().Pieces();
    int n = 0;
    for (int c = 0; c < board.CellCount(); ++c) n += board.PieceIn(c) != c;
    return n;
}

}  // namespace driver
