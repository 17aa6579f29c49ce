#pragma once

#include "document_windows/ResourceSource.h"

namespace resources {

// The program's strings and icons as the framework reads them: handed to the main frame and
// the document template at start-up. It lives for the whole run.
const framework::ResourceSource& ProgramResources();

} // namespace resources
