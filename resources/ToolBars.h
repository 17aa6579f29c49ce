#pragma once

#include "shell/framework/ToolBarTemplate.h"

namespace resources {

// Toolbar 128 (IDR_MAINFRAME): new, open, save, a separator, about, context help; an empty
// toolbar for any other id.
const framework::ToolBarTemplate& LoadToolBar(int id);

} // namespace resources
