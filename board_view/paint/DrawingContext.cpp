/*
 * Draws lines, fills, texts and tiles for the board with a pen colour and a current position,
 * leaving out a line's end point. These are first tried as plain pixel stores into the painter's
 * own image; what that route declines goes to the painter, after SyncPainterClip has brought its
 * clip up to date. Callers give painter coordinates, and directShift turns them into image
 * coordinates. The constructor saves the painter's state and the destructor restores it, so the
 * painter must stay active for as long as the context lives.
 */
#include "board_view/paint/DrawingContext.h"

#include "board_view/paint/PixelRows.h"

#include <QPaintEngine>
#include <QRegion>
#include <algorithm>
#include <bit>
#include <cstdlib>

namespace board_paint {

using framework::ToOpaquePixel;
using framework::ToQColor;

DrawingContext::DrawingContext(QPainter& painter)
    : painter(painter), font(text_ink::FontFor(painter.font(), *painter.device())) {
    // Matched by the restore in the destructor, which takes back the hints, font, pen and clip set
    // in between.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font->drawing);
    startClipped = painter.hasClipping();
    if (startClipped) {
        startClip = painter.clipRegion();
        startBox = painter.clipBoundingRect().toAlignedRect();
    } else {
        const QPaintDevice* device = painter.device();
        // Without a clip the device's whole area is the limit, mapped back through the world
        // transform because startBox is in painter coordinates.
        startBox = painter.worldTransform().inverted().mapRect(
            QRect(0, 0, device->width(), device->height()));
    }
    // On a scaled screen the text is drawn at the device's resolution instead.
    blitText = painter.device()->devicePixelRatioF() == 1.0;
    if (blitText) {
        FindDirectTarget();
    }
}

// Looks for an image that can be written without the painter. Each early return leaves the direct
// fields as they were.
void DrawingContext::FindDirectTarget() {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster ||
        engine->paintDevice() == nullptr || engine->paintDevice()->devType() != QInternal::Image) {
        return;
    }
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const QImage::Format format = image->format();
    const QTransform& transform = painter.deviceTransform();
    // A stored pixel equals the painter's result only under these conditions: 32-bit pixels that
    // hold an opaque colour alike, a shift by whole pixels, full opacity and plain drawing over. A
    // scale or a shift of half a pixel would need blending or resampling.
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
         format != QImage::Format_ARGB32_Premultiplied) ||
        image->devicePixelRatio() != 1.0 || transform.type() > QTransform::TxTranslate ||
        transform.dx() != static_cast<int>(transform.dx()) ||
        transform.dy() != static_cast<int>(transform.dy()) || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return;
    }
    const QPoint shift(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    QRegion clip(image->rect());
    const QRegion system = engine->systemClip();
    // An empty system clip is taken as none set; intersecting with it would leave nothing to draw
    // on.
    if (!system.isEmpty()) {
        clip &= system;
    }
    if (startClipped) {
        // The image and the system clip are in image coordinates, the painter's clip is not, so it
        // is moved first.
        clip &= startClip.translated(shift);
    }
    directTarget = image;
    // The address is taken once and used for every later store, so the image must keep its pixel
    // buffer while the context lives.
    directBits = image->bits();
    directStride = image->bytesPerLine();
    directShift = shift;
    directRects.assign(clip.begin(), clip.end());
    UseDirectClip(nullptr);
}

// Cuts each rectangle of the clip by the limit and counts the pieces that remain. One piece
// becomes the single box that pixels are tested against; a second one rules direct writing out,
// even if a later drawing would touch just one of them.
void DrawingContext::UseDirectClip(const QRect* limitBox) {
    directNow = false;
    const QRect box = limitBox != nullptr ? limitBox->translated(directShift) : QRect();
    QRect only;
    int parts = 0;
    for (const QRect& rect : directRects) {
        const QRect part = limitBox != nullptr ? rect & box : rect;
        if (part.isEmpty()) {
            continue;
        }
        if (++parts > 1) {
            return; // several rectangles: the painter clips
        }
        only = part;
    }
    directNow = true;
    directClip = only; // empty when nothing shows
}

