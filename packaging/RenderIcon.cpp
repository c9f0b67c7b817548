// Draws the game's scalable icon into a PNG of one of the sizes the icon theme asks for:
//   jigsaw_render_icon ICON.svg SIZE OUT.png [DRAWN]
// The drawing fills the whole SIZE x SIZE picture, or only DRAWN x DRAWN pixels in its
// middle (a drawing made for 22 pixels also serves 24, on the same whole pixels).
// Runs at build time, so the PNGs always follow the SVG.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s ICON.svg SIZE OUT.png [DRAWN]\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    const int drawn = argc == 5 ? std::atoi(argv[4]) : size;
    if (size < 1 || size > 1024 || drawn < 1 || drawn > size || (size - drawn) % 2 != 0) {
        std::fprintf(stderr, "%s: bad sizes %s %s\n", argv[0], argv[2], argc == 5 ? argv[4] : "");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal margin = (size - drawn) / 2;
        svg.render(&painter, QRectF(margin, margin, drawn, drawn));
    }
    if (!image.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
