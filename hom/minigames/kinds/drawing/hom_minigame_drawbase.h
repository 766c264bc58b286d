#pragma once
// The base of the minigames in which the player draws with the pointer.
// While the left button is held it records a stroke as a list of points
// (spaced, capped, kept in the play area and, when asked, in the layout's
// volumes), draws every stroke as one mitred textured line, runs the draw,
// correct, wrong and hint particle systems, loops a sound while a stroke is
// drawn and holds interaction channel 0. At the end of each stroke (on a
// release, a continuous check, or a popup showing or hiding) the kind's
// IsDrawingComplete is asked; a yes becomes a correct report, and once no
// stroke is in progress the win and the end effect. Kinds derive from it
// and override its virtual operations. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/render/screen_vertex.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/minigames/hom_minigame_base.h"

namespace gameflow {
class UIPopup;
}
namespace part2d {
class Part2DSystem;
}

namespace hom {

class HOMMinigameFactory;
struct ItemListEntry;

class HOMMinigameDrawBase : public HOMMinigameBase {
public:
    static constexpr int32_t kFamily = 16;
    // Vertices per batch of the line.
    static constexpr uint32_t kMaxBatchVertices = 20000;

    struct DrawPoint {
        float x = 0.0f;
        float y = 0.0f;
        int32_t stroke = 0;
        uint8_t onPath = 0;
        math::Vec2 Pos() const { return {x, y}; }
    };
    struct DrawTrackedItem {
        HOMItem* item = nullptr;
        const ItemListEntry* entry = nullptr;
        void* extra = nullptr;
    };

    explicit HOMMinigameDrawBase(HOMRoom* room);
    ~HOMMinigameDrawBase() override;

    // --- Operations of the minigame base ------------------------------------------------
    bool IsIdle() override;
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    bool OnClickOutside() override;
    void OnAutomatorDone() override;
    int32_t OnItemWrong(HOMItem* item) override;
    virtual void OnItemCorrectDefault(HOMItem* item, bool playSound);

    // --- The family's operations, in slot order -------------------------------------------
    virtual void Setup() = 0;
    virtual void LoadLineTexture();
    virtual void AddTrackedItem(HOMItem* item, const ItemListEntry* entry, void* extra);
    virtual void EmitCorrectFX();
    virtual void EmitWrongFX();
    virtual int32_t GetMaxPoints() { return 1000; }
    virtual float GetPointSpacing() { return 12.0f; }
    virtual float GetLineHalfWidth() { return 4.0f; }
    virtual float GetPointInterval() { return -1.0f; }
    virtual uint32_t GetStrokeColour(int32_t /*stroke*/) { return 0xFFFFFFFFu; }
    virtual std::string GetDrawSoundName() { return std::string(); }
    virtual bool ConnectsStrokes() { return false; }
    virtual bool DrawsLine() { return true; }
    virtual bool KeepsLoneStroke() { return false; }
    virtual bool CanDrawAt(const math::Vec2& /*point*/) { return true; }
    virtual bool EmitsIdleFX() { return false; }
    virtual bool CanBeginStroke();
    virtual bool IsInDrawArea(const math::Vec2& point);
    virtual bool IsStrokeReleased();
    virtual void BeginStroke(const math::Vec2& point);
    virtual void DrawTo(const math::Vec2& point, float dt);
    virtual void EndStroke(const math::Vec2& point);
    // -1: every stroke.
    virtual void RemoveStroke(int32_t stroke);
    virtual void OnPopupEvent();
    virtual bool IsDrawingComplete() = 0;
    virtual void OnDrawingComplete() {}
    virtual bool SolvesWhenComplete() { return true; }
    virtual void OnPointAdded(DrawPoint& /*point*/) {}
    virtual void ClampDrawPos(math::Vec2& point);
    virtual math::Vec2 GetDrawPos();

    // --- Further operations ---------------------------------------------------------------
    void TrimPoints(int32_t stroke);
    void UpdateDrawSound(bool drawing);
    bool IsDrawing() const { return currentPoint >= 0; }
    // Pixels across (x) and down (y) in screen fractions.
    static float PixelX();
    static float PixelY();
    // The triangle list of the line for the view, before any batching; the
    // texture need not be loaded.
    std::vector<ScreenVertex> BuildLineVertices(const math::Vec2& offset, float scale);

    // --- State ----------------------------------------------------------------------------
    std::vector<DrawTrackedItem*> trackedItems;
    std::vector<DrawPoint> points;
    int32_t constrainVolumeType = -1;
    part2d::Part2DSystem* drawFX = nullptr;
    part2d::Part2DSystem* correctFX = nullptr;
    part2d::Part2DSystem* wrongFX = nullptr;
    part2d::Part2DSystem* hintFX = nullptr;
    ui::UISprite lineTexture;
    // The picture LoadLineTexture asked for, also when it did not load.
    std::string lineTextureName;
    math::Counter pointInterval;
    int32_t currentStroke = -1;
    int32_t currentPoint = -1;
    bool finished = false;
    bool continuousCheck = false;
    math::Counter continuousCounter;
    bool applyOffset = false;
    bool lockHeld = false;
    bool soundPlaying = false;
    // Where the draw effect was last generated (the pointer while idle).
    math::Vec2 effectPos{0.0f, 0.0f};

private:
    static void PopupNotified(gameflow::UIPopup* popup, void* self, void* user);
    void ReleaseLock();
    void StopSound();
    // The stroke ended: completion asked and reported.
    void TestDrawing();

    bool endEffectStarted_ = false;
};

void RegisterDrawingKinds(HOMMinigameFactory& factory);

} // namespace hom
