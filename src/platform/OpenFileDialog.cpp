#include "platform/OpenFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

OpenFileDialog::OpenFileDialog(QWidget* owner) : owner_(owner) {}

void OpenFileDialog::SetLastFile(const QString& file) { lastFile_ = QDir::toNativeSeparators(file); }

std::optional<QString> OpenFileDialog::ChooseFile(const QStringList& nameFilters) {
    QFileDialog dialog(owner_, QCoreApplication::translate("CommonDialog", "Open"));
    // (Found by this name by the tests, as by accessibility tools.)
    dialog.setObjectName(QStringLiteral("CommonDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The description is shown as written; the patterns after it are for the
    // dialog to read and stay out of sight.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setNameFilters(nameFilters);
    if (!nameFilters.isEmpty()) dialog.selectNameFilter(nameFilters.front());

    if (!lastFile_.isEmpty()) {
        const QFileInfo last(lastFile_);
        dialog.setDirectory(last.absolutePath());
        dialog.selectFile(last.absoluteFilePath());
    } else {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        dialog.setDirectory(QDir(pictures).exists() ? pictures : QDir::homePath());
    }

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    const QString file = chosen.front();
    // The dialog checks existence as the player confirms; a path that is not
    // an existing folder's file still counts as nothing chosen.
    if (!QFileInfo(file).absoluteDir().exists() || !QFileInfo(file).isFile()) return std::nullopt;
    SetLastFile(file);
    return lastFile_;
}

}  // namespace platform
