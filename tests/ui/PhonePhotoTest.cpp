// Phone photographs, HEIC and AVIF, as Debian's own encoders write them
// (fixtures/photos): read by the game and compared with the picture they were
// made from, turned as the file says, and refused when damaged or too large.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "files/PictureFile.h"
#include "game/Texts.h"
#include "support/Driver.h"
#include "support/GameSnapshot.h"

namespace {

QString PhotoPath(const char* name) { return QStringLiteral(JIGSAW_PHOTOS_DIR "/") + QString::fromLatin1(name); }

// The mean difference of two pictures of one size, per channel (0 to 255).
double MeanDifference(const QImage& picture, const QImage& reference) {
    const QImage a = files::OverWhite(picture), b = files::OverWhite(reference);
    double sum = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * b.width() * b.height());
}

void Load(window::JigsawWindow& w, const QString& path) {
    driver::PickInDialog(path);
    driver::Choose(w.Menu().loadPicture);
}

}  // namespace

// Lossy coding blurs the edges between the quarters a little (the colours are
// kept at half the resolution); a picture turned the wrong way, mirrored or
// with its colours mixed up differs by 50 and more.
TEST(PhonePhoto, LooksLikeThePictureItWasMadeFromTurnedAsTheFileSays) {
    struct Case {
        const char* photo;
        const char* reference;
        double tolerance;
    };
    for (const Case& c : {Case{"photo.heic", "photo.png", 4.0}, Case{"photo.avif", "photo.png", 4.0},
                          Case{"photo-turned.avif", "photo-turned.png", 4.0}}) {
        SCOPED_TRACE(c.photo);
        const std::optional<QImage> picture = files::ReadPictureFile(PhotoPath(c.photo));
        const QImage reference(PhotoPath(c.reference));
        ASSERT_FALSE(reference.isNull());
        ASSERT_TRUE(picture.has_value());
        ASSERT_EQ(picture->size(), reference.size());
        EXPECT_LE(MeanDifference(*picture, reference), c.tolerance);
        // Well inside each quarter, the quarter's own colour.
        for (const QPoint at : {QPoint(8, 8), QPoint(reference.width() - 8, reference.height() - 8)}) {
            const QColor got = picture->pixelColor(at), want = reference.pixelColor(at);
            EXPECT_TRUE(driver::Alike(got, want)) << at.x() << "," << at.y() << ": " << got.name().toStdString()
                                                  << " for " << want.name().toStdString();
        }
    }
}

// Through Load Picture, as a parent would open a photograph from the phone.
TEST(PhonePhoto, LoadPictureDealsIt) {
    auto w = driver::OpenGame();
    for (const char* name : {"photo.heic", "photo-turned.avif"}) {
        SCOPED_TRACE(name);
        driver::MessagesAnswered messages;
        Load(*w, PhotoPath(name));
        EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_EQ(w->Game().PicturePath(), PhotoPath(name).toStdString());
        EXPECT_EQ(w->Game().PictureName(), QFileInfo(PhotoPath(name)).completeBaseName().toStdString());
        const QImage reference(PhotoPath(name == std::string("photo.heic") ? "photo.png" : "photo-turned.png"));
        EXPECT_EQ(w->Picture().Image().size(), reference.size());
    }
}

// Cut short anywhere, or too large, a photograph is refused like any other
// picture: nothing changes, and the player is told.
TEST(PhonePhoto, DamagedOrTooLargeIsRefused) {
    QTemporaryDir dir;
    std::vector<QString> refused = {PhotoPath("too-wide.avif")};
    for (const char* name : {"photo.heic", "photo.avif"}) {
        QFile file(PhotoPath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        for (const qsizetype size : {whole.size() - 1, whole.size() - 40, whole.size() / 2, qsizetype{300}})
            refused.push_back(driver::WriteFile(dir, QStringLiteral("cut-%1-%2").arg(size).arg(QLatin1String(name)),
                                                whole.left(size)));
    }
    auto w = driver::OpenGame();
    const driver::GameSnapshot before(*w);
    for (const QString& path : refused) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(files::ReadPictureFile(path).has_value());
    }
    driver::MessagesAnswered messages;
    Load(*w, refused.back());
    EXPECT_TRUE(driver::GameSnapshot(*w) == before);
    EXPECT_EQ(messages.texts, QStringList{QString::fromStdString(game::PictureNotOpenedText(
                                  QFileInfo(refused.back()).fileName().toStdString()))});
}
