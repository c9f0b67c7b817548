#include "platform/CommonDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

CommonDialog::CommonDialog(QWidget* owner) : owner_(owner) {}

QString CommonDialog::FileTitle() const { return QFileInfo(FileName).fileName(); }

QStringList CommonDialog::NameFilters() const {
    // The description is shown as written; the patterns follow it in brackets
    // for the dialog to read and stay out of sight (HideNameFilterDetails).
    QStringList filters;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.simplified());
    }
    return filters;
}

bool CommonDialog::ShowOpen() {
    QFileDialog dialog(owner_, DialogTitle.isEmpty() ? QCoreApplication::translate("CommonDialog", "Open") : DialogTitle);
    dialog.setObjectName(QStringLiteral("CommonDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A file that must exist needs its folder to exist too.
    dialog.setFileMode((Flags & OFNFileMustExist) ? QFileDialog::ExistingFile
                                                  : QFileDialog::AnyFile);
    // Qt's own dialog has no read-only check box, so OFNHideReadOnly needs nothing.
    dialog.setWindowModality(Qt::ApplicationModal);

    const QStringList filters = NameFilters();
    dialog.setNameFilters(filters);
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[FilterIndex - 1]);

    if (!FileName.isEmpty()) {
        const QFileInfo last(FileName);
        dialog.setDirectory(last.absolutePath());
        dialog.selectFile(last.absoluteFilePath());
    } else {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        dialog.setDirectory(QDir(pictures).exists() ? pictures : QDir::homePath());
    }

    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return false;
    const QString file = chosen.front();
    // The dialog checks existence as the player confirms; a path that is not
    // an existing folder's file still counts as nothing chosen.
    if ((Flags & OFNPathMustExist) && !QFileInfo(file).absoluteDir().exists()) return false;
    if ((Flags & OFNFileMustExist) && !QFileInfo(file).isFile()) return false;
    FileName = QDir::toNativeSeparators(file);
    return true;
}

}  // namespace platform
