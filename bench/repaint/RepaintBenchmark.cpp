// One full repaint of the largest table, every cell occupied, against a bare fill of the
// same area as the yardstick: the drawing should cost a small multiple of touching every
// pixel once.
#include "bench/BoardPaintWay.h"
#include "board_view/BoardDrawing.h"
#include "board_view/paint/DrawingContext.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kDimension = 99;
constexpr int kCellSize = 20;

QImage BoardImage() {
    // With 99 cells of 20 pixels the image is 1996 x 2000, and both benchmarks take it from here
    // so that their times cover the same area.
    return QImage(kDimension * kCellSize + 16, kDimension * kCellSize + 20, QImage::Format_RGB32);
}

void BM_BackgroundFill(benchmark::State& state) {
    QImage image = BoardImage();
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(255, 255, 255));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pixels"] = image.width() * image.height();
}
BENCHMARK(BM_BackgroundFill)->Unit(benchmark::kMillisecond);

// The table, settings and image are built once before the loop, so only the painter's setup and
// the drawing are timed.
void BM_FullRepaint(benchmark::State& state) {
    GameTable table;
    table.SetColumns(kDimension);
    table.SetLines(kDimension);
    for (int line = 0; line < kDimension; ++line) {
        for (int column = 0; column < kDimension; ++column) {
            // Three times the line has the line's parity, so the symbols alternate like a
            // chessboard: (0,0) gets 1, (0,1) and (1,0) get 2, (1,1) gets 1.
            table.Place(line, column, 1 + (line * 3 + column) % 2);
        }
    }
    ViewConfig config;
    config.SetColumns(kDimension);
    config.SetLines(kDimension);
    config.SetSize(kCellSize);
    config.SetPlayer1Color(0x000000C0);
    config.SetComputerColor(0x00C00000);
    BoardGameState game;
    game.mode = GameMode::Single;

    QImage image = BoardImage();
    BoardPaintWay way;
    // One Start and Stop can enclose the whole loop, because every iteration is a timed paint with
    // nothing set up again in between.
    way.Start();
    for (auto _ : state) {
        QPainter painter(&image);
        // Each iteration makes a new painter, which keeps no font from the one before.
        painter.setFont(QGuiApplication::font());
        board_paint::DrawingContext dc(painter);
        benchmark::DoNotOptimize(DrawBoard(dc, table, config, game, image.size()));
    }
    state.counters["cells"] = kDimension * kDimension;
    way.Stop();
    state.SetLabel(way.Label());
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so this must come
    // first; a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("quorvel build", QUORVEL_BUILD);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
