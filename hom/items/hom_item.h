#pragma once
// The base of everything that stands in a room: pictures, animated figures,
// texts, widgets, invisible markers that configure other items. The room
// owns its items, made by the item factory and initialised from the room
// layout; it ticks, draws and hit-tests them and forwards clicks. Every item
// is listed in the live-item registry for its whole life, carries the
// actions attached to it and may hang in a parent/child tree, in which
// moving or re-layering a parent moves its children.
//
// Positions and sizes are screen fractions; positions are absolute top-left
// corners (the parent-relative view is derived on request); rotations are in
// degrees. Main thread only.
//
// Sources: hom_item.cpp (construction, geometry, tree, setters),
// hom_item_life.cpp (initialisation, tick, actions, queries),
// hom_item_render.cpp (drawing, hit tests, highlight, debug output),
// hom_item_input.cpp (clicks and hovers),
// hom_item_keywords.cpp (keyword synchronisation and availability),
// hom_item_save.cpp (where the item meets the player's save data).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "hom/actions/core/action_list.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/item_room.h"

namespace ui {
class UISprite;
class UIWidget;
} // namespace ui

namespace hom {

class HOMAction;
class HOMHotspot;
class HOMRoom;
struct ItemInfo;
struct WaypointInfo;

class HOMItem {
public:
    // Below this the item counts as not rotated.
    static constexpr float kRotationEpsilon = 0.00001f;

    explicit HOMItem(HOMRoom* room);
    HOMItem(const HOMItem&) = delete;
    HOMItem& operator=(const HOMItem&) = delete;

