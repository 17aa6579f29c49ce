#include "shell/framework/CommandTarget.h"

namespace framework {

CommandTarget::~CommandTarget() = default;

void CommandTarget::MapCommand(int id, Handler handler) {
    handlers[id] = std::move(handler);
}

bool CommandTarget::HandleCommand(int id) {
    const auto found = handlers.find(id);
    if (found == handlers.end() || !found->second) {
        return false;
    }
    // The handler may map its command anew or destroy this target: run a copy.
    const Handler handler = found->second;
    handler();
    return true;
}

} // namespace framework
