#pragma once
// The one-stroke filling puzzle on a grid of free, filled and blocked
// cells. The player picks a free cell to start; it fills, and arrows
// appear on the free cells next to it. An arrow runs the fill in its
// direction over every free cell up to the next filled or blocked cell or
// the grid's edge, one cell after another, and the run's last cell is the
// new head. No free cell left wins; a head without a free neighbour before
// that opens the no-moves prompt, whose answer starts the board again.
// The grid file "layouts/<name>_<round>.lua" holds the global FillgridInfo.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/counter.h"
#include "hom/minigames/kinds/grid/hom_minigame_grid.h"

namespace vfx {
class VFXGridSet;
}
namespace ui {
class UIWidget;
}

namespace hom {

class HOMMinigameFillGrid : public HOMMinigameGrid {
public:
    static constexpr int32_t kFree = 0;
    static constexpr int32_t kFill = 1;
    static constexpr int32_t kBlock = 2;
    // A state no name reads as, and the pending state of an idle cell.
    static constexpr int32_t kNoState = 4;
    // Fill's direction for the start cell.
    static constexpr int32_t kStart = 4;

    struct FillCell : CellRecord {
        int32_t state = kFree;
        math::Counter timer;
        int32_t pending = kNoState;
        FillCell()
        {
            timer.duration = 1.0f;
            timer.remaining = -1.0f;
        }
    };
    struct Arrow {
        HOMItem* item = nullptr;
        FillCell* target = nullptr;
    };

    explicit HOMMinigameFillGrid(HOMRoom* room);
    ~HOMMinigameFillGrid() override;

    // "free", "fill", "block", else "invalid".
    static std::string StateName(int32_t state);
    // Without regard to case; kNoState for any other name.
    static int32_t StateFromName(const std::string& name);

    // --- The grid file ----------------------------------------------------------------------
    bool Save(const std::string& path) override;
    bool Load(const std::string& path) override;
    bool Clear() override;

    // --- Operations of the minigame base ------------------------------------------------
    void ReadSettings() override;
    void Open() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    bool IsIdle() override;
    bool IsBusy() override;
    // The editor over the round's layout as its file has it.
    HOMMinigameEditorBase* MakeEditor() override;
    bool HasEditor() override { return true; }
    void OnEditorClosed() override;

    // --- Operations of the grid base ----------------------------------------------------
    bool CycleCellAt(const math::Vec2& point) override;
    bool SetStateSprite(int32_t index, const std::string& image) override;
    std::string GetSpriteListFile() override { return "collection/sprites.lua"; }
    void LoadGridFile() override;
    std::string GetStateSprite(int32_t state) override;
    void WriteGrid(script::WriteLua& writer) const override;
    CellRecord* NewCellRecord() override { return new FillCell(); }
    void SetCellState(CellRecord* record, int32_t state, bool instant) override;
    void ForwardToItemAnim(const math::Vec2& offset, float scale) override;

    // --- The kind's operations ----------------------------------------------------------
    // The start (direction kStart, without a head) or a run from the cell.
    void Fill(FillCell* cell, int32_t direction);
    void PlaceArrows();
    void HideArrows();
    void CreateArrows();
    void RemoveArrows();
    // Every cell that is not blocked becomes free at once.
    void FreeCells();
    // Every free cell is filled, animated.
    void FillFreeCells();
    FillCell* CellOfItem(const HOMItem* item) const;
    static void NoMovesAnswered(void* self, int32_t event, ui::UIWidget* widget);
    // The prompt's answer: the board starts again.
    void OnNoMovesAnswered();

    // --- State ----------------------------------------------------------------------------
    std::array<Arrow, 4> arrows{};
    FillCell* head = nullptr;
    bool completionPending = false;
    bool hintPending = false;
    bool animating = false;
    bool arrowsPending = false;
    std::string hintGridFile;
    std::unique_ptr<vfx::VFXGridSet> hintGrid;
    float changeDelay = 0.2f;
    std::array<std::string, 3> stateImages;
    std::string arrowImage;
    bool noMovesPending = false;
    // The no-moves prompt is up and not yet answered.
    bool promptShown = false;
};

void RegisterFillGrid(HOMMinigameFactory& factory);

} // namespace hom
