#include "board_view/paint/PixelRows.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUORVEL_AVX2_ROWS 1
#endif

namespace board_paint::pixel_rows {

namespace {

// Pieces of eight and four pixels as single moves. The compiler's own 32-byte moves are
// split in two for processors of every kind, which halves the speed of rows that are all
// stores, so the wide version says what it wants.
struct PlainMoves {
    static void Copy8(QRgb* target, const QRgb* source) {
        std::memcpy(target, source, 8 * sizeof(QRgb));
    }
    static void Fill8(QRgb* target, QRgb value) { std::fill(target, target + 8, value); }
};

#ifdef QUORVEL_AVX2_ROWS
struct WideMoves {
    [[gnu::target("avx2")]] static void Copy8(QRgb* target, const QRgb* source) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source)));
    }
    [[gnu::target("avx2")]] static void Fill8(QRgb* target, QRgb value) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target),
                            _mm256_set1_epi32(static_cast<int>(value)));
    }
};
#endif

// A run in pieces of eight; the last piece ends at the run's end and may cover pixels the
// one before it wrote, with the same values again. Source and target never overlap.
template <class Moves>
[[gnu::always_inline]] inline void CopyRun(QRgb* target, const QRgb* source, std::int64_t count) {
    if (count < 8) {
        for (std::int64_t k = 0; k < count; ++k) {
            target[k] = source[k];
        }
        return;
    }
    std::int64_t k = 0;
    for (; k + 8 <= count; k += 8) {
        Moves::Copy8(target + k, source + k);
    }
    if (k < count) {
        Moves::Copy8(target + count - 8, source + count - 8);
    }
}

template <class Moves>
[[gnu::always_inline]] inline void FillWith(QRgb* pixels, std::size_t count, QRgb value) {
    if (count < 8) {
        std::fill(pixels, pixels + count, value);
        return;
    }
    std::size_t k = 0;
    for (; k + 8 <= count; k += 8) {
        Moves::Fill8(pixels + k, value);
    }
    if (k < count) {
        Moves::Fill8(pixels + count - 8, value);
    }
}

template <class Moves>
[[gnu::always_inline]] inline void CopyTilesWith(QRgb* row, const TileRow& tiles) {
    // Plain local numbers: the wide stores may alias anything, and would make every field
    // of `tiles` be read again after each of them.
    const std::int64_t size = tiles.size;
    const std::int64_t origin = tiles.origin;
    const std::int64_t left = tiles.left;
    const std::int64_t right = tiles.right;
    const auto count = static_cast<std::int64_t>(tiles.count);
    const QRgb* const tileRow = tiles.tileRow;
    const std::uint8_t* const picks = tiles.picks;
    if (size <= 0 || count == 0 || left > right) {
        return;
    }
    // The tiles that meet [left, right], and those of them that lie wholly inside.
    const std::int64_t first = left > origin ? (left - origin) / size : 0;
    const std::int64_t last = right < origin ? -1 : std::min(count - 1, (right - origin) / size);
    if (first > last) {
        return;
    }
    const std::int64_t firstWhole = origin + first * size >= left ? first : first + 1;
    const std::int64_t lastWhole = origin + (last + 1) * size - 1 <= right ? last : last - 1;
    // A tile cut by the edge of the row's part.
    const auto copyPart = [&](std::int64_t i) {
        const std::int64_t x = origin + i * size;
        const std::int64_t from = std::max(x, left);
        const std::int64_t to = std::min(x + size - 1, right);
        CopyRun<Moves>(row + from, tileRow + std::int64_t{picks[i]} * size + (from - x),
                       to - from + 1);
    };
    if (size < 8 || firstWhole > lastWhole) {
        for (std::int64_t i = first; i <= last; ++i) {
            copyPart(i);
        }
        return;
    }
    if (first < firstWhole) {
        copyPart(first);
    }
    // The whole tiles take the same moves each, worked out once: most of a row is these, and
    // their run of moves is then all the loop does.
    const std::int64_t moves = size / 8;
    const bool endPiece = size % 8 != 0;
    QRgb* target = row + origin + firstWhole * size;
    for (std::int64_t i = firstWhole; i <= lastWhole; ++i, target += size) {
        const QRgb* const source = tileRow + std::int64_t{picks[i]} * size;
        for (std::int64_t k = 0; k < moves; ++k) {
            Moves::Copy8(target + 8 * k, source + 8 * k);
        }
        if (endPiece) {
            Moves::Copy8(target + size - 8, source + size - 8);
        }
    }
    if (last > lastWhole) {
        copyPart(last);
    }
}

#ifdef QUORVEL_AVX2_ROWS
[[gnu::target("avx2")]] void WideFill(QRgb* pixels, std::size_t count, QRgb value) {
    FillWith<WideMoves>(pixels, count, value);
}
[[gnu::target("avx2")]] void WideCopyTiles(QRgb* row, const TileRow& tiles) {
    CopyTilesWith<WideMoves>(row, tiles);
}

#endif

bool wideMovesAllowed = true;

bool HasWideMoves() {
#ifdef QUORVEL_AVX2_ROWS
    static const bool has = __builtin_cpu_supports("avx2");
    return has && wideMovesAllowed;
#else
    return false;
#endif
}

} // namespace

bool AllowWideMoves(bool allowed) {
    wideMovesAllowed = allowed;
    return HasWideMoves();
}

bool UsesWideMoves() {
    return HasWideMoves();
}

void Fill(QRgb* pixels, std::size_t count, QRgb value) {
#ifdef QUORVEL_AVX2_ROWS
    if (HasWideMoves()) {
        WideFill(pixels, count, value);
        return;
    }
#endif
    FillWith<PlainMoves>(pixels, count, value);
}

void CopyTiles(QRgb* row, const TileRow& tiles) {
#ifdef QUORVEL_AVX2_ROWS
    if (HasWideMoves()) {
        WideCopyTiles(row, tiles);
        return;
    }
#endif
    CopyTilesWith<PlainMoves>(row, tiles);
}

} // namespace board_paint::pixel_rows
