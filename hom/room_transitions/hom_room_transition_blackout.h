#pragma once
// "blackout" and "blackout_r": nothing of the scene is drawn but the room's
// visible items, which darken one after another (in list order, or the
// other way round) while a cutscene may play over them; the last tenth of
// the half goes to black. The incoming half waits for the new room, then
// brings its items back from black.
#include <string>
#include <vector>

#include "hom/room_transitions/hom_room_transition.h"

namespace gameflow {
class CutsceneVideo;
}

namespace hom {

class HOMItem;

class HOMRoomTransitionBlackout : public HOMRoomTransition {
public:
    struct Entry {
        HOMItem* item = nullptr;
        float start = 0.0f;
        float end = 1.0f;
    };

    HOMRoomTransitionBlackout(const RoomTransitionInfo& row, const std::string& room, PlayView* state,
                              bool reverseOrder);
    bool AllowsRoomTick() const override { return false; }
    bool RendersSceneUnder() const override { return false; }
    bool IsPlain() const override { return false; }
    void Setup() override;
    void OnFromCompleted() override;
    void Tick(float dt) override;
    void Render() override;

    // The current room's visible items with their windows of darkening.
    void Collect();
    // The row's cutscene for this half ("_from" or "_to", else the bare
    // name), lengthening the half to the cutscene's length.
    void LoadCutscene();

    std::vector<Entry> items;
    gameflow::CutsceneVideo* cutscene = nullptr; // the cache's
    std::string oldRoomName;
    bool waiting = false;
    bool reverseOrder;
};

} // namespace hom
