// The built program started as a process, the way a user or a script starts it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>
#include <utility>

namespace {

struct Outcome {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out, err;
};

// No display at all: were the program to start Qt's window system (xcb), it
// would find no X server and abort.
QProcessEnvironment NoDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The game's own English, whatever the machine's language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    return env;
}

Outcome Start(const QStringList& arguments, const QProcessEnvironment& env = NoDisplay(),
              const QString& program = QStringLiteral(JIGSAW_PROGRAM)) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForFinished(60000)) << arguments.join(' ').toStdString();
    return {p.exitCode(), p.exitStatus(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

}  // namespace

TEST(Program, HelpAndVersionAnswerOnStandardOutputWithoutADisplay) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const Outcome r = Start({option});
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: jigsaw [OPTION]...\n"))) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("--screenshot FILE")));
        EXPECT_TRUE(r.out.contains(QStringLiteral("jigsaw [OPTION]... FILE\n")));
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
    // A picture named too changes nothing: nothing is opened, nothing shown.
    const Outcome withPicture = Start({QStringLiteral("--help"), QStringLiteral("photo.jpg")});
    EXPECT_EQ(withPicture.exitCode, 0);
    EXPECT_TRUE(withPicture.out.startsWith(QStringLiteral("Usage: jigsaw")));
    // In the player's language, still without a display.
    for (const auto& [language, start] : {std::pair{"de", "Aufruf: jigsaw [OPTION]...\n"},
                                          std::pair{"ar", "الاستخدام: jigsaw [خيار]...\n"}}) {
        QProcessEnvironment env = NoDisplay();
        env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
        const Outcome r = Start({QStringLiteral("--help")}, env);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.startsWith(QString::fromUtf8(start))) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("--screenshot")));
    }
    const Outcome v = Start({QStringLiteral("--version")});
    EXPECT_EQ(v.status, QProcess::NormalExit);
    EXPECT_EQ(v.exitCode, 0);
    EXPECT_EQ(v.out, QStringLiteral("Jigsaw " JIGSAW_VERSION "\n"));
    EXPECT_TRUE(v.err.isEmpty()) << v.err.toStdString();
}

TEST(Program, MistakesOnTheCommandLineAreReportedWithExitCodeTwo) {
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    struct Mistake {
        QStringList arguments;
        QProcessEnvironment env;
        QString message;
    };
    const std::vector<Mistake> mistakes = {
        // Known before Qt starts: no display needed for the answer either.
        {{QStringLiteral("--screenshot")}, NoDisplay(),
         QStringLiteral("jigsaw: option '--screenshot' needs a file name\n")},
        // Known once Qt has taken its own options out.
        {{QStringLiteral("--bogus")}, offscreen, QStringLiteral("jigsaw: unknown option '--bogus'\n")},
        {{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}, offscreen,
         QStringLiteral("jigsaw: only one picture can be given ('b.jpg')\n")},
    };
    for (const Mistake& m : mistakes) {
        const Outcome r = Start(m.arguments, m.env);
        EXPECT_EQ(r.status, QProcess::NormalExit) << m.arguments.join(' ').toStdString();
        EXPECT_EQ(r.exitCode, 2) << m.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(m.message)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Try 'jigsaw --help'"))) << r.err.toStdString();
    }
}

TEST(Program, QtsOwnOptionsAreNotMistaken) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shot = dir.filePath(QStringLiteral("shot.png"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const Outcome r = Start({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                         QStringLiteral("-style"), QStringLiteral("fusion"),
                         QStringLiteral("--screenshot"), shot},
                        env);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(shot));
}

// `jigsaw FILE`: the game starts with the picture in FILE. What it starts with
// shows in the picture of its window that --screenshot writes, with no display.
namespace {

// No display, and no platform asked for: --screenshot takes the offscreen one.
QProcessEnvironment NoDisplayNoPlatform() {
    QProcessEnvironment env = NoDisplay();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

class PictureGiven : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pictures = std::make_unique<QTemporaryDir>();
        QProcess write;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        write.setProcessEnvironment(env);
        write.start(QStringLiteral(WRITE_PICTURE_FIXTURES), {pictures->path()});
        ASSERT_TRUE(write.waitForFinished(60000));
        ASSERT_EQ(write.exitCode(), 0);
    }
    static void TearDownTestSuite() { pictures.reset(); }

    // Starts the program with these words and --screenshot; gives what it said and its picture.
    std::pair<Outcome, QImage> Screenshot(QStringList arguments,
                                          const QProcessEnvironment& env = NoDisplayNoPlatform(),
                                          const QString& program = QStringLiteral(JIGSAW_PROGRAM)) {
        const QString shot = scratch.filePath(QStringLiteral("shot%1.png").arg(++shots));
        arguments << QStringLiteral("--screenshot") << shot;
        const Outcome r = Start(arguments, env, program);
        return {r, QImage(shot)};
    }

