#pragma once

#include <QString>

namespace resources {

// The string with the id; empty when the table has none. A command's string holds its
// status-bar prompt, then a line break and its tooltip.
QString LoadString(int id);

} // namespace resources
