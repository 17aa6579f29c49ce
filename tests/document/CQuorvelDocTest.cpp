#include "document/CQuorvelDoc.h"

#include "game_session/GameSession.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "shell/framework/GameClock.h"
#include "tests/support/RecordingMessageSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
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
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(root.path() + "/Quorvel/run"));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QByteArray Read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool Write(const QString& path, const QByteArray& content) const {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    QTemporaryDir root{QDir::tempPath() + "/doc-test-XXXXXX"};
    QString data;
    QString previous;
    RecordingMessageSink messages;
};

} // namespace

TEST_F(DocumentTest, StartsIdleWithTheDefaultTableAndReportsAMissingConfiguration) {
    CQuorvelDoc document;
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"Configuration file cannot be opened for reading"});
    EXPECT_FALSE(document.IsGameInProgress());
    for (const std::int32_t field :
         {document.GetSession()->State().player1Won, document.GetSession()->State().player2Won,
          document.GetSession()->State().stopTicks, document.GetSession()->State().startTicks,
          document.GetSession()->State().player1Moves, document.GetSession()->State().player2Moves,
          document.GetSession()->State().gameAborted, document.GetSession()->State().gameOver,
          document.GetSession()->State().multiActive, document.GetSession()->State().doubleActive,
          document.GetSession()->State().singleActive,
          document.GetSession()->State().player1Next}) {
        EXPECT_EQ(field, 0);
    }
    EXPECT_EQ(document.GetTable()->GetColumns(), 39);
    EXPECT_EQ(document.GetTable()->GetLines(), 24);
    EXPECT_EQ(document.GetConfig()->GetSize(), 20);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(DocumentTest, TheDocumentDestroyedLastDecidesTheConfigurationFile) {
    auto first = std::make_unique<CQuorvelDoc>();
    auto second = std::make_unique<CQuorvelDoc>();
    second->GetConfig()->SetSize(33);
    first.reset();
    EXPECT_TRUE(Read(data + "/quorvel.ini").contains("size = 20\n"));
    second.reset();
    EXPECT_TRUE(Read(data + "/quorvel.ini").contains("size = 33\n"));
}

TEST_F(DocumentTest, SavesAndOpensAGameInProgress) {
    const QString path = root.path() + "/game.qvg";
    {
        CQuorvelDoc document;
        document.GetSession()->State().singleActive = 1;
        document.GetSession()->State().player1Moves = 5;
        document.GetSession()->State().player2Moves = 5;
        document.GetSession()->State().startTicks = framework::GameClock() - 7000;
        document.GetTable()->SetPlayer1Name("Ann");
        document.GetTable()->Place(2, 3, 1);
        document.GetTable()->Place(4, 38, 2);
        ASSERT_TRUE(document.OnSaveDocument(path));
        EXPECT_FALSE(document.IsModified());
    }
    const QByteArray saved = Read(path);
    EXPECT_TRUE(saved.startsWith("[quorvel]\n0\nAnn\n1\nPlayer 2\n2\n39 24\n0\n5 5\n"));
    EXPECT_EQ(saved.count('\r'), 0);

    CQuorvelDoc opened;
    opened.GetSession()->State().gameOver = 1;
    opened.GetSession()->State().player1Won = 1;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_EQ(opened.GetSession()->State().singleActive, 1);
    EXPECT_EQ(opened.GetSession()->State().doubleActive, 0);
    EXPECT_EQ(opened.GetSession()->State().gameOver, 0);
    EXPECT_EQ(opened.GetSession()->State().player1Won, 0);
    EXPECT_EQ(opened.GetSession()->State().player1Moves, 5);
    EXPECT_EQ(opened.GetSession()->State().player2Moves, 5);
    // The clock goes on from the time already played (at least the 7 s saved).
    EXPECT_GE(
        framework::ClockDifference(opened.GetSession()->State().startTicks, framework::GameClock()),
        7000);
    EXPECT_EQ(opened.GetTable()->GetPlayer1Name(), "Ann");
    EXPECT_EQ(opened.GetTable()->GetCell(2, 3), 1);
    EXPECT_EQ(opened.GetTable()->GetCell(4, 38), 2);
    EXPECT_FALSE(opened.IsModified());
}

TEST_F(DocumentTest, ReadsCarriageReturnLineEndsAndReportsAWrongHeader) {
    QByteArray text = "[quorvel]\r\n1\r\nAnn\r\n1\r\nBob\r\n2\r\n3 2\r\n0\r\n1 1\r\n0\r\n0\r\n"
                      "0 1 0 \r\n2 0 0 \r\n";
    ASSERT_TRUE(Write(root.path() + "/crlf.qvg", text));
    CQuorvelDoc crlf;
    ASSERT_TRUE(crlf.OnOpenDocument(root.path() + "/crlf.qvg"));
    EXPECT_EQ(crlf.GetSession()->State().doubleActive, 1);
    EXPECT_EQ(crlf.GetTable()->GetPlayer2Name(), "Bob");
    EXPECT_EQ(crlf.GetTable()->GetCell(0, 1), 1);
    EXPECT_EQ(crlf.GetTable()->GetCell(1, 0), 2);

    ASSERT_TRUE(Write(root.path() + "/wrong.qvg", "[Quorvel]\n0\n"));
    messages.texts.clear();
    CQuorvelDoc wrong;
    ASSERT_TRUE(wrong.OnOpenDocument(root.path() + "/wrong.qvg"));
    EXPECT_EQ(messages.texts.back(), "Unrecognize header for save file");
    EXPECT_FALSE(wrong.IsGameInProgress());
}
