// The translation template as the quorvel_ts target writes it: it holds the texts of the
// windows and of the core, each under the context the program translates it in, so that a
// translation made from it reaches the screen.
#include "board_view/BoardReading.h"
#include "board_view/ShownResults.h"
#include "board_view/TurnOfGame.h"
#include "dialogs/CBehaviourDlg.h"
#include "dialogs/CPlayersDlg.h"
#include "dialogs/CResultsDlg.h"
#include "dialogs/CStatisticsDlg.h"
#include "dialogs/CTableDlg.h"
#include "dialogs/DialogControls.h"
#include "document_windows/CoreText.h"
#include "files/FileError.h"
#include "game_session/GameEvents.h"
#include "game_session/SavedGameFormat.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "settings/Behaviour.h"
#include "settings/GameHistory.h"
#include "settings/ViewConfig.h"
#include "shell/CAboutDlg.h"
#include "shell/HelpBrowser.h"
#include "shell/InstalledTranslation.h"
#include "shell/QtMessageSink.h"
#include "shell/TurnPane.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TemplateMessage {
    QString context;
    QString source;
    QString translation;
    QString translationType;
};

struct Template {
    QString error; // why the template could not be written or read; empty when it was
    QString sourceLanguage;
    QString language;
    std::vector<TemplateMessage> messages;
    std::set<std::pair<QString, QString>> texts; // (context, source)

    bool Holds(const QString& context, const QString& source) const {
        return texts.count({context, source}) != 0;
    }
};

Template Read(const QString& path) {
    Template result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = "no template was written at " + path;
        return result;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"TS") {
            result.sourceLanguage = xml.attributes().value("sourcelanguage").toString();
            result.language = xml.attributes().value("language").toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            result.messages.push_back({context, xml.readElementText(), {}, {}});
            result.texts.insert({context, result.messages.back().source});
        } else if (xml.name() == u"translation" && !result.messages.empty()) {
            result.messages.back().translationType = xml.attributes().value("type").toString();
            result.messages.back().translation = xml.readElementText();
        }
    }
    if (xml.hasError()) {
        result.error = "the template is not well-formed: " + xml.errorString();
    }
    return result;
}

// Runs the script of the quorvel_ts target into a temporary folder.
const Template& WrittenTemplate() {
    static const Template written = [] {
        const QTemporaryDir folder;
        const QString path = folder.filePath("quorvel.ts");
        QProcess lupdate;
        lupdate.start(QUORVEL_CMAKE, {"-DLUPDATE=" QUORVEL_LUPDATE,
                                      "-DSOURCE_DIR=" QUORVEL_SOURCE_DIR, "-DTS_FILES=" + path,
                                      "-P", QUORVEL_SOURCE_DIR "/cmake/TranslationTemplate.cmake"});
        if (!lupdate.waitForFinished(60000) || lupdate.exitStatus() != QProcess::NormalExit ||
            lupdate.exitCode() != 0) {
            Template failed;
            failed.error = "the template was not written: " +
                           QString::fromLocal8Bit(lupdate.readAllStandardError());
            return failed;
        }
        return Read(path);
    }();
    return written;
}

// A translation made from the template: every text it holds, under the context it holds it
// in, comes back in angle quotes; any other text is not translated.
class TemplateTranslation : public QTranslator {
public:
    TemplateTranslation() { QCoreApplication::installTranslator(this); }
    ~TemplateTranslation() override { QCoreApplication::removeTranslator(this); }
    TemplateTranslation(const TemplateTranslation&) = delete;
    TemplateTranslation& operator=(const TemplateTranslation&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        const QString text = QString::fromUtf8(source);
        return WrittenTemplate().Holds(QString::fromUtf8(context), text)
                   ? QString::fromUtf8("«") + text + QString::fromUtf8("»")
                   : QString();
    }
};

QString Translated(const QString& text) {
    return QString::fromUtf8("«") + text + QString::fromUtf8("»");
}

// The messages the core shows, each made by the code that shows it: the readers of damaged
// files, and the data files that cannot be read or written.
std::vector<std::string> MessagesOfTheCore() {
    RecordingMessageSink sink;
    SavedGame game;
    ReadSavedGame("not a saved game\n", game, 0);
    ViewConfig config;
    std::istringstream notAConfiguration("[something]\n");
    config.Read(notAConfiguration);
    GameHistory history;
    std::istringstream notAHistory("[something]\n");
    history.Read(notAHistory);
    std::istringstream noMultiplayer("[singleplayer]\ngames = 1\n[something]\n");
    history.Read(noMultiplayer);
    {
        // A working folder without a data folder: nothing can be read or written there.
        const TemporaryWorkingDirectory folder;
        folder.Enter("game/Quorvel");
        config.Load();
        config.Save();
        history.Load();
        history.Save();
    }
    return sink.texts;
}

