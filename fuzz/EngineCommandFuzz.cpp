// Fuzz target of quorvel-engine's command reading: the bytes are cut into lines as the program
// cuts its input, and every line goes to the brain. Besides crashes, hangs and sanitizer
// reports it catches answers that break the protocol: a line end inside an answer, a move onto
// a cell that does not then hold the brain's stone, and a refused command that changed the
// table.

#include "engine/GomocupBrain.h"
#include "engine/LineSplitter.h"
#include "engine/ProtocolFields.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::int32_t> InPlayCells(const GameTable& table) {
    std::vector<std::int32_t> codes;
    codes.reserve(static_cast<std::size_t>(table.GetLines() * table.GetColumns()) + 2);
    codes.push_back(table.GetLines());
    codes.push_back(table.GetColumns());
    for (std::int32_t line = 0; line < table.GetLines(); ++line) {
        for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
            codes.push_back(table.GetCell(line, column));
        }
    }
    return codes;
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckAnswer(const GomocupBrain& brain, const std::string& answer,
                 const std::vector<std::int32_t>& before) {
    Check(answer.find_first_of("\r\n") == std::string::npos);
    const std::string_view text = answer;
    if (text.starts_with("ERROR") || text.starts_with("UNKNOWN")) {
        Check(InPlayCells(brain.Table()) == before);
        return;
    }
    if (text == "OK" || text.starts_with("name=")) {
        return;
    }
    const auto cell = ParseIntegerList(text, 2);
    Check(cell.has_value());
    const GameTable& table = brain.Table();
    Check(table.GetCell((*cell)[1], (*cell)[0]) == table.GetSymbol2());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GomocupBrain brain(0);
    LineSplitter splitter;
    splitter.Feed({reinterpret_cast<const char*>(data), size});
    splitter.Finish();
    while (const auto line = splitter.TakeLine()) {
        Check(line->size() <= LineSplitter::kMaxLineLength + 1);
        const std::vector<std::int32_t> before = InPlayCells(brain.Table());
        if (const auto answer = brain.Handle(*line)) {
            CheckAnswer(brain, *answer, before);
        }
        if (brain.Ended()) {
            break;
        }
    }
    return 0;
}
