#pragma once

#include "shell/framework/DialogTemplate.h"

namespace resources {

// Dialog templates 100 (About), 131 (Players), 132 (Table), 134 (Results), 136 (Statistics)
// and 137 (Computer behaviour); an empty template for any other id.
const framework::DialogTemplate& LoadDialog(int id);

} // namespace resources
