// GoogleTest main for the widget tests: a real QApplication on the offscreen platform, with
// the per-user folders of Qt pointed at a temporary folder so that no test touches the
// developer's own settings, and the program's title as the caption of message boxes.
#include "document_windows/MessageBox.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

void PointUserFoldersAt(const QString& root) {
    const QString config = root + "/config";
    const QString data = root + "/data";
    const QString runtime = root + "/runtime";
    QDir().mkpath(config);
    QDir().mkpath(data);
    QDir().mkpath(runtime);
    ::chmod(runtime.toLocal8Bit().constData(), 0700);
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
}

} // namespace

int main(int argc, char** argv) {
    // Test discovery runs this binary at build time without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir userFolders;
    if (!userFolders.isValid()) {
        return 2;
    }
    PointUserFoldersAt(userFolders.path());

    QApplication app(argc, argv);
    framework::SetAppTitle(resources::LoadString(resources::IDS_APP_TITLE));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
