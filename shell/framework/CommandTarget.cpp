#include "shell/framework/CommandTarget.h"

namespace framework {

CommandTarget::~CommandTarget() = default;

void CommandTarget::MapCommand(int id, Handler handler) {
    handlers[id] = std::move(handler);
}

void CommandTarget::UnmapCommand(int id) {
    handlers.erase(id);
}

bool CommandTarget::HandlesCommand(int id) const {
    return handlers.find(id) != handlers.end();
}

bool CommandTarget::HandleCommand(int id) {
    const auto found = handlers.find(id);
    if (found == handlers.end() || !found->second) {
        return false;
    }
    // The handler may unmap itself or destroy this target: run a copy.
    const Handler handler = found->second;
    handler();
    return true;
}

} // namespace framework
