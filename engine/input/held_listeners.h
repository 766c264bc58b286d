#pragma once
// Listener registrations made off the main thread. A listener registers
// from its base constructor, before its derived part exists, so one built
// on a loading worker could be called half-built if it joined a manager's
// list at once. It is held here instead, and its manager admits it at a
// per-frame pass on the main thread once no worker can still be building
// it: while the manager's lock is on, workers may be; the loading state
// turns the lock off only after its workers have finished.
#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/util/main_thread.h"

namespace input {

template <typename Listener> class HeldListeners {
public:
    // Holds the listener when the caller is not the main thread; false
    // when the caller should register it at once.
    bool Hold(Listener* listener)
    {
        if (util::IsMainThread())
            return false;
        std::lock_guard<std::mutex> guard(mutex_);
        if (std::find(held_.begin(), held_.end(), listener) == held_.end())
            held_.push_back(listener);
        return true;
    }

    // Forgets a held listener; true when it was held.
    bool Drop(Listener* listener)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        const auto it = std::find(held_.begin(), held_.end(), listener);
        if (it == held_.end())
            return false;
        held_.erase(it);
        return true;
    }

    // Hands every held listener to `admit`, oldest first, and forgets them.
    template <typename Admit> void AdmitAll(Admit admit)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        for (Listener* listener : held_)
            admit(listener);
        held_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<Listener*> held_;
};

} // namespace input
