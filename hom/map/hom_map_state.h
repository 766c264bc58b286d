#pragma once
// The travel map screen: a hidden-object game state whose room is the map
// room of the map table's current map, and at the same time the travel map
// itself. It lays the areas out on each entry, draws the map's preview with
// the room, shows the name of the area under the pointer in its
// "location_text", offers its "back_btn" back to the room the player came
// from, and zooms into an area when a visit starts. While it is shown the
// interaction channel of the map is locked, once per entry. The game
// derives its map state from it and supplies the change of room, the
// unlock and newness answers and the preview. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hom/game_state/hom_game_state.h"
#include "hom/map/hom_map.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMMapFXHost;

class HOMMapState : public HOMGameState, public HOMMapObj {
public:
    static constexpr const char* kLogTag = "hom_map_state";

    HOMMapState(const std::string& name, camera::FbCamera* camera, const std::string& screenFile);
    ~HOMMapState() override;

    // --- Game state --------------------------------------------------------------
    std::string GetName() const override { return stateName; }
    // The screen bound on the first entry; the current map chosen and laid
    // out; the map's interaction channel locked.
    void OnEnter() override;
    // The map room's effect items end; the lock of the entry is released.
    void OnExit() override;
    // The room, then the map's preview over it.
    bool RenderBehindUI() override;
    bool RenderOverUI() override;
    // The map of that name in the map table, its room loaded (unless it is
    // shown already) and laid out; false when it is unknown or its room
    // does not load, the map shown as it was.
    bool LoadMap(const std::string& mapName);
    // The zoom runs, then the map object's update.
    void OnTick(float dt, bool flag) override;
    // While the map is busy (its zoom runs) presses go nowhere.
    void OnPress(Button button, Pointer pointer) override;
    // A press nothing else took: the hover follows the point.
    void OnRoomPress(const StateInput& event) override;
    // A release nothing else took: the hover follows the point and the
    // area under it is clicked; nothing while the map is busy.
    void OnRoomRelease(const StateInput& event) override;
    using input::MouseListener::OnHover;
    virtual void CreateMapFX();
    virtual std::string GetMapFXName() { return "default"; }
    virtual void OnBindUI(ui::UIWidget* /*panel*/) {}

    // --- Map object --------------------------------------------------------------
    // The game state's and the map's GoToRoom are one operation here: the
    // game answers both by leaving the map for the room.
    using HOMMapObj::GoToRoom;
    bool ScrollsRoom() override { return true; }
    // The zoom runs, or the preview is busy.
    bool IsMapBusy() override;
    HOMRoom* GetMapRoom() override { return currentRoom; }
    HOMRoom* LoadMap(const MapInfo* map) override;
    HOMMapFX* GetMapFX() override;
    bool ZoomTo(const math::Vec2& target, float targetZoom, const MapAreaInfo* area, std::optional<math::Vec2> start,
                std::optional<float> startZoom) override;
    // The preview, then the location text: the area's LockedText or
    // ActiveText, else the item's label; nothing for no area or a hidden one.
    void OnHover(const MapEntry* entry, HOMItem* item) override;

    // The back button: unless the map is busy, back to the current
    // subgame's current room (else its previous room).
    void OnBack();

    std::unique_ptr<HOMMapFX> mapFX;
    ui::UIWidget* locationText = nullptr;
    bool uiNotBound = true;

private:
    class FXHost;
    void BindUI();
    // The zoom's end: the area's start room is entered.
    static void OnZoomDone(HOMMapFXHost* host, int32_t areaIndex);

    std::unique_ptr<FXHost> fxHost_;
    // The entry's lock of the map's interaction channel is held.
    bool mapLocked_ = false;
};

} // namespace hom
