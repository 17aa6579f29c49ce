// The framework on a resource set of its own, defined here: the frame, the document type and a
// dialog take their strings, icon, menus and template from what they are handed, and nothing of
// the program's.
#include "shell/framework/DialogUnits.h"
#include "shell/framework/ResourceSource.h"
#include "shell/framework/StandardIds.h"
#include "shell/framework/TemplateDialog.h"
#include "tests/framework/FrameworkFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

constexpr int kMainTitle = 300;
constexpr int kSheetType = 301;

// One flat colour, so that reading a single pixel is enough to recognise the icon.
QIcon FilledIcon(QColor colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Knows three strings and one icon. Any other id gives an empty string or a null icon, so the
// frame also has to cope with a set that holds almost nothing.
class TinyResources final : public framework::ResourceSource {
public:
    QString String(int id) const override {
        switch (id) {
        case kMainTitle:
            return "Tiny";
        case kSheetType:
            // Seven fields parted by line feeds. The leading line feed makes the first one empty;
            // the second, Sheet, is the base from which the first new document gets its title
            // Sheet1.
            return "\nSheet\nTiny\nTiny Files (*.tny)\n.tny\nTiny.Sheet\nTiny Sheet";
        case framework::IDS_IDLE_MESSAGE:
            return "Nothing pointed at";
        default:
            return {};
        }
    }
    QIcon Icon(int id) const override { return id == kSheetType ? FilledIcon(Qt::red) : QIcon(); }
};

// Titles in the order of the bar. The ampersand that marks the shortcut letter is part of an
// action's text, so the expected lists carry it too.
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
    QObject::connect(close, &QAction::triggered, &frame,
                     [&frame] { frame.Documents().OnFileClose(frame.ActiveDocument()); });
    // The first list is for a frame without documents, the second for one with a document open.
    // The checks below follow the bar from the first to the second and back.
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
    // Lets the events left by the new document run before the menu bar, the title and the icon are
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(PopupTitles(frame.menuBar()), QStringList{"&Sheet"});
    EXPECT_EQ(frame.windowTitle(), "Tiny - Sheet1");
    // Taken at 16 pixels, the size FilledIcon draws, and read in the middle, away from the edges.
    const QImage icon = frame.ActiveFrame()->windowIcon().pixmap(16).toImage();
    EXPECT_EQ(icon.pixelColor(8, 8), QColor(Qt::red));

    close->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.Documents().Documents().isEmpty());
    EXPECT_EQ(PopupTitles(frame.menuBar()), QStringList{"&Tiny"});
}

TEST(OwnResources, DialogIsBuiltFromTheTemplateItIsHanded) {
    // An edit field with id 10 and a default button with id 1. These ids are what Item looks the
    // controls up by further down.
    const framework::DialogTemplate tiny{
        500,
        "Tiny dialog",
        QSize(120, 50),
        "MS Sans Serif",
        8,
        {{10, framework::ControlKind::Edit, "typed", QRect(5, 5, 80, 12), framework::StyleGroup,
          QString(), QString()},
         {1, framework::ControlKind::PushButton, "OK", QRect(5, 25, 50, 14),
          framework::StyleDefault, QString(), QString()}}};
    framework::TemplateDialog dialog(tiny);
    EXPECT_EQ(dialog.windowTitle(), "Tiny dialog");
    // Its texts fit at the font's own units, so the dialog is not widened.
    EXPECT_EQ(dialog.Units().BaseWidth(),
              framework::DialogUnits::ForFont(dialog.font()).BaseWidth());
    auto* edit = dialog.Item<QLineEdit>(10);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "typed");
    auto* ok = dialog.Item<QPushButton>(1);
    ASSERT_NE(ok, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The test connects nothing to the button, so closing the dialog as accepted has to come from
    // the framework's own handling of it.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}
