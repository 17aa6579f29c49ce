#include "settings/DefaultDataFiles.h"
#include "shell/CQuorvelApp.h"
#include "shell/CommandLine.h"
#include "shell/framework/NativePath.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string>
#include <vector>

namespace {

// The translation of the user's language (QLocale's languages, in their order) from the
// program's translations folder, and Qt's own for its dialogs' buttons with it. Nothing when
// the program has none of them: its texts are then English, Qt's included.
void InstallTranslation(QApplication& application, QTranslator& own, QTranslator& qt) {
    const QString folder = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(QUORVEL_TRANSLATIONS_FROM_PROGRAM));
    if (!own.load(QLocale(), QStringLiteral("quorvel"), QStringLiteral("_"), folder)) {
        return;
    }
    application.installTranslator(&own);
    if (qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        application.installTranslator(&qt);
    }
}

} // namespace

int main(int argc, char** argv) {
    const QuorvelCommandLine commandLine = QuorvelCommandLine::Read(argc, argv);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    // Seeds a data folder for the launcher and scripts/play.sh; needs no display.
    if (commandLine.defaultDataFolder) {
        return WriteDefaultDataFiles(*commandLine.defaultDataFolder) ? 0 : 1;
    }
    // Qt sees only the program's name: every argument has been read above, and a saved game
    // named like one of Qt's options is still a saved game.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QTranslator ownTranslation;
    QTranslator qtTranslation;
    InstallTranslation(application, ownTranslation, qtTranslation);
    // The files in their native bytes, so that a name that is not valid UTF-8 still opens.
    std::vector<std::string> arguments{argv[0]};
    arguments.insert(arguments.end(), commandLine.files.begin(), commandLine.files.end());
    CQuorvelApp quorvel;
    if (!quorvel.InitInstance(framework::ArgumentsFromNative(arguments))) {
        return 1;
    }
    return QApplication::exec();
}
