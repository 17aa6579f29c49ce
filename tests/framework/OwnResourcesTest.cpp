// The framework on a resource set of its own, defined here: the frame and the document type
// take their menus, keys, toolbar, strings and icon from what they are handed, and nothing of
// the program's.
#include "shell/framework/ResourceSource.h"
#include "shell/framework/StandardIds.h"
#include "tests/framework/FrameworkFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

using framework::MenuItemTemplate;

constexpr int kMainMenu = 300;
constexpr int kSheetType = 301;
constexpr int kPing = 40001;

QIcon FilledIcon(QColor colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

class TinyResources final : public framework::ResourceSource {
public:
    // The toolbar's one button image is in the file.
    explicit TinyResources(const QString& toolBarImage)
        : toolBar{kMainMenu, QSize(16, 15), toolBarImage, {kPing}} {}

    QString String(int id) const override {
        switch (id) {
        case kMainMenu:
            return "Tiny";
        case kSheetType:
            return "\nSheet\nTiny\nTiny Files (*.tny)\n.tny\nTiny.Sheet\nTiny Sheet";
        case kPing:
            return "Ping the frame\nPing";
        case framework::IDS_IDLE_MESSAGE:
            return "Nothing pointed at";
        default:
            return {};
        }
    }
    const framework::MenuTemplate& Menu(int id) const override {
        return id == kMainMenu ? mainMenu : id == kSheetType ? sheetMenu : none;
    }
    const framework::AcceleratorTable& Accelerators(int id) const override {
        return id == kMainMenu ? keys : noKeys;
    }
    const framework::ToolBarTemplate& ToolBar(int id) const override {
        return id == kMainMenu ? toolBar : noToolBar;
    }
    QIcon Icon(int id) const override { return id == kSheetType ? FilledIcon(Qt::red) : QIcon(); }

private:
    framework::MenuTemplate mainMenu{
        kMainMenu,
        {MenuItemTemplate::Popup("&Tiny", {MenuItemTemplate::Command("&Ping\tCtrl+G", kPing)})}};
    framework::MenuTemplate sheetMenu{
        kSheetType,
        {MenuItemTemplate::Popup("&Sheet",
                                 {MenuItemTemplate::Command("&Close", framework::ID_FILE_CLOSE)})}};
    framework::MenuTemplate none;
    framework::AcceleratorTable keys{kMainMenu, {{QKeySequence("Ctrl+G"), kPing}}};
    framework::AcceleratorTable noKeys;
    framework::ToolBarTemplate toolBar;
    framework::ToolBarTemplate noToolBar;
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
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage strip(16, 15, QImage::Format_RGB32);
    strip.fill(Qt::green);
    ASSERT_TRUE(strip.save(folder.filePath("strip.png")));
    const TinyResources resources(folder.filePath("strip.png"));
    framework::MdiFrame frame(resources);
    frame.statusBar();
    frame.LoadFrame(kMainMenu, kSheetType);
    QToolBar* toolBar = frame.CreateToolBar(kMainMenu);
    int pings = 0;
    frame.MapCommand(kPing, [&pings] { ++pings; });
    frame.Documents().SetDocTemplate(
        framework::DocTemplate::Make<frameworktest::LineDocument, framework::ChildFrame,
                                     frameworktest::CountingView>(resources, kSheetType));
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    EXPECT_EQ(frame.windowTitle(), "Tiny");
    EXPECT_EQ(PopupTitles(frame.menuBar()), QStringList{"&Tiny"});
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Nothing pointed at");
    ASSERT_NE(frame.FindMenuItem(kPing), nullptr);
    EXPECT_EQ(frame.FindMenuItem(kPing)->statusTip(), "Ping the frame");
    ASSERT_EQ(toolBar->actions().size(), 1);
    EXPECT_EQ(toolBar->actions().first()->toolTip(), "Ping");
    EXPECT_EQ(toolBar->actions().first()->statusTip(), "Ping the frame");
    EXPECT_EQ(toolBar->actions().first()->icon().pixmap(16, 15).toImage().pixelColor(8, 7),
              QColor(Qt::green));

    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(&frame, Qt::Key_G, Qt::ControlModifier);
    frame.FindMenuItem(kPing)->trigger();
    toolBar->actions().first()->trigger();
    EXPECT_EQ(pings, 3);

    framework::Document* sheet = frame.Documents().OnFileNew();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetTitle(), "Sheet1");
    QCoreApplication::processEvents();
    EXPECT_EQ(PopupTitles(frame.menuBar()), QStringList{"&Sheet"});
    EXPECT_EQ(frame.windowTitle(), "Tiny - Sheet1");
    const QImage icon = frame.ActiveFrame()->windowIcon().pixmap(16).toImage();
    EXPECT_EQ(icon.pixelColor(8, 8), QColor(Qt::red));

    frame.FindMenuItem(framework::ID_FILE_CLOSE)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.Documents().Documents().isEmpty());
    EXPECT_EQ(PopupTitles(frame.menuBar()), QStringList{"&Tiny"});
}
