/*
 * Runs the application inside a throwaway folder tree and turns unexpected Qt messages into test
 * failures. SetUp builds the tree, enters its run folder, clears the stored settings and hooks the
 * message handler; a test then writes data files, starts the program and works on its main frame.
 * TearDown destroys the program first and judges the messages gathered in the file-wide list last.
 */
#include "tests/shell/AppFixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <string>

namespace testsupport {

void PressInDocument(CMainFrame* frame, QKeyCombination key) {
    // The key goes to the widget inside the subwindow, not to the frame. A document must be
    // current, because the result of currentSubWindow is used at once.
    QTest::keyClick(frame->MdiArea()->currentSubWindow()->widget(), key.key(),
                    key.keyboardModifiers());
}

int DocumentCount(CMainFrame* frame) {
    return static_cast<int>(frame->Documents().Documents().size());
}

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

// Critical and fatal messages are recorded along with warnings. Everything, recorded or not, is
// passed on to the earlier handler, so the usual output is kept.
void RecordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The offscreen platform of the tests lacks some window operations and says so; a real
    // display has them.
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !text.startsWith("This plugin does not support")) {
        warnings << text;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, text);
    }
}

} // namespace

void AppFixture::SetUp() {
    ASSERT_TRUE(root.isValid());
    dataFolder = root.path() + "/Quorvel/Data";
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    ASSERT_TRUE(QDir().mkpath(root.path() + "/Quorvel/run"));
    previousDirectory = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.path() + "/Quorvel/run"));
    // The settings are stored by organisation and application name, not in the temporary folder,
    // so values from an earlier test would otherwise carry over.
    QSettings("Local AppWizard-Generated Applications", "Quorvel").clear();
    warnings.clear();
    previousHandler = qInstallMessageHandler(RecordWarnings);
}

void AppFixture::TearDown() {
    // The handler is still installed here, so warnings printed during shutdown count too. No event
    // loop runs at this point, so objects given to deleteLater are deleted by the explicit call
    // below.
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(previousDirectory);
    qInstallMessageHandler(previousHandler);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

QByteArray AppFixture::DefaultConfiguration() {
    return "[view_config]\ncolumn = 39\nlines = 24\nsize = 20\nbackground = 16777215\n"
           "color = 0\nplayer1 = 255\nplayer2 = 32768\ncomputer = 16711680\nsymbol1 = 1\n"
           "symbol2 = 2\nmove = 0\nbehaviour = 0\n";
}

void AppFixture::WriteDataFiles(const QByteArray& configuration) {
    QFile config(dataFolder + "/quorvel.ini");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(configuration);
    QFile history(dataFolder + "/history.nfo");
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write("[singleplayer]\ngames = 3\nwins = 2\nlosses = 1\nabort = 0\nlast = 4.5.2026\n\n"
                  "[multiplayer]\ngames = 0\nwins = 0\nlosses = 0\nabort = 0\nlast = \n");
}

bool AppFixture::StartOnTable(int columns, int lines, int move, const QByteArray& savedGame) {
    QByteArray configuration = DefaultConfiguration();
    // The replacements match the default text exactly; if that text changes, they silently do
    // nothing. For 20 columns, "column = 39" becomes "column = 20".
    configuration.replace("column = 39", "column = " + QByteArray::number(columns));
    configuration.replace("lines = 24", "lines = " + QByteArray::number(lines));
    configuration.replace("move = 0", "move = " + QByteArray::number(move));
    WriteDataFiles(configuration);
    if (savedGame.isEmpty()) {
        return Start();
    }
    QFile file(root.path() + "/game.qvg");
    if (!file.open(QIODevice::WriteOnly) || file.write(savedGame) != savedGame.size()) {
        return false;
    }
    // Closing flushes the buffered bytes before the program opens the file.
    file.close();
    return Start({"quorvel", file.fileName()});
}

QString AppFixture::WriteSavedGame(const QString& name) const {
    std::string text = "[quorvel]\n0\nAnn\n1\nComputer\n2\n39 24\n0\n5 1\n12000\n0\n";
    for (int line = 0; line < 24; ++line) {
        for (int column = 0; column < 39; ++column) {
            const bool x = line == 3 && column >= 4 && column <= 8;
            const bool o = line == 5 && column == 10;
            text += x ? "1 " : (o ? "2 " : "0 ");
        }
        text += "\n";
    }
    const QString path = root.path() + "/" + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.c_str());
    }
    return path;
}

bool AppFixture::Start(const QStringList& arguments) {
    app = std::make_unique<CQuorvelApp>();
    if (!app->InitInstance(arguments)) {
        return false;
    }
    if (!QTest::qWaitForWindowExposed(Frame())) {
        return false;
    }
    Frame()->activateWindow();
    return QTest::qWaitForWindowActive(Frame());
}

QByteArray AppFixture::ReadData(const QString& name) const {
    QFile file(dataFolder + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace testsupport
