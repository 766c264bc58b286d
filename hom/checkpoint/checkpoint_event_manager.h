#pragma once
// The kinds of game event that complete checkpoints, each with its test of
// a checkpoint's value against the event's data, and the tracker events are
// delivered to (none until the hidden-object layer starts tracking).
#include <string>

#include "engine/num/named_set.h"

namespace checkpoint {

class CheckpointManager;

class CheckpointEventManager {
public:
    // (checkpoint's value text, event data, user data) -> the checkpoint completes.
    using Compare = bool (*)(const std::string& value, const std::string& data, void* userData);
    struct CheckpointEvent {
        Compare compare = nullptr;
        void* userData = nullptr;
    };

    static CheckpointEventManager& Get();
    // True when both texts are not empty and equal without regard to case.
    static bool DefaultCompare(const std::string& value, const std::string& data, void* userData);

    // A null compare is the default one; an existing kind changes only with replace.
    void RegisterEvent(const std::string& kind, Compare compare, void* userData, bool replace);
    // Completes (or queues, for Delay checkpoints) every candidate of the
    // owner whose value the kind's compare accepts.
    void PostEvent(const std::string& kind, const std::string& data);

    void SetOwner(CheckpointManager* owner) { owner_ = owner; }
    CheckpointManager* GetOwner() const { return owner_; }

private:
    CheckpointEventManager() = default;

    CheckpointManager* owner_ = nullptr;
    num::NamedSet<CheckpointEvent*> events_{true, true, false};
};

} // namespace checkpoint
