#pragma once

#include "shell/framework/MenuTemplate.h"

namespace resources {

// Menu 128 (IDR_MAINFRAME, no document open) or 129 (IDR_QUORVTYPE, document windows); an
// empty menu for any other id.
const framework::MenuTemplate& LoadMenu(int id);

} // namespace resources
