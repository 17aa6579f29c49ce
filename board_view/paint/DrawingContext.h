#pragma once

#include "board_view/paint/TextInk.h"
#include "document_windows/ColorRef.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace board_paint {

using framework::ColorRef;

// Drawing with the classic raster rules the board is drawn by, over a QPainter:
// - a line runs from the current position to its end point and leaves the end point itself
//   unpainted; the end point becomes the current position;
// - a filled rectangle covers left <= x < right and top <= y < bottom;
// - text is placed by the top-left corner of its cell (not its baseline), in the context's
//   font, which is the painter's font drawn without anti-aliasing so that every ink pixel
//   has the text colour;
// - in the opaque background mode the text's cell is filled in white, the platform's
//   default background colour, first; in the transparent mode only the ink is drawn.
// Painting is not anti-aliased. The painter is borrowed for the context's lifetime and its
// state is restored when the context ends.
class DrawingContext {
public:
    enum class BackgroundMode { Opaque, Transparent };

    explicit DrawingContext(QPainter& painter);
    ~DrawingContext();
    DrawingContext(const DrawingContext&) = delete;
    DrawingContext& operator=(const DrawingContext&) = delete;

    // Selects a one-pixel solid pen and returns the colour of the pen it replaces (black at
    // first).
    ColorRef SelectPen(ColorRef color);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    void FillRect(int left, int top, int right, int bottom, ColorRef color);

    void SetBackgroundMode(BackgroundMode mode) { backgroundMode = mode; }
    void SetTextColor(ColorRef color) { textColor = color; }
    void TextOut(int x, int y, const QString& text);

    // The text in a bold face of the given pixel size, its ink centred in the box, in the
    // text colour; only the ink is drawn, whatever the background mode.
    void CentredText(const QRect& box, const QString& text, int pixelSize);

    // A box, from the text cell's top-left corner, that holds every pixel TextOut may paint
    // for the text: callers may skip texts whose box lies outside the clip box.
    QRect TextBounds(const QString& text);

    // Vertical lines in the pen's colour from (x, top) to (x, bottom) for every x: the pixels
    // of MoveTo and LineTo for each, written a pixel row at a time where the context writes
    // into the image itself. The current position is left at the last line's end point.
    void VerticalLines(std::span<const int> xs, int top, int bottom);
    // FillRect of the area followed by VerticalLines, in one pass over the rows where the
    // context writes into the image: each row is copied from one made ready, so the lines
    // cost no more than the fill. The pixels are those of the two calls in turn.
    void FillWithVerticalLines(int left, int top, int right, int bottom, ColorRef color,
                               std::span<const int> xs, int linesTop, int linesBottom);

    // The box, from the text cell's top-left corner, of the pixels TextOut paints for the text
    // in the transparent mode: the ink alone, tighter than TextBounds.
    QRect InkBounds(const QString& text);

    // Tiles drawn once and placed many times. TileImage is an image for them in the target's
    // pixel format and resolution, and TileFont the font to draw their texts in, so that they
    // hold the pixels the context would paint. DrawTiles places a grid of `columns` x `rows`
    // tiles of `size` pixels from `origin`: the one at (c, r) is the tile numbered
    // picks[r * columns + c], which stands at (picks[...] * size.width(), 0) in `tiles`.
    // Where the context writes into the image, each pixel row is copied from the tiles' rows
    // at once.
    QImage TileImage(QSize size) const;
    const QFont& TileFont() const { return font->source; }
    void DrawTiles(const QImage& tiles, QSize size, QPoint origin, int columns, int rows,
                   std::span<const std::uint8_t> picks);

