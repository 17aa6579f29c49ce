// One click of a single game in play on the real view offscreen, from the release of the
// button to the end of the paint it causes: the human's stone, the end tests, the computer's
// answer and the repaint of both cells. Beside it, in the same run, a bare repaint of the same
// areas: the yardstick a click should come close to, on the default table and on 99 x 99;
// and the floor under that repaint: a plain QPainter paint of the same rectangles onto an
// image of the view's size.
#include "bench/BenchPositions.h"
#include "bench/BoardPaintWay.h"
#include "bench/SilentMessageSink.h"
#include "board_view/BoardGeometry.h"
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/ColorRef.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "tests/support/GamePosition.h"
#include "tests/support/RepaintRecorder.h"
#include "tests/support/TableWithPlayer.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A view on a document in a single game on a mid-game position, and two free cells whose
// clicks, one after the other, neither end the game nor let the computer end it (the results
// window would wait for the user).
class ClickBench {
public:
    // On the columns and lines of the benchmark's arguments.
    explicit ClickBench(const benchmark::State& state)
        : ClickBench(static_cast<std::int32_t>(state.range(0)),
                     static_cast<std::int32_t>(state.range(1))) {}
    ClickBench(std::int32_t columns, std::int32_t lines)
        : position(RandomPosition(lines, columns, 12, static_cast<unsigned>(columns))),
          savedGame(SavedGame(position)) {
        document.GetConfig().SetColumns(columns);
        document.GetConfig().SetLines(lines);
        document.AddView(&view);
        view.OnInitialUpdate();
        view.resize(1000, 700);
        view.show();
        cells = QuietCells();
    }

    // The position again as a single game opened from a file, played on by one click, and no
    // paint left waiting. The timed click is then a click in play: the first click after
    // File > Open tests the whole table for fives, which no later click of a game does.
    void Restore() {
        document.GetGame().Load(savedGame);
        ClickOn(cells->first);
        recorder.areas.clear();
    }
    void Click() { ClickOn(cells->second); }
    void BareRepaint(const std::vector<QRect>& same) {
        for (const QRect& area : same) {
            view.Repaint(area);
        }
        QApplication::processEvents();
    }
    bool Ready() const { return cells.has_value(); }
    QSize ViewportSize() const { return view.viewport()->size(); }
    const GameTable& Board() { return document.GetGame().Board(); }
    const ViewConfig& Config() { return document.GetConfig(); }
    // The areas that one click on the position asks to repaint.
    std::vector<QRect> ClickedAreas() {
        Restore();
        Click();
        return Areas();
    }
    // The repaint areas asked for since the last Restore.
    const std::vector<QRect>& Areas() const { return recorder.areas; }

private:
    static std::string SavedGame(const BenchPosition& position) {
        GamePosition game;
        game.columns = position.columns;
        game.lines = position.lines;
        for (const BenchStone& stone : position.stones) {
            game.stones.push_back({stone.line, stone.column, stone.code});
        }
        return game.Text();
    }

    void ClickOn(TableCell cell) {
        const QPointF point(8 + cell.column * 20 + 10, 10 + cell.line * 20 + 10);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view.viewport()->mapToGlobal(point),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &release);
        QApplication::processEvents();
    }

    // The first visible free cell, in reading order, whose click ends nothing on the trial's
    // table, with the computer's answer to it placed there.
    static std::optional<TableCell> QuietCell(const BenchPosition& position, TableWithPlayer& trial,
                                              const std::vector<TableCell>& before) {
        for (std::int32_t line = 0; line < std::min(position.lines, 30); ++line) {
            for (std::int32_t column = 0; column < std::min(position.columns, 45); ++column) {
                trial.Reset();
                LoadPosition(trial, position);
                for (const TableCell earlier : before) {
                    trial.Place(earlier.line, earlier.column, trial.GetSymbol1());
                    trial.TestForEnd();
                    trial.ComputerMove();
                    trial.TestForEnd();
                }
                if (trial.GetCell(line, column) != 0) {
                    continue;
                }
                trial.Place(line, column, trial.GetSymbol1());
                if (!trial.TestForEnd().over) {
                    trial.ComputerMove();
                    if (!trial.TestForEnd().over) {
                        return TableCell{line, column};
                    }
                }
            }
        }
        return std::nullopt;
    }

    // Two such cells, the second after the first and its answer, tried on copies of the
    // position with a computer player as a game opened leaves it.
    std::optional<std::pair<TableCell, TableCell>> QuietCells() const {
        TableWithPlayer trial;
        const std::optional<TableCell> first = QuietCell(position, trial, {});
        if (!first) {
            return std::nullopt;
        }
        const std::optional<TableCell> second = QuietCell(position, trial, {*first});
        if (!second) {
            return std::nullopt;
        }
        return std::make_pair(*first, *second);
    }

    BenchPosition position;
    std::string savedGame;
    CQuorvelView view; // before the document, so that the document goes first
    CQuorvelDoc document;
    std::optional<std::pair<TableCell, TableCell>> cells;
    testsupport::RepaintRecorder recorder{view};
};

