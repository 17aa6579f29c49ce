#include "game_table/RenjuForbidden.h"

#include <algorithm>

namespace {

// A copy of the table on which trial stones are put and taken back while the shapes of one
// cell are judged.
class RenjuTrial {
public:
    RenjuTrial(const CellsInPlay& table, std::int32_t symbol)
        : cells(table.cells), lines(table.lines), columns(table.columns), black(symbol) {}

    bool Forbidden(std::int32_t line, std::int32_t column) {
        if (At(line, column) != 0) {
            return false;
        }
        Put(line, column, black);
        const bool forbidden = ForbiddenWithStone(line, column);
        Put(line, column, 0);
        return forbidden;
    }

private:
    std::int32_t At(std::int32_t line, std::int32_t column) const {
        return line >= 0 && line < lines && column >= 0 && column < columns
                   ? cells[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)]
                   : -1;
    }
    void Put(std::int32_t line, std::int32_t column, std::int32_t code) {
        cells[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)] = code;
    }

    // The stones of the first side's run through the cell, counted towards each end.
    struct Run {
        std::int32_t back;
        std::int32_t ahead;
        std::int32_t Length() const { return back + ahead + 1; }
    };
    Run RunThrough(std::int32_t line, std::int32_t column, CellDirection step) const {
        Run run{0, 0};
        while (At(line - (run.back + 1) * step.lineStep,
                  column - (run.back + 1) * step.columnStep) == black) {
            ++run.back;
        }
        while (At(line + (run.ahead + 1) * step.lineStep,
                  column + (run.ahead + 1) * step.columnStep) == black) {
            ++run.ahead;
        }
        return run;
    }

    // The stone on (line, column) is in place.
    bool ForbiddenWithStone(std::int32_t line, std::int32_t column) {
        bool overline = false;
        for (const CellDirection step : kCellDirections) {
            const std::int32_t length = RunThrough(line, column, step).Length();
            if (length == 5) {
                return false; // a five wins whatever else the stone makes
            }
            overline = overline || length > 5;
        }
        if (overline) {
            return true;
        }
        std::int32_t fours = 0;
        std::int32_t threes = 0;
        for (const CellDirection step : kCellDirections) {
            const std::int32_t foursHere = FoursAlong(line, column, step);
            fours += foursHere;
            if (foursHere == 0 && ThreeAlong(line, column, step)) {
                ++threes;
            }
        }
        return fours >= 2 || threes >= 2;
    }

    // The fours through the stone on (line, column) along one line: the empty cells that
    // would make exactly five with it, a straight four's two ends counted once.
    std::int32_t FoursAlong(std::int32_t line, std::int32_t column, CellDirection step) {
        std::int32_t completions[8]{};
        std::int32_t count = 0;
        for (std::int32_t k = -4; k <= 4; ++k) {
            const std::int32_t l = line + k * step.lineStep;
            const std::int32_t c = column + k * step.columnStep;
            if (k == 0 || At(l, c) != 0) {
                continue;
            }
            Put(l, c, black);
            const Run run = RunThrough(l, c, step);
            // The five must hold the judged stone: it lies between the run's ends.
            if (run.Length() == 5 && -run.back <= -k && -k <= run.ahead) {
                completions[count++] = k;
            }
            Put(l, c, 0);
        }
        if (count == 2 && completions[1] - completions[0] == 5) {
            return 1;
        }
        return count;
    }

    // Whether one more stone along the line, on a cell not itself forbidden, makes a straight
    // four through the stone on (line, column).
    bool ThreeAlong(std::int32_t line, std::int32_t column, CellDirection step) {
        for (std::int32_t k = -4; k <= 4; ++k) {
            const std::int32_t l = line + k * step.lineStep;
            const std::int32_t c = column + k * step.columnStep;
            if (k == 0 || At(l, c) != 0) {
                continue;
            }
            Put(l, c, black);
            const bool straight = StraightFour(line, column, step);
            Put(l, c, 0);
            if (straight && !Forbidden(l, c)) {
                return true;
            }
        }
        return false;
    }

    bool StraightFour(std::int32_t line, std::int32_t column, CellDirection step) const {
        const Run run = RunThrough(line, column, step);
        if (run.Length() != 4) {
            return false;
        }
        // Each end empty, and the cell beyond it not the first side's: filling it makes
        // exactly five.
        for (const std::int32_t end : {-(run.back + 1), run.ahead + 1}) {
            const std::int32_t beyond = end < 0 ? end - 1 : end + 1;
            if (At(line + end * step.lineStep, column + end * step.columnStep) != 0 ||
                At(line + beyond * step.lineStep, column + beyond * step.columnStep) == black) {
                return false;
            }
        }
        return true;
    }

    CellGrid cells;
    std::int32_t lines;
    std::int32_t columns;
    std::int32_t black;
};

} // namespace

bool IsRenjuForbidden(const CellsInPlay& table, std::int32_t symbol, std::int32_t line,
                      std::int32_t column) {
    RenjuTrial trial(table, symbol);
    return trial.Forbidden(line, column);
}
