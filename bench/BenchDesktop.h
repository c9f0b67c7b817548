#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>

#include "platform/Desktop.h"
#include "platform/Twips.h"

namespace bench {

// The desktop the benchmarks' games run on: a full-HD screen whatever the
// machine has (or a screen of the size set), and a program folder they may set
// (for the saved game).
class BenchDesktop final : public platform::Desktop {
public:
    QSizeF ScreenSize() const override {
        return {platform::PixelsToTwips(screen.width()),
                platform::PixelsToTwips(screen.height())};
    }
    QString ProgramFolder() const override { return folder.isEmpty() ? real_.ProgramFolder() : folder; }
    QString DataFolder() const override { return dataFolder.isEmpty() ? real_.DataFolder() : dataFolder; }
    void Chime() override {}
    void EndProgram() override {}

    QString folder;
    // Where pasted pictures are kept, when set.
    QString dataFolder;
    // In pixels. A screen big enough for the photograph at its own size lets
    // it open at Normal scale (on a smaller one it opens at Fit Screen).
    QSize screen{1920, 1080};

private:
    platform::QtDesktop real_;
};

}  // namespace bench