// True, with the benchmark skipped, when the position has no cells to click.
bool SkippedWithout(const ClickBench& bench, benchmark::State& state) {
    if (!bench.Ready()) {
        state.SkipWithError("no cell to click without ending the game");
        return true;
    }
    return false;
}

// The pixels the areas cover, counting overlaps again.
double AreaPixels(const std::vector<QRect>& areas) {
    double pixels = 0;
    for (const QRect& area : areas) {
        pixels += static_cast<double>(area.width()) * area.height();
    }
    return pixels;
}

void BM_Click(benchmark::State& state) {
    ClickBench bench(state);
    if (SkippedWithout(bench, state)) {
        return;
    }
    BoardPaintWay way;
    for (auto _ : state) {
        state.PauseTiming();
        bench.Restore();
        way.Start();
        state.ResumeTiming();
        bench.Click();
        way.Stop();
    }
    state.counters["areas"] = static_cast<double>(bench.Areas().size());
    state.SetLabel(way.Label());
}

void BM_BareRepaint(benchmark::State& state) {
    ClickBench bench(state);
    if (SkippedWithout(bench, state)) {
        return;
    }
    const std::vector<QRect> clicked = bench.ClickedAreas();
    BoardPaintWay way;
    for (auto _ : state) {
        state.PauseTiming();
        bench.Restore();
        way.Start();
        state.ResumeTiming();
        bench.BareRepaint(clicked);
        way.Stop();
    }
    state.counters["areas"] = static_cast<double>(clicked.size());
    state.counters["pixels"] = AreaPixels(clicked);
    state.SetLabel(way.Label());
}

// The same areas of the same position painted the plain way onto an image of the view's
// size: a painter on the image clipped to each area, the background, the grid lines that
// cross it as one-pixel fills, and each symbol in it drawn as text in the view's font. What
// any paint of those pixels costs at least, without the widget's paint event around it.
void PlainPaint(QPainter& painter, const GameTable& table, const ViewConfig& config,
                const QRect& area) {
    const int size = config.GetSize();
    const int columns = config.GetColumns();
    const int lines = config.GetLines();
    const auto colour = [](std::int32_t value) {
        return framework::ToQColor(static_cast<framework::ColorRef>(value));
    };
    painter.setClipRect(area);
    painter.fillRect(area, colour(config.GetBackground()));
    const QColor line = colour(config.GetLineColor());
    // The cells that meet the area (areas lie on the board, so the divisions round down).
    const int firstColumn = std::max(0, (area.left() - kBoardLeft) / size);
    const int lastColumn = std::min(columns - 1, (area.right() - kBoardLeft) / size);
    const int firstLine = std::max(0, (area.top() - kBoardTop) / size);
    const int lastLine = std::min(lines - 1, (area.bottom() - kBoardTop) / size);
    // The grid lines that cross it.
    for (int k = firstColumn; k <= lastColumn + 1; ++k) {
        const int x = kBoardLeft + k * size;
        if (x >= area.left() && x <= area.right()) {
            painter.fillRect(QRect(x, kBoardTop, 1, lines * size), line);
        }
    }
    for (int k = firstLine; k <= lastLine + 1; ++k) {
        const int y = kBoardTop + k * size;
        if (y >= area.top() && y <= area.bottom()) {
            painter.fillRect(QRect(kBoardLeft, y, columns * size, 1), line);
        }
    }
    const int ascent = painter.fontMetrics().ascent();
    for (int l = firstLine; l <= lastLine; ++l) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const std::int32_t cell = table.GetCell(l, c);
            if (cell == 1 || cell == 2) {
                painter.setPen(
                    colour(cell == 1 ? config.GetPlayer1Color() : config.GetComputerColor()));
                painter.drawText(QPoint(kBoardLeft + c * size + size / 5,
                                        kBoardTop + l * size + size / 5 + ascent),
                                 cell == 1 ? QStringLiteral("X") : QStringLiteral("O"));
            }
        }
    }
}

void BM_QImageFloor(benchmark::State& state) {
    ClickBench bench(state);
    if (SkippedWithout(bench, state)) {
        return;
    }
    const std::vector<QRect> clicked = bench.ClickedAreas();
    // The position a bare repaint paints.
    bench.Restore();
    QImage image(bench.ViewportSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setFont(font);
        for (const QRect& area : clicked) {
            PlainPaint(painter, bench.Board(), bench.Config(), area);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["areas"] = static_cast<double>(clicked.size());
}

// Columns and lines: the default table and the largest.
BENCHMARK(BM_Click)->Args({39, 24})->Args({99, 99})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareRepaint)->Args({39, 24})->Args({99, 99})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QImageFloor)->Args({39, 24})->Args({99, 99})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The data files are not there in a benchmark's folder; their messages are not wanted.
    SilentMessageSink silent;
    InstallMessageSink(&silent);
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("quorvel build", QUORVEL_BUILD);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    InstallMessageSink(nullptr);
    return 0;
}