    // The clip rectangle of the painter in the context's coordinates: everything outside is
    // not painted, so callers may skip it.
    QRect ClipBox() const;
    // The rectangles, side by side and not overlapping, that the clip box's painted area is
    // made of: a paint of several separate areas is best done one rectangle at a time, for
    // then each is a plain rectangle that the context can write into directly.
    std::vector<QRect> ClipRects() const;
    // Confines painting to the box, within the clip the context started with; a later call
    // replaces the box, and RemoveLimit returns to the starting clip. A large area drawn in
    // bands of rows that fit in the processor's cache is drawn much faster than layer by
    // layer over all of it.
    void LimitTo(const QRect& box);
    void RemoveLimit();
    // True where the context writes into the target image's pixels itself: banding pays
    // there, while through the painter it only adds calls.
    bool WritesDirectly() const { return directTarget != nullptr; }
    // How many TextOut calls went through the painter, not straight into the pixels: the
    // ink of a font that is not drawn in whole pixels, a clip of several rectangles, or a
    // target the context cannot write into.
    int TextsThroughPainter() const { return textsThroughPainter; }

private:
    const TextInk& Ink(const QString& text);
    // Where the painter paints straight into an image with nothing but a shift of place and
    // a clip of rectangles, a text's ink is written into the image's pixels directly while the
    // clip is one rectangle: the pixels are those the blit would give, at a fraction of the
    // cost.
    void FindDirectTarget();
    // Writes straight into the image for the clip that is now in force, when it is one
    // rectangle (in image coordinates).
    void UseDirectClip(const QRect* limitBox);
    bool WriteInk(const TextInk& ink, QPoint cell);
    // The same for a narrow filled rectangle (lines are one-pixel rectangles): the raster
    // engine pays a call for every row of a tall thin rectangle.
    bool WriteRect(const QRect& rect, ColorRef color);
    void PaintPixelRun(int x, int y, int width, int height);
    // The painter's clip follows the limit only when the painter is about to paint: bands
    // written directly would otherwise pay for clips that nothing uses.
    void SyncPainterClip();
    QRgb* ImageRow(int y) const { return reinterpret_cast<QRgb*>(directBits + y * directStride); }

    QPainter& painter;
    std::shared_ptr<const TextFont> font;
    ColorRef penColor = 0;
    int currentX = 0;
    int currentY = 0;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    static constexpr ColorRef kBackgroundColor = 0x00FFFFFF;
    ColorRef textColor = 0;
    bool blitText = true;
    int textsThroughPainter = 0;
    bool startClipped = false;
    QRegion startClip;          // the painter's own clip when the context started, if it had one
    QRect startBox;             // the clip box when the context started
    std::optional<QRect> limit; // of LimitTo
    bool painterClipPending = false;
    QImage* directTarget = nullptr;
    uchar* directBits = nullptr;
    qsizetype directStride = 0;
    QPoint directShift;             // from context to image coordinates
    std::vector<QRect> directRects; // of the starting clip, in image coordinates
    bool directNow = false;         // the clip in force is one rectangle: directClip
    QRect directClip;               // in image coordinates
    text_ink::Hints textHints;
    // The last two inks found, checked before the store is asked.
    struct RecentInk {
        const TextInk* ink = nullptr;
        std::uint64_t letGo = 0;
    };
    RecentInk recentInks[2];
    std::vector<int> columns;       // of VerticalLines, kept for its next call
    std::vector<int> filledColumns; // of FillWithVerticalLines, kept for its next call
    // The image columns of the xs that fall in the direct clip, in `columns`.
    void ColumnsInClip(std::span<const int> xs);
    // The rows of the image, in the direct clip, of a line from top to bottom as LineTo
    // draws it (the end point left out): first > last when there are none.
    std::pair<int, int> VerticalLineRows(int top, int bottom) const;
    // The ink dots of the last two texts as byte offsets into the image from the text cell's
    // corner: a board's two symbols are then each a run of plain stores.
    struct InkDots {
        std::uint64_t serial = 0;
        std::vector<qsizetype> offsets;
    };
    const InkDots& DotsOf(const TextInk& ink);
    InkDots inkDots[2];
    std::size_t nextInkDots = 0;
    // The ink of a centred text, from its baseline origin, for the pixel size last used.
    struct CentredInk {
        QString text;
        QRect ink;
    };
    int centredPixelSize = 0;
    QFont centredFont;
    std::vector<CentredInk> centredInks;
};

} // namespace board_paint
