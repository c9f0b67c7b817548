#pragma once

#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <memory>

class QPainter;
class QPrinter;

namespace platform {

// The system's default printer, measured in twips. One object serves the whole
// life of the program, so the page keeps the orientation it was last given.
//
// A job starts with the first DrawPicture and goes to the printer at FinishJob.
// Operations that can fail return false and leave the reason in Error().
class Printer {
public:
    // The system's default printer, or nothing, with the reason in `why`.
    static std::unique_ptr<Printer> Default(QString& why);
    ~Printer();

    // The printer's name, as the system shows it.
    QString Name() const;

    // Whether the printer is still there and can take a job now.
    bool Ready();

    // The printable area of the page, in the current orientation.
    float ScaleWidth() const;
    float ScaleHeight() const;

    // How the page lies. Set it between jobs only.
    void SetOrientation(QPageLayout::Orientation orientation);

    // Draws the whole picture stretched into `twips`, measured from the
    // top-left corner of the printable area.
    bool DrawPicture(const QImage& picture, const QRectF& twips);

    // Finishes the page and sends the job to the printer.
    bool FinishJob();

    // Why the last operation failed.
    QString Error() const { return error_; }

    // What the print job is called in the printer's queue.
    void SetJobName(const QString& name);

private:
    explicit Printer(std::unique_ptr<QPrinter> printer);
    bool Fail(const QString& why);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString error_;
};

}  // namespace platform
