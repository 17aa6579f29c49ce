/*
 * Carries a document from creation through loading, saving and view changes to its own deletion.
 * Opening and saving move whole contents between disk and the LoadContent and SaveContent
 * overrides, and clear the modified flag only on success. The view list ties the document to its
 * windows: frames are derived from it, and removing its last view closes the document. The closing
 * flag marks that teardown has begun, so that views leaving during it do not start a second one.
 */
#include "document_windows/Document.h"

#include "document_windows/ChildFrame.h"
#include "document_windows/CoreText.h"
#include "document_windows/DocManager.h"
#include "document_windows/MessageBox.h"
#include "document_windows/NativePath.h"
#include "document_windows/View.h"
#include "files/AtomicFileWriter.h"
#include "files/RegularFileReader.h"

#include <QDir>
#include <QFileInfo>
#include <string>
#include <string_view>

namespace framework {

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

Document::Document() = default;

Document::~Document() {
    // Set first, because frames deleted below may take their views out through RemoveView, which
    // would otherwise call OnCloseDocument and delete this object twice.
    closing = true;
    const QList<ChildFrame*> frames = GetFrames();
    for (ChildFrame* frame : frames) {
        delete frame;
    }
    // Views still listed here outlive the document, so their back pointer is cleared.
    for (View* view : std::as_const(views)) {
        view->document = nullptr;
    }
    views.clear();
    if (docManager != nullptr) {
        docManager->RemoveDocument(this);
    }
}

std::string Document::SaveContent() {
    return {};
}

bool Document::LoadContent(std::string_view /*content*/) {
    return true;
}

bool Document::OnNewDocument() {
    SetModifiedFlag(false);
    return true;
}

bool Document::OnOpenDocument(const QString& path) {
    // Read whole through the checks shared with the data files (a regular file of a bounded
    // size), then parsed from memory.
    std::string content;
    if (const std::error_code error = ReadRegularFile(FileSystemPath(path), content)) {
        //: The file that could not be opened, then why.
        AppMessageBox(tr("Cannot open \"%1\".\n%2").arg(Shown(path), FileErrorText(error)));
        return false;
    }
    if (!LoadContent(content)) {
        // No message here: LoadContent has already told the user why it refused the content.
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool Document::OnSaveDocument(const QString& path) {
    // Written through a temporary file that replaces the old one only when it is complete on
    // the disk, so a failed save loses nothing.
    if (const std::error_code error = WriteFileAtomically(FileSystemPath(path), SaveContent())) {
        //: The file that could not be saved, then why.
        AppMessageBox(tr("Cannot save \"%1\".\n%2").arg(Shown(path), FileErrorText(error)));
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void Document::OnCloseDocument() {
    closing = true;
    // The document must have been created with new, as the template's factories do.
    delete this;
}

void Document::SetTitle(const QString& value) {
    title = value;
    for (ChildFrame* frame : GetFrames()) {
        frame->UpdateFrameTitle();
    }
    emit titleChanged();
}

void Document::SetPathName(const QString& path, bool addToRecentFiles) {
    // Made absolute so the stored path does not depend on the current directory: "games/a.qvg" is
    // kept with its full path and gives the title "a.qvg".
    pathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(pathName).fileName());
    if (addToRecentFiles && docManager != nullptr) {
        docManager->RecentFiles().Add(pathName);
    }
}

void Document::NotifyCommandStates() {
    // Queued, so listeners run from the event loop after the current handler; Qt drops the call if
    // the document is destroyed first.
    QMetaObject::invokeMethod(this, &Document::commandStatesChanged, Qt::QueuedConnection);
}

void Document::UpdateAllViews(View* sender) {
    // A view's update may open a window that closes another view: work on a copy.
    const QList<View*> current = views;
    for (View* view : current) {
        // A view removed during the loop is only compared by address here, never called.
        if (view != sender && views.contains(view)) {
            view->OnUpdate(sender);
        }
    }
}

QList<ChildFrame*> Document::GetFrames() const {
    QList<ChildFrame*> frames;
    for (View* view : views) {
        ChildFrame* frame = view->GetParentFrame();
        if (frame != nullptr && !frames.contains(frame)) {
            frames.append(frame);
        }
    }
    return frames;
}

bool Document::SaveModified() {
    if (!IsModified()) {
        return true;
    }
    const auto answer = AppMessageBox(tr("Save changes to %1?").arg(title),
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) {
        return false;
    }
    if (answer == QMessageBox::Yes) {
        // A failed or cancelled save returns false, which keeps the document open. Answering No
        // returns true and leaves the modified flag set.
        return docManager != nullptr && docManager->OnFileSave(this);
    }
    return true;
}

void Document::AddView(View* view) {
    if (view == nullptr || views.contains(view)) {
        return;
    }
    if (view->document != nullptr) {
        // If this was the other document's last view, that document deletes itself here.
        view->document->RemoveView(view);
    }
    views.append(view);
    view->document = this;
    for (ChildFrame* frame : GetFrames()) {
        frame->UpdateFrameTitle();
    }
    emit viewsChanged();
}

void Document::RemoveView(View* view) {
    // An unknown or already removed view is ignored, so a repeated call does no harm.
    if (!views.removeOne(view)) {
        return;
    }
    view->document = nullptr;
    if (closing) {
        return;
    }
    for (ChildFrame* frame : GetFrames()) {
        frame->UpdateFrameTitle();
    }
    emit viewsChanged();
    if (views.isEmpty()) {
        // Must stay last: it deletes this object, so no member may be touched afterwards.
        OnCloseDocument();
    }
}

} // namespace framework
