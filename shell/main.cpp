#include "settings/DefaultDataFiles.h"
#include "shell/CQuorvelApp.h"

#include <QApplication>
#include <cstring>

int main(int argc, char** argv) {
    // "--write-default-data DIR" seeds a data folder for the launcher and scripts/play.sh.
    // It is handled before the application exists, so that it needs no display.
    if (argc == 3 && std::strcmp(argv[1], "--write-default-data") == 0) {
        return WriteDefaultDataFiles(argv[2]) ? 0 : 1;
    }
    QApplication application(argc, argv);
    CQuorvelApp quorvel;
    if (!quorvel.InitInstance(QApplication::arguments())) {
        return 1;
    }
    return QApplication::exec();
}
