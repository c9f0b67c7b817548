#pragma once

#include <QImage>
#include <QString>
#include <memory>

class QPainter;
class QPrinter;

namespace platform {

// The system's default printer, measured in twips. One object serves the whole
// life of the program, so the page keeps the orientation it was last given.
//
// A job starts with the first PaintPicture and goes to the printer at EndDoc.
// Operations that can fail return false and leave the reason in Error().
class Printer {
public:
    static constexpr int Portrait = 1;
    static constexpr int Landscape = 2;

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

    // 1 portrait, 2 landscape. Set it between jobs only.
    int Orientation() const;
    void SetOrientation(int orientation);

    // Draws the whole picture stretched into (x, y, w, h), twips from the top-left
    // corner of the printable area.
    bool PaintPicture(const QImage& picture, float x, float y, float w, float h);

    // Finishes the page and sends the job to the printer.
    bool EndDoc();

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
