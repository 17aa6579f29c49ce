#include "shell/CQuorvelApp.h"
#include "shell/framework/NativePath.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // From argv as QApplication left it (its own options taken out), in the native bytes, so
    // that a file name that is not valid UTF-8 can still be opened.
    CQuorvelApp quorvel;
    if (!quorvel.InitInstance(framework::ArgumentsFromNative(argc, argv))) {
        return 1;
    }
    return QApplication::exec();
}
