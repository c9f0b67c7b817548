#include "support/TestDesktop.h"

namespace driver {

QSizeF TestDesktop::ScreenSize() const {
    if (!screen.isEmpty()) return screen;
    return platform::QtDesktop().ScreenSize();
}

QString TestDesktop::ProgramFolder() const {
    if (!folder.isEmpty()) return folder;
    return platform::QtDesktop().ProgramFolder();
}

TestDesktop& Desktop() {
    static TestDesktop desktop;
    return desktop;
}

}  // namespace driver
