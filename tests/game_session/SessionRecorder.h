#pragma once

#include "game_session/GameSession.h"
#include "settings/GameHistory.h"
#include "settings/ViewConfig.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sessiontest {

// A port that writes down what the session asks for, in order, as short texts:
// "rect l,t,r,b", "all views", "message in progress", "message not available",
// "confirm abort", "results p1|p2|winner|moves|time", "menus".
class SessionRecorder : public SessionPort {
public:
    void RepaintDocumentRect(const DocumentRect& r) override {
        effects.push_back("rect " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                          std::to_string(r.right) + "," + std::to_string(r.bottom));
    }
    void RepaintAllViews() override { effects.emplace_back("all views"); }
    void ShowMessage(SessionMessage message) override {
        effects.emplace_back(message == SessionMessage::GameInProgress ? "message in progress"
                                                                       : "message not available");
    }
    bool ConfirmAbort() override {
        effects.emplace_back("confirm abort");
        return abortAnswer;
    }
    void ShowResults(const ResultRows& rows) override {
        effects.push_back("results " + rows.player1 + "|" + rows.player2 + "|" + rows.winner + "|" +
                          rows.moves + "|" + rows.time);
        if (whileResultsShow) {
            whileResultsShow(rows);
        }
    }
    void UpdateGameMenus() override { effects.emplace_back("menus"); }
    GameHistory* History() override { return &history; }

    std::vector<std::string> effects;
    bool abortAnswer = true;
    GameHistory history;
    std::function<void(const ResultRows&)> whileResultsShow;
};

// One table with its configuration and session, a clock and a date the test sets.
class SessionTest : public ::testing::Test {
protected:
    // A release over the middle of the cell, cells of the configured size.
    void Click(std::int32_t line, std::int32_t column) {
        const std::int64_t s = config.GetSize();
        session.OnLButtonUp(port, {line, column},
                            {kBoardLeft + column * s + s / 2, kBoardTop + line * s + s / 2});
    }
    void Put(std::int32_t line, std::int32_t firstColumn, std::int32_t count, std::int32_t code) {
        for (std::int32_t column = firstColumn; column < firstColumn + count; ++column) {
            ASSERT_EQ(table.Place(line, column, code), 1);
        }
    }
    std::int32_t Stones(std::int32_t code) const {
        std::int32_t count = 0;
        for (std::int32_t line = 0; line < table.GetLines(); ++line) {
            for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
                count += table.GetCell(line, column) == code ? 1 : 0;
            }
        }
        return count;
    }
    GameState& State() { return session.State(); }

    GameTable table;
    ViewConfig config;
    std::int32_t now = 100000;
    CalendarDate date{5, 3, 2027};
    GameSession session{table, config, [this] { return now; }, [this] { return date; }};
    SessionRecorder port;
};

} // namespace sessiontest
