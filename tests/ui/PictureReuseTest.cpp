// Restoring a game whose picture is the one in play takes that picture as it is
// held, instead of decoding the file again, but only while the file on disk is
// the very one it was read from.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "support/TestDesktop.h"
#include "support/Driver.h"
#include "platform/Twips.h"

namespace {

QImage Striped(int width, int height, QRgb a, QRgb b) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, ((x / 10 + y / 10) & 1) ? a : b);
    return image;
}

// Any message box that comes up is answered and remembered (none should).
QString ChooseQuietly(platform::MenuItem* item) { return driver::ChooseAnsweringMessages(item); }

class PictureReuse : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        driver::Desktop().folder = QString(dir.path());
        w = driver::OpenGame();
        path = dir.filePath(QStringLiteral("picture.png"));
    }
    void TearDown() override {
        w.reset();
        driver::Desktop().folder = QString(QString());
    }
    void LoadAndSave(const QImage& picture) {
        ASSERT_TRUE(picture.save(path, "PNG"));
        driver::PickInDialog(path);
        driver::Choose(w->Menu().loadPicture);
        ASSERT_EQ(w->Game().PicturePath(), path.toStdString());
        EXPECT_EQ(ChooseQuietly(w->Menu().save), QString());
    }

    QTemporaryDir dir;
    std::unique_ptr<window::JigsawWindow> w;
    QString path;
};

TEST_F(PictureReuse, RestoreWithTheSameFileKeepsThePictureHeld) {
    const QImage picture = Striped(300, 200, qRgb(250, 20, 20), qRgb(20, 20, 250));
    LoadAndSave(picture);
    const qint64 held = w->Picture().Image().cacheKey();
    const auto saved = w->Game().Pieces().PieceInCell();
    driver::Choose(w->Menu().scrambled);

    EXPECT_EQ(ChooseQuietly(w->Menu().restore), QString());
    EXPECT_EQ(w->Game().Pieces().PieceInCell(), saved);
    EXPECT_EQ(w->Picture().Image().cacheKey(), held);
    EXPECT_TRUE(w->Picture().Image() == picture);
}

TEST_F(PictureReuse, RestoreAfterTheFileChangedReadsItAgain) {
    LoadAndSave(Striped(300, 200, qRgb(250, 20, 20), qRgb(20, 20, 250)));
    // Another picture of the same size under the same name, and one of another size.
    for (const QImage& replacement : {Striped(300, 200, qRgb(20, 250, 20), qRgb(250, 250, 20)),
                                      Striped(180, 120, qRgb(0, 0, 0), qRgb(255, 255, 255))}) {
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(replacement.save(path, "PNG"));
        EXPECT_EQ(ChooseQuietly(w->Menu().restore), QString());
        EXPECT_TRUE(w->Picture().Image() == replacement);
        EXPECT_EQ(w->Board()->Width(), float(replacement.width() + 4) * float{platform::TwipsPerPixel});
    }
}

TEST_F(PictureReuse, RestoreOfAGoneFileFailsAsBefore) {
    LoadAndSave(Striped(300, 200, qRgb(250, 20, 20), qRgb(20, 20, 250)));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(ChooseQuietly(w->Menu().restore), QStringLiteral("Error in Restoring Information."));
}

TEST_F(PictureReuse, APictureChangedInTheGameIsNotTakenForTheFile) {
    LoadAndSave(Striped(300, 200, qRgb(250, 20, 20), qRgb(20, 20, 250)));
    // The source picture replaced without the file: the file is read again.
    const QImage other = Striped(300, 200, qRgb(9, 9, 9), qRgb(99, 99, 99));
    w->Picture().Replace(other);
    EXPECT_EQ(ChooseQuietly(w->Menu().restore), QString());
    EXPECT_TRUE(w->Picture().Image() == Striped(300, 200, qRgb(250, 20, 20), qRgb(20, 20, 250)));
}

}  // namespace
