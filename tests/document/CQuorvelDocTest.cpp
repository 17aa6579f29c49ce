/*
 * Checks a document's life against real files: the state it starts in, the configuration it writes
 * when destroyed, and the saved games it writes and reads. Each test runs in its own temporary
 * folder tree, with the current directory set inside it, because documents find their data folder
 * from there. Messages are recorded instead of shown, so tests can compare their texts. Games are
 * loaded from text, saved or opened through the document, and then examined through its Game. The
 * last test also loads the same bytes into a Game without a document and expects equal results.
 */
#include "document/CQuorvelDoc.h"

#include "document_windows/GameClock.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "tests/support/GamePosition.h"
#include "tests/support/RecordingMessageSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace {

// A working directory inside .../Quorvel/run, so that the data files go to .../Quorvel/Data.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        data = root.path() + "/Quorvel/Data";
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_TRUE(QDir().mkpath(root.path() + "/Quorvel/run"));
        // Remembered before the change, so that TearDown() can go back to it.
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(root.path() + "/Quorvel/run"));
    }
    // Runs before the fixture's members are destroyed, so the process has left the temporary
    // folder by the time root removes it.
    void TearDown() override { QDir::setCurrent(previous); }

    // A file that cannot be opened reads as empty, so callers see no difference between a missing
    // file and an empty one.
    QByteArray Read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // True only if the whole content was accepted. The file is flushed and closed when it goes out
    // of scope, so it can be opened right after the call.
    bool Write(const QString& path, const QByteArray& content) const {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // QTemporaryDir replaces the X's with a unique ending and deletes the folder when destroyed.
    QTemporaryDir root{QDir::tempPath() + "/doc-test-XXXXXX"};
    QString data;
    QString previous;
    RecordingMessageSink messages;
};

} // namespace

TEST_F(DocumentTest, StartsIdleWithTheDefaultTableAndReportsAMissingConfiguration) {
    CQuorvelDoc document;
    // The fresh data folder has no quorvel.ini, so constructing the document reports exactly this
    // one message and the defaults below apply.
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"Configuration file cannot be opened for reading"});
    EXPECT_FALSE(document.IsGameInProgress());
    EXPECT_EQ(document.GetGame().State().mode, GameMode::None);
    for (const std::int32_t field : std::initializer_list<std::int32_t>{
             document.GetGame().State().player1Won, document.GetGame().State().player2Won,
             document.GetGame().State().stopTicks, document.GetGame().State().startTicks,
             document.GetGame().State().player1Moves, document.GetGame().State().player2Moves,
             document.GetGame().State().gameAborted, document.GetGame().State().gameOver,
             document.GetGame().State().player1Next}) {
        EXPECT_EQ(field, 0);
    }
    EXPECT_EQ(document.GetGame().Board().GetColumns(), 39);
    EXPECT_EQ(document.GetGame().Board().GetLines(), 24);
    EXPECT_EQ(document.GetConfig().GetSize(), 20);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(DocumentTest, TheDocumentDestroyedLastDecidesTheConfigurationFile) {
    // Held by pointers so that the test chooses the order of destruction.
    auto first = std::make_unique<CQuorvelDoc>();
    auto second = std::make_unique<CQuorvelDoc>();
    second->GetConfig().SetSize(33);
    // Each document writes its own settings when destroyed: the first leaves the default size 20
    // in the file, then the second overwrites it with 33.
    first.reset();
    EXPECT_TRUE(Read(data + "/quorvel.ini").contains("size = 20\n"));
    second.reset();
    EXPECT_TRUE(Read(data + "/quorvel.ini").contains("size = 33\n"));
}

TEST_F(DocumentTest, SavesAndOpensAGameInProgress) {
    const QString path = root.path() + "/game.qvg";
    {
        CQuorvelDoc document;
        GamePosition position;
        position.mode = GameMode::Single;
        position.player1Moves = 5;
        position.player2Moves = 5;
        position.elapsedMilliseconds = 7000;
        position.player1Name = "Ann";
        // Each stone is line, column, code. Column 38 is the last one of a table 39 wide, so the
        // edge is covered too.
        position.stones = {{2, 3, 1}, {4, 38, 2}};
        ASSERT_TRUE(document.GetGame().Load(position.Text()));
        ASSERT_TRUE(document.OnSaveDocument(path));
        EXPECT_FALSE(document.IsModified());
    }
    const QByteArray saved = Read(path);
    // After the header come the mode (0 for a single game), each player's name followed by a
    // number, the columns and lines, and, one line further on, the moves of both players. Player 2
    // keeps the default name, as the position sets none.
    EXPECT_TRUE(saved.startsWith("[quorvel]\n0\nAnn\n1\nPlayer 2\n2\n39 24\n0\n5 5\n"));
    EXPECT_EQ(saved.count('\r'), 0);

    CQuorvelDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_EQ(opened.GetGame().State().mode, GameMode::Single);
    EXPECT_NE(opened.GetGame().State().mode, GameMode::Double);
    EXPECT_EQ(opened.GetGame().State().gameOver, 0);
    EXPECT_EQ(opened.GetGame().State().player1Won, 0);
    EXPECT_EQ(opened.GetGame().State().player1Moves, 5);
    EXPECT_EQ(opened.GetGame().State().player2Moves, 5);
    // The clock goes on from the time already played (at least the 7 s saved).
    EXPECT_GE(
        framework::ClockDifference(opened.GetGame().State().startTicks, framework::GameClock()),
        7000);
    EXPECT_EQ(opened.GetGame().GetPlayers().player1Name, "Ann");
    EXPECT_EQ(opened.GetGame().Board().GetCell(2, 3), 1);
    EXPECT_EQ(opened.GetGame().Board().GetCell(4, 38), 2);
    EXPECT_FALSE(opened.IsModified());
}

