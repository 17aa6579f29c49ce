/*
 * Reads saved games from a stream in two stages: ReadGame splits the text into properties and
 * moves, and RecordOf checks these and builds a GameRecord. ReadRunnerGames drives both, sorting
 * each game into records, errors or the undecided count. The stages share the stream position and
 * the error text, so a failure in one game leaves the reader able to go on to the next '('.
 */
#include "RunnerGames.h"

#include <istream>
#include <map>
#include <optional>

namespace {

// One game's properties: each name with its values in order (B and W keep every move, in
// their turn, as "B:hk").
struct SgfGame {
    std::map<std::string, std::string> properties;
    std::vector<std::string> moves;
};

// Reads the game whose '(' was just read, up to its ')'; none with the reason when the text
// breaks off or is no property list.
std::optional<SgfGame> ReadGame(std::istream& in, std::string& error) {
    SgfGame game;
    std::string name;
    bool afterValue = false; // a name after a value starts the next property
    for (char c; in.get(c);) {
        if (c == ')') {
            return game;
        }
        if (c >= 'A' && c <= 'Z') {
            // The name is kept after a value, so that a further '[' adds another value to the same
            // property; only a new letter starts a new name.
            if (afterValue) {
                name.clear();
                afterValue = false;
            }
            name += c;
        } else if (c == '[') {
            if (name.empty()) {
                error = "a value without a property name";
                return std::nullopt;
            }
            std::string value;
            bool closed = false;
            for (char v; in.get(v);) {
                // A backslash is dropped and the character after it taken as it is, so an escaped
                // ']' does not end the value.
                if (v == '\\') {
                    if (!in.get(v)) {
                        break;
                    }
                } else if (v == ']') {
                    closed = true;
                    break;
                }
                value += v;
            }
            if (!closed) {
                // The stream ended inside the value; leaving the loop reaches the same error as a
                // missing ')'.
                break;
            }
            if (name == "B" || name == "W") {
                game.moves.push_back(name + ':' + value);
            } else {
                // The first value of a name is kept and later ones are ignored, as with a comment
                // repeated at several moves.
                game.properties.emplace(name, value);
            }
            afterValue = true;
        } else if (c == ';') {
            name.clear();
            afterValue = false;
        } else if (c == '(') {
            in.unget(); // the next game's start: that game is still read
            error = "a game inside a game";
            return std::nullopt;
        } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            error = std::string("the character '") + c + "' outside a value";
            return std::nullopt;
        }
    }
    error = "the game breaks off before its ')'";
    return std::nullopt;
}

// Checks the size first, then the result, then the moves, since the moves are measured against the
// size. The first failure ends the work with its reason in `error`.
std::optional<GameRecord> RecordOf(const SgfGame& game, std::string& error) {
    const auto property = [&](const char* name) {
        const auto found = game.properties.find(name);
        return found != game.properties.end() ? found->second : std::string();
    };
    GameRecord record;
    const std::string size = property("SZ");
    // Length and digits are tested before std::stoi, which therefore gets one or two digits and
    // cannot throw. The upper bound of 26 matches the cell letters 'a' to 'z'.
    if (size.size() < 1 || size.size() > 2 ||
        size.find_first_not_of("0123456789") != std::string::npos || std::stoi(size) < 5 ||
        std::stoi(size) > 26) {
        error = "the size SZ[" + size + "] is not a number from 5 to 26";
        return std::nullopt;
    }
    record.size = std::stoi(size);
    const std::string result = property("RE");
    if (result.rfind("B+", 0) == 0) {
        record.winner = 1;
    } else if (result.rfind("W+", 0) == 0) {
        record.winner = 2;
    } else if (result == "0" || result == "Draw") {
        record.winner = 0;
    } else {
        error = "the result RE[" + result + "] is none of B+, W+ and 0";
        return std::nullopt;
    }
    std::vector<bool> taken(static_cast<std::size_t>(record.size * record.size), false);
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        const std::string& move = game.moves[i];
        const char colour = i % 2 == 0 ? 'B' : 'W';
        if (move[0] != colour) {
            error = "move " + std::to_string(i + 1) + " is not " + colour + "'s turn";
            return std::nullopt;
        }
        const int column = move.size() == 4 ? move[2] - 'a' : -1;
        const int line = move.size() == 4 ? move[3] - 'a' : -1;
        if (column < 0 || column >= record.size || line < 0 || line >= record.size) {
            error = "move " + std::to_string(i + 1) + " '" + move.substr(2) + "' is off the table";
            return std::nullopt;
        }
        const std::size_t index = static_cast<std::size_t>(line * record.size + column);
        if (taken[index]) {
            error = "move " + std::to_string(i + 1) + " '" + move.substr(2) +
                    "' is on a cell played before";
            return std::nullopt;
        }
        taken[index] = true;
        // The saved game names the column first, the record the line first: "hk" is stored as (10,
        // 7).
        record.moves.emplace_back(line, column);
    }
    return record;
}

// A game that gives no termination counts as decided, so its result is taken as it stands.
bool DecidedOnTheTable(const std::string& termination) {
    return termination.empty() || termination.find("five connection") != std::string::npos ||
           termination.find("board") != std::string::npos;
}

} // namespace

RunnerGames ReadRunnerGames(std::istream& in) {
    RunnerGames games;
    int number = 0;
    for (char c; in.get(c);) {
        // Whatever stands between games is passed over, including what remains of a game given up
        // halfway.
        if (c != '(') {
            continue;
        }
        ++number;
        std::string error;
        const std::optional<SgfGame> game = ReadGame(in, error);
        std::optional<GameRecord> record;
        if (game) {
            record = RecordOf(*game, error);
        }
        if (!record) {
            // Damage is looked at before the termination, so a damaged game that was also lost on
            // time is told as an error and not counted as undecided.
            games.errors.push_back("game " + std::to_string(number) + ": " + error);
        } else if (!DecidedOnTheTable(game->properties.count("TE") ? game->properties.at("TE")
                                                                   : std::string())) {
            ++games.undecided;
        } else {
            games.records.push_back(std::move(*record));
        }
    }
    return games;
}