// Returns false when the caller must draw the text itself, and true when it is done, also if the
// clip hid all of it.
bool DrawingContext::WriteInk(const TextInk& ink, QPoint cell) {
    if (!directNow || !ink.solid) {
        return false;
    }
    // Plain local numbers: the image's pixels could otherwise alias every one of them, and
    // this runs for every text of a board.
    const QRgb pixel = ink.pixel;
    uchar* const bits = directBits;
    const qsizetype stride = directStride;
    const int originX = cell.x() + directShift.x();
    const int originY = cell.y() + directShift.y();
    const int left = directClip.left();
    const int right = directClip.right();
    const int top = directClip.top();
    const int bottom = directClip.bottom();
    const QRect& inkBox = ink.inkBounds;
    // Once the whole ink box is known to lie inside the clip, no dot needs a test of its own, and
    // the ready offsets can be used.
    if (originX + inkBox.left() >= left && originX + inkBox.right() <= right &&
        originY + inkBox.top() >= top && originY + inkBox.bottom() <= bottom) {
        uchar* const corner = bits + originY * stride + qsizetype{originX} * 4;
        for (const qsizetype offset : DotsOf(ink).offsets) {
            *reinterpret_cast<QRgb*>(corner + offset) = pixel;
        }
        return true;
    }
    // Cut by the clip: each dot is tested.
    for (const TextInk::MaskRow& row : ink.mask) {
        const int y = originY + row.dy;
        if (y < top || y > bottom) {
            continue;
        }
        QRgb* const pixels = reinterpret_cast<QRgb*>(bits + y * stride);
        // Takes the set bits from the lowest up: countr_zero gives the column and dots - 1 clears
        // that bit. Bits 1010 (binary) with dx 3 give the columns 4 and 6 from the origin.
        for (std::uint64_t dots = row.bits; dots != 0; dots &= dots - 1) {
            const int x = originX + row.dx + std::countr_zero(dots);
            if (x >= left && x <= right) {
                pixels[x] = pixel;
            }
        }
    }
    return true;
}

// Keeps the byte offsets of an ink's dots from its corner, found again by the ink's serial. The
// slots are reused in turn, so the returned reference holds only until its slot is filled anew.
const DrawingContext::InkDots& DrawingContext::DotsOf(const TextInk& ink) {
    for (const InkDots& dots : inkDots) {
        if (dots.serial == ink.serial) {
            return dots;
        }
    }
    InkDots& dots = inkDots[nextInkDots];
    nextInkDots = (nextInkDots + 1) % std::size(inkDots);
    dots.serial = ink.serial;
    dots.offsets.clear();
    for (const TextInk::MaskRow& row : ink.mask) {
        for (std::uint64_t bits = row.bits; bits != 0; bits &= bits - 1) {
            const qsizetype x = row.dx + std::countr_zero(bits);
            // With a stride of 400 bytes, a dot in row 2 and column 4 lies at 2 * 400 + 4 * 4 =
            // 816. The offsets hold for this one stride, which is set once per context.
            dots.offsets.push_back(qsizetype{row.dy} * directStride + x * 4);
        }
    }
    return dots;
}

DrawingContext::~DrawingContext() {
    painter.restore();
}

// Hands back the former colour, so that a caller can put it back afterwards.
ColorRef DrawingContext::SelectPen(ColorRef color) {
    const ColorRef previous = penColor;
    penColor = color;
    return previous;
}

void DrawingContext::MoveTo(int x, int y) {
    currentX = x;
    currentY = y;
}

// Writes the visible part of the rectangle. False means that nothing was written and the painter
// must do it; a rectangle wholly outside the clip counts as done.
bool DrawingContext::WriteRect(const QRect& rect, ColorRef color) {
    // Wide rows are left to the engine's own fill, which is faster at them; below that the
    // painter's call and clip cost more than the pixels.
    constexpr int kWideRow = 256;
    if (!directNow) {
        return false;
    }
    // The edges as plain numbers: thin rectangles, the lines of a grid, come by the hundred.
    const int left = std::max(rect.left() + directShift.x(), directClip.left());
    // QRect's right edge is its last pixel, not one past it: 5 pixels from 10 end at 14. Hence the
    // + 1 in the width and in the fill's end.
    const int right = std::min(rect.right() + directShift.x(), directClip.right());
    const int top = std::max(rect.top() + directShift.y(), directClip.top());
    const int bottom = std::min(rect.bottom() + directShift.y(), directClip.bottom());
    // The width is measured after clipping: a row of 1000 pixels of which 200 show is still
    // written here.
    if (right - left + 1 >= kWideRow) {
        return false;
    }
    const QRgb pixel = ToOpaquePixel(color);
    // The test of left against right keeps std::fill from getting a reversed range when the clip
    // leaves no columns.
    for (int y = top; left <= right && y <= bottom; ++y) {
        std::fill(ImageRow(y) + left, ImageRow(y) + right + 1, pixel);
    }
    return true;
}

