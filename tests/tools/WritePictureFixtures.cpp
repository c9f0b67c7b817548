// Writes one small picture file of every kind into the folder given.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "fixtures/PictureFixtures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const fixtures::Named& f : fixtures::EveryKind()) {
        QFile out(folder.filePath(f.name));
        if (!out.open(QIODevice::WriteOnly) || out.write(f.bytes) != f.bytes.size()) return 1;
    }
    return 0;
}
