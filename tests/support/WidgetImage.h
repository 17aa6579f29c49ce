#pragma once

#include <QImage>
#include <QWidget>

namespace testsupport {

// Renders the widget as it would appear on screen into a 32-bit RGB image, one image pixel
// per device pixel, so that tests can check exact pixels.
QImage RenderWidget(QWidget& widget);

// The colour of one pixel as 0x00RRGGBB, the form QColor::rgb() gives without alpha.
unsigned PixelRgb(const QImage& image, int x, int y);

} // namespace testsupport
