/*
 * Defines the virtual destructor out of line for the abstract resource interface.
 */
#include "document_windows/ResourceSource.h"

namespace framework {

ResourceSource::~ResourceSource() = default;

} // namespace framework