TEST_F(DocumentTest, ReadsCarriageReturnLineEndsAndReportsAWrongHeader) {
    QByteArray text = "[quorvel]\r\n1\r\nAnn\r\n1\r\nBob\r\n2\r\n3 2\r\n0\r\n1 1\r\n0\r\n0\r\n"
                      "0 1 0 \r\n2 0 0 \r\n";
    ASSERT_TRUE(Write(root.path() + "/crlf.qvg", text));
    CQuorvelDoc crlf;
    ASSERT_TRUE(crlf.OnOpenDocument(root.path() + "/crlf.qvg"));
    EXPECT_EQ(crlf.GetGame().State().mode, GameMode::Double);
    EXPECT_EQ(crlf.GetGame().GetPlayers().player2Name, "Bob");
    EXPECT_EQ(crlf.GetGame().Board().GetCell(0, 1), 1);
    EXPECT_EQ(crlf.GetGame().Board().GetCell(1, 0), 2);

    // Differs from the right header only in its capital Q, so the comparison is case-sensitive.
    ASSERT_TRUE(Write(root.path() + "/wrong.qvg", "[Quorvel]\n0\n"));
    messages.texts.clear();
    CQuorvelDoc wrong;
    // Opening still returns true for a wrong header: the refusal shows only in the message and in
    // no game being in progress.
    ASSERT_TRUE(wrong.OnOpenDocument(root.path() + "/wrong.qvg"));
    EXPECT_EQ(messages.texts.back(), "Unrecognize header for save file");
    EXPECT_FALSE(wrong.IsGameInProgress());
}

// Only a line feed ends a line: a file whose lines end in lone carriage returns is one
// header line, opened through the document exactly as the game reads those bytes.
TEST_F(DocumentTest, OpensLoneCarriageReturnsAsTheGameReadsThem) {
    // The bytes name other players and a 3 by 2 table, so any field read from them would show up
    // against the defaults expected below.
    const std::string bytes =
        "[quorvel]\r1\rAnna\r2\rBen\r1\r3 2\r1\r3 2\r4500\r3\r0 2 0 \r0 0 1 \r";
    ASSERT_TRUE(Write(root.path() + "/cr.qvg", QByteArray::fromStdString(bytes)));
    CQuorvelDoc document;
    messages.texts.clear(); // the configuration file that is missing
    ASSERT_TRUE(document.OnOpenDocument(root.path() + "/cr.qvg"));
    const Game& opened = document.GetGame();

    const ViewConfig config;
    // The yardstick: a Game with no document around it, given the same bytes directly.
    Game read(
        config, nullptr, [] { return 0; }, [] { return CalendarDate{}; });
    ASSERT_TRUE(read.Load(bytes));

    const Game* const games[] = {&opened, &read};
    for (const Game* game : games) {
        // Names which of the two games a failed check belongs to.
        SCOPED_TRACE(game == &opened ? "document" : "game");
        EXPECT_EQ(game->State().mode, GameMode::None);
        EXPECT_EQ(game->GetPlayers().player1Name, "Player 1");
        EXPECT_EQ(game->GetPlayers().player2Name, "Player 2");
        EXPECT_EQ(game->GetPlayers().sides, Sides{});
        EXPECT_EQ(game->Board().GetColumns(), 39);
        EXPECT_EQ(game->Board().GetLines(), 24);
        EXPECT_FALSE(game->State().computerTurn);
        EXPECT_EQ(game->State().player1Moves, 0);
        EXPECT_EQ(game->State().player2Moves, 0);
        EXPECT_EQ(game->Computer().GetBehaviour(), 0);
    }
    EXPECT_EQ(opened.State().startTicks, read.State().startTicks);
    // Goes up to the largest dimension rather than 39 by 24, so cells outside the current table
    // must agree as well. The ASSERT stops at the first difference instead of reporting every
    // cell.
    for (std::int32_t line = 0; line < GameTable::kMaxDimension; ++line) {
        for (std::int32_t column = 0; column < GameTable::kMaxDimension; ++column) {
            ASSERT_EQ(opened.Board().GetCell(line, column), read.Board().GetCell(line, column))
                << line << " " << column;
        }
    }
    EXPECT_EQ(opened.Board().HasEmptyCell(), 1);
    // Unlike the wrong header above, this one long header line is accepted without a message.
    EXPECT_TRUE(messages.texts.empty());
}
