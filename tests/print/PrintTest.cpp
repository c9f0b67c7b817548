// The Print command against a real print server. CTest starts a private CUPS
// server for these tests (cups-server.sh) and points them at it with
// CUPS_SERVER; each job that server prints comes out as a PDF in the folder
// named by JIGSAW_PRINT_OUT. No printer of the machine is seen or used.
#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "files/PrintCommand.h"
#include "files/rules/PrintLayout.h"
#include "support/Driver.h"
#include "support/KnownBoard.h"

namespace {

QDir OutFolder() { return QDir(qEnvironmentVariable("JIGSAW_PRINT_OUT")); }

QStringList Jobs() { return OutFolder().entryList({QStringLiteral("job-*.pdf")}, QDir::Files); }

// The PDF of the one job printed since `before`, once the server has made it.
QString WaitForNewJob(const QStringList& before) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        QStringList added;
        for (const QString& job : Jobs())
            if (!before.contains(job)) added << job;
        if (added.size() == 1) return OutFolder().filePath(added.front());
        if (added.size() > 1) {
            ADD_FAILURE() << "more than one job came out: " << added.join(' ').toStdString();
            return {};
        }
        QThread::msleep(100);
    }
    ADD_FAILURE() << "no job came out of the print server";
    return {};
}

QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

constexpr double RenderDpi = 144;  // 10 twips to a pixel
constexpr double TwipsPerPixel = 1440 / RenderDpi;

struct PrintedPage {
    int pages = 0;
    QImage image;  // the first page as it is seen, turned as the PDF says
};

PrintedPage Inspect(const QString& pdf, const QTemporaryDir& scratch) {
    PrintedPage page;
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    page.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    const QString base = scratch.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(RenderDpi),
                                     QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    page.image = QImage(base + QStringLiteral(".png"));
    return page;
}

bool IsRed(const QColor& c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; }
bool IsBlue(const QColor& c) { return c.blue() > 150 && c.red() < 80 && c.green() < 80; }

// Where the pixels of one kind lie, in twips from the page's top-left corner.
template <typename Kind>
QRectF Area(const QImage& image, Kind kind) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!kind(image.pixelColor(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    return QRectF(left * TwipsPerPixel, top * TwipsPerPixel, (right - left + 1) * TwipsPerPixel,
                  (bottom - top + 1) * TwipsPerPixel);
}
QRectF PictureArea(const QImage& page) {
    return Area(page, [](const QColor& c) { return IsRed(c) || IsBlue(c); });
}
QRectF CornerArea(const QImage& page) { return Area(page, IsBlue); }

// A plain red picture with no white edge, so that it can be found on the page,
// and a blue top-left corner, so that it shows which way up it is.
QImage MarkedPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(220, 0, 0));
    for (int y = 0; y < height / 8; ++y)
        for (int x = 0; x < width / 8; ++x) image.setPixelColor(x, y, QColor(0, 0, 220));
    return image;
}

// The page as the picture was laid out on it. A printer feeds its paper one way
// only, so a turned page comes out as an upright sheet with the picture a
// quarter turn round on it; this turns the sheet back, whichever way round the
// picture's blue corner says is up. An upright page is given back as it is.
QImage LaidOutPage(const QImage& sheet) {
    for (int angle : {0, 90, -90, 180}) {
        const QImage page = sheet.transformed(QTransform().rotate(angle));
        const QRectF picture = PictureArea(page), corner = CornerArea(page);
        if (!picture.isEmpty() && !corner.isEmpty() &&
            (corner.topLeft() - picture.topLeft()).manhattanLength() < 60)
            return page;
    }
    ADD_FAILURE() << "the picture's corner is not on the page";
    return sheet;
}

// Where the printer's printable area lies on its page, in twips, as the printer
// itself tells it for each way round.
QRectF PrintableArea(QPageLayout::Orientation orientation) {
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    const QRectF r = printer.pageLayout().paintRect(QPageLayout::Point);
    return QRectF(r.x() * 20, r.y() * 20, r.width() * 20, r.height() * 20);
}

