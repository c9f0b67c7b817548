#include "files/PrintCommand.h"

#include "files/rules/PrintLayout.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "window/JigsawWindow.h"
#include "window/Settings.h"

namespace files {

PrintCommand::PrintCommand(window::JigsawWindow& w) : w_(w) {}

PrintCommand::~PrintCommand() = default;

void PrintCommand::mnuPrint_Click() {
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

    const platform::PictureBox& picture = *w_.Picture1;
    const PageOrientation orientation = ChooseOrientation(picture.Width(), picture.Height());

    // The scale comes from the page as it lies now, before it is turned.
    const Single pageHeightBefore = printer.ScaleHeight();
    const Single pageWidthBefore = printer.ScaleWidth();
    const PrintSize size = ScaleToPage(orientation, picture.ScaleWidth(), picture.ScaleHeight(),
                                       pageWidthBefore, pageHeightBefore);

    printer.SetOrientation(static_cast<int>(orientation));

    const Single pageWidth = printer.ScaleWidth();
    const Single pageHeight = printer.ScaleHeight();
    const auto place = KeepInside(PlaceOnPage(size, pageWidth, pageHeight), pageWidth, pageHeight);
    if (!place) {
        why = QStringLiteral("The printable area of the page on \"%1\" is too small.")
                  .arg(printer.Name());
        return false;
    }

    printer.SetJobName(window::ProgramTitle() + QStringLiteral(" - ") +
                       QString::fromStdString(w_.S.PictureName));
    if (!printer.PaintPicture(picture.Picture(), place->x, place->y, place->width, place->height) ||
        !printer.EndDoc()) {
        why = printer.Error();
        return false;
    }
    return true;
}

void PrintCommand::TellCouldNotPrint(const QString& why) {
    platform::MsgBox(&w_, QStringLiteral("The picture could not be printed.\n\n") + why,
                     window::ProgramTitle());
}

}  // namespace files
