#pragma once
// What a room's hints and glints ask of subsystems that are built after
// it: the checkpoint hints' items, the effects spawned over items,
// the message window that shows hint texts, the item states' volumes and
// the room layout's volumes, and the combination engine's query. By default
// no checkpoint points at an item and no effect is spawned, and hint texts
// go to the room's own text display; the item-state, volume and combination
// questions are answered by the item states, the room's layout and the
// combination engine. Each subsystem installs its own (not owned) and null
// again before it goes away.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace hom {

class HOMItem;
class HOMRoom;
struct ItemInfo;

class RoomHintServices : public ui::ServiceSlot<RoomHintServices> {
public:
    virtual ~RoomHintServices() = default;

    // The room's items that the due checkpoints point at, usable now:
    // visible, active, not hint-disabled by their state, prerequisites met.
    virtual void CheckpointHintItems(HOMRoom* /*room*/, std::vector<HOMItem*>& /*out*/) {}
    // An effect over the item that follows it, drawn layerOffset layers in
    // front of it; a name that does not load spawns nothing. Through the
    // effect hook the effect actions use.
    virtual void SpawnEffectOnItem(HOMRoom* /*room*/, const std::string& /*effect*/, HOMItem* /*item*/,
                                   int32_t /*layerOffset*/)
    {
    }
    // A hint text already resolved from its key; item empty: the text alone.
    // The room's own text display shows it unless the message window takes it.
    virtual void ShowHintText(HOMRoom* room, const std::string& text, const std::string& item, float seconds,
                              int32_t priority, int32_t mode);

    // The item's state: whether it is marked correct, the number of the
    // layout volume it belongs in (counted from 1, -1: none), whether it
    // lies inside a volume of number n.
    virtual bool IsStateCorrect(const HOMItem* item);
    virtual int32_t CorrectVolume(const HOMItem* item);
    virtual bool IsInVolume(const HOMItem* item, int32_t volume);
    // The corners (first, second) of the room layout's volumes of that
    // number (counted from 1).
    virtual std::vector<std::pair<math::Vec2, math::Vec2>> GetVolumes(HOMRoom* room, int32_t volume);

    // Whether the used room item would combine with the target: the
    // combination engine's query, which changes nothing.
    virtual bool ItemsCombine(HOMRoom* room, HOMItem* used, HOMItem* target);
    // Whether the carried record would combine with the target.
    virtual bool RecordCombines(HOMRoom* room, const ItemInfo* carried, HOMItem* target);
};

} // namespace hom
