#pragma once

#include <QString>

namespace resources {

// The string with the id; empty when the table has none.
QString LoadString(int id);

} // namespace resources
