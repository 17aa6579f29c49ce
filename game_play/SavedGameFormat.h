#pragma once

#include "game_session/GameState.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class GameTable;

// The file a saved game is written to or read from. The document implements it over its
// file; StringSavedGameStream keeps it in memory.
class SavedGameStream {
public:
    virtual ~SavedGameStream() = default;
    // Writes the text unchanged.
    virtual void WriteString(std::string_view text) = 0;
    // Reads one line without its LF or CR LF; false at the end of the file.
    virtual bool ReadString(std::string& line) = 0;
    // Reads at most `count` characters, stopping after a line feed; returns how many.
    virtual int ReadAtMost(char* buffer, int count) = 0;
};

// A saved game file held in a string: read from the start, written at the end.
class StringSavedGameStream : public SavedGameStream {
public:
    StringSavedGameStream() = default;
    explicit StringSavedGameStream(std::string content) : text(std::move(content)) {}

    void WriteString(std::string_view written) override { text.append(written); }
    bool ReadString(std::string& line) override;
    int ReadAtMost(char* buffer, int count) override;

    const std::string& Text() const { return text; }

private:
    std::string text;
    std::size_t readPosition = 0;
};

// A saved game carries of the game state the mode, the move counters and the game time
// (stopTicks - startTicks); reading sets those and leaves the rest of the state alone.
//
// Writes the game: header, mode, names and symbols, dimensions, turn flag, move counters,
// elapsed time, behaviour and the cells in play, every line ended by a line feed.
void WriteSavedGame(SavedGameStream& out, const GameTable& table, const GameState& state);

// Reads a saved game into an emptied table and the state. A wrong header is reported
// ("Unrecognize header for save file") and ends the reading; a file that ends early, or a
// field without a usable number, leaves what is still to come as it was. `clockNow` is the
// game clock reading now, from which the start of the game is set back by the elapsed time.
void ReadSavedGame(SavedGameStream& in, GameTable& table, GameState& state, std::int32_t clockNow);
