#pragma once

#include <QFileDialog>
#include <QMap>
#include <QString>
#include <utility>

namespace framework {

// Qt's file dialog, able to choose a file whose name is not valid UTF-8. Qt shows such a name
// decoded with U+FFFD and would take it as missing: it could neither be opened nor replaced
// after the usual question. This dialog takes the shown name as the file it stands for
// (PathFromDialog), accepts it when that file exists, and asks before a save replaces it.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // The file chosen, in the bytes the file system holds.
    QString ChosenPath() const;
    // The extension (without its dot) a save adds to a bare name, for each name filter: the
    // filter chosen when the user accepts decides, so that the dialog adds that type's
    // extension and asks before replacing that file.
    void SetFilterSuffixes(QMap<QString, QString> suffixes) {
        filterSuffixes = std::move(suffixes);
    }

protected:
    void accept() override;

private:
    QMap<QString, QString> filterSuffixes;
};

} // namespace framework