std::vector<std::string> TextsOfTheCore() {
    std::vector<std::string> texts = MessagesOfTheCore();
    texts.emplace_back(MessageText(SessionMessage::GameInProgress));
    texts.emplace_back(MessageText(SessionMessage::NotAvailable));
    texts.emplace_back(kNotAvailableCaption);
    texts.emplace_back(kAbortQuestion);
    for (const Behaviour behaviour : kBehaviours) {
        texts.emplace_back(NameOf(behaviour));
    }
    for (const FileError error : {FileError::NotRegularFile, FileError::TooLarge}) {
        texts.push_back(make_error_code(error).message());
    }
    return texts;
}

TEST(TranslationTemplate, IsAnEnglishTemplateWithNothingTranslated) {
    const Template& written = WrittenTemplate();
    ASSERT_TRUE(written.error.isEmpty()) << written.error.toStdString();
    EXPECT_EQ(written.sourceLanguage, "en");
    EXPECT_EQ(written.language, "");
    ASSERT_FALSE(written.messages.empty());
    for (const TemplateMessage& message : written.messages) {
        EXPECT_EQ(message.translationType, "unfinished") << message.source.toStdString();
        EXPECT_EQ(message.translation, "") << message.source.toStdString();
    }
}

// One text of each way a text reaches the template.
TEST(TranslationTemplate, HoldsTheTextsOfEachKindUnderTheirContexts) {
    const Template& written = WrittenTemplate();
    ASSERT_TRUE(written.error.isEmpty()) << written.error.toStdString();
    const std::pair<QString, QString> expected[] = {
        // tr() in a class of Qt objects
        {"HelpBrowser", "&Contents"},
        {"TurnPane", "<b>Whose turn</b><p>Before a game, how to start one; during a game, the "
                     "name and symbol of the side to move and the number of the move, or that "
                     "the computer is thinking.</p>"},
        // QCoreApplication::translate in functions and in accessibility's interfaces
        {"TurnOfGame", "%1 (%2) to move, move %3"},
        {"BoardReading", "column %1, line %2, %3"},
        {"BoardAccessible", "%1 columns, %2 lines"},
        {"BoardNews", "%1 played %2"},
        {"CResultsDlg", "%1 seconds"},
        {"CResultsDlg", "%1 + %2"},
        // the dialogs' tables, marked under the dialog's class, and the dialogs' own tr()
        {"CTableDlg", "Columns"},
        {"CPlayersDlg", "Player 2 (Computer) moves first"},
        {"CTableDlg", "Please enter an integer between %1 and %2."},
        {"CStatisticsDlg", "Are you sure you want to delete current statistics?"},
        // the frame's strings and the documents' messages
        {"StringTable", "For Help, press F1"},
        {"CQuorvelView", "This option is not available during a game.\nYou have to abort this "
                         "game first."},
        {"framework::Document", "Cannot open \"%1\".\n%2"},
        {"framework::DocManager", "The file does not exist."},
        // the core's marks, among them the rows of the results, which have no message
        {"Core", "Computer"},
        {"Core", "nobody"},
        {"Core", "nobody (game aborted)"},
        {"Core", "You cannot play another game until you finish the current one\nor start a "
                 "new game from the File menu, option New."},
        // Qt's own words, translated as Qt translates them
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?"},
    };
    for (const auto& [context, source] : expected) {
        EXPECT_TRUE(written.Holds(context, source))
            << context.toStdString() << ": " << source.toStdString();
    }
}

TEST(TranslationTemplate, HoldsEveryTextTheCoreShows) {
    const Template& written = WrittenTemplate();
    ASSERT_TRUE(written.error.isEmpty()) << written.error.toStdString();
    const std::vector<std::string> messages = MessagesOfTheCore();
    // The saved game's header, the configuration's, the history's two, then the two files
    // neither read nor written.
    EXPECT_EQ(messages.size(), 8u);
    for (const std::string& text : TextsOfTheCore()) {
        EXPECT_TRUE(written.Holds(kCoreTextContext, QString::fromStdString(text))) << text;
    }
}

