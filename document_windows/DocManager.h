#pragma once

#include "document_windows/RecentFileList.h"

#include <QList>
#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace framework {

class ChildFrame;
class DocTemplate;
class Document;

// The documents of the program and the File commands: New, Open (file dialog), Save, Save As,
// Close, the recent files, and opening a file named on the command line or dropped on the
// window. Documents are destroyed when their last window closes.
class DocManager : public QObject {
    Q_OBJECT

public:
    explicit DocManager(QObject* parent = nullptr);
    ~DocManager() override;

    // The area that receives the document windows, and the parent of the file dialogs and
    // message boxes (the main window).
    void SetMdiArea(QMdiArea* area);
    QMdiArea* MdiArea() const { return area; }
    void SetDialogParent(QWidget* parent);

    void SetDocTemplate(std::unique_ptr<DocTemplate> docTemplate);

    // File New: a new document named "<base>1", "<base>2" ... in its own window. nullptr if
    // the document refused to start.
    Document* OnFileNew();
    // A new document made ready by `setUp` (which names it) before its window is made, so the
    // window shows it from the start; nullptr when it refused to start or to be set up.
    Document* NewDocumentWith(const std::function<bool(Document*)>& setUp);
    // File Open: asks for a file, then opens it as OpenDocumentFile does.
    void OnFileOpen();
    // Opens the file in a new document and window; a file that is already open only gets its
    // window activated. On failure the user is told why, no document is left, and nullptr is
    // returned.
    Document* OpenDocumentFile(const QString& path);
    // Opens a recent-file entry; an entry that fails to open is removed from the list.
    Document* OpenRecentFile(int index);

    // File Save: saves to the document's file, or asks for one as Save As does.
    bool OnFileSave(Document* document);
    // File Save As: asks for a file of one of the document types (the extension of the type
    // chosen added to a name without one) and saves.
    bool OnFileSaveAs(Document* document);
    // File Close: asks to save changes if modified, then closes the document.
    void OnFileClose(Document* document);
    // Saves the document to the path, or asks for a path when it is empty; true when saved.
    bool DoSave(Document* document, const QString& path);

    // Asks each modified document whether to save it; false when the user cancelled.
    bool SaveAllModified();
    // Closes every document (without asking).
    void CloseAllDocuments();

    const QList<Document*>& Documents() const { return documents; }
    RecentFileList& RecentFiles() { return recentFiles; }

    // Shows an error about a file operation in the application's message box.
    void ReportFileError(const QString& text) const;

signals:
    void documentAdded(framework::Document* document);
    void documentRemoved(framework::Document* document);

private:
    friend class Document;
    void AddDocument(Document* document);
    void RemoveDocument(Document* document);
    bool CheckReadableFile(const QString& path) const;
    QString FileFilter() const;

    QPointer<QMdiArea> area;
    QPointer<QWidget> dialogParent;
    std::unique_ptr<DocTemplate> docTemplate;
    QList<Document*> documents;
    RecentFileList recentFiles;
    int untitledCount = 0;
};

} // namespace framework
