/*
 * Creates, opens, saves and closes documents, and keeps the list of those that are open. A new
 * document is made by the template, listed by AddDocument, filled, and only then given a frame; if
 * filling fails it is closed again and the caller gets null. Opening first looks for the file
 * among the listed documents and then checks that it can be read. Both save commands go through
 * DoSave, which asks for a name when it is given no path.
 */
#include "document_windows/DocManager.h"

#include "document_windows/ChildFrame.h"
#include "document_windows/CoreText.h"
#include "document_windows/DocTemplate.h"
#include "document_windows/Document.h"
#include "document_windows/FileDialog.h"
#include "document_windows/MessageBox.h"
#include "document_windows/NativePath.h"
#include "files/FileError.h"
#include "files/RegularFileReader.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <filesystem>
#include <system_error>

namespace framework {

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Compares the files on disk and not the spelling, so two paths that reach one file through a link
// count as the same. A path that cannot be looked up gives false, without an exception.
bool SameFile(const QString& a, const QString& b) {
    std::error_code error;
    return std::filesystem::equivalent(FileSystemPath(a), FileSystemPath(b), error) && !error;
}

} // namespace

DocManager::DocManager(QObject* parent) : QObject(parent) {
    recentFiles.Load();
}

DocManager::~DocManager() {
    CloseAllDocuments();
}

void DocManager::SetMdiArea(QMdiArea* mdiArea) {
    area = mdiArea;
}

void DocManager::SetDialogParent(QWidget* parent) {
    dialogParent = parent;
}

void DocManager::SetDocTemplate(std::unique_ptr<DocTemplate> value) {
    docTemplate = std::move(value);
}

// The number is used up only on success: with a count of 2 the title ends in 3, and if
// OnNewDocument fails the next attempt gets 3 again.
Document* DocManager::OnFileNew() {
    if (!docTemplate) {
        return nullptr;
    }
    Document* document = docTemplate->CreateNewDocument();
    AddDocument(document);
    document->SetTitle(docTemplate->Strings().untitledBase + QString::number(untitledCount + 1));
    if (!document->OnNewDocument()) {
        document->OnCloseDocument();
        return nullptr;
    }
    ++untitledCount;
    ChildFrame* frame = docTemplate->CreateNewFrame(document, area);
    docTemplate->InitialUpdateFrame(frame);
    return document;
}

Document* DocManager::NewDocumentWith(const std::function<bool(Document*)>& setUp) {
    if (!docTemplate) {
        return nullptr;
    }
    Document* document = docTemplate->CreateNewDocument();
    AddDocument(document);
    // `setUp` runs only if OnNewDocument succeeded, so it always receives an initialised document.
    // No untitled number is taken here.
    if (!document->OnNewDocument() || !setUp(document)) {
        document->OnCloseDocument();
        return nullptr;
    }
    ChildFrame* frame = docTemplate->CreateNewFrame(document, area);
    docTemplate->InitialUpdateFrame(frame);
    return document;
}

void DocManager::OnFileOpen() {
    if (!docTemplate) {
        return;
    }
    FileDialog dialog(dialogParent, tr("Open"), QString(), FileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    OpenDocumentFile(dialog.ChosenPath());
}

// Returns the document already open for this file, if there is one, after activating its first
// frame; its contents are not read again. Null means that nothing was opened.
Document* DocManager::OpenDocumentFile(const QString& path) {
    if (!docTemplate || path.isEmpty()) {
        return nullptr;
    }
    // Made absolute so that the path kept in the document does not depend on the current folder.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (Document* open : std::as_const(documents)) {
        if (!open->GetPathName().isEmpty() && SameFile(open->GetPathName(), absolute)) {
            const QList<ChildFrame*> frames = open->GetFrames();
            if (!frames.isEmpty()) {
                frames.first()->ActivateFrame();
            }
            return open;
        }
    }
    // Checked before a document is made, so a file refused here never causes documentAdded to be
    // emitted.
    if (!CheckReadableFile(absolute)) {
        return nullptr;
    }
    Document* document = docTemplate->CreateNewDocument();
    AddDocument(document);
    if (!document->OnOpenDocument(absolute)) {
        document->OnCloseDocument();
        return nullptr;
    }
    // Set only after the file has been read, so a document that fails to open never takes the
    // path.
    document->SetPathName(absolute);
    ChildFrame* frame = docTemplate->CreateNewFrame(document, area);
    docTemplate->InitialUpdateFrame(frame);
    return document;
}

Document* DocManager::OpenRecentFile(int index) {
    if (index < 0 || index >= recentFiles.Entries().size()) {
        return nullptr;
    }
    // A copy, since the list may change while the file is being opened.
    const QString path = recentFiles.Entries()[index];
    Document* document = OpenDocumentFile(path);
    if (document == nullptr) {
        // Whatever the reason for the failure, the entry goes: a missing file and one too large
        // are treated alike.
        recentFiles.Remove(path);
    }
    return document;
}

bool DocManager::OnFileSave(Document* document) {
    // A document never saved has an empty path, which makes DoSave ask for a name.
    return document != nullptr && DoSave(document, document->GetPathName());
}

bool DocManager::OnFileSaveAs(Document* document) {
    return document != nullptr && DoSave(document, QString());
}

