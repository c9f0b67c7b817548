#include "files/BuiltInPicture.h"

#include <QCoreApplication>

// The resources are linked in from a static library, so their table has to be
// registered by hand (outside any namespace).
static void RegisterResources() { Q_INIT_RESOURCE(jigsaw); }

namespace files {

QImage BuiltInPicture() {
    static const bool registered = (RegisterResources(), true);
    (void)registered;
    return QImage(QStringLiteral(":/pictures/squirrel.jpg"));
}

QString ShownPictureName(const std::string& name) {
    if (name == BuiltInPictureName) return QCoreApplication::translate("files", BuiltInPictureName);
    return QString::fromStdString(name);
}

QString BuiltInPicturePath(const QString& programFolder) {
    return programFolder + QStringLiteral("/Squirrel.jpg");
}

}  // namespace files
