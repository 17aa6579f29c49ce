#include "settings/DefaultDataFiles.h"
#include "shell/CQuorvelApp.h"
#include "shell/CommandLine.h"

#include <QApplication>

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
    QStringList arguments{QCoreApplication::applicationFilePath()};
    for (const std::string& file : commandLine.files) {
        arguments.append(QString::fromLocal8Bit(file));
    }
    CQuorvelApp quorvel;
    if (!quorvel.InitInstance(arguments)) {
        return 1;
    }
    return QApplication::exec();
}
