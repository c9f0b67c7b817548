#pragma once

#include <QSizeF>
#include <QString>

#include "platform/Desktop.h"
#include "platform/Twips.h"

namespace bench {

// The desktop the benchmarks' games run on: a full-HD screen whatever the
// machine has, and a program folder they may set (for the saved game).
class BenchDesktop final : public platform::Desktop {
public:
    QSizeF ScreenSize() const override {
        return {platform::PixelsToTwips(1920), platform::PixelsToTwips(1080)};
    }
    QString ProgramFolder() const override { return folder.isEmpty() ? real_.ProgramFolder() : folder; }
    QString DataFolder() const override { return real_.DataFolder(); }
    void Chime() override {}
    void EndProgram() override {}

    QString folder;

private:
    platform::QtDesktop real_;
};

}  // namespace bench
