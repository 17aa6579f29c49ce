/*
 * Holds the out-of-line destructor, which anchors the class's vtable here.
 */
#include "shell/framework/ResourceSource.h"

namespace framework {

ResourceSource::~ResourceSource() = default;

} // namespace framework
