/*
 * Matches posted game events against the checkpoints still open and passes the hits to the owning
 * tracker. A kind has to be registered, and an owner set, before an event of that kind has an
 * effect.
 */
#include "hom/checkpoint/checkpoint_event_manager.h"

#include <utility>
#include <vector>

#include "engine/util/string_utils.h"
#include "hom/checkpoint/checkpoint_manager.h"

namespace checkpoint {

CheckpointEventManager& CheckpointEventManager::Get()
{
    static CheckpointEventManager manager;
    return manager;
}

bool CheckpointEventManager::DefaultCompare(const std::string& value, const std::string& data, void*)
{
    // Two empty texts do not match, so an event without data completes nothing by this test.
    return !value.empty() && !data.empty() && util::EqualsNoCase(value, data);
}

void CheckpointEventManager::RegisterEvent(const std::string& kind, Compare compare, void* userData, bool replace)
{
    if (kind.empty())
        return;
    CheckpointEvent* event = events_.Find(kind);
    if (event && !replace)
        return;
    if (!event) {
        event = new CheckpointEvent;
        events_.Add(kind, event);
    }
    // With replace, both the compare and its user data are exchanged, so the two stay a pair.
    event->compare = compare ? compare : &DefaultCompare;
    event->userData = userData;
}

void CheckpointEventManager::PostEvent(const std::string& kind, const std::string& data)
{
    const CheckpointEvent* event = events_.Find(kind);
    if (!owner_ || !event)
        return;
    // Taken before any completion, so that completions do not change it.
    std::vector<std::pair<CheckpointInfo*, std::string>> candidates;
    owner_->CollectCandidates(kind, candidates, "");
    for (const auto& [info, value] : candidates) {
        if (!event->compare(value, data, event->userData))
            continue;
        if (info->Delay)
            owner_->AddPending(info, owner_->EventRoom());
        else
            owner_->Complete(info, true);
    }
}

} // namespace checkpoint
