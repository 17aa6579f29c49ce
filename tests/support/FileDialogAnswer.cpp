#include "tests/support/FileDialogAnswer.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace testsupport {

ModalAnswerer::Action ChooseFile(const QString& path, const QString& filter, QStringList* filters) {
    return [path, filter, filters](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        if (filters != nullptr) {
            *filters = dialog->nameFilters();
        }
        if (!filter.isEmpty()) {
            dialog->selectNameFilter(filter);
        }
        // The name goes straight into the name field: selectFile() leaves that field alone
        // once it has the focus, which the dialog gives it at some point after showing.
        const QFileInfo info(path);
        dialog->setDirectory(info.absolutePath());
        auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nameField, nullptr);
        nameField->setText(info.fileName());
        static_cast<QDialog*>(dialog)->accept();
    };
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace testsupport
