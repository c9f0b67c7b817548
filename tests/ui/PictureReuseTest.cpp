// Restoring a game whose picture is the one in play takes that picture as it is
// held, instead of decoding the file again, but only while the file on disk is
// the very one it was read from.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/Environment.h"
#include "support/Driver.h"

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
        platform::App::OverridePathForTesting(dir.path());
        w = driver::OpenGame();
        path = dir.filePath(QStringLiteral("picture.png"));
    }
    void TearDown() override {
        w.reset();
        platform::App::OverridePathForTesting(QString());
    }
    void LoadAndSave(const QImage& picture) {
        ASSERT_TRUE(picture.save(path, "PNG"));
        driver::PickInDialog(path);
        driver::Choose(w->mnuLoadPicture);
        ASSERT_EQ(w->S.PicturePath, path.toStdString());
        EXPECT_EQ(ChooseQuietly(w->mnuSave), QString());
    }

    QTemporaryDir dir;
    std::unique_ptr<window::JigsawWindow> w;
    QString path;
};

TEST_F(PictureReuse, RestoreWithTheSameFileKeepsThePictureHeld) {
    const QImage picture = Striped(300, 200, qRgb(250, 20, 20), qRgb(20, 20, 250));
    LoadAndSave(picture);
    const qint64 held = w->Picture1->Picture().cacheKey();
    const auto saved = w->S.Board;
    driver::Choose(w->mnuScramblePicture);

    EXPECT_EQ(ChooseQuietly(w->mnuRestore), QString());
    EXPECT_EQ(w->S.Board, saved);
    EXPECT_EQ(w->Picture1->Picture().cacheKey(), held);
    EXPECT_TRUE(w->Picture1->Picture() == picture);
}

TEST_F(PictureReuse, RestoreAfterTheFileChangedReadsItAgain) {
    LoadAndSave(Striped(300, 200, qRgb(250, 20, 20), qRgb(20, 20, 250)));
    // Another picture of the same size under the same name, and one of another size.
    for (const QImage& replacement : {Striped(300, 200, qRgb(20, 250, 20), qRgb(250, 250, 20)),
                                      Striped(180, 120, qRgb(0, 0, 0), qRgb(255, 255, 255))}) {
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(replacement.save(path, "PNG"));
        EXPECT_EQ(ChooseQuietly(w->mnuRestore), QString());
        EXPECT_TRUE(w->Picture1->Picture() == replacement);
        EXPECT_EQ(w->Picture2->Width(), float(replacement.width() + 4) * 15.0f);
    }
}

TEST_F(PictureReuse, RestoreOfAGoneFileFailsAsBefore) {
    LoadAndSave(Striped(300, 200, qRgb(250, 20, 20), qRgb(20, 20, 250)));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(ChooseQuietly(w->mnuRestore), QStringLiteral("Error in Restoring Information."));
}

TEST_F(PictureReuse, APictureChangedInTheGameIsNotTakenForTheFile) {
    LoadAndSave(Striped(300, 200, qRgb(250, 20, 20), qRgb(20, 20, 250)));
    // The source picture replaced without the file: the file is read again.
    const QImage other = Striped(300, 200, qRgb(9, 9, 9), qRgb(99, 99, 99));
    w->Picture1->SetPicture(other);
    EXPECT_EQ(ChooseQuietly(w->mnuRestore), QString());
    EXPECT_TRUE(w->Picture1->Picture() == Striped(300, 200, qRgb(250, 20, 20), qRgb(20, 20, 250)));
}

}  // namespace
