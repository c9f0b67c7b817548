// The smallest program that does what `jigsaw --screenshot FILE` does: open one
// window with a menu bar and a picture, render it into a PNG and leave.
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
    QImage picture(400, 274, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    label->setPixmap(QPixmap::fromImage(picture));
    window.setCentralWidget(label);
    window.show();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
