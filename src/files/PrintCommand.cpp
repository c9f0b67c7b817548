#include "files/PrintCommand.h"

#include <QCoreApplication>

#include "files/BuiltInPicture.h"
#include "files/SourcePicture.h"
#include "files/rules/PrintLayout.h"
#include "game/Game.h"
#include "game/Texts.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"

namespace files {

namespace {
QString ProgramTitle() { return QCoreApplication::translate(game::TextContext, game::ProgramTitle); }
}  // namespace

PrintCommand::PrintCommand(QWidget* messageOwner, const SourcePicture& picture,
                           const game::Game& game)
    : messageOwner_(messageOwner), picture_(picture), game_(game) {}

PrintCommand::~PrintCommand() = default;

void PrintCommand::Run() {
    QString why;
    if (!PrintPicture(why)) TellCouldNotPrint(why);
}

bool PrintCommand::PrintPicture(QString& why) {
    if (!printer_) {
        printer_ = platform::Printer::Default(why);
        if (!printer_) return false;
    }
    platform::Printer& printer = *printer_;
    if (!printer.Ready()) {
        why = printer.Error();
        return false;
    }

    const SourcePicture& picture = picture_;
    const PageOrientation orientation = ChooseOrientation(picture.Width(), picture.Height());

    // The scale comes from the page as it lies now, before it is turned.
    const Single pageHeightBefore = printer.ScaleHeight();
    const Single pageWidthBefore = printer.ScaleWidth();
    const PrintSize size = ScaleToPage(orientation, picture.Width(), picture.Height(),
                                       pageWidthBefore, pageHeightBefore);

    printer.SetOrientation(static_cast<int>(orientation));

    const Single pageWidth = printer.ScaleWidth();
    const Single pageHeight = printer.ScaleHeight();
    const auto place = KeepInside(PlaceOnPage(size, pageWidth, pageHeight), pageWidth, pageHeight);
    if (!place) {
        why = QCoreApplication::translate("PrintCommand", "The printable area of the page on \"%1\" is too small.")
                  .arg(printer.Name());
        return false;
    }

    printer.SetJobName(ProgramTitle() + QStringLiteral(" - ") + ShownPictureName(game_.PictureName()));
    if (!printer.PaintPicture(picture.Image(), place->x, place->y, place->width, place->height) ||
        !printer.EndDoc()) {
        why = printer.Error();
        return false;
    }
    return true;
}

void PrintCommand::TellCouldNotPrint(const QString& why) {
    platform::MsgBox(messageOwner_, QCoreApplication::translate("PrintCommand", "The picture could not be printed.") +
                                       QStringLiteral("\n\n") + why,
                     ProgramTitle());
}

}  // namespace files
