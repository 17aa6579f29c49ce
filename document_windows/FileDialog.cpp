#include "document_windows/FileDialog.h"

#include "document_windows/NativePath.h"

#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>
#include <system_error>

namespace framework {

QString FileDialog::ChosenPath() const {
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : PathFromDialog(files.first());
}

void FileDialog::accept() {
    if (const auto suffix = filterSuffixes.constFind(selectedNameFilter());
        suffix != filterSuffixes.constEnd()) {
        setDefaultSuffix(*suffix);
    }
    const QStringList files = selectedFiles();
    if (files.size() == 1) {
        const QString chosen = ChosenPath();
        std::error_code error;
        if (chosen != files.first() &&
            std::filesystem::is_regular_file(FileSystemPath(chosen), error)) {
            // Qt would look for the name as it shows it, miss the file, and so neither open
            // it nor ask before replacing it: the question is asked here as Qt asks it, in
            // Qt's words and so in Qt's translation of them.
            if (acceptMode() == AcceptSave &&
                QMessageBox::warning(
                    this, windowTitle(),
                    QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                        .arg(QFileInfo(files.first()).fileName()),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
                return;
            }
            QDialog::accept();
            return;
        }
    }
    QFileDialog::accept();
}

} // namespace framework
