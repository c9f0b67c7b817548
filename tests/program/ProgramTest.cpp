// The built program started as a process, the way a user or a script starts it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QFileInfo>
#include <QTemporaryDir>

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
    return env;
}

Outcome Start(const QStringList& arguments, const QProcessEnvironment& env = NoDisplay()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(JIGSAW_PROGRAM), arguments);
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
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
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