void DrawingContext::PaintPixelRun(int x, int y, int width, int height) {
    const QRect run(x, y, width, height);
    if (!WriteRect(run, penColor)) {
        // The painter's clip may lag behind the last LimitTo or RemoveLimit, so it is brought up
        // to date before the painter draws.
        SyncPainterClip();
        painter.fillRect(run, ToQColor(penColor));
    }
}

// Draws from the current position and moves it to the end point, which stays unpainted. Joined
// lines therefore paint each corner once, and a line to its own start paints nothing.
void DrawingContext::LineTo(int x, int y) {
    const int fromX = currentX;
    const int fromY = currentY;
    currentX = x;
    currentY = y;
    if (fromY == y) {
        // Horizontal: every pixel from the start up to, not including, the end.
        if (fromX != x) {
            PaintPixelRun(fromX < x ? fromX : x + 1, y, std::abs(x - fromX), 1);
        }
        return;
    }
    if (fromX == x) {
        // Going up, the run begins one below the end: from 10 to 4 it covers 5 to 10, six pixels
        // with the start included.
        PaintPixelRun(x, fromY < y ? fromY : y + 1, 1, std::abs(y - fromY));
        return;
    }
    // Any other slope: Bresenham's steps from the start, stopping before the end point.
    const long long dx = std::llabs(static_cast<long long>(x) - fromX);
    // Differences are taken in long long, as two far apart int coordinates could overflow an int.
    const long long dy = -std::llabs(static_cast<long long>(y) - fromY);
    const int stepX = fromX < x ? 1 : -1;
    const int stepY = fromY < y ? 1 : -1;
    // The error decides which axis steps. From (0, 0) to (3, 1), dx is 3, dy is -1 and the error
    // starts at 2; the pixels are (0, 0), (1, 0) and (2, 1), and the loop ends on reaching (3, 1).
    long long error = dx + dy;
    int px = fromX;
    int py = fromY;
    while (px != x || py != y) {
        PaintPixelRun(px, py, 1, 1);
        const long long twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += stepX;
        }
        if (twice <= dx) {
            error += dx;
            py += stepY;
        }
    }
}

// The right and bottom edges are left out: 0 to 10 fills ten pixels. Empty or reversed edges draw
// nothing.
void DrawingContext::FillRect(int left, int top, int right, int bottom, ColorRef color) {
    if (right <= left || bottom <= top) {
        return;
    }
    const QRect area(left, top, right - left, bottom - top);
    if (!WriteRect(area, color)) {
        SyncPainterClip();
        painter.fillRect(area, ToQColor(color));
    }
}

// Looks through the two inks used last before asking the shared store, which helps when the same
// two texts alternate, as symbols on a board do.
const TextInk& DrawingContext::Ink(const QString& text) {
    const std::uint64_t letGo = text_ink::InksLetGo();
    for (const RecentInk& recent : recentInks) {
        const TextInk* ink = recent.ink;
        // The count is compared before the pointer is followed: an ink noted under another count
        // may be gone. isSharedWith spares the character comparison when both strings use the same
        // data.
        if (ink != nullptr && recent.letGo == letGo && ink->color == textColor &&
            ink->fontId == font->id && (ink->text.isSharedWith(text) || ink->text == text)) {
            return *ink;
        }
    }
    const TextInk& found = text_ink::InkFor(*font, text, textColor, textHints);
    recentInks[1] = recentInks[0];
    // The count is read again because InkFor itself may have let inks go; the earlier number could
    // make this new entry look stale.
    recentInks[0] = {&found, text_ink::InksLetGo()};
    return found;
}

// The point is the top left of the text's cell, not its baseline. In opaque mode the cell, as wide
// as the advance and as high as the font, is filled before the ink goes on top.
void DrawingContext::TextOut(int x, int y, const QString& text) {
    const TextInk& ink = Ink(text);
    if (backgroundMode == BackgroundMode::Opaque) {
        FillRect(x, y, x + ink.advance, y + font->height, kBackgroundColor);
    }
    if (WriteInk(ink, QPoint(x, y))) {
        return;
    }
    ++textsThroughPainter;
    SyncPainterClip();
    if (blitText) {
        painter.drawImage(QPoint(x, y) + ink.offset, ink.image);
    } else {
        painter.setPen(ToQColor(textColor));
        // drawText takes the baseline, which lies the font's ascent below the top of the cell.
        painter.drawText(QPoint(x, y + font->ascent), text);
    }
}