TEST(TranslationTemplate, ReachesTheScreenThroughTheWindows) {
    ASSERT_TRUE(WrittenTemplate().error.isEmpty()) << WrittenTemplate().error.toStdString();
    const TemplateTranslation translation;

    // A message of the core, in the message box the program shows it in.
    QtMessageSink messageBoxes;
    InstallMessageSink(&messageBoxes);
    testsupport::ModalAnswerer answerer;
    answerer.Expect("OK");
    SavedGame game;
    ReadSavedGame("not a saved game\n", game, 0);
    InstallMessageSink(nullptr);
    ASSERT_TRUE(answerer.Done());
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, Translated("Unrecognize header for save file"));
    EXPECT_EQ(framework::CoreText(kAbortQuestion),
              Translated("Are you sure you want to abort this game?"));

    // The status bar's turn, and the cells as a screen reader reads them.
    EXPECT_EQ(TurnText({}), Translated("F2: play the computer, F3: two players"));
    EXPECT_EQ(TurnText({TurnFacts::Phase::ToMove, "Ann", "X", 3, {}}),
              QString::fromUtf8("«Ann (X) to move, move 3»"));
    EXPECT_EQ(CellName(7, 11, 0), QString::fromUtf8("«column 12, line 8, «empty»»"));
    EXPECT_EQ(CellName(0, 0, 2), QString::fromUtf8("«column 1, line 1, O»"));
    QStatusBar statusBar;
    const TurnPane pane(&statusBar);
    EXPECT_EQ(pane.text(), Translated("F2: play the computer, F3: two players"));
    EXPECT_TRUE(pane.whatsThis().startsWith(QString::fromUtf8("«<b>Whose turn</b>")));

    // The help window's own texts.
    const HelpBrowser help;
    EXPECT_EQ(help.windowTitle(), Translated("Quorvel Help"));
    QStringList buttons;
    for (const QPushButton* button : help.findChildren<QPushButton*>()) {
        buttons << button->text();
    }
    EXPECT_EQ(buttons,
              (QStringList{Translated("&Contents"), Translated("&Back"), Translated("&Forward")}));
}

// Every text a dialog shows of its own (captions, labels, buttons, frames, tabs and the names
// a screen reader reads), through the stand-in translation: a text the table does not mark,
// or marks under another context than the dialog's class, stays English and is listed.
QStringList UntranslatedTexts(const QDialog& dialog, const QStringList& figures) {
    QStringList untranslated;
    const auto check = [&untranslated](const QString& text) {
        if (!text.isEmpty() && !text.startsWith(QString::fromUtf8("«"))) {
            untranslated << text;
        }
    };
    check(dialog.windowTitle());
    // The dialog's own controls; the parts inside Qt's widgets are Qt's to translate.
    for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        check(control->accessibleName());
        if (figures.contains(control->objectName())) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            check(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            // The symbols are the board's marks, the same in every language.
            if (button->text() != "X" && button->text() != "O") {
                check(button->text());
            }
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            check(frame->title());
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(control)) {
            for (int at = 0; at < tabs->count(); ++at) {
                check(tabs->tabText(at));
            }
        }
    }
    return untranslated;
}

TEST(TranslationTemplate, ReachesEveryTextOfTheDialogs) {
    ASSERT_TRUE(WrittenTemplate().error.isEmpty()) << WrittenTemplate().error.toStdString();
    const TemplateTranslation translation;
    CPlayersDlg::Values names;
    names.player1Name = "Ann";
    names.player2Name = "Bob";
    const ResultRows results{"Ann", "Bob", true, ResultRows::Winner::Computer, 3, 4, 12};
    const struct {
        std::unique_ptr<QDialog> dialog;
        QStringList figures; // the controls that show values, not texts of the dialog
    } dialogs[] = {
        {std::make_unique<CTableDlg>(CTableDlg::Values{15, 15, 30}), {}},
        {std::make_unique<CBehaviourDlg>(0), {}},
        {std::make_unique<CPlayersDlg>(names), {}},
        {std::make_unique<CResultsDlg>(ShownResults(results)), {"player1", "player2"}},
        {std::make_unique<CStatisticsDlg>(), {"games", "wins", "losses", "aborts", "lastGame"}},
        {std::make_unique<CAboutDlg>(), {}},
    };
    for (const auto& [dialog, figures] : dialogs) {
        EXPECT_EQ(UntranslatedTexts(*dialog, figures).join(" | ").toStdString(), "")
            << dialog->metaObject()->className();
    }
    const auto& table = *dialogs[0].dialog;
    EXPECT_EQ(table.windowTitle(), Translated("Settings - Table"));
    EXPECT_EQ(Find<QLineEdit>(table, "columns")->accessibleName(), Translated("Columns"));
}

