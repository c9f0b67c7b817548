#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace platform {

// The dialog that asks for an existing file to open: the program's own
// (non-native) Qt file dialog, shown modally over the owner window. It keeps
// the last file for the next time, when it opens on it again (in the player's
// pictures folder before there is one).
class OpenFileDialog {
public:
    explicit OpenFileDialog(QWidget* owner);

    // Shows the dialog with these Qt name filters ("description (*.a *.b)";
    // only the descriptions are shown), the first one selected, and waits for
    // the player. The chosen file, kept as the last file; nothing when the
    // player cancelled or what was chosen is no existing file.
    [[nodiscard]] std::optional<QString> ChooseFile(const QStringList& nameFilters);

    // The file the dialog opens on next time (with native separators).
    QString LastFile() const { return lastFile_; }
    void SetLastFile(const QString& file);

private:
    QWidget* owner_;
    QString lastFile_;
};

}  // namespace platform
