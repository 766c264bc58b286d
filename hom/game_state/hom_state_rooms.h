#pragma once
// The rooms and the room cache as the hidden-object game state sees them.
// The policy object installs the one instance when the game's data is
// loaded.
#include "hom/sys_opt/game_state_services.h"

namespace hom {

class HOMStateRooms : public GameStateRooms {
public:
    static HOMStateRooms& Get();

    // Acquires a room from the cache and loads it; a room that fails to
    // load goes back to the cache and null is returned.
    HOMRoom* Acquire(const std::string& name, HOMGameState* state) override;
    void Release(HOMRoom* room, HOMGameState* state) override;
    void ClearTickMarks(HOMGameState* state) override;
    void TickUnticked(HOMGameState* state) override;
    void ReloadLocalizedLayers(HOMGameState* state) override;
    void FreePool() override;
    void WarnHeldRooms(HOMGameState* state) override;

    bool HasRecord(HOMRoom* room) override;
    std::string Name(HOMRoom* room) override;
    std::string File(HOMRoom* room) override;
    HOMRoom* Innermost(HOMRoom* room) override;
    std::string PendingRoom(HOMRoom* room) override;
    void ClearPendingRoom(HOMRoom* room) override;

    void Tick(HOMRoom* room, float dt) override;
    // Left-button presses and releases, moves, the wheel and keys go to the
    // room's pointer and key operations; a release over the interface is
    // the room's inventory click.
    void Input(HOMRoom* room, const StateInput& event) override;
    void ReleaseOverWidget(HOMRoom* room, const StateInput& event) override;
    void SaveState(HOMRoom* room) override;
    void Resume(HOMRoom* room) override;
    void CommitKeywords(HOMRoom* room) override;
    bool IsBusy(HOMRoom* room) override;
    // The room's own hint picker.
    bool FindHint(HOMRoom* room, int32_t mode) override;
    // The text of the hint key as the room's hint table gives it.
    void ShowHintText(HOMRoom* room, const std::string& text, const std::string& item, float seconds,
                      int32_t priority, int32_t mode) override;
    void RunActions(HOMRoom* room, const std::string& actions) override;
    void ReloadLayout(HOMRoom* room) override;
    std::string LayoutName(HOMRoom* room) override;
    void Reset(HOMRoom* room) override;
    void ResetPositions(HOMRoom* room) override;
    // The room's body, under the interface panels.
    void RenderUnderLayer(HOMRoom* room, const math::Vec2& offset, float zoom) override;
    // What the room draws over the panels, then its developer view.
    void Render(HOMRoom* room, bool debug, const math::Vec2& offset, float zoom) override;
    void DumpDebug(HOMRoom* room) override;

private:
    HOMStateRooms() = default;
};

} // namespace hom
