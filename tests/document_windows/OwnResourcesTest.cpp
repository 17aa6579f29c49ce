// The framework on a resource set of its own, defined here: the frame and the document type
// take their menus, strings and icon from what they are handed, and nothing of the program's.
#include "document_windows/ResourceSource.h"
#include "document_windows/StandardIds.h"
#include "tests/document_windows/FrameworkFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

namespace {

// Runs a frame and a document type on a tiny resource set and follows them through one document's
// life. The same resource object goes to both, each with its own id. The frame is first checked
// without a document, then after OnFileNew, then after the Close action, so the menu bar must go
// from Tiny to Sheet and back.
constexpr int kMainTitle = 300;
constexpr int kSheetType = 301;

QIcon FilledIcon(QColor colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

class TinyResources final : public framework::ResourceSource {
public:
    QString String(int id) const override {
        switch (id) {
        case kMainTitle:
            return "Tiny";
        case kSheetType:
            // One string carries seven fields parted by newlines, the first of them empty. The
            // title Sheet1 expected below is the name Sheet with a number added.
            return "\nSheet\nTiny\nTiny Files (*.tny)\n.tny\nTiny.Sheet\nTiny Sheet";
        case framework::IDS_IDLE_MESSAGE:
            return "Nothing pointed at";
        default:
            return {};
        }
    }
    // Only the document type's id has an icon, so a red pixel in the child window's icon shows
    // that this id was asked for.
    QIcon Icon(int id) const override { return id == kSheetType ? FilledIcon(Qt::red) : QIcon(); }
};

QStringList PopupTitles(const QMenuBar* bar) {
    QStringList titles;
    for (const QAction* action : bar->actions()) {
        titles << action->text();
    }
    return titles;
}

} // namespace

TEST(OwnResources, FrameAndDocumentTypeShowWhatTheyAreHanded) {
    // Declared before the frame, so it is destroyed after it.
    const TinyResources resources;
    framework::MdiFrame frame(resources);
    frame.statusBar();
    auto* tiny = new QMenu("&Tiny", &frame);
    auto* sheet = new QMenu("&Sheet", &frame);
    QAction* close = sheet->addAction("&Close");
    // The active document is looked up when the action fires, not here, where none exists yet.
    QObject::connect(close, &QAction::triggered, &frame,
                     [&frame] { frame.Documents().OnFileClose(frame.ActiveDocument()); });
    frame.SetMenus({tiny}, {sheet});
    frame.LoadFrame(kMainTitle);
    frame.Documents().SetDocTemplate(
        framework::DocTemplate::Make<frameworktest::LineDocument, framework::ChildFrame,
                                     frameworktest::CountingView>(resources, kSheetType));
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    EXPECT_EQ(frame.windowTitle(), "Tiny");
    EXPECT_EQ(PopupTitles(frame.menuBar()), QStringList{"&Tiny"});
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Nothing pointed at");

    framework::Document* document = frame.Documents().OnFileNew();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetTitle(), "Sheet1");
    // Pending events are run before the menu and title are read, and again after the close below.
    QCoreApplication::processEvents();
    EXPECT_EQ(PopupTitles(frame.menuBar()), QStringList{"&Sheet"});
    EXPECT_EQ(frame.windowTitle(), "Tiny - Sheet1");
    const QImage icon = frame.ActiveFrame()->windowIcon().pixmap(16).toImage();
    // The middle of the 16 by 16 image, away from its edges.
    EXPECT_EQ(icon.pixelColor(8, 8), QColor(Qt::red));

    close->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.Documents().Documents().isEmpty());
    EXPECT_EQ(PopupTitles(frame.menuBar()), QStringList{"&Tiny"});
}