// Where the picture should be on the page, from the printer's printable area
// before and after it is turned.
QRectF Expected(files::PageOrientation orientation, float innerWidth, float innerHeight,
                QPageLayout::Orientation printerBefore) {
    const QRectF before = PrintableArea(printerBefore);
    const QRectF after = PrintableArea(orientation == files::PageOrientation::Landscape
                                           ? QPageLayout::Landscape
                                           : QPageLayout::Portrait);
    const auto size = files::ScaleToPage(orientation, innerWidth, innerHeight,
                                         float(before.width()), float(before.height()));
    const auto place = files::KeepInside(
        files::PlaceOnPage(size, float(after.width()), float(after.height())),
        float(after.width()), float(after.height()));
    if (!place) {
        ADD_FAILURE() << "no room on the page";
        return {};
    }
    return QRectF(after.x() + place->x, after.y() + place->y, place->width, place->height);
}

constexpr double Tolerance = 40;  // twips: two points

void ExpectPlaced(const QImage& page, const QRectF& expected) {
    const QRectF found = PictureArea(page);
    EXPECT_NEAR(found.left(), expected.left(), Tolerance);
    EXPECT_NEAR(found.top(), expected.top(), Tolerance);
    EXPECT_NEAR(found.width(), expected.width(), Tolerance);
    EXPECT_NEAR(found.height(), expected.height(), Tolerance);
    EXPECT_NEAR(CornerArea(page).topLeft().x(), expected.left(), Tolerance);
    EXPECT_NEAR(CornerArea(page).topLeft().y(), expected.top(), Tolerance);
}

// What the game shows, to see that printing changes none of it.
struct GameView {
    std::vector<int> board;
    QString caption;
    QImage boardImage;
    bool operator==(const GameView&) const = default;
};
GameView View(const window::JigsawWindow& w) { return {w.Game().Pieces().PieceInCell(), w.Caption(), driver::BoardImage(w)}; }

// Fails the test if a message box comes up, answering it so the test goes on.
void NoMessageExpected() {
    driver::WhenModalAppears([](QWidget* modal) {
        ADD_FAILURE() << "unexpected message: " << driver::MessageText(modal).toStdString();
        driver::PressOk(modal);
    });
}

// Printing runs beside the window: the test plays on (processes events) until
// the print has had its answer and the game has taken it.
void WaitUntilPrinted(const window::JigsawWindow& w) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Printing().Waiting(); }, 60000)) << "the print never ended";
}

}  // namespace

TEST(ThroughPrintServer, WidePictureTurnsThePageAndStaysTurnedForTheNextPrint) {
    QTemporaryDir scratch;
    auto w = driver::OpenGame();
    // 6000 x 4110 twips inside the box, 6060 x 4170 outside.
    w->Picture().Replace(MarkedPicture(400, 274));
    ASSERT_EQ(w->Picture().Width(), 6000);
    const GameView before = View(*w);

    // First print: the printer starts upright; the page is measured before it is
    // turned, and the picture is shrunk where the margin would push it off.
    QStringList jobs = Jobs();
    NoMessageExpected();
    driver::Choose(w->Menu().print);
    WaitUntilPrinted(*w);
    PrintedPage printed = Inspect(WaitForNewJob(jobs), scratch);
    EXPECT_EQ(printed.pages, 1);
    QImage page = LaidOutPage(printed.image);
    EXPECT_GT(page.width(), page.height()) << "a wide picture prints on a turned page";
    const QRectF first = Expected(files::PageOrientation::Landscape, 6000, 4110, QPageLayout::Portrait);
    ExpectPlaced(page, first);
    EXPECT_LE(first.right(), PrintableArea(QPageLayout::Landscape).right() + 1);

    // Second print: the printer is still turned, so the scale comes from the
    // turned page and the picture comes out smaller.
    jobs = Jobs();
    NoMessageExpected();
    driver::Choose(w->Menu().print);
    WaitUntilPrinted(*w);
    printed = Inspect(WaitForNewJob(jobs), scratch);
    EXPECT_EQ(printed.pages, 1);
    page = LaidOutPage(printed.image);
    EXPECT_GT(page.width(), page.height());
    const QRectF second = Expected(files::PageOrientation::Landscape, 6000, 4110, QPageLayout::Landscape);
    ExpectPlaced(page, second);
    EXPECT_LT(second.width(), first.width() - 1000);

    EXPECT_TRUE(View(*w) == before) << "printing changed the game";
}

