#pragma once

#include <QString>

class QWidget;

namespace platform {

// The open-file dialog: the program's own (non-native) Qt file dialog, shown
// modally over the owner window.
//
// Settings are made before each ShowOpen. Filter lists entries as
// "description|patterns|description|patterns...", patterns separated by ";";
// FilterIndex (from 1) picks the entry selected when the dialog opens.
// FileName holds the chosen file afterwards and is kept for the next use,
// when the dialog opens on it again.
class CommonDialog {
public:
    // Flags.
    static constexpr int OFNHideReadOnly = 4;      // no read-only check box
    static constexpr int OFNPathMustExist = 2048;  // the folder must exist
    static constexpr int OFNFileMustExist = 4096;  // the file must exist

    explicit CommonDialog(QWidget* owner);

    int Flags = 0;
    QString Filter;
    int FilterIndex = 1;
    QString DialogTitle;
    QString FileName;

    // The chosen file's name without its folder.
    QString FileTitle() const;

    // Shows the dialog and waits for the player. True when a file was chosen
    // (FileName then holds it); false when the player cancelled, leaving
    // FileName as it was.
    [[nodiscard]] bool ShowOpen();

    // The dialog's entries as Qt shows them, "description (patterns)".
    QStringList NameFilters() const;

private:
    QWidget* owner_;
};

}  // namespace platform