    static QString Picture(const char* name) { return pictures->filePath(QString::fromLatin1(name)); }

    static std::unique_ptr<QTemporaryDir> pictures;
    QTemporaryDir scratch;
    int shots = 0;
};
std::unique_ptr<QTemporaryDir> PictureGiven::pictures;

bool HasRed(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) > 200 && qGreen(c) < 50 && qBlue(c) < 50) return true;
        }
    return false;
}

// How many processes run the program at `path` (any user's that this one may
// see).
int ProcessesOf(const QString& path) {
    const QString program = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo(proc.filePath(pid + QStringLiteral("/exe"))).symLinkTarget() == program) ++count;
    return count;
}

}  // namespace

TEST_F(PictureGiven, EveryKindOfPictureIsWhatTheGameStartsWith) {
    // The built-in picture is 274 pixels high; every other height of the window
    // follows the picture's, pixel for pixel, at Normal scale.
    const auto [plain, squirrel] = Screenshot({});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    ASSERT_FALSE(squirrel.isNull());
    EXPECT_FALSE(HasRed(squirrel));

    // Each of them has red in it; the height each decodes to, in pixels.
    const std::pair<const char*, int> kinds[] = {
        {"rle8.rle", 2},     {"rle4.bmp", 2},   {"two-frames.gif", 2}, {"icon.ico", 4},
        {"cursor.cur", 4},   {"placeable.wmf", 20}, {"plain.wmf", 20}, {"drawing.emf", 20},
        {"blocks.jpg", 16},  {"blocks.png", 16}, {"blocks.webp", 16},  {"blocks.tif", 16},
        {"blocks.bmp", 16},
    };
    for (const auto& [name, height] : kinds) {
        SCOPED_TRACE(name);
        const auto [r, shot] = Screenshot({Picture(name)});
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_FALSE(r.err.contains(QStringLiteral("could not be opened"))) << r.err.toStdString();
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.height(), squirrel.height() - 274 + height);
        // Pieces of a picture a few pixels high are mostly their frames.
        if (height >= 16) {
            EXPECT_TRUE(HasRed(shot)) << "the picture's red is on the board";
        }
    }
}

// The libraries for Windows metafiles are never loaded by the game: its
// converter program loads them, in a process of its own. The libraries for
// phone photographs and for the completion sound cost every start their
// loading; they are opened only when such a picture is opened (or the sound
// plays). The loader lists every library it opens (LD_DEBUG=files) on the
// game's standard error; the converter's goes nowhere.
TEST_F(PictureGiven, MetafileLibrariesAreNeverOpenedByTheGame) {
    QProcessEnvironment env = NoDisplayNoPlatform();
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    const QString heif = QStringLiteral("file=libheif.so.1");
    const QString photo = QStringLiteral(JIGSAW_PHOTOS_DIR "/photo.heic");
    const std::pair<QString, bool> cases[] = {{Picture("blocks.png"), false},
                                              {Picture("placeable.wmf"), false},
                                              {Picture("plain.wmf"), false},
                                              {Picture("drawing.emf"), false},
                                              {photo, true}};
    for (const auto& [picture, opensHeif] : cases) {
        SCOPED_TRACE(picture.toStdString());
        const auto [r, shot] = Screenshot({picture}, env);
        ASSERT_EQ(r.exitCode, 0);
        ASSERT_TRUE(r.err.contains(QStringLiteral("file=libQt6Widgets.so.6"))) << "the loader lists what it opens";
        for (const char* library : {"libwmf", "libemf2svg", "libuemf", "libcanberra"})
            EXPECT_FALSE(r.err.contains(QStringLiteral("file=") + QString::fromLatin1(library))) << library;
        EXPECT_EQ(r.err.contains(heif), opensHeif);
        // And the picture was opened (the drawings' left halves are red).
        EXPECT_FALSE(r.err.contains(QStringLiteral("could not be opened"))) << r.err.toStdString();
        if (opensHeif)
            EXPECT_FALSE(shot.isNull());
        else
            EXPECT_TRUE(HasRed(shot));
    }
}

