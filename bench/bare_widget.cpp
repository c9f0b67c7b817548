// The floor of start-up, reported beside the yardstick: a bare QWidget of the
// game's window size, shown and rendered into a PNG, and nothing else (no
// menus, no picture, so a PNG of one flat colour).
#include <QApplication>
#include <QPixmap>
#include <QWidget>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    window.resize(427, 381);
    window.show();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
