#include "game_session/SavedGameFormat.h"

#include "files/CoreText.h"
#include "files/DecimalNumber.h"
#include "files/MessageSink.h"
#include "files/TextLine.h"
#include "game_table/GameTable.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr std::string_view kHeader = "[quorvel]";

// The integers at the start of a line, read one after the other as "%d %d" would: white
// space before each is skipped, and once something is not a number nothing more is read.
class LineNumbers {
public:
    explicit LineNumbers(std::string_view line) : text(line) {}

    std::optional<std::int64_t> Next() {
        while (position < text.size() && IsWhiteSpace(static_cast<unsigned char>(text[position]))) {
            ++position;
        }
        DecimalNumber number;
        std::size_t end = position;
        if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
            if (text[end] == '-') {
                number.SetNegative();
            }
            ++end;
        }
        while (end < text.size() && IsDecimalDigit(static_cast<unsigned char>(text[end]))) {
            number.AddDigit(text[end]);
            ++end;
        }
        if (!number.HasDigits()) {
            position = text.size();
            return std::nullopt;
        }
        position = end;
        return number.Value();
    }

    // The next integer when it fits the 32-bit fields; none otherwise.
    std::optional<std::int32_t> NextInt32() {
        const std::optional<std::int64_t> value = Next();
        if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
            *value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*value);
    }

private:
    std::string_view text;
    std::size_t position = 0;
};

