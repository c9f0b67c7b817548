/*
 * Prints pictures placed in twips through one QPainter, which stays active from the first picture
 * of a job until the job ends. Whether that painter is active is the record of an open job:
 * DrawPicture begins it when needed, FinishJob ends it, and the destructor checks it. Ready,
 * DrawPicture and FinishJob each clear the last error before they start, so Error() speaks for the
 * latest of them.
 */
#include "platform/Printer.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {
namespace {

// Page layouts are read in points, 72 to an inch, so 72 * 20 gives the 1440 twips below.
constexpr double TwipsPerPoint = 20;
constexpr double TwipsPerInch = 1440;

}  // namespace

std::unique_ptr<Printer> Printer::Default(QString& why) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        why = QCoreApplication::translate("Printer", "There is no default printer. Choose one in the system's printer "
                                                     "settings, then print again.");
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid()) {
        why = QCoreApplication::translate("Printer", "The printer \"%1\" cannot be used.").arg(info.description().isEmpty()
                                                                          ? info.printerName()
                                                                          : info.description());
        return nullptr;
    }
    printer->setOutputFormat(QPrinter::NativeFormat);
    printer->setFullPage(false);  // coordinates start at the printable area
    printer->setCopyCount(1);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Printer>(new Printer(std::move(printer)));
}

Printer::Printer(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

Printer::~Printer() {
    // A job left open (a failure between DrawPicture and FinishJob) is dropped.
    if (painter_ && painter_->isActive()) {
        // Abort has to come before end(), which would otherwise complete the job and let it print.
        printer_->abort();
        painter_->end();
    }
}

QString Printer::Name() const { return printer_->printerName(); }

bool Printer::Ready() {
    error_.clear();
    // Looked up again by name, since the printer may have been removed or stopped since Default
    // chose it.
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer_->printerName());
    if (info.isNull())
        return Fail(QCoreApplication::translate("Printer", "The printer \"%1\" is no longer available.").arg(Name()));
    if (info.state() == QPrinter::Error || info.state() == QPrinter::Aborted)
        return Fail(QCoreApplication::translate("Printer", "The printer \"%1\" is stopped.").arg(Name()));
    return true;
}

float Printer::ScaleWidth() const {
    // A printable width of 540 points gives 540 * 20 = 10800 twips.
    return static_cast<float>(printer_->pageLayout().paintRect(QPageLayout::Point).width() *
                              TwipsPerPoint);
}

float Printer::ScaleHeight() const {
    return static_cast<float>(printer_->pageLayout().paintRect(QPageLayout::Point).height() *
                              TwipsPerPoint);
}

void Printer::SetOrientation(QPageLayout::Orientation orientation) { printer_->setPageOrientation(orientation); }

void Printer::SetJobName(const QString& name) { printer_->setDocName(name); }

bool Printer::DrawPicture(const QImage& picture, const QRectF& twips) {
    error_.clear();
    if (!painter_) painter_ = std::make_unique<QPainter>();
    // While a job is open, further pictures skip begin() and land on the same page.
    if (!painter_->isActive() && !painter_->begin(printer_.get()))
        return Fail(QCoreApplication::translate("Printer", "The printer \"%1\" could not start the print job.").arg(Name()));

    // Device pixels per twip: at 600 dots per inch, 600 / 1440, so 1440 twips span 600 pixels.
    const double perTwip = printer_->resolution() / TwipsPerInch;
    // Without save and restore, the scale would multiply again with the next picture of the job.
    painter_->save();
    painter_->scale(perTwip, perTwip);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->drawImage(twips, picture);
    painter_->restore();
    return true;
}

bool Printer::FinishJob() {
    error_.clear();
    if (!painter_ || !painter_->isActive()) return true;  // nothing was drawn: no job
    // Ending leaves the painter inactive but kept, so the next DrawPicture begins a new job with
    // it.
    const bool ended = painter_->end();
    const QPrinter::PrinterState state = printer_->printerState();
    if (!ended || state == QPrinter::Error || state == QPrinter::Aborted)
        return Fail(QCoreApplication::translate("Printer", "The printer \"%1\" could not finish the print job.").arg(Name()));
    return true;
}

bool Printer::Fail(const QString& why) {
    error_ = why;
    return false;
}

}  // namespace platform