// Centres the visible ink rather than the font's cell, so that a letter looks centred whatever
// space the font leaves around it.
void DrawingContext::CentredText(const QRect& box, const QString& text, int pixelSize) {
    if (pixelSize <= 0 || text.isEmpty()) {
        return;
    }
    // The measured boxes belong to one pixel size, so a new size drops them along with the font.
    if (pixelSize != centredPixelSize) {
        centredPixelSize = pixelSize;
        centredFont = font->drawing;
        centredFont.setPixelSize(pixelSize);
        centredFont.setBold(true);
        centredInks.clear();
    }
    auto found = std::find_if(centredInks.begin(), centredInks.end(),
                              [&](const CentredInk& entry) { return entry.text == text; });
    if (found == centredInks.end()) {
        const QFontMetrics metrics(centredFont, painter.device());
        centredInks.push_back({text, metrics.tightBoundingRect(text)});
        found = centredInks.end() - 1;
    }
    const QRect& ink = found->ink;
    // Subtracting ink.left() cancels the ink's own offset: in a box 20 wide, ink 8 wide that
    // begins at 1 is drawn at 6 - 1 = 5 and covers 6 to 13, with 6 pixels free on each side.
    const int x = box.left() + (box.width() - ink.width()) / 2 - ink.left();
    const int y = box.top() + (box.height() - ink.height()) / 2 - ink.top();
    SyncPainterClip();
    painter.setFont(centredFont);
    painter.setPen(ToQColor(textColor));
    painter.drawText(QPoint(x, y), text);
    // The other texts drawn through the painter count on this font being set, as the constructor
    // left it.
    painter.setFont(font->drawing);
}

QRect DrawingContext::TextBounds(const QString& text) {
    QRect bounds = Ink(text).bounds;
    if (!blitText) {
        // Text drawn at a scaled device's own resolution may reach a little beyond the
        // image: a margin of the text's height covers it.
        const int margin = font->height;
        bounds.adjust(-margin, -margin, margin, margin);
    }
    return bounds;
}

// Solid ink has an exact box of its dots; otherwise the whole image of the text is taken, which
// may be larger than what shows.
QRect DrawingContext::InkBounds(const QString& text) {
    if (!blitText) {
        return TextBounds(text);
    }
    const TextInk& ink = Ink(text);
    return ink.solid ? ink.inkBounds : QRect(ink.offset, ink.image.size());
}

// Gives the image the target's format, so that DrawTiles can copy pixels without converting them.
// Its contents start undefined: the caller must paint all of it.
QImage DrawingContext::TileImage(QSize size) const {
    QImage image(size, directTarget != nullptr ? directTarget->format() : QImage::Format_RGB32);
    const QPaintDevice* device = painter.device();
    // The texts' metrics follow the resolution, which must be the target's.
    image.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
    // An inch is 0.0254 metres, so 96 dots per inch become 3780 per metre after rounding.
    image.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    return image;
}

// The tiles stand side by side in one image, and picks names one for each cell, row after row:
// cell c of row r is at r * columns + c. A call with impossible sizes or too few picks draws
// nothing at all.
void DrawingContext::DrawTiles(const QImage& tiles, QSize size, QPoint origin, int columns,
                               int rows, std::span<const std::uint8_t> picks) {
    const int width = size.width();
    const int height = size.height();
    if (width <= 0 || height <= 0 || columns <= 0 || rows <= 0 ||
        picks.size() < static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
        return;
    }
    // Every pick names a tile of the image.
    const int tileCount = tiles.height() >= height ? tiles.width() / width : 0;
    // An image 100 wide with tiles of 20 has the picks 0 to 4. One pick beyond them drops the
    // whole call, since the copy below reads the image without checking; an image lower than a
    // tile counts as having none.
    if (std::any_of(picks.begin(), picks.end(),
                    [tileCount](std::uint8_t pick) { return pick >= tileCount; })) {
        return;
    }
    // Pixels of another format cannot be copied as they are; the painter converts them.
    if (!directNow || tiles.format() != directTarget->format()) {
        SyncPainterClip();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const int pick = picks[static_cast<std::size_t>(r) * columns + c];
                painter.drawImage(origin + QPoint(c * width, r * height), tiles,
                                  QRect(pick * width, 0, width, height));
            }
        }
        return;
    }
    const uchar* const tileBits = tiles.constBits();
    const qsizetype tileStride = tiles.bytesPerLine();
    // Sums in 64 bits, so that an origin far outside the image cannot overflow before it is
    // clipped.
    const std::int64_t originX = std::int64_t{origin.x()} + directShift.x();
    const std::int64_t originY = std::int64_t{origin.y()} + directShift.y();
    const std::int64_t top = std::max<std::int64_t>(originY, directClip.top());
    const std::int64_t bottom =
        std::min<std::int64_t>(originY + std::int64_t{rows} * height - 1, directClip.bottom());
    for (std::int64_t y = top; y <= bottom; ++y) {
        // y starts no higher than originY, so neither result is negative. With the origin at 10
        // and tiles 20 high, y = 35 is row 5 of the tiles in board row 1.
        const std::int64_t r = (y - originY) / height;
        const std::int64_t ty = (y - originY) % height;
        const pixel_rows::TileRow row{reinterpret_cast<const QRgb*>(tileBits + ty * tileStride),
                                      picks.data() + r * columns,
                                      static_cast<std::size_t>(columns),
                                      width,
                                      originX,
                                      directClip.left(),
                                      directClip.right()};
        pixel_rows::CopyTiles(ImageRow(static_cast<int>(y)), row);
    }
}

