#pragma once

#include "shell/CMainFrame.h"
#include "shell/CQuorvelApp.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

// A key pressed in the active document window, as the user types it there.
void PressInDocument(CMainFrame* frame, QKeyCombination key);
// How many documents the program has open.
int DocumentCount(CMainFrame* frame);

// The real program started in a temporary folder laid out as .../Quorvel/Data with the
// working directory .../Quorvel/run, so that its data files go there. Every Qt warning
// printed while the test runs fails it.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A configuration and a history that load without a message.
    void WriteDataFiles(const QByteArray& configuration = DefaultConfiguration());
    static QByteArray DefaultConfiguration();
    // A saved single game: X at line 3 from column 4 to 8, O at line 5, column 10.
    QString WriteSavedGame(const QString& name) const;

    // Starts the program as if from the command line; the window is active afterwards.
    bool Start(const QStringList& arguments = {"quorvel"});
    // Starts it with the default configuration on a table of the given dimensions and with
    // the given first mover, on the saved game (written as game.qvg) if there is one.
    bool StartOnTable(int columns, int lines, int move, const QByteArray& savedGame = {});
    CMainFrame* Frame() const { return app->MainFrame(); }
    QByteArray ReadData(const QString& name) const;

    // Named apart from the application, whose name "Quorvel" would otherwise lead the data
    // path into the temporary folder's own name.
    QTemporaryDir root{QDir::tempPath() + "/app-test-XXXXXX"};
    QString dataFolder;
    std::unique_ptr<CQuorvelApp> app;

private:
    QString previousDirectory;
};

} // namespace testsupport
