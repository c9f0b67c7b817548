/*
 * Shows the moves and time in a label laid over whichever status bar is showing, and keeps the
 * best result of a finished puzzle. Follow drives it after each change of the game: it forgets the
 * last deal's best, pauses or resumes the clock, feeds the record, then keeps the best and
 * redraws. Between those calls the timer and the event filter redraw it. Refresh alone places the
 * label, and it also starts the timer.
 */
#include "window/RecordLine.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "game/Game.h"
#include "platform/Desktop.h"
#include "platform/MenuItem.h"
#include "platform/StatusBar.h"
#include "window/PlayerSettings.h"

namespace window {
namespace {

// Where no catalogue gives a text's plural forms (English as written), the
// English ones: "1 move", "2 moves".
QString EnglishPlural(QString text, long n) { return text.replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s")); }

QString TimeText(std::int64_t seconds) { return QString::fromStdString(game::PlayedTimeText(seconds)); }

constexpr int Gap = 12;  // pixels between the bar's text and the record

}  // namespace

RecordLine::RecordLine(QWidget* parent, platform::MenuItem* item, platform::StatusBar* progressLine,
                       platform::StatusBar* questionBar, const game::Game& game, platform::Desktop& desktop,
                       PlayerSettings& settings)
    : QObject(parent), item_(item), progress_(progressLine), question_(questionBar), game_(game),
      desktop_(desktop), settings_(settings), label_(new QLabel(parent)) {
    label_->setObjectName(QStringLiteral("recordLine"));
    label_->setFont(progress_->font());
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label lies on top of the bar, so it paints a background in the bar's place.
    label_->setAutoFillBackground(true);
    label_->setBackgroundRole(QPalette::Button);
    label_->setForegroundRole(QPalette::ButtonText);
    label_->setTextFormat(Qt::PlainText);
    label_->hide();
    // The clock shown goes on a second at a time.
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, [this] { Refresh(); });

