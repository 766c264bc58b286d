/*
 * Counts the waiting commands down by the frame time and passes the first overdue one to the
 * console, ending the pass there because that command may change the list.
 */
#include "engine/console/delayed_commands.h"

#include <cstddef>
#include <utility>

#include "engine/console/console.h"

namespace console {

void DelayedCommands::Add(float delaySeconds, const std::string& command)
{
    entries_.push_back({delaySeconds, command});
}

void DelayedCommands::Tick(float frameTime)
{
    for (size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].delay -= frameTime;
        // A delay of exactly zero still waits for the next tick.
        if (entries_[i].delay < 0.0f) {
            // Taken out before it runs: the command may add further ones.
            const std::string command = std::move(entries_[i].command);
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            console_.Execute(command);
            return;
        }
    }
}

} // namespace console
