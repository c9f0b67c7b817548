// The smallest program that does what `jigsaw --screenshot FILE` does: open one
// window with a menu bar and a picture, render it into a PNG and leave.
//
// It shows the game's built-in photograph in a window of the game's size, so
// that the PNG it writes holds about as much picture as the game's: writing a
// PNG of a photograph costs far more than one of a flat colour, and that is not
// what start-up is measured for.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    auto* label = new QLabel(&window);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap(QStringLiteral(JIGSAW_BUILT_IN_PICTURE)));
    window.setCentralWidget(label);
    window.resize(427, 381);  // the game's window at start-up, menu bar included
    window.show();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