    connect(item_, &platform::MenuItem::Chosen, this, [this] { SetShown(!Shown()); });
    item_->SetChecked(settings_.RecordShown());
    for (QWidget* watched : {static_cast<QWidget*>(progress_), static_cast<QWidget*>(question_)})
        watched->installEventFilter(this);
    // The window is looked up once, here, while eventFilter compares with the label's present
    // window; the parent must already be in its final window.
    parent->window()->installEventFilter(this);
}

// The menu item's check mark is the state itself; the settings hold only a copy for the next run.
bool RecordLine::Shown() const { return item_->Checked(); }

void RecordLine::SetShown(bool shown) {
    // The mark goes first, because Refresh reads it through Shown.
    item_->SetChecked(shown);
    settings_.SetRecordShown(shown);
    Refresh();
}

void RecordLine::Follow() {
    const qint64 now = desktop_.Milliseconds();
    // A new deal must clear best_ before KeepBest runs, since KeepBest does nothing while best_ is
    // set.
    if (game_.DealCount() != deal_) {
        deal_ = game_.DealCount();
        best_.reset();
    }
    // The clock is paused or resumed first, so that the record follows the game with the window's
    // present state.
    FollowWindow();
    record_.Follow(game_, now);
    KeepBest();
    Refresh();
}

void RecordLine::FollowWindow() {
    const QWidget* window = label_->window();
    const qint64 now = desktop_.Milliseconds();
    if (window->isVisible() && !window->isMinimized())
        record_.Resume(now);
    else
        record_.Pause(now);
}

void RecordLine::KeepBest() {
    // Once best_ is set, later calls for the same deal stop here; otherwise the result would be
    // compared with itself as just saved.
    if (!record_.Completed() || best_ || !Shown()) return;
    // Whole seconds, rounded down: 61,900 ms counts as 61.
    const game::Result now{record_.Moves(), record_.Played(desktop_.Milliseconds()) / 1000};
    const QString picture = QString::fromStdString(game_.PicturePath());
    const int pieces = game_.PiecesPerSide();
    const std::optional<game::Result> kept = settings_.Best(picture, pieces);
    best_ = game::WithBest(kept, now);
    // With nothing kept, the empty optional differs from any result, so a first result is written
    // too.
    if (best_->best != kept) settings_.SetBest(picture, pieces, best_->best);
}

QString RecordLine::FullText() const {
    const long moves = record_.Moves();
    const std::int64_t seconds = record_.Played(desktop_.Milliseconds()) / 1000;
    // Without a catalogue, 12 moves give "12 move(s), %1" from tr, then "12 moves, %1", and the
    // time goes in last.
    QString text = EnglishPlural(tr("%n move(s), %1", "moves made and time played", int(moves)), moves)
                       .arg(TimeText(seconds));
    if (!best_ || best_->first) return text;
    QString after;
    if (best_->fewerMoves && best_->faster)
        after = tr("New best!");
    else if (best_->fewerMoves)
        after = tr("Fewest moves yet!");
    else if (best_->faster)
        after = tr("Fastest yet!");
    else
        after = EnglishPlural(tr("Best: %n move(s), %1", "the best kept", int(best_->best.moves)),
                              best_->best.moves)
                    .arg(TimeText(best_->best.seconds));
    // Under the record, on a line of its own: the bar is high enough for two.
    return text + QLatin1Char('\n') + after;
}

QString RecordLine::Text() const { return Shown() ? FullText() : QString(); }

void RecordLine::Refresh() {
    // isHidden tells which bar was put away, even while the window itself is not on screen.
    platform::StatusBar* bar = progress_->isHidden() ? question_ : progress_;
    if (!Shown() || bar->isHidden()) {
        label_->hide();
        tick_.stop();
        return;
    }
    const QString text = FullText();
    // At the right of the bar's first panel, clear of its own text.
    const QRect panel = bar->PanelRect(0).translated(bar->pos()).adjusted(2, 2, -4, -2);
    const QFontMetrics metrics(label_->font());
    // With a panel 400 pixels wide and a bar text of 150, 4 + 150 + 12 = 166 are taken and 234 are
    // left; a record line of 120 needs 122 and fits.
    const int taken = 4 + metrics.horizontalAdvance(bar->PanelAt(0).Text) + Gap;
    const QStringList lines = text.split(QLatin1Char('\n'));
    int needed = 0;
    for (const QString& line : lines) needed = std::max(needed, metrics.horizontalAdvance(line) + 2);
    const int width = std::min(needed, panel.width() - taken);
    // Also catches a negative width, when the bar's own text fills the panel. The timer below is
    // still seen to, so the label can come back.
    if (width <= metrics.averageCharWidth() * 4) {
        label_->hide();
    } else {
        // Where the window is too narrow, each line is cut short; the whole
        // text is the label's tip and what a screen reader reads.
        QStringList elided;
        for (const QString& line : lines) elided << metrics.elidedText(line, Qt::ElideRight, width);
        const QString shown = elided.join(QLatin1Char('\n'));
        label_->setText(shown);
        label_->setToolTip(shown == text ? QString() : text);
        label_->setAccessibleName(text);
        // QRect::right() is the last pixel inside, hence the + 1: a panel from 2 to 401 and a
        // width of 122 put the label at 280.
        label_->setGeometry(panel.right() + 1 - width, panel.top(), width, panel.height());
        label_->show();
        label_->raise();
    }
    const bool running = !record_.Paused() && !game_.IsFinished();
    // Starting a running QTimer begins its interval anew, so frequent calls would keep putting off
    // the next tick.
    if (running && !tick_.isActive()) tick_.start();
    if (!running) tick_.stop();
}

bool RecordLine::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            if (watched == label_->window()) {
                // The clock goes first, as Refresh decides on the timer by whether the record is
                // paused.
                FollowWindow();
                Refresh();
            } else {
                Refresh();
            }
            break;
        case QEvent::Resize:
        case QEvent::Move:
            // The window's own moves and sizes are passed over; the label depends on the bar's
            // place, and the bars send events of their own.
            if (watched != label_->window()) Refresh();
            break;
        default: break;
    }
    // The events are only observed, and go on to their widgets.
    return false;
}

}  // namespace window
