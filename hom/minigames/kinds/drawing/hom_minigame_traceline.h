#pragma once
// The drawing kind in which the player traces shapes. Every item-list
// entry is one segment: its room item is shown while it is traced and its
// CustomData names a layout whose spline paths (or, without paths, links)
// are sampled into target points. The strokes must pass near enough of the
// targets in every part of the shape, optionally without straying and
// within a number of strokes, and optionally closing the figure. A traced
// segment is followed by a one-second pause and the next segment; the last
// one wins the game. The segment index is the saved state.
#include <cstdint>
#include <vector>

#include "hom/minigames/kinds/drawing/hom_minigame_drawbase.h"
#include "hom/minigames/save/minigame_save_sources.h"

namespace hom {

class HOMMinigameTraceLine : public HOMMinigameDrawBase, public ValueSaveSource {
public:
    struct TracePoint {
        float x = 0.0f;
        float y = 0.0f;
        int32_t type = 0;
        uint8_t hit = 0;
        math::Vec2 Pos() const { return {x, y}; }
    };

    explicit HOMMinigameTraceLine(HOMRoom* room);
    ~HOMMinigameTraceLine() override = default;

    // --- Operations of the minigame base ------------------------------------------------
    bool SupportsReset() override { return true; }
    void ReadSettings() override;
    void Tick(float dt) override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    bool StartRound(int32_t /*round*/) override { return segment < 0; }
    bool IsLastRound() override;
    int32_t GetRound() override { return segment + 1; }
    int32_t ShowHint(int32_t value) override;

    // --- Operations of the drawing base ---------------------------------------------------
    void Setup() override;
    float GetPointSpacing() override;
    float GetLineHalfWidth() override;
    std::string GetDrawSoundName() override;
    bool CanDrawAt(const math::Vec2& point) override;
    bool CanBeginStroke() override;
    void RemoveStroke(int32_t stroke) override;
    bool IsDrawingComplete() override;
    void OnDrawingComplete() override;
    bool SolvesWhenComplete() override { return IsLastRound(); }
    void OnPointAdded(DrawPoint& point) override;

    // --- The kind's operations, in slot order ---------------------------------------------
    virtual void StartSegment(int32_t index);
    virtual float GetCorrectThreshold() { return correctThreshold; }
    virtual float GetSegmentPause() { return 1.0f; }
    virtual bool IsClosed(float ratio);
    virtual void Fail(bool flag);

    // --- The one-number save record -------------------------------------------------------
    int32_t SavedValue() const override { return segment; }
    bool RestoreValue(int32_t value) override;

    // The first drawn point in first..last (of the stroke, when 0 or more)
    // closer than the radius; -1 when none.
    int32_t FindDrawnPointNear(const math::Vec2& point, float radius, int32_t stroke, int32_t first, int32_t last) const;
    // The hit radius in screen fractions.
    float HitRadius();
    int32_t SegmentCount() const { return static_cast<int32_t>(trackedItems.size()); }

    // --- State ----------------------------------------------------------------------------
    std::vector<TracePoint> targets;
    float correctRatio = 0.75f;
    float wrongRatio = 0.0f;
    float drawnWrongRatio = 0.0f;
    int32_t drawCount = -1;
    int32_t segment = -1;
    math::Counter pause;
    float correctThreshold = 15.0f;
    int32_t segmentC = 0;
    bool useSpriteSize = false;
    bool mustClose = false;
    bool enableLoop = false;

private:
    void AnnounceTarget(const char* command, const TracePoint& target);
    void SetItemShown(HOMItem* item, bool shown);
};

void RegisterTraceLine(HOMMinigameFactory& factory);

} // namespace hom
