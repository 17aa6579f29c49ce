#include "shell/CQuorvelApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CQuorvelApp quorvel;
    if (!quorvel.InitInstance(QApplication::arguments())) {
        return 1;
    }
    return QApplication::exec();
}
