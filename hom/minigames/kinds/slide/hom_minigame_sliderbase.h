#pragma once
// The base of the sliding minigames: pieces (room items) lie on a grid of
// cells measured from their layout positions; the player presses a piece
// and drags it, the piece follows the pointer along one axis at a time,
// stays inside the grid (or the play area), cannot overlap another piece
// and on release snaps onto its nearest cell. The base owns the pieces,
// the grid, hover and drag state and these movement rules, and does the
// glue to the minigame base: set-up in SetData, the scramble in Open, the
// win test in IsRoundComplete, the end effect, the interface's progress
// records and the debug overlay. A kind supplies its pieces, the scramble,
// the win test, the per-piece correctness test and which way each piece
// may move. Kinds and the game derive from it, so every operation stays
// virtual.
//
// Positions and sizes are screen fractions; px and py are one pixel of the
// current screen horizontally and vertically.
//
// Sources: hom_minigame_sliderbase.cpp (set-up, grid, moves, snapping),
// hom_minigame_sliderbase_play.cpp (tick, completion, progress, drawing).
// Main thread only.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "hom/minigames/hom_minigame_base.h"

namespace hom {

class HOMMinigameFactory;
struct ItemListEntry;

struct SliderPiece {
    // Not owned; null for the walls of unblock and for a removed tile.
    HOMItem* item = nullptr;
    // The item-list entry the piece was made from; null for walls.
    const ItemListEntry* record = nullptr;
    int32_t column = 0;
    int32_t row = 0;
    int32_t height = 1;
    int32_t width = 1;
    // The last answer of IsPieceCorrect.
    bool correct = false;
};

class HOMMinigameSliderBase : public HOMMinigameBase {
public:
    static constexpr int32_t kFamily = 10;
    // A drag starts once the pointer is this many pixels from the press.
    static constexpr float kDragStartPixels = 4.0f;

    explicit HOMMinigameSliderBase(HOMRoom* room);
    ~HOMMinigameSliderBase() override;

    // --- Operations of the minigame base ------------------------------------------------
    bool CanReset() override;
    bool SetData(const MinigameInfo* row) override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void UpdateProgress() override;
    void OnComplete() override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    bool OnClickOutside() override;
    bool GetItemState(HOMItem* item, int32_t& flags) override;
    // The debug overlay, drawn while the developer's debug view is on.
    virtual void ForwardToItemAnim(const math::Vec2& offset, float scale);

    // --- The family's operations ------------------------------------------------------------
    virtual void CreatePieces() = 0;
    virtual void ShufflePieces() = 0;
    virtual bool CheckSolved() = 0;
    virtual bool IsPieceCorrect(SliderPiece* piece) = 0;
    virtual bool UsesGrid() { return true; }
    virtual bool SnapsToGrid() { return UsesGrid(); }
    virtual bool CanMoveHorizontally(SliderPiece* /*piece*/) { return true; }
    virtual bool CanMoveVertically(SliderPiece* /*piece*/) { return true; }
    virtual bool PushesOthers(SliderPiece* /*piece*/) { return false; }
    virtual bool IsFreeMove() { return false; }
    virtual void SetupGrid();
    virtual SliderPiece* AddPiece(HOMItem* item, const ItemListEntry* record);
    virtual void SnapPiece(SliderPiece* piece, bool cascade);
    // The piece counted correct and its item, where it has one, shown and
    // snapped at its home, as a deal starts; whether it has an item.
    bool PutHome(SliderPiece* piece);
    // True when the piece moved; a blocked move leaves it where it was.
    virtual bool MovePiece(SliderPiece* piece, const math::Vec2& delta, bool push, bool forced);
    // The dragged piece was let go, after its snap and its correct flag.
    virtual void OnPieceReleased(SliderPiece* /*piece*/) {}

    // --- Grid helpers -----------------------------------------------------------------------------
    // With rounding the nearest cell; without, the cell holding the point
    // (half a pixel of tolerance).
    void CellOf(const math::Vec2& point, bool rounding, int32_t& column, int32_t& row) const;
    math::Vec2 CellPosition(int32_t column, int32_t row) const;
    void UpdatePieceCell(SliderPiece* piece, bool rounding);
    // Whether a and b overlap, and the vector that moves a out of b.
    bool ComputeOverlap(SliderPiece* a, SliderPiece* b, math::Vec2& separation);
    int32_t CellIndex(const SliderPiece* piece) const;
    int32_t HomeIndex(const SliderPiece* piece) const;
    math::Vec2 PieceExtent(const SliderPiece* piece);
    SliderPiece* PieceOf(const HOMItem* item) const;
    // The pointer in the room's view.
    static math::Vec2 PointerPosition();
    static bool PointerDown();

    // --- State -------------------------------------------------------------------------------------
    std::vector<SliderPiece*> pieces;
    math::Vec2 lastPointer{0.0f, 0.0f};
    math::Vec2 pressPoint{0.0f, 0.0f};
    SliderPiece* dragged = nullptr;
    SliderPiece* hovered = nullptr;
    bool dragStarted = false;
    bool horizontalLock = false;
    bool verticalLock = false;
    bool lockCorrect = false;
    bool noLastRoundAnim = false;
    int32_t columns = 0;
    int32_t rows = 0;
    math::Vec2 gridOrigin{0.0f, 0.0f};
    math::Vec2 cellSize{0.0f, 0.0f};

protected:
    // A piece for every item the item list's walk gives (ForEachMinigameItem
    // with the flags); a name the room lacks is logged and gives none.
    void AddListPieces(int32_t walkFlags);
    // Glow off for the hovered and dragged pieces, both cleared.
    void DropSelection();
    void DeletePieces();
    bool GridError(bool tooSmall);
    // Whether cells of the size make a grid over the extent: both positive,
    // and a cell smaller than the extent by half a pixel at least (a row of
    // pieces measures its own height give or take a rounding error). A bad
    // grid is reported through GridError.
    bool GridFits(const math::Vec2& extent, const math::Vec2& cell);
    static void Glow(SliderPiece* piece, bool on);
    static bool HasVisibleItem(const SliderPiece* piece);
    static float PixelX();
    static float PixelY();

private:
    void TickHover();
    void TickDrag();
    void ReleaseDrag();
};

// The sliding kinds of the framework, registered from their own sources.
void RegisterSlideKinds(HOMMinigameFactory& factory);

} // namespace hom