// The rows of the results: the names as typed, the core's words and the figures in the
// window's patterns; translated through the real window, and in English as the game has
// always written them.
TEST(TranslationTemplate, WritesTheResultsRowsInTheUsersLanguage) {
    ASSERT_TRUE(WrittenTemplate().error.isEmpty()) << WrittenTemplate().error.toStdString();
    using Winner = ResultRows::Winner;
    const ResultRows cases[] = {
        {"Ann", "Bob", true, Winner::Computer, 3, 4, 12},
        {"Ann", "Bob", true, Winner::Player1, 1, 0, 1},
        {"Ann", "Bob", false, Winner::Player2, 0, 1, 0},
        {"Ann", "Bob", false, Winner::Nobody, 2147483647, -2147483647 - 1, -2147483},
        {"Computer", "nobody", false, Winner::Aborted, 0, 0, 30},
        {"Ann", "Bob", false, Winner::None, 5, 5, 9},
    };
    for (const ResultRows& results : cases) {
        const ResultTexts english = EnglishRows(results);
        const CResultsDlg::Rows shown = ShownResults(results);
        EXPECT_EQ(
            QStringList({shown.player1, shown.player2, shown.winner, shown.moves, shown.time}),
            QStringList(
                {QString::fromStdString(english.player1), QString::fromStdString(english.player2),
                 QString::fromStdString(english.winner), QString::fromStdString(english.moves),
                 QString::fromStdString(english.time)}))
            << english.winner;
    }
    EXPECT_EQ(EnglishRows(cases[1]).time, "1 seconds");
    EXPECT_EQ(EnglishRows(cases[0]).moves, "3 + 4");

    const TemplateTranslation translation;
    const CResultsDlg dialog(ShownResults(cases[0]));
    QStringList rows;
    for (const char* name : {"player1", "player2", "winner", "moves", "time"}) {
        rows << Find<QLabel>(dialog, name)->text();
    }
    EXPECT_EQ(rows, (QStringList{"Ann", Translated("Computer"), Translated("Computer"),
                                 Translated("3 + 4"), Translated("12 seconds")}));
    // A name the player typed is shown as typed, though it is a word of the core.
    EXPECT_EQ(ShownResults(cases[4]).player1, "Computer");
    EXPECT_EQ(ShownResults(cases[4]).winner, Translated("nobody (game aborted)"));
}

TEST(TranslationTemplate, ReachesTheMessagesOfTheDialogsAndTheFrame) {
    ASSERT_TRUE(WrittenTemplate().error.isEmpty()) << WrittenTemplate().error.toStdString();
    const TemplateTranslation translation;

    // The range check of the table dialog, by its OK button.
    CTableDlg table(CTableDlg::Values{100, 15, 30});
    testsupport::ModalAnswerer answerer;
    answerer.Expect("OK");
    Find<QPushButton>(table, "ok")->click();
    ASSERT_TRUE(answerer.Done());
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, Translated("Please enter an integer between 1 and 99."));

    // The program's own file errors, and the system's as the system words them.
    EXPECT_EQ(framework::FileErrorText(make_error_code(FileError::TooLarge)),
              Translated("The file is too large."));
    const std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);
    EXPECT_EQ(framework::FileErrorText(missing), QString::fromLocal8Bit(missing.message()));

    // The status bar's idle text and signs; the program's name stays.
    EXPECT_EQ(resources::LoadString(resources::IDS_IDLE_MESSAGE), Translated("For Help, press F1"));
    EXPECT_EQ(resources::LoadString(resources::ID_INDICATOR_CAPS), Translated("CAP"));
    EXPECT_EQ(resources::LoadString(resources::IDS_APP_TITLE), "Quorvel");
}

// A translation as a translator hands it in: one text of the core translated.
constexpr char kGermanTranslation[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Core</name>
    <message>
        <source>Unrecognize header for save file</source>
        <translation>Unbekannter Kopf der Spieldatei</translation>
    </message>
</context>
</TS>
)";

TEST(InstalledTranslation, IsTheLocalesLanguageWhenThereIsOneAndNothingOtherwise) {
    const QTemporaryDir folder;
    {
        QFile ts(folder.filePath("quorvel_de.ts"));
        ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
        ts.write(kGermanTranslation);
    }
    ASSERT_EQ(QProcess::execute(QUORVEL_LRELEASE, {"-silent", folder.filePath("quorvel_de.ts"),
                                                   "-qm", folder.filePath("quorvel_de.qm")}),
              0);
    const char* const source = "Unrecognize header for save file";
    {
        // English, and a language the program has no translation of: nothing is installed.
        for (const char* name : {"en_US", "fr_FR"}) {
            QTranslator own;
            QTranslator qt;
            EXPECT_FALSE(InstallTranslation(QLocale(name), folder.path(), own, qt)) << name;
            EXPECT_EQ(framework::CoreText(source), source) << name;
        }
    }
    {
        QTranslator own;
        QTranslator qt;
        EXPECT_TRUE(InstallTranslation(QLocale("de_AT"), folder.path(), own, qt));
        EXPECT_EQ(framework::CoreText(source), "Unbekannter Kopf der Spieldatei");
    }
    // Gone with its translator.
    EXPECT_EQ(framework::CoreText(source), source);
}

} // namespace