// clockNow - elapsed, kept within the clock's 32-bit range: an elapsed time that would
// put the start before the earliest reading (or after the latest) starts it there.
std::int32_t StartOfClock(std::int32_t clockNow, std::int64_t elapsed) {
    constexpr std::int64_t bound = std::int64_t{1} << 40; // far beyond any 32-bit difference
    const std::int64_t start = std::int64_t{clockNow} - std::clamp(elapsed, -bound, bound);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        start, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The saved game's text read from the start: whole lines, or a few characters at a time.
class SavedGameText {
public:
    explicit SavedGameText(std::string_view content) : text(content) {}

    // One line without its LF or CR LF; false at the end of the text.
    bool ReadString(std::string& line) {
        if (readPosition >= text.size()) {
            return false;
        }
        const std::size_t end = text.find('\n', readPosition);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        line.assign(text, readPosition, stop - readPosition);
        readPosition = end == std::string_view::npos ? text.size() : end + 1;
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return true;
    }

    // At most `count` characters, stopping after a line feed; returns how many.
    int ReadAtMost(char* buffer, int count) {
        int taken = 0;
        while (taken < count && readPosition < text.size()) {
            const char c = text[readPosition++];
            buffer[taken++] = c;
            if (c == '\n') {
                break;
            }
        }
        return taken;
    }

private:
    std::string_view text;
    std::size_t readPosition = 0;
};

// The rules' names in the header, in the order of the rules.
constexpr std::string_view kRuleNames[] = {"", "standard", "renju", "caro"};

std::string HeaderOf(const RuleOfGame& rule) {
    if (rule.rule == Rule::FreeStyle) {
        return std::string(kHeader);
    }
    return "[quorvel:" + std::string(kRuleNames[static_cast<std::size_t>(rule.rule)]) + ":" +
           std::to_string(rule.firstSymbol) + "]";
}

// Free-style for a line that begins with "[quorvel]", as every file before the rules; a rule
// header names a known rule and a first player of 1 or 2, and is the whole line.
std::optional<RuleOfGame> RuleOfHeader(std::string_view line) {
    if (line.starts_with(kHeader)) {
        return RuleOfGame{};
    }
    for (std::size_t r = 1; r < std::size(kRuleNames); ++r) {
        for (const std::int32_t first : {1, 2}) {
            const RuleOfGame rule{static_cast<Rule>(r), first};
            if (line == HeaderOf(rule)) {
                return rule;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::string WriteSavedGame(const GameTable& table, const Players& players, const GameState& state,
                           std::int32_t behaviour) {
    std::string text = HeaderOf(table.GetRule());
    text += '\n';
    if (state.mode == GameMode::Single) {
        text += '0';
    } else if (state.mode == GameMode::Double) {
        text += '1';
    } else if (state.mode == GameMode::Multi) {
        text += '2';
    }
    text += '\n';
    text += AsSingleLine(players.player1Name) + '\n';
    text += std::to_string(players.sides.symbol1) + '\n';
    text += AsSingleLine(players.player2Name) + '\n';
    text += std::to_string(players.sides.symbol2) + '\n';
    text += std::to_string(table.GetColumns()) + ' ' + std::to_string(table.GetLines()) + '\n';
    text += state.computerTurn ? "1\n" : "0\n";
    text += std::to_string(state.player1Moves) + ' ' + std::to_string(state.player2Moves) + '\n';
    // Computed in 64 bits: the difference of two 32-bit readings may not fit in 32.
    text += std::to_string(std::int64_t{state.stopTicks} - std::int64_t{state.startTicks}) + '\n';
    text += std::to_string(behaviour) + '\n';

    for (std::int32_t line = 0; line < table.GetLines(); ++line) {
        for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
            text += std::to_string(table.GetCell(line, column));
            text += ' ';
        }
        text += '\n';
    }
    return text;
}

bool ReadSavedGame(std::string_view bytes, SavedGame& game, std::int32_t clockNow) {
    SavedGameText in(bytes);
    GameTable& table = *game.board;
    GameState& state = game.state;
    std::string line;
    if (!in.ReadString(line)) {
        ShowMessage(CORE_TEXT("Core", "Unrecognize header for save file"));
        return false;
    }
    const std::optional<RuleOfGame> rule = RuleOfHeader(line);
    if (!rule) {
        ShowMessage(CORE_TEXT("Core", "Unrecognize header for save file"));
        return false;
    }
    table.SetRule(*rule);

    // Each step reads one line; a file that ends early leaves the rest as it was. A field
    // without a number, or with one beyond the 32-bit range, is left as it was too.
    if (!in.ReadString(line)) {
        return true;
    }
    const std::optional<std::int64_t> mode = LineNumbers(line).Next();
    state.mode = mode == 1 ? GameMode::Double : mode == 2 ? GameMode::Multi : GameMode::Single;

    if (!in.ReadString(line)) {
        return true;
    }
    game.players.player1Name = line;
    if (!in.ReadString(line)) {
        return true;
    }
    if (const auto symbol = LineNumbers(line).NextInt32()) {
        game.players.sides.SetSymbolsByPlayer1(*symbol);
    }
    if (!in.ReadString(line)) {
        return true;
    }
    game.players.player2Name = line;
    if (!in.ReadString(line)) {
        return true;
    }
    if (const auto symbol = LineNumbers(line).NextInt32()) {
        game.players.sides.SetSymbolsByPlayer2(*symbol);
    }

    if (!in.ReadString(line)) {
        return true;
    }
    LineNumbers dimensions(line);
    if (const auto columns = dimensions.NextInt32()) {
        table.SetColumns(*columns);
    }
    if (const auto lines = dimensions.NextInt32()) {
        table.SetLines(*lines);
    }

    if (!in.ReadString(line)) {
        return true;
    }
    if (const auto turn = LineNumbers(line).NextInt32(); turn == 0 || turn == 1) {
        state.computerTurn = *turn == 1;
    }

    if (!in.ReadString(line)) {
        return true;
    }
    LineNumbers moves(line);
    if (const auto player1 = moves.NextInt32()) {
        state.player1Moves = *player1;
    }
    if (const auto player2 = moves.NextInt32()) {
        state.player2Moves = *player2;
    }

    if (!in.ReadString(line)) {
        return true;
    }
    if (const auto elapsed = LineNumbers(line).Next()) {
        state.startTicks = StartOfClock(clockNow, *elapsed);
    }

    if (!in.ReadString(line)) {
        return true;
    }
    if (const auto behaviour = LineNumbers(line).NextInt32()) {
        game.behaviour = *behaviour;
    }

    // Two characters a cell, with the dimensions as they now stand, and two more after
    // each line for its line end. A short line simply lets the next cells come from the
    // line after it; the table refuses anything outside its in-play area.
    char cell[2];
    for (std::int32_t i = 0; i < table.GetLines(); ++i) {
        for (std::int32_t j = 0; j <= table.GetColumns(); ++j) {
            const int count = in.ReadAtMost(cell, static_cast<int>(sizeof cell));
            if (count <= 0) {
                return true;
            }
            if (j == table.GetColumns()) {
                continue;
            }
            const std::string_view field(cell, static_cast<std::size_t>(std::min(count, 2)));
            if (const auto code = LineNumbers(field).NextInt32()) {
                table.Place(i, j, *code);
            }
        }
    }
    return true;
}
