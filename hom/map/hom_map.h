#pragma once
// The travel map's logic: it lays the areas of the current map over the
// items of the map room, decides for every area whether it is the current
// area (where the player is), open, locked or hidden, shows and hides the
// area's items to match, marks new areas with an effect, places the view,
// follows the pointer over the areas and starts a visit to an area. The map
// screen state derives from it as its second base and supplies the room,
// the map loading and the zoom; the game answers unlocking, newness and
// the change of room, and supplies the preview. Main thread only.
//
// Three operations are named for the map, because the game state beside
// this base has operations of the plain names that mean something else:
// UpdateMap (the scrolling's Update(dt)), IsMapBusy (the state's IsBusy)
// and RenderMap (the state's Render). GoToRoom is the game state's own
// operation: for the map state, going to a room is leaving the map for it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace hom {

class HOMGameState;
class HOMItem;
class HOMMapFX;
class HOMMapPreview;
class HOMRoom;
struct MapAreaInfo;
struct MapInfo;

class HOMMapObj {
public:
    enum AreaState : int32_t { kOpen = 0, kCurrent = 1, kLocked = 2, kHidden = 3 };

    struct MapEntry {
        const MapAreaInfo* area = nullptr;
        HOMItem* item = nullptr;
        HOMItem* currentItem = nullptr;
        HOMItem* lockedItem = nullptr;
        HOMItem* tasksItem = nullptr;
        HOMItem* progressItem = nullptr;
        HOMItem* textItem = nullptr;
        int32_t state = kOpen;

        bool Holds(const HOMItem* candidate) const;
    };

    static constexpr const char* kLogTag = "hom_map";

    explicit HOMMapObj(HOMGameState* owner);
    HOMMapObj(const HOMMapObj&) = delete;
    HOMMapObj& operator=(const HOMMapObj&) = delete;

    // --- Virtual operations, in slot order ------------------------------
    // The preview is stopped and goes.
    virtual ~HOMMapObj();
    // The first refresh and the zoom-out place the view by scrolling.
    virtual bool ScrollsRoom() { return false; }
    // The scroll position goes to the owner instead of the room.
    virtual bool ScrollsOwner() { return false; }
    virtual bool ShowsItemWhenCurrent() { return false; }
    virtual bool ShowsItemWhenLocked() { return false; }
    // The preview updates; while the map is not busy the hover follows the pointer.
    virtual void UpdateMap(float dt);
    // The preview is busy.
    virtual bool IsMapBusy();
    virtual void RenderMap(const math::Vec2& offset, float scale);
    virtual void RenderOverlay(const math::Vec2& offset, float scale);
    // A visit of the area: zoomed into the item when one is given and the
    // map zooms, else at once into the area's start room. An area without
    // a start room logs and stays.
    virtual void StartArea(const MapAreaInfo* area, HOMItem* item);
    virtual HOMRoom* GetMapRoom() = 0;
    // Loads the map's room; it refreshes the map itself.
    virtual HOMRoom* LoadMap(const MapInfo* map) = 0;
    virtual HOMMapFX* GetMapFX() { return nullptr; }
    // False: no zoom, the caller goes on at once. Without a start the zoom
    // begins at the current view; with an area, its end enters the area.
    virtual bool ZoomTo(const math::Vec2& /*target*/, float /*targetZoom*/, const MapAreaInfo* /*area*/,
                        std::optional<math::Vec2> /*start*/, std::optional<float> /*startZoom*/)
    {
        return false;
    }
    virtual float GetAreaZoom() { return 1.5f; }
    virtual std::string GetNewAreaEffect() { return "vfx_newarea"; }
    // Leaves the map for the room.
    virtual bool GoToRoom(const std::string& room) = 0;
    virtual bool IsAreaUnlocked(const MapAreaInfo* area) = 0;
    virtual bool IsAreaNew(const MapAreaInfo* area) = 0;
    virtual bool IsAreaVisible(const MapAreaInfo* /*area*/) { return true; }
    // True leaves the entry's items as they are.
    virtual bool OverrideEntry(MapEntry& /*entry*/) { return false; }
    virtual void OnEntryUpdated(MapEntry& /*entry*/) {}
    // The area under the point becomes the hovered one; OnHover hears of
    // each change, and of every call when forced.
    virtual void UpdateHover(const math::Vec2& point, bool force);
    // entry null: no area. The preview shows the area (none for a hidden one).
    virtual void OnHover(const MapEntry* entry, HOMItem* item);
    virtual void OnAreaClicked(const MapEntry& /*entry*/) {}
    virtual HOMMapPreview* CreatePreview() { return nullptr; }
    // The map room's item named by the area's Item, ItemLocked, ItemCurrent,
    // ItemTasks, ItemProgress or ItemText; null without a room or area. The
    // text item must be of the kind "text" (logged otherwise).
    virtual HOMItem* GetItem(const MapAreaInfo* area);
    virtual HOMItem* GetLockedItem(const MapAreaInfo* area);
    virtual HOMItem* GetCurrentItem(const MapAreaInfo* area);
    virtual HOMItem* GetTasksItem(const MapAreaInfo* area);
    virtual HOMItem* GetProgressItem(const MapAreaInfo* area);
    virtual HOMItem* GetTextItem(const MapAreaInfo* area);

    // --- The map ------------------------------------------------------------
    // Lays the map out again (loading the pending map first when it
    // differs); firstTime follows a load: effect items end, the room's items
    // reset, indicators change quietly and the view is placed.
    void Refresh(bool firstTime);
    bool IsAreaLocked(const MapAreaInfo* area) const;
    // The went-back flag, cleared unless kept.
    bool TakeWentBack(bool keep);
    // The entry one of whose items it is; -1 for none.
    int32_t FindEntryByItem(const HOMItem* item) const;
    const MapEntry* HoveredEntry() const;
    // Every effect item of the map room ends as when its effect runs out.
    void FinishEffectItems();

    HOMGameState* owner;                 // not owned; may be null
    const MapInfo* currentMap = nullptr; // the map shown
    const MapInfo* pendingMap = nullptr; // loaded at the next refresh
    std::unique_ptr<HOMMapPreview> preview;
    bool zoomOut = false;  // the next refresh zooms out from the current area
    bool wentBack = false; // left by the back button
    std::vector<MapEntry> entries;
    int32_t hovered = -1;

private:
    MapEntry BuildEntry(const MapAreaInfo* area, const MapAreaInfo* currentArea, bool firstTime,
                        HOMItem*& focus);
    void SetItems(MapEntry& entry, bool firstTime, HOMItem*& focus);
    void PlaceView(HOMRoom* room, HOMItem* focus);
    HOMItem* FindRoomItem(const std::string& name);
};

} // namespace hom
