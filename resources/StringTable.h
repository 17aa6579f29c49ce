#pragma once

#include <QString>

namespace resources {

// The string with the id, in the user's language where it is translated; empty when the
// table has none.
QString LoadString(int id);

} // namespace resources
