#pragma once
// The puzzle visual "item": a piece shown by an item of the current room,
// found there by name or made from the name as an item spec. The room
// draws the item; the visual moves and turns it with the piece, lifts it
// to layer 0 while the piece is held, and gives it the image of each
// state. An item it made goes with it; an item it found stays. Two pieces
// that name the same item share it. Main thread only.
#include <cstdint>
#include <string>

#include "engine/puzzle/puzzle_vis.h"

namespace hom {
class HOMItem;
}

namespace puzzle {

class PuzzleVisItem : public PuzzleVisBase {
public:
    explicit PuzzleVisItem(PuzObjBase* owner);
    ~PuzzleVisItem() override;

    void Tick(float dt) override;
    bool HitTest(const math::Vec2& point) override;
    // Centres the item on the position.
    void SetPosition(const math::Vec2& pos) override;
    // The state is not kept: state 0 also picks the item by its image's
    // name; every state shows its own image (no fall-back to state 0's).
    void SetState(int32_t n) override;
    // Nothing without an active room, or for the item it shows already.
    virtual void SetItem(const std::string& name);

    hom::HOMItem* item = nullptr; // null once the item is destroyed
    // The visual made the item and removes it.
    bool created = false;
    // The layer the item goes back to when the piece is let go.
    int32_t savedLayer = 0;

private:
    static void OnItemDestroyed(hom::HOMItem* destroyed, void* self, void* user);
    // Takes a made item out of its room and deletes it, unless its room is
    // being emptied (the room then deletes it).
    void DropCreated();
};

} // namespace puzzle
