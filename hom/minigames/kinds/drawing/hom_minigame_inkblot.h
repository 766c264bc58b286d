#pragma once
// The drawing kinds in which the player rubs ink away: every stroke stamps
// blots into a splash item that stands over the "from" and "to" pictures
// of the item list, revealing the "to" picture where they fall. A grid of
// sample points over the room (or over the layout's volumes) counts what
// is still covered; the game is complete once CorrectRatio of it is
// uncovered, and the rest of the picture then fades in.
//  - "inkblot": blots wherever the pointer goes;
//  - "inkblot_h" / "inkblot_v": sprite stamps kept on the stroke's start
//    height (or start column);
//  - "colorblot": the player first picks a colour item; blots go only into
//    the layout volumes of that colour, and hints point at a volume.
// The blot item belongs to the room once added. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/minigames/kinds/drawing/hom_minigame_drawbase.h"

namespace hom {

class HOMMinigameInkBlotItem;
struct ItemListEntry;

class HOMMinigameInkBlot : public HOMMinigameDrawBase {
public:
    explicit HOMMinigameInkBlot(HOMRoom* room);
    ~HOMMinigameInkBlot() override;

    // --- Operations of the minigame base ------------------------------------------------
    void ReadSettings() override;
    void RenderMain(const math::Vec2& offset, float scale) override;

    // --- Operations of the drawing base ---------------------------------------------------
    void Setup() override;
    void LoadLineTexture() override;
    int32_t GetMaxPoints() override { return 0; }
    float GetPointSpacing() override { return proximityFactor * blotSpacing; }
    float GetPointInterval() override { return 0.15f; }
    bool DrawsLine() override { return false; }
    bool KeepsLoneStroke() override { return true; }
    bool EmitsIdleFX() override { return true; }
    bool CanDrawAt(const math::Vec2& point) override;
    bool IsDrawingComplete() override;
    void OnPointAdded(DrawPoint& point) override;

    // --- The kind's operations, in slot order ---------------------------------------------
    // The splash primitive of a blot.
    virtual std::string GetBlotKind() { return "inkblot2"; }
    // True when the entry was taken as something else than a picture.
    virtual bool AddColourEntry(const ItemListEntry& /*entry*/) { return false; }
    // The grid points left, as debug marks.
    virtual void ForwardToItemAnim(const math::Vec2& offset, float scale);

    // 0.75 on a full-screen, portrait desktop whose window is not wide
    // (and without volumes); else 1.
    float ReliefFactor() const;

    // --- State ----------------------------------------------------------------------------
    HOMMinigameInkBlotItem* blotItem = nullptr;
    float minTime = 0.5f;
    float maxTime = 1.0f;
    float minScale = 1.0f;
    float maxScale = 2.0f;
    float scaleVariance = 0.1f;
    float correctRatio = 0.8f;
    // Pixels.
    float blotSpacing;
    float proximityFactor = 1.0f;
    bool enableSound = false;
    // The sample points still waiting to be covered.
    std::vector<math::Vec2> gridPoints;
    int32_t initialGridCount = 0;
};

// "inkblot_h" and "inkblot_v": a stroke stays on its start height (or
// column).
class HOMMinigameInkBlotDir : public HOMMinigameInkBlot {
public:
    HOMMinigameInkBlotDir(HOMRoom* room, bool vertical) : HOMMinigameInkBlot(room), vertical(vertical) {}

    std::string GetBlotKind() override { return "sprite"; }
    void BeginStroke(const math::Vec2& point) override;
    void ClampDrawPos(math::Vec2& point) override;

    math::Vec2 strokeStart{0.0f, 0.0f};
    bool vertical;
};

class HOMMinigameColorBlot : public HOMMinigameInkBlot {
public:
    struct ColourEntry {
        HOMItem* item = nullptr;
        const ItemListEntry* entry = nullptr;
        // The entry's "vol" parameter less one.
        int32_t volumeType = -1;
    };

    using HOMMinigameInkBlot::HOMMinigameInkBlot;
    ~HOMMinigameColorBlot() override;

    void ReadSettings() override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    bool CanDrawAt(const math::Vec2& point) override;
    bool AddColourEntry(const ItemListEntry& entry) override;
    void ForwardToItemAnim(const math::Vec2& offset, float scale) override;

    // --- The kind's operations ------------------------------------------------------------
    // Null clears the selection.
    virtual void SelectColour(ColourEntry* entry);

    std::vector<ColourEntry*> colourEntries;
    ColourEntry* selected = nullptr;
    ui::UISprite cursorSprite;
    bool hideSelected = false;
};

void RegisterInkBlots(HOMMinigameFactory& factory);

} // namespace hom