TEST(ThroughPrintServer, TallPicturePrintsUprightAndWholeWhileTheBoardIsScrambled) {
    QTemporaryDir scratch;
    auto w = driver::OpenGame();
    driver::PutPictureInPlay(*w, MarkedPicture(274, 400));  // dealt onto the board
    ASSERT_GT(driver::CountOutOfPlace(*w), 0);

    const QStringList jobs = Jobs();
    NoMessageExpected();
    driver::Choose(w->Menu().print);
    WaitUntilPrinted(*w);
    const PrintedPage printed = Inspect(WaitForNewJob(jobs), scratch);
    EXPECT_EQ(printed.pages, 1);
    EXPECT_LT(printed.image.width(), printed.image.height()) << "a tall picture prints upright";
    // Upright as it comes out, whole (one blue corner, top-left) and in place.
    EXPECT_EQ(LaidOutPage(printed.image), printed.image);
    ExpectPlaced(printed.image, Expected(files::PageOrientation::Portrait, 4110, 6000, QPageLayout::Portrait));
}
// A picture pasted as data is a file of its own: saved with the game, restored
// from that file, and printed whole.
TEST(ThroughPrintServer, PastedPictureIsSavedRestoredAndPrinted) {
    QTemporaryDir scratch, program, data;
    driver::ProgramFolderForTest programFolder(program.path());
    driver::DataFolderForTest dataFolder(data.filePath(QStringLiteral("Jigsaw")));
    auto w = driver::OpenGame();
    auto copied = std::make_unique<QMimeData>();
    copied->setImageData(MarkedPicture(400, 274));
    driver::PutOnClipboard(std::move(copied));
    driver::PressCtrlV(*w);
    const std::string pasted = w->Game().PicturePath(), name = w->Game().PictureName();
    ASSERT_EQ(QFileInfo(QString::fromStdString(pasted)).absolutePath(), data.filePath(QStringLiteral("Jigsaw")));
    driver::SetBoard(*w, {2, 0, 1, 3, 5, 4, 6, 8, 7});
    const std::vector<int> board = w->Game().Pieces().PieceInCell();
    NoMessageExpected();
    driver::Choose(w->Menu().save);
    driver::EmptyClipboard();

    // Another picture in play, then the saved game back from its file.
    const QString other = scratch.filePath(QStringLiteral("other.png"));
    ASSERT_TRUE(MarkedPicture(100, 300).save(other));
    ASSERT_TRUE(driver::DropOnWindow(*w, *driver::FilesData({other})).dropped);
    ASSERT_EQ(w->Game().PicturePath(), other.toStdString());
    NoMessageExpected();
    driver::Choose(w->Menu().restore);
    EXPECT_EQ(w->Game().PicturePath(), pasted);
    EXPECT_EQ(w->Game().PictureName(), name);
    EXPECT_EQ(w->Game().Pieces().PieceInCell(), board);
    EXPECT_EQ(w->Picture().Image(), MarkedPicture(400, 274));

    const QStringList jobs = Jobs();
    NoMessageExpected();
    driver::Choose(w->Menu().print);
    WaitUntilPrinted(*w);
    const PrintedPage printed = Inspect(WaitForNewJob(jobs), scratch);
    EXPECT_EQ(printed.pages, 1);
    const QImage page = LaidOutPage(printed.image);
    EXPECT_GT(page.width(), page.height());
    ExpectPlaced(page, Expected(files::PageOrientation::Landscape, 6000, 4110, QPageLayout::Portrait));
}

