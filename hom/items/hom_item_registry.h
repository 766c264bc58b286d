#pragma once
// The one place that knows which room items exist right now, and tells
// listeners what happens to them: created, initialised, destroyed, clicked,
// dragged, shown or hidden, combined, animation signals. It also keeps the
// items whose highlight was requested. Items register in their constructor
// and unregister in their destructor. Main thread only.
#include <string>
#include <vector>

#include "engine/num/notify_event.h"

namespace hom {

class HOMItem;
class HOMRoom;

class HOMItemRegistry {
public:
    // The channels, by position.
    enum Channel : int {
        kCreated = 0,
        kDestroyed,
        kInitialised,
        kHighlightOn,
        kHighlightOff,
        kReleased,
        kPressed,
        kDragged,
        kDragEnded,
        kRemoved,
        kVisibilityChanged,
        kCombined,
        kCombinationRefused,
        kAnimationSignal,
        kStateReady,
        // A piece of the open minigame is pressed, before the minigame hears it.
        kMinigameItemPressed,
        kChannelCount
    };

    static HOMItemRegistry& Get();

    HOMItemRegistry(const HOMItemRegistry&) = delete;
    HOMItemRegistry& operator=(const HOMItemRegistry&) = delete;

    num::NotifyEvent<HOMItem>& Event(Channel channel) { return channels_[channel]; }
    void Notify(Channel channel, HOMItem* item) { channels_[channel].Notify(item); }

    void Register(HOMItem* item);
    void Unregister(HOMItem* item);
    void NotifyInitialised(HOMItem* item) { Notify(kInitialised, item); }

    bool Contains(const HOMItem* item) const;
    bool IsHighlighted(const HOMItem* item) const;
    void SetHighlighted(HOMItem* item, bool on);
    // Every listed item of the room (of any room for null), last first.
    void RemoveHighlightsOfRoom(const HOMRoom* room, bool notify);
    // The oldest live item of that name (ignoring case); with byRecordName
    // an item with a record is compared by the record's name.
    HOMItem* FindByName(const std::string& name, bool byRecordName) const;

    const std::vector<HOMItem*>& Live() const { return live_; }
    const std::vector<HOMItem*>& Highlighted() const { return highlighted_; }

private:
    HOMItemRegistry() = default;

    num::NotifyEvent<HOMItem> channels_[kChannelCount];
    bool removing_ = false;
    std::vector<HOMItem*> live_;
    std::vector<HOMItem*> highlighted_;
};

// The last item of the list whose name has the same case-free hash.
HOMItem* FindItemByName(const std::vector<HOMItem*>& items, const std::string& name);

} // namespace hom
