#include "document_windows/NativePath.h"
#include "settings/DefaultDataFiles.h"
#include "shell/AccessibilityBridgeMessages.h"
#include "shell/CQuorvelApp.h"
#include "shell/CommandLine.h"
#include "shell/InstalledTranslation.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <optional>
#include <string>
#include <vector>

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
    DropLateScreenReaderKeyReplies();
    QApplication application(qtArgc, argv);
    QTranslator ownTranslation;
    QTranslator qtTranslation;
    // The translations are installed beside the program's folder (translations/CMakeLists.txt).
    InstallTranslation(QLocale(),
                       QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral(QUORVEL_TRANSLATIONS_FROM_PROGRAM)),
                       ownTranslation, qtTranslation);
    // The files in their native bytes, so that a name that is not valid UTF-8 still opens.
    std::vector<std::string> arguments{argv[0]};
    arguments.insert(arguments.end(), commandLine.files.begin(), commandLine.files.end());
    CQuorvelApp quorvel;
    std::optional<QString> moves;
    if (commandLine.moves) {
        moves = QString::fromStdString(*commandLine.moves);
    }
    if (!quorvel.InitInstance(framework::ArgumentsFromNative(arguments), moves)) {
        return 1;
    }
    return QApplication::exec();
}