// Refills the shared list `columns` with the visible positions in image coordinates, in the order
// given. The next call overwrites it.
void DrawingContext::ColumnsInClip(std::span<const int> xs) {
    columns.clear();
    for (const int x : xs) {
        const std::int64_t column = std::int64_t{x} + directShift.x();
        if (column >= directClip.left() && column <= directClip.right()) {
            columns.push_back(static_cast<int>(column));
        }
    }
}

// Gives the first and last image row of the lines, both included; a first row beyond the last
// means that none shows.
std::pair<int, int> DrawingContext::VerticalLineRows(int top, int bottom) const {
    if (top == bottom) {
        return {0, -1};
    }
    // From the start up to, not including, the end point, whichever way the lines run.
    const std::int64_t first = std::int64_t{top < bottom ? top : bottom + 1} + directShift.y();
    // Lines from 10 up to 5 cover the rows 6 to 10: the start is in, the end is out, as in LineTo.
    const std::int64_t last = std::int64_t{top < bottom ? bottom - 1 : top} + directShift.y();
    return {static_cast<int>(std::max<std::int64_t>(first, directClip.top())),
            static_cast<int>(std::min<std::int64_t>(last, directClip.bottom()))};
}

void DrawingContext::VerticalLines(std::span<const int> xs, int top, int bottom) {
    if (xs.empty()) {
        return;
    }
    // Without direct writing, each line goes through LineTo, which chooses the painter where
    // needed.
    if (!directNow) {
        for (const int x : xs) {
            MoveTo(x, top);
            LineTo(x, bottom);
        }
        return;
    }
    // Leaves the current position where the loop of MoveTo and LineTo would: at the end of the
    // last line.
    currentX = xs.back();
    currentY = bottom;
    const auto [fromRow, toRow] = VerticalLineRows(top, bottom);
    ColumnsInClip(xs);
    const QRgb pixel = ToOpaquePixel(penColor);
    uchar* const bits = directBits;
    const qsizetype stride = directStride;
    const int* const firstColumn = columns.data();
    const std::size_t count = columns.size();
    // Goes row by row across all lines instead of line by line, so that memory is written in
    // order.
    for (int y = fromRow; y <= toRow; ++y) {
        QRgb* const row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::size_t i = 0;
        // Four columns a round, with the rest in the loop below: ten columns take two rounds and
        // two single steps.
        for (; i + 4 <= count; i += 4) {
            row[firstColumn[i]] = pixel;
            row[firstColumn[i + 1]] = pixel;
            row[firstColumn[i + 2]] = pixel;
            row[firstColumn[i + 3]] = pixel;
        }
        for (; i < count; ++i) {
            row[firstColumn[i]] = pixel;
        }
    }
}

