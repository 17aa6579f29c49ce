#include "shell/CMainFrame.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CMainFrame frame;
    frame.showMaximized();
    return QApplication::exec();
}
