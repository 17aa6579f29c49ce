#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <string>
#include <string_view>

namespace framework {

class ChildFrame;
class DocManager;
class DocTemplate;
class View;

// The base of a program's document: its title and file, its views, its modified flag and the
// new, open, save and close steps. The document manager creates it through its DocTemplate;
// it is destroyed by OnCloseDocument, which runs when its last view goes or the user closes it.
class Document : public QObject {
    Q_OBJECT

public:
    Document();
    ~Document() override;

    // The document's data as its file holds them, and the reading of a file's content: false
    // when the content was refused (after telling the user why). The defaults write nothing
    // and take any content.
    virtual std::string SaveContent();
    virtual bool LoadContent(std::string_view content);

    // New document: clears the modified flag. True on success.
    virtual bool OnNewDocument();
    // Opens the file and reads it through LoadContent. On failure the user has been told why
    // and false is returned; the caller then discards the document.
    virtual bool OnOpenDocument(const QString& path);
    // Writes SaveContent to the file (through a temporary file that replaces the old one only
    // when everything was written). On failure the user has been told why and false returned.
    virtual bool OnSaveDocument(const QString& path);
    // Destroys every window on the document, then the document itself: do not use the
    // document after calling it. An override does its own work first, then calls this.
    virtual void OnCloseDocument();

    virtual bool IsModified() const { return modified; }
    virtual void SetModifiedFlag(bool value = true) { modified = value; }

    QString GetTitle() const { return title; }
    void SetTitle(const QString& value);
    // The file of the document; empty for a new document never saved.
    QString GetPathName() const { return pathName; }
    // Sets the file and makes its name the title; adds it to the recent-file list if asked.
    void SetPathName(const QString& path, bool addToRecentFiles = true);

    // What the commands or a view's status pane text depend on may have changed: the frame
    // looks again once the event being handled is over.
    void NotifyCommandStates();

    // Calls OnUpdate of every view but the sender.
    void UpdateAllViews(View* sender = nullptr);
    // The child frames holding the views, in the order of the views.
    QList<ChildFrame*> GetFrames() const;

    DocTemplate* GetDocTemplate() const { return docTemplate; }

    // Asks to save changes when the document is modified: true when it may close.
    bool SaveModified();

    void AddView(View* view);
    void RemoveView(View* view);

signals:
    void titleChanged();
    // What the commands depend on may have changed.
    void commandStatesChanged();
    void viewsChanged();

private:
    friend class DocManager;
    friend class DocTemplate;

    QString title;
    QString pathName;
    bool modified = false;
    bool closing = false;
    QList<View*> views;
    DocTemplate* docTemplate = nullptr;
    DocManager* docManager = nullptr;
};

} // namespace framework
