#pragma once

#include <QIcon>
#include <QString>

namespace resources {

// Icon 128 (main window) or 129 (document windows), in all its sizes; a null icon otherwise.
QIcon LoadIcon(int id);
// The resource path of the largest image of the icon (for a dialog's icon control).
QString IconPath(int id);
// The resource path of toolbar bitmap 128: the button images side by side.
QString ToolBarImagePath(int id);

} // namespace resources
