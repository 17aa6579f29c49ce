/*
 * Grabs a widget's pixels and masks off their alpha: 0xFF102030 reads back as 0x00102030.
 */
#include "tests/support/WidgetImage.h"

#include <QPixmap>

namespace testsupport {

QImage RenderWidget(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

unsigned PixelRgb(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0x00FFFFFFu;
}

} // namespace testsupport
