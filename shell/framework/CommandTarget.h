#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

namespace framework {

// Something that can handle commands by identifier: a view, a document, a frame or the
// application. Handlers are mapped per command id; MdiFrame::RouteCommand offers a command to
// the active view, its document, its child frame, the main frame and the application, in this
// order, and the first target that maps the id handles it.
class CommandTarget {
public:
    using Handler = std::function<void()>;

    CommandTarget() = default;
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;
    virtual ~CommandTarget();

    // Maps the command to the handler, replacing an earlier mapping of the same id.
    void MapCommand(int id, Handler handler);

    // Runs the handler of the command; false when this target does not map it.
    virtual bool HandleCommand(int id);
    // Whether the command can be chosen now, as this target sees it; none when the target has
    // no say. The frame asks the active view, its document and its child frame, in this order.
    virtual std::optional<bool> CommandEnabled(int /*id*/) const { return std::nullopt; }

private:
    std::unordered_map<int, Handler> handlers;
};

} // namespace framework
