#pragma once

#include "shell/framework/AcceleratorTable.h"

namespace resources {

// Accelerator table 128 (IDR_MAINFRAME); an empty table for any other id.
const framework::AcceleratorTable& LoadAccelerators(int id);

} // namespace resources
