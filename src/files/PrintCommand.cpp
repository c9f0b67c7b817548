#include "files/PrintCommand.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <mutex>
#include <thread>

#include "files/BuiltInPicture.h"
#include "files/SourcePicture.h"
#include "files/rules/PrintLayout.h"
#include "game/Game.h"
#include "game/Texts.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"

namespace files {

// One print, shared by the window and the thread that prints it: whichever
// lets go of it last frees it. The thread may outlive the command, the window
// and the game (a print server that never answers holds it until it goes away),
// so it reads nothing but this.
struct PrintCommand::Job {
    // What to print, copied when the print starts.
    std::unique_ptr<platform::Printer> printer;  // null: the default printer is found first
    QImage image;
    float width = 0, height = 0;  // the picture's size, twips
    QString jobName;

    std::mutex mutex;
    // Set by the window when it stops waiting: the thread then prints nothing
    // more and tells nobody.
    bool abandoned = false;
    QObject* receiver = nullptr;    // told of the end while not abandoned
    std::function<void()> finished;  // runs on the receiver's thread

    bool printed = false;
    QString why;  // when not printed
};

namespace {

QString ProgramTitle() { return QCoreApplication::translate(game::TextContext, game::ProgramTitle); }

bool Abandoned(PrintCommand::Job& job) {
    const std::lock_guard<std::mutex> lock(job.mutex);
    return job.abandoned;
}

// The whole conversation with the print system, on the print's own thread.
bool PrintPicture(PrintCommand::Job& job, QString& why) {
    if (!job.printer) {
        job.printer = platform::Printer::Default(why);
        if (!job.printer) return false;
    }
    platform::Printer& printer = *job.printer;
    if (!printer.Ready()) {
        why = printer.Error();
        return false;
    }

    const PageOrientation orientation = ChooseOrientation(job.width, job.height);

    // The scale comes from the page as it lies now, before it is turned.
    // Kept as in older versions, on purpose: the page size is read before the
    // printer is turned to the picture's orientation.
    const float pageHeightBefore = printer.ScaleHeight();
    const float pageWidthBefore = printer.ScaleWidth();
    const PrintSize size = ScaleToPage(orientation, job.width, job.height, pageWidthBefore, pageHeightBefore);

    printer.SetOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);

    const float pageWidth = printer.ScaleWidth();
    const float pageHeight = printer.ScaleHeight();
    const auto place = KeepInside(PlaceOnPage(size, pageWidth, pageHeight), pageWidth, pageHeight);
    if (!place) {
        why = QCoreApplication::translate("PrintCommand", "The printable area of the page on \"%1\" is too small.")
                  .arg(printer.Name());
        return false;
    }

    // A print the player was already told of is not printed after all.
    if (Abandoned(job)) return false;
    printer.SetJobName(job.jobName);
    if (!printer.DrawPicture(job.image, QRectF(place->x, place->y, place->width, place->height)) ||
        Abandoned(job) || !printer.FinishJob()) {
        why = printer.Error();
        return false;
    }
    return true;
}

void PrintOnItsOwnThread(const std::shared_ptr<PrintCommand::Job>& job) {
    QString why;
    const bool printed = PrintPicture(*job, why);
    const std::lock_guard<std::mutex> lock(job->mutex);
    job->printed = printed;
    job->why = why;
    // The receiver lives while the print is not abandoned: the window lets go
    // of the print under this lock before the receiver goes.
    if (!job->abandoned) QMetaObject::invokeMethod(job->receiver, job->finished, Qt::QueuedConnection);
}

}  // namespace

PrintCommand::PrintCommand(QWidget* messageOwner, const SourcePicture& picture, const game::Game& game,
                           std::chrono::milliseconds patience)
    : messageOwner_(messageOwner),
      picture_(picture),
      game_(game),
      receiver_(std::make_unique<QObject>()),
      patience_(std::make_unique<QTimer>()) {
    patience_->setSingleShot(true);
    patience_->setTimerType(Qt::PreciseTimer);  // a coarse timer may end up to 5 % early
    patience_->setInterval(patience);
    QObject::connect(patience_.get(), &QTimer::timeout, receiver_.get(), [this] { GiveUp(); });
}

PrintCommand::~PrintCommand() {
    // A print still waiting is left to end on its own, telling nobody.
    if (job_) {
        const std::lock_guard<std::mutex> lock(job_->mutex);
        job_->abandoned = true;
    }
}

void PrintCommand::Run() {
    if (job_) return;  // one print at a time
    auto job = std::make_shared<Job>();
    job->printer = std::move(printer_);
    job->image = picture_.Image();
    job->width = picture_.Width();
    job->height = picture_.Height();
    job->jobName = ProgramTitle() + QStringLiteral(" - ") + ShownPictureName(game_.PictureName());
    job->receiver = receiver_.get();
    job->finished = [this, which = job.get()] { Finished(which); };
    SetWaiting(job);
    patience_->start();
    std::thread(PrintOnItsOwnThread, job).detach();
}

void PrintCommand::SetWaiting(std::shared_ptr<Job> job) {
    job_ = std::move(job);
    if (waitingChanged_) waitingChanged_(job_ != nullptr);
}

void PrintCommand::Finished(const Job* which) {
    // The end of a print given up on may still have been on its way.
    if (!job_ || job_.get() != which) return;
    patience_->stop();
    std::shared_ptr<Job> job = job_;
    {
        const std::lock_guard<std::mutex> lock(job->mutex);
        printer_ = std::move(job->printer);  // kept, in the orientation it was given
    }
    SetWaiting(nullptr);
    if (!job->printed) TellCouldNotPrint(job->why);
}

void PrintCommand::GiveUp() {
    if (!job_) return;
    {
        const std::lock_guard<std::mutex> lock(job_->mutex);
        job_->abandoned = true;  // its printer goes with it: the next Print finds the default again
    }
    SetWaiting(nullptr);
    platform::ShowMessage(messageOwner_,
                     QCoreApplication::translate("PrintCommand",
                                                 "The printer is not answering, so the picture was not "
                                                 "printed.\n\nCheck that the printer is switched on and "
                                                 "connected, then print again."),
                     ProgramTitle());
}

void PrintCommand::TellCouldNotPrint(const QString& why) {
    platform::ShowMessage(messageOwner_, QCoreApplication::translate("PrintCommand", "The picture could not be printed.") +
                                       QStringLiteral("\n\n") + why,
                     ProgramTitle());
}

}  // namespace files