// A converter that goes wrong in any way costs the drawing, never the game: a
// copy of the program with such a converter where it looks for its own (beside
// it, as in a build) says the picture could not be opened, exactly as for a
// file that is no picture, and starts with the squirrel. A converter that
// behaves shows that the one put there is the one the game runs.
TEST_F(PictureGiven, AConverterThatGoesWrongCostsThePictureOnly) {
    const auto [plain, squirrel] = Screenshot({});
    ASSERT_EQ(plain.exitCode, 0);
    const QString program = scratch.filePath(QStringLiteral("jigsaw"));
    const QString converter = scratch.filePath(QStringLiteral("jigsaw-metafile-converter"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(JIGSAW_PROGRAM), program));
    const std::pair<const char*, bool> ways[] = {{"drawing", true}, {"abort", false},  {"hang", false},
                                                 {"flood", false},  {"garbage", false}, {"silent", false}};
    for (const auto& [way, shown] : ways) {
        SCOPED_TRACE(way);
        QFile::remove(converter);
        ASSERT_TRUE(QFile::copy(QStringLiteral(MISBEHAVING_CONVERTERS "/converter_") + QString::fromLatin1(way),
                                converter));
        QElapsedTimer clock;
        clock.start();
        const auto [r, shot] = Screenshot({Picture("drawing.emf")}, NoDisplayNoPlatform(), program);
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // A hang is killed after ten seconds.
        EXPECT_LT(clock.elapsed(), 25000);
        ASSERT_FALSE(shot.isNull());
        if (shown) {
            EXPECT_FALSE(r.err.contains(QStringLiteral("could not be opened"))) << r.err.toStdString();
            EXPECT_EQ(shot.height(), squirrel.height() - 274 + 20);
            EXPECT_TRUE(HasRed(shot));
        } else {
            EXPECT_TRUE(r.err.contains(
                QStringLiteral("jigsaw: Sorry, the picture \"drawing.emf\" could not be opened.\n")))
                << r.err.toStdString();
            // Nothing of what the converter wrote on its standard error.
            EXPECT_FALSE(r.err.contains(QStringLiteral("EMF WARNING"))) << r.err.toStdString();
            EXPECT_EQ(shot.size(), squirrel.size());
        }
        // The converter the game started ahead for a next drawing ended with
        // the game (even one that would hang once its input ends).
        EXPECT_EQ(ProcessesOf(converter), 0);
    }
}

TEST_F(PictureGiven, AFileThatCannotBeOpenedStartsTheSquirrelAndSaysWhy) {
    const auto [plain, squirrel] = Screenshot({});
    for (const QString& name : {QStringLiteral("missing.jpg"), QStringLiteral("blocks.jpg.txt")}) {
        SCOPED_TRACE(name.toStdString());
        if (name.endsWith(QStringLiteral(".txt"))) {
            QFile text(pictures->filePath(name));
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            text.write("not a picture at all\n");
        }
        const auto [r, shot] = Screenshot({pictures->filePath(name)});
        EXPECT_EQ(r.exitCode, 0);
        // Where a message box would wait for OK, --screenshot says it on standard error.
        EXPECT_TRUE(r.err.contains(QStringLiteral("jigsaw: Sorry, the picture \"%1\" could not be opened.\n").arg(name)))
            << r.err.toStdString();
        EXPECT_EQ(shot.size(), squirrel.size());
    }
}

TEST_F(PictureGiven, APictureBiggerThanTheScreenStartsAtFitScreen) {
    // The offscreen screen is far smaller than this picture.
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(qRgb(250, 10, 10));
    const QString path = scratch.filePath(QStringLiteral("big.png"));
    ASSERT_TRUE(big.save(path, "PNG"));
    const auto [r, shot] = Screenshot({path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_FALSE(shot.isNull());
    EXPECT_LT(shot.width(), 1500);
    EXPECT_LT(shot.height(), 1200);
    EXPECT_TRUE(HasRed(shot));
}

// The player's settings are read from Qt's settings file in the player's
// configuration folder ($XDG_CONFIG_HOME/<app id>/Jigsaw.conf): with the
// record of moves and time on, the top line shows it at its right.
TEST(Program, ReadsThePlayersSettingsFromTheConfigurationFolder) {
    QTemporaryDir config, out;
    ASSERT_TRUE(config.isValid() && out.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    const auto topLineRight = [&](const QString& name) {
        const QString shot = out.filePath(name);
        const Outcome r = Start({QStringLiteral("--screenshot"), shot}, env);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QImage image(shot);
        EXPECT_FALSE(image.isNull());
        // The right half of the line under the menu bar.
        return image.copy(image.width() / 2, 22, image.width() / 2 - 8, 24);
    };
    const QImage without = topLineRight(QStringLiteral("without.png"));
    EXPECT_TRUE(QDir(config.path()).isEmpty()) << "starting writes no settings";
    EXPECT_TRUE(QDir().mkpath(config.filePath(QStringLiteral("io.github.jigsawpuzzle.Jigsaw"))));
    QFile settings(config.filePath(QStringLiteral("io.github.jigsawpuzzle.Jigsaw/Jigsaw.conf")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Record]\nshown=true\n");
    settings.close();
    const QImage with = topLineRight(QStringLiteral("with.png"));
    EXPECT_FALSE(with == without) << "the record shows";
}