// Gives the same picture as FillRect followed by VerticalLines, but passes over the filled rows
// once.
void DrawingContext::FillWithVerticalLines(int left, int top, int right, int bottom, ColorRef color,
                                           std::span<const int> xs, int linesTop, int linesBottom) {
    if (!directNow || right <= left || bottom <= top) {
        FillRect(left, top, right, bottom, color);
        VerticalLines(xs, linesTop, linesBottom);
        return;
    }
    const int fillLeft = static_cast<int>(
        std::max<std::int64_t>(std::int64_t{left} + directShift.x(), directClip.left()));
    const int fillRight = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{right} - 1 + directShift.x(), directClip.right()));
    const int fillTop = static_cast<int>(
        std::max<std::int64_t>(std::int64_t{top} + directShift.y(), directClip.top()));
    const int fillBottom = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{bottom} - 1 + directShift.y(), directClip.bottom()));
    // With the fill clipped away the lines can still show, as they may reach beyond it.
    if (fillLeft > fillRight || fillTop > fillBottom) {
        VerticalLines(xs, linesTop, linesBottom);
        return;
    }
    if (!xs.empty()) {
        currentX = xs.back();
        currentY = linesBottom;
    }
    const auto [lineFrom, lineTo] =
        xs.empty() ? std::pair<int, int>{0, -1} : VerticalLineRows(linesTop, linesBottom);
    ColumnsInClip(xs);
    const QRgb fillPixel = ToOpaquePixel(color);
    const QRgb linePixel = ToOpaquePixel(penColor);
    // The line columns inside the fill, in image coordinates.
    filledColumns.clear();
    // Chosen once before the rows, so that the inner loop needs no test for each column.
    for (const int column : columns) {
        if (column >= fillLeft && column <= fillRight) {
            filledColumns.push_back(column);
        }
    }
    // Each row filled and at once given its line pixels, while it is in the nearest cache: a
    // row copied from a ready one would read as much as it writes.
    const std::size_t width = static_cast<std::size_t>(fillRight - fillLeft + 1);
    for (int y = fillTop; y <= fillBottom; ++y) {
        QRgb* const row = ImageRow(y);
        pixel_rows::Fill(row + fillLeft, width, fillPixel);
        if (y >= lineFrom && y <= lineTo) {
            for (const int column : filledColumns) {
                row[column] = linePixel;
            }
        }
    }
    // Line pixels outside the filled area, as VerticalLines alone would write them.
    const auto [narrowest, widest] = std::minmax_element(columns.begin(), columns.end());
    // The test for no columns must come first, because the two iterators then point at the end and
    // may not be read. Lines wholly within the fill are already finished here.
    if (columns.empty() || (lineFrom >= fillTop && lineTo <= fillBottom && *narrowest >= fillLeft &&
                            *widest <= fillRight)) {
        return;
    }
    for (int y = lineFrom; y <= lineTo; ++y) {
        const bool filledRow = y >= fillTop && y <= fillBottom;
        QRgb* const row = ImageRow(y);
        for (const int column : columns) {
            // Skips the pixels written along with the fill, and paints those above, below or
            // beside it.
            if (!filledRow || column < fillLeft || column > fillRight) {
                row[column] = linePixel;
            }
        }
    }
}

// A bounding box in painter coordinates; the real clip may have gaps inside it.
QRect DrawingContext::ClipBox() const {
    return limit ? startBox & *limit : startBox;
}

// The new box replaces an earlier limit instead of narrowing it. The painter's clip is only marked
// as out of date, so limits that pass without a painter call cost it nothing.
void DrawingContext::LimitTo(const QRect& box) {
    limit = box;
    painterClipPending = true;
    UseDirectClip(&box);
}

void DrawingContext::RemoveLimit() {
    limit.reset();
    painterClipPending = true;
    UseDirectClip(nullptr);
}

// To be called before any drawing through the painter; repeated calls do nothing until the limit
// changes again.
void DrawingContext::SyncPainterClip() {
    if (!painterClipPending) {
        return;
    }
    painterClipPending = false;
    if (limit) {
        if (startClipped) {
            // Setting a clip replaces the painter's current one, so the clip from the start must
            // be worked in again each time.
            painter.setClipRegion(startClip.intersected(*limit));
        } else {
            painter.setClipRect(*limit);
        }
    } else if (startClipped) {
        painter.setClipRegion(startClip);
    } else {
        // The painter came without a clip, so clipping is switched off rather than set to some
        // box.
        painter.setClipping(false);
    }
}

// Gives the visible parts in painter coordinates, so that a caller can skip the gaps between them.
// Several rectangles can all miss the limit, and the list is then empty; the short way returns one
// box, which may itself be empty.
std::vector<QRect> DrawingContext::ClipRects() const {
    if (directTarget == nullptr || directRects.size() <= 1) {
        return {ClipBox()};
    }
    std::vector<QRect> rects;
    const QRect box = ClipBox();
    for (const QRect& rect : directRects) {
        const QRect part = rect.translated(-directShift) & box;
        if (!part.isEmpty()) {
            rects.push_back(part);
        }
    }
    return rects;
}

} // namespace board_paint
