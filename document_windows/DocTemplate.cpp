/*
 * Turns one resource id into document strings and an icon, and uses the three factories to build
 * documents and their windows. A caller goes through CreateNewDocument, CreateNewFrame and
 * InitialUpdateFrame in that order, and can name or load the document between the steps. Each
 * document keeps a pointer back to its template, so the template must outlive it.
 */
#include "document_windows/DocTemplate.h"

#include "document_windows/ChildFrame.h"
#include "document_windows/Document.h"
#include "document_windows/ResourceSource.h"
#include "document_windows/View.h"

#include <QMdiArea>

namespace framework {

DocumentStrings DocumentStrings::Parse(const QString& templateString) {
    QStringList parts = templateString.split('\n');
    // Missing trailing fields become empty strings, which keeps the seven indexes below valid:
    // "\nQuorve" splits into two parts and gains five empty ones.
    while (parts.size() < 7) {
        parts.append(QString());
    }
    return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6]};
}

DocTemplate::DocTemplate(const ResourceSource& resources, int resourceId, Factories factories)
    : strings(DocumentStrings::Parse(resources.String(resourceId))),
      factories(std::move(factories)), frameIcon(resources.Icon(resourceId)) {}

std::vector<DocTemplate::FileType> DocTemplate::FileTypes() const {
    std::vector<FileType> types{{strings.filterName, strings.extension}};
    types.insert(types.end(), fileTypes.begin(), fileTypes.end());
    return types;
}

Document* DocTemplate::CreateNewDocument() {
    Document* document = factories.document();
    document->docTemplate = this;
    return document;
}

ChildFrame* DocTemplate::CreateNewFrame(Document* document, QMdiArea* area) {
    ChildFrame* frame = factories.frame();
    View* view = factories.view();
    frame->setWidget(view->Widget());
    if (!frameIcon.isNull()) {
        frame->setWindowIcon(frameIcon);
    }
    if (area != nullptr) {
        area->addSubWindow(frame);
    }
    // Attached only after the frame is in the area: viewsChanged makes the main window go through
    // its subwindows, and this one has to be among them.
    document->AddView(view);
    frame->UpdateFrameTitle();
    return frame;
}

void DocTemplate::InitialUpdateFrame(ChildFrame* frame) {
    if (View* view = frame->GetActiveView()) {
        view->OnInitialUpdate();
    }
    frame->ActivateFrame();
}

} // namespace framework