    // --- Virtual operations, in slot order ------------------------------
    virtual ~HOMItem();
    // x, y, w, h in whole pixels.
    virtual void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w,
                      int32_t h, int32_t layer, const std::string& param);
    // Called once every item of the layout exists.
    virtual void OnRoomReady() {}
    virtual void Reset();
    virtual void RefreshImage() {}
    // Kind key, image, layer, pos and size for the layout editor.
    virtual bool FillLayoutRecord(std::vector<std::pair<std::string, std::string>>& record);
    virtual std::string GetCustomState() { return std::string(); }
    virtual void SetCustomState(const std::string&) {}
    virtual void Tick(float dt);
    virtual void RenderDebugInfo(const math::Vec2& offset, float scale, bool detailed);
    virtual void PreRender(const math::Vec2&, float) {}
    virtual void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) = 0;
    virtual void RenderHighlight(const math::Vec2&, const math::Vec2&, float) {}
    virtual bool HitTest(const math::Vec2& point);
    virtual void OnHover(int32_t pointer);
    virtual void OnClicked(const math::Vec2& point);
    virtual void OnVisibleChanged();
    virtual void OnActiveChanged();
    virtual void FinishActions();
    virtual void ReservedHookA() {}
    virtual void ReservedHookB() {}
    virtual bool CanTrigger() { return false; }
    virtual bool TriggerWhenQueued() { return false; }
    virtual bool Trigger() { return true; }
    virtual void SetPos(const math::Vec2& pos, bool absolute);
    virtual void GetRect(math::Vec2& outPos, math::Vec2* outSize);
    virtual void SetActive(bool active);
    virtual void SetRotation(float degrees, bool viaState);
    virtual void SetImage(const std::string& name);
    // Adds "name[param]" resource names for preloading.
    virtual void GetResourceNames(std::vector<std::string>&) {}
    virtual std::string GetImagePath(bool& isName);
    virtual bool CanBeHinted(int32_t mode);
    virtual bool CanInteract();
    virtual bool GetAnimationTime(float&, float&) { return false; }
    virtual void SetAnimationTime(float) {}
    virtual bool GetUVRect(math::Vec2&, math::Vec2&) { return false; }
    virtual bool IsClickable(int32_t mode);
    // 0 the cursor; 1, 2, 3 the record's inventory cursors.
    virtual std::string GetCursorName(int32_t which);
    virtual std::string GetCursor() { return cursor; }
    virtual std::string GetKindName() const { return std::string(); }
    virtual void* GetKindData() { return nullptr; }
    virtual bool HasNamedPart(const std::string&) { return false; }
    virtual void* GetNamedPart(const std::string&) { return nullptr; }
    virtual bool CountsForRoomBounds() { return true; }
    virtual bool UsesRectHitTest() { return true; }
    virtual bool ChangesRenderState() { return false; }
    virtual bool IsVideo() { return false; }
    virtual bool IsAnimated(int32_t) { return false; }
    virtual bool IsMarker() { return false; }
    virtual bool IsLayoutMarker() { return false; }
    virtual void DumpDebug();
    virtual void SetUserFlag(bool flag) { userFlag = flag; }
    virtual bool HitTestForced(const math::Vec2& point);
    virtual int32_t SampleGrid(std::vector<math::Vec2>& points, float spacing, int32_t minCount, int32_t maxCount);
    virtual void OnSynced() {}
    virtual void OnKilled() {}
    // Called by the room before it draws its items, for kinds that draw the
    // room into a picture of their own (so that every item's last drawing,
    // which its hit test goes by, is the room's own).
    virtual void CaptureRoom() {}

    // --- Geometry ----------------------------------------------------------
    math::Vec2 GetPos(bool absolute) const;
    void SetPosUnsaved(const math::Vec2& pos, bool absolute);
    void SetRotationUnsaved(float degrees, bool viaState);
    math::Vec2 GetCenter(bool absolute) const;
    math::Vec2 GetRotatedExtent() const;
    bool HasRotation() const;
    bool GetPivot(math::Vec2& out) const;
    // Where the rotated extent, centred on the item (shrunk by the record's
    // ConstrainTolerance), sticks out of min..max; true when it does.
    bool CheckInsideRect(const math::Vec2& min, const math::Vec2& max, math::Vec2& correction) const;
    void InitInRect(const std::string& name, const std::string& image, const math::Vec2& topLeft,
                    const math::Vec2& size, int32_t layer, const std::string& param);
    // A pixel place or size worked out from data: one past any screen (or
    // not a number) is held to a limit, with a bad-data line naming the item.
    static int32_t ToPixels(double pixels, const std::string& itemName);
    void SetRectFromPixels(int32_t x, int32_t y, int32_t w, int32_t h);
    // The top-left corner an object of the size takes when it stands on the
    // waypoint: the waypoint's absolute position, aligned by its alignment.
    static math::Vec2 GetTopLeftAt(const WaypointInfo& waypoint, const math::Vec2& size);

    // --- Flags -------------------------------------------------------------
    // The parents, Visible and not TempInvisible; the view arguments are only
    // handed on to the parents.
    bool IsVisible(const math::Vec2& offset = {0.0f, 0.0f}, float scale = 1.0f) const;
    void SetVisible(bool flag);
    void SetHintEnabled(bool flag);
    void SetSparkleEnabled(bool flag);
    void SetGlowEnabled(bool flag);
    void Kill();
    void SetLayer(int32_t newLayer, bool alsoBase);

    // --- Images, cursor, hotspot -------------------------------------------
    bool ChangeImage(const std::string& spec, bool forced);
    // Shows the picture or animation as a lasting change: it goes into the
    // item's save record, and the item comes back with it (hom_item_save.cpp).
    void SetKeptImage(const std::string& name);
    // Shows the kept picture again, if there is one; the default picture
    // stays the one the item's kind chose. A kind that loads its own source
    // after initialising calls it once that is loaded, so the kept picture
    // wins (hom_item_save.cpp).
    void ShowKeptImage();
    void PreloadResources();
    void SetCursor(const std::string& name);
    void ResetCursor();
    void SetHotspot(const std::string& spec);
    bool HasEnabledHotspot() const;
    std::string ResolveImagePath(const std::string& path) const;
    std::string GetDescription() const;

    // --- The record's groups and tolerances ----------------------------------
    int32_t GetGroupCount() const;
    bool HasGroups() const { return GetGroupCount() > 0; }
    std::string GetGroupName(int32_t n) const;
    bool IsInGroup(const std::string& group, bool firstOnly) const;
    bool IsNamed(const std::string& group, bool exact) const;
    float GetClickTolerance() const;
    float GetConstrainTolerance() const;
    static bool IsHighlighted(const HOMItem* item);

    // --- Hit points ----------------------------------------------------------
    void AddHitPoint(const math::Vec2& point, bool clearFirst, bool testFirst);
    // An index out of range recomputes every point.
    void UpdateHitPoint(int32_t index);
    int32_t GetHitPoints(std::vector<math::Vec2>& out) const;

    // --- The tree ---------------------------------------------------------------
    // Refused (logged) unless the two items belong to different trees.
    void AddChild(HOMItem* child);
    void RemoveChild(HOMItem* child);
    void RemoveChildByName(const std::string& childName);
    void RemoveAllChildren();
    bool HasChild(const HOMItem* item) const;

    // --- Life (hom_item_life.cpp) ------------------------------------------------
    void SetState(const std::string& stateName, bool now);
    void TickActions(float dt);
    void RefreshVisibility(bool force);
    void RefreshActive(bool force);
    void AddAction(HOMAction* action, bool startNow, bool applyNow);
    void RunAction(const std::string& actionName);
    void FinishAllActions() { actions.FinishAll(); }
    bool FinishAlphaActions() { return actions.CancelFades(); }
    bool IsBusy() const { return actions.IsBusy(); }
    static bool IsValueAction(const HOMAction* action);
    // The action that waits for an animation or a video of the item to end
    // finishes, and the waiting slot is empty again; nothing without one.
    static void FinishEndListener(HOMAction*& listener);
    int32_t GetHintPriority();
    // The player's item save data takes the item's current state.
    void RecordState();

    // --- Keywords (hom_item_keywords.cpp) -------------------------------------------
    // Brings the record's keyword-driven flags (killed, active, done,
    // visible, hint, sparkle) in line with the current keywords; nothing
    // for an item a minigame controls.
    void SyncWithKeywords();
    // A flag that the keyword condition on switches on and off switches off;
    // without a save store the current value. Options: bit 0 falls back to
    // a default of 1 as well, bit 1 compares plain levels instead of sums.
    static bool ResolveKeywordFlag(const std::string& on, const std::string& off, bool current, bool defaultValue,
                                   int32_t options);
    // Whether the item stands in its room as asked: the live item when its
    // room is loaded, else its saved record, item record and keywords.
    static bool IsItemAvailable(const std::string& roomName, const std::string& itemName, bool needVisible,
                                bool needActive, bool needPrerequisites);

    // --- Drawing and hit testing (hom_item_render.cpp) --------------------------
    void Render(const math::Vec2& offset, float scale);
    // The hotspot is used only when forced.
    bool HitTestWithOptions(const math::Vec2& point, bool forced);
    bool HitTestByKind(const math::Vec2& point);
    void UpdateHighlight(float dt);
    void SetGlowing(bool on, bool highlighted, bool keepActions, const std::string& glowName);
    std::string GetDisplayImage(bool useHighlight, bool& isName);
    static bool ApplyImageToWidget(ui::UIWidget* widget, HOMItem* item, bool useHighlight);
    // The routine with which picture kinds draw a sprite for an item.
    static void DrawItemSprite(HOMItem* item, ui::UISprite& sprite, const math::Vec2& topLeft,
                               const math::Vec2& size, float rotation, float scale, uint32_t colour,
                               bool additive, const math::Vec2& offset, float viewScale, bool aroundPivot);
    // The point in room space: the room's and the game state's zoom and scroll.
    math::Vec2 ToRoomSpace(const math::Vec2& point) const;
    // The room as items ask it; null without a room.
    ItemRoom* Site() const { return ItemRoom::Of(room); }

    // --- Fields --------------------------------------------------------------------
    HOMRoom* room;
    const ItemInfo* info = nullptr;
    ItemStateMachine* state = nullptr;
    HOMHotspot* hotspot = nullptr;
    math::Vec2 homePos{0.0f, 0.0f};
    math::Vec2 pos{0.0f, 0.0f};
    math::Vec2 homeSize{0.0f, 0.0f};
    math::Vec2 size{0.0f, 0.0f};
    math::Vec2 pivot{0.0f, 0.0f};
    math::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    float rotation = 0.0f;
    bool TempInvisible = false;
    // A minigame decides the item's visibility: keywords leave it alone.
    bool MinigameControlled = false;
    bool Visible = true;
    bool Active = true;
    bool Killed = false;
    bool Hint = false;
    bool Sparkle = false;
    bool Glow = false;
    bool RecordChanges = true;
    bool RestoreFromSave = true;
    bool NoSync = false;
    bool Paused = false;
    bool LayerSaved = false;
    bool KeepLayer = false;
    bool Localized = false;
    bool loaderFlagA = false;
    bool loaderFlagB = false;
    bool hasPivot = false;
    int32_t baseLayer = 0;
    int32_t layer = 0;
    int32_t initialLayer = 0;
    std::string name;
    std::string image;
    std::string defaultImage;
    // The picture or animation kept by SetKeptImage; empty while the item
    // shows its own.
    std::string keptImage;
    std::string param;
    std::string cursor;
    int32_t blendMode = 0;
    float alpha = 1.0f;
    float scale = 1.0f;
    // 0 interactive, 1 scenery, 2 background scene.
    int32_t hitClass = 1;
    int32_t hintPriority = -1;
    bool hitTestForced = false;
    bool renderSuppressed = false;
    // Set by a zoom lens on the items it shows only through the lens.
    bool zoomHidden = false;
    ItemHighlight* currentGlow = nullptr;
    ItemHighlight* defaultGlow = nullptr;
    ItemHighlight* selectedGlow = nullptr;
    ItemHighlight* namedGlow = nullptr;
    bool glowForced = false;
    HOMItem* parent = nullptr;
    std::vector<HOMItem*> children;
    ActionList actions;
    // (local offset, rotated offset), both relative to pos.
    std::vector<std::pair<math::Vec2, math::Vec2>> hitPoints;
    bool lastVisible = false;
    bool lastActive = false;
    bool userFlag = false;
    std::vector<ItemServices::ComboLink> comboLinks;
    bool visibilityGuard = false;
    bool activeGuard = false;
    bool initialising = false;
    std::string kindKey;

private:
    // Where the item meets the player's save data (hom_item_save.cpp).
    void RestoreSavedState();
    void ForgetSavedState();
    // Recording is suspended between the two; Resume takes Suspend's answer.
    int32_t SuspendRecording();
    void ResumeRecording(int32_t previous);

    // Reports a change of a flag through changed, guarded against re-entry.
    void RefreshFlag(bool force, bool& guard, bool& last, bool now, void (HOMItem::*changed)());
    void DeleteHighlights();
    void ReadRecordFlags();
    void CreateHighlights();
    void CollectComboLinks();
    bool BaseHitTest(const math::Vec2& point);
};

// The zoom and scroll with which the room is shown: its own and the game
// state's (hom_item_render.cpp).
void GetRoomView(const ItemRoom& room, float& zoom, math::Vec2& scroll);

// The base of the kinds that load what they show through SetImage, named
// by the item's source (the parameter, else the image, else the name),
// once the item is initialised, and then show the picture the save kept on
// the item over it; nothing loads while the room test loads rooms without
// assets (hom_item_life.cpp).
class HOMItemSourced : public HOMItem {
public:
    using HOMItem::HOMItem;
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
};

} // namespace hom