// Run with PRINTER naming the private server's stopped printer.
TEST(StoppedPrinter, PlayerIsToldAndNothingIsPrinted) {
    auto w = driver::OpenGame();
    const GameView before = View(*w);
    const QStringList jobs = Jobs();
    QString text;
    driver::WhenModalAppears([&](QWidget* modal) {
        text = driver::MessageText(modal);
        EXPECT_EQ(modal->windowTitle(), "Jigsaw");
        driver::PressOk(modal);
    });
    driver::Choose(w->Menu().print);
    WaitUntilPrinted(*w);
    EXPECT_TRUE(text.contains("The picture could not be printed.")) << text.toStdString();
    EXPECT_TRUE(text.contains("JigsawStopped") && text.contains("stopped")) << text.toStdString();
    QThread::msleep(500);
    EXPECT_EQ(Jobs(), jobs);
    EXPECT_TRUE(View(*w) == before);
}

// Run with CUPS_SERVER naming a server that is not there.
TEST(NoPrinter, PlayerIsToldWhyAndTheGameGoesOn) {
    auto w = driver::OpenGame();
    const GameView before = View(*w);
    for (int attempt = 1; attempt <= 2; ++attempt) {  // the next Print looks again
        QString text;
        driver::WhenModalAppears([&](QWidget* modal) {
            text = driver::MessageText(modal);
            EXPECT_EQ(modal->windowTitle(), "Jigsaw");
            driver::PressOk(modal);
        });
        driver::Choose(w->Menu().print);
        WaitUntilPrinted(*w);
        EXPECT_EQ(text, "The picture could not be printed.\n\nThere is no default printer. Choose one "
                        "in the system's printer settings, then print again.");
    }
    EXPECT_TRUE(View(*w) == before);
}

// Run with CUPS_SERVER naming a print server of the test's own: a socket on
// this computer that takes every connection and never answers, as a print
// server that has hung does.
TEST(SilentPrintServer, ThePlayerPlaysOnAndIsToldThePrinterIsNotAnswering) {
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 16), 0);  // the system takes the connections; nobody reads them
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    qputenv("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(ntohs(address.sin_port)));
    driver::Desktop().printerPatience = std::chrono::seconds(3);

    auto w = driver::OpenGame();
    QElapsedTimer clock;
    clock.start();
    driver::Choose(w->Menu().print);
    EXPECT_LT(clock.elapsed(), 1000) << "the window waited for the printer";
    EXPECT_TRUE(w->Printing().Waiting());
    EXPECT_FALSE(w->Menu().print->Enabled()) << "a second print could start";

    // A busy pointer once the print has waited a moment; the game still answers.
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::overrideCursor() != nullptr; }, 2000));
    if (const QCursor* pointer = QGuiApplication::overrideCursor()) {
        EXPECT_EQ(pointer->shape(), Qt::BusyCursor);
    }

    // The player plays on meanwhile: a piece dragged onto another cell.
    driver::SetBoard(*w, {1, 0, 2, 3, 4, 5, 6, 8, 7});
    driver::Press(*w, w->Board(), driver::CellCentre(*w, 0));
    driver::MoveTo(*w, w->Board(), driver::CellCentre(*w, 1));
    driver::Release(*w, w->Board(), driver::CellCentre(*w, 1));
    EXPECT_EQ(driver::Pieces(*w), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 7}));
    EXPECT_TRUE(w->Printing().Waiting());

    // After the printer's patience, the player is told and may print again.
    QString text;
    driver::WhenModalAppears([&](QWidget* modal) {
        text = driver::MessageText(modal);
        EXPECT_EQ(modal->windowTitle(), "Jigsaw");
        driver::PressOk(modal);
    });
    WaitUntilPrinted(*w);
    EXPECT_GE(clock.elapsed(), 3000);
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_EQ(text, "The printer is not answering, so the picture was not printed.\n\nCheck that the printer is "
                    "switched on and connected, then print again.");
    EXPECT_TRUE(w->Menu().print->Enabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy pointer stayed";

    // The server goes away: the print given up on ends without a word.
    ::close(silent);
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 1500) {
        QTest::qWait(50);
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a message came up: " << driver::MessageText(modal).toStdString();
            driver::PressOk(modal);
        }
    }
    EXPECT_FALSE(w->Printing().Waiting());
    qunsetenv("CUPS_SERVER");
}