void DocManager::OnFileClose(Document* document) {
    if (document != nullptr && document->SaveModified()) {
        document->OnCloseDocument();
    }
}

// Returns true only once the file is written and the document has taken its path. A cancelled
// dialog, a folder as target or a failed write gives false and leaves the document's path as it
// was.
bool DocManager::DoSave(Document* document, const QString& path) {
    QString target = path;
    if (target.isEmpty()) {
        const QString extension = docTemplate ? docTemplate->Strings().extension : QString();
        QString proposed = document->GetPathName();
        if (proposed.isEmpty()) {
            proposed = document->GetTitle();
            if (QFileInfo(proposed).suffix().isEmpty()) {
                proposed += extension;
            }
        }
        FileDialog dialog(dialogParent, tr("Save As"), QString(), FileFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The type of the file proposed is the one chosen at first; the dialog adds the
        // extension of the type chosen itself, so it also asks before replacing that file.
        QMap<QString, QString> suffixes;
        if (docTemplate) {
            for (const DocTemplate::FileType& type : docTemplate->FileTypes()) {
                suffixes.insert(type.filterName,
                                type.extension.mid(type.extension.startsWith('.') ? 1 : 0));
                // An empty extension is left out because every name ends with it. When several
                // types match, the last one stays selected.
                if (!type.extension.isEmpty() &&
                    proposed.endsWith(type.extension, Qt::CaseInsensitive)) {
                    dialog.selectNameFilter(type.filterName);
                }
            }
        }
        dialog.SetFilterSuffixes(suffixes);
        dialog.setDefaultSuffix(extension.startsWith('.') ? extension.mid(1) : extension);
        dialog.selectFile(proposed);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return false;
        }
        target = dialog.ChosenPath();
        // A name that still has no suffix after the dialog gets the template's extension.
        if (QFileInfo(target).suffix().isEmpty()) {
            target += extension;
        }
    }
    std::error_code error;
    // Tested on the final name, extension included. A target that does not exist yet gives false
    // here, so saving goes on.
    if (std::filesystem::is_directory(FileSystemPath(target), error)) {
        ReportFileError(tr("Cannot save \"%1\".\nIt is a folder.").arg(Shown(target)));
        return false;
    }
    if (!document->OnSaveDocument(target)) {
        return false;
    }
    document->SetPathName(target);
    return true;
}

bool DocManager::SaveAllModified() {
    // Goes over a copy, because SaveModified may change the list. A document that has left the
    // list meanwhile is skipped before its pointer is used. The first refusal ends the loop, and
    // documents saved before it stay saved.
    const QList<Document*> current = documents;
    for (Document* document : current) {
        if (documents.contains(document) && !document->SaveModified()) {
            return false;
        }
    }
    return true;
}

// OnCloseDocument must lead to RemoveDocument, or the list would never empty and the loop would
// not end. Nothing is asked here about unsaved changes; SaveAllModified does that and has to be
// called before.
void DocManager::CloseAllDocuments() {
    // In the order they were made, so the newest document is destroyed last.
    while (!documents.isEmpty()) {
        documents.first()->OnCloseDocument();
    }
}

void DocManager::ReportFileError(const QString& text) const {
    AppMessageBox(text);
}

void DocManager::AddDocument(Document* document) {
    // Set before the signal, so that a slot already finds the document linked and listed.
    document->docManager = this;
    documents.append(document);
    emit documentAdded(document);
}

void DocManager::RemoveDocument(Document* document) {
    // The signal goes out only if the document was listed, so a second call for it does nothing.
    if (documents.removeOne(document)) {
        emit documentRemoved(document);
    }
}

// Tells the user why a file is refused and returns false. It uses the template for one of the
// messages, so callers must make sure there is one, as OpenDocumentFile does. The leading `::`
// below picks the global function; without it the name would mean this method.
bool DocManager::CheckReadableFile(const QString& path) const {
    // The rule of every reader: only regular files of a bounded size, since a device or a
    // pipe could be read without end.
    const std::error_code error = ::CheckReadableFile(FileSystemPath(path));
    if (!error) {
        return true;
    }
    QString reason;
    if (error == std::errc::no_such_file_or_directory) {
        reason = tr("The file does not exist.");
    } else if (error == FileError::TooLarge) {
        //: The name of the program's files, "Quorvel".
        reason =
            tr("The file is too large to be a %1 file.").arg(docTemplate->Strings().newFileName);
    } else {
        reason = FileErrorText(error);
    }
    //: The file that could not be opened, then why.
    ReportFileError(tr("Cannot open \"%1\".\n%2").arg(Shown(path), reason));
    return false;
}

// Builds Qt's filter list, with entries separated by ";;". Types without a filter name are left
// out, and the entry for all files comes last, so the list is never empty even without a template.
QString DocManager::FileFilter() const {
    QStringList filters;
    if (docTemplate) {
        for (const DocTemplate::FileType& type : docTemplate->FileTypes()) {
            if (!type.filterName.isEmpty()) {
                filters.append(type.filterName);
            }
        }
    }
    filters.append(tr("All Files (*)"));
    return filters.join(";;");
}

} // namespace framework
