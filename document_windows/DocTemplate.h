#pragma once

#include <QIcon>
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class QMdiArea;
class QWidget;

namespace framework {

class ChildFrame;
class Document;
class ResourceSource;
class View;

// The document strings of a document type, as a template string gives them:
// "\nQuorve\nQuorvel\nQuorvel Files (*.qvg)\n.qvg\nQuorvel.Document\nQuorvel Document".
struct DocumentStrings {
    QString windowTitle;  // own title of the document window (empty: none)
    QString untitledBase; // new documents are named from it: "Quorve1", "Quorve2" ...
    QString newFileName;  // name of the type for new files
    QString filterName;   // file dialog filter, e.g. "Quorvel Files (*.qvg)"
    QString extension;    // with its dot, e.g. ".qvg"
    QString fileTypeId;   // desktop file type id, e.g. "Quorvel.Document"
    QString fileTypeName; // its description, e.g. "Quorvel Document"

    static DocumentStrings Parse(const QString& templateString);
};

// Makes a document, its child frame and its view together. The program gives factories for
// the three classes (or uses Make<Doc, Frame, ViewClass>()); the view class derives from both a
// QWidget class and View.
class DocTemplate {
public:
    struct Factories {
        std::function<Document*()> document;
        std::function<ChildFrame*()> frame;
        std::function<View*()> view;
    };

    // Document strings and window icon from the program's string and icon with the id (129
    // for the game).
    DocTemplate(const ResourceSource& resources, int resourceId, Factories factories);

    template <class Doc, class Frame, class ViewClass>
    static Factories FactoriesOf() {
        static_assert(std::is_base_of_v<Document, Doc>);
        static_assert(std::is_base_of_v<ChildFrame, Frame>);
        static_assert(std::is_base_of_v<View, ViewClass> && std::is_base_of_v<QWidget, ViewClass>);
        return Factories{[]() -> Document* { return new Doc; },
                         []() -> ChildFrame* { return new Frame; },
                         []() -> View* { return new ViewClass; }};
    }
    template <class Doc, class Frame, class ViewClass>
    static std::unique_ptr<DocTemplate> Make(const ResourceSource& resources, int resourceId) {
        return std::make_unique<DocTemplate>(resources, resourceId,
                                             FactoriesOf<Doc, Frame, ViewClass>());
    }

    const DocumentStrings& Strings() const { return strings; }

    // A kind of file the documents also open and save, besides the template's own.
    struct FileType {
        QString filterName; // "Gomocup game (*.psq)"
        QString extension;  // with its dot: ".psq"
    };
    void AddFileType(FileType type) { fileTypes.push_back(std::move(type)); }
    // The template's own type first, then the others in the order they were added.
    std::vector<FileType> FileTypes() const;

    // A new document of this type (not yet initialised by OnNewDocument or OnOpenDocument).
    Document* CreateNewDocument();
    // A new child frame with a new view on the document, added to the area but not shown yet.
    ChildFrame* CreateNewFrame(Document* document, QMdiArea* area);
    // Gives the frame's view its initial update, then shows and activates the frame.
    void InitialUpdateFrame(ChildFrame* frame);

private:
    DocumentStrings strings;
    Factories factories;
    QIcon frameIcon;
    std::vector<FileType> fileTypes;
};

} // namespace framework
