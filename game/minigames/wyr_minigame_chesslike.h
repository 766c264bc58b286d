#pragma once
// The game's board puzzle ("wy_chesslike"): pieces jump like chess knights
// from cell to cell of a grid laid over a board picture until each stands
// on one of its own cells. The item-list entry whose AppData is "board"
// names the board item; every other entry is a piece whose AppData holds
// its rules: "move[dx,dy]" (the vector and its mirror images), "dest[x,y]"
// (a cell that counts as correct) and "blocker" (never moves, never has to
// arrive). A piece never lands on another. The grid comes from the row's
// Width and Height (cells, default 8) and GridImage (the sprite drawn on
// the cells the held piece may jump to). The hint walks the player through
// a shortest route of jumps one cell every HintTime seconds; the skip puts
// every piece on its first free destination. No save record: a reopened
// board starts again from the items' positions. Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"

class WyrChesslikePather;

// (column, row).
using ChesslikeCell = std::pair<int32_t, int32_t>;

struct ChesslikePiece : hom::JigsawPiece {
    // The item's position minus its cell's origin: the inset it snaps with.
    math::Vec2 cellOffset{0.0f, 0.0f};
    // -1 while off the board.
    int32_t column = -1;
    int32_t row = -1;
    // The layer the board order gave it.
    int32_t sortedLayer = 0;
    bool blocker = false;
    std::vector<ChesslikeCell> moves;
    // The cells one jump away, occupied or not.
    std::vector<ChesslikeCell> reachable;
    std::vector<ChesslikeCell> destinations;
};

class WyrMinigameChesslike : public hom::HOMMinigameJigsaw {
public:
    static constexpr const char* kKey = "wy_chesslike";
    // More cells a side than any board picture can show legibly.
    static constexpr int32_t kMaxCells = 64;
    // Moves and destinations a piece keeps; more only make the data wrong.
    static constexpr size_t kMaxRules = 32;
    static constexpr uint32_t kCellColour = 0x800000FFu;
    static constexpr uint32_t kReachableColour = 0xC800FF00u;
    static constexpr uint32_t kDestinationColour = 0xC8FF0000u;
    static constexpr uint32_t kUnderItemColour = 0xFFFFFF00u;

    static void Register();

    explicit WyrMinigameChesslike(hom::HOMRoom* room);
    ~WyrMinigameChesslike() override;

    void ReadSettings() override;
    void Tick(float dt) override;
    void OnComplete() override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    void ForwardToItemAnim(const math::Vec2& offset, float scale) override;
    int32_t ShowHint(int32_t value) override;
    bool IsBusy() override;
    void Close() override;

    bool CanMovePiece(hom::JigsawPiece* piece) override;
    bool CanHintPiece(hom::JigsawPiece*) override { return false; }
    bool IsPieceCorrect(hom::JigsawPiece* piece) override;
    void SetupPieces() override;
    // Every opening: the pieces take the cells they stand on.
    void ScatterPieces() override;
    void ArrangePieces(bool notify) override;
    void SetPieceLayer(hom::JigsawPiece* piece, int32_t kind) override;
    hom::JigsawPiece* NewPieceRecord() override { return new ChesslikePiece; }
    void DropPiece(hom::JigsawPiece* piece, int32_t slot) override;
    bool ClaimListEntry(hom::HOMItem* item, const hom::ItemListEntry* entry) override;
    bool AnimatesCompletion() override { return false; }
    bool SnapToWaypoint(hom::JigsawPiece*) override { return false; }
    // A piece stays where it jumped: its cell, not its home, is its place.
    bool SnapsCorrectPieces() override { return false; }
    // A piece on its cell may have to make way for another.
    bool LocksCorrectPieces() override { return false; }

    // Pieces stacked by row, then column, below the board's layer; the
    // first time also reads every piece's rules.
    void SortPieceLayers(bool firstTime);

    // --- Board geometry and occupation -----------------------------------------------------
    bool HasGrid() const;
    // The cell under a point of the board, borders included: a point on
    // the right or bottom border is in the last column or row.
    bool GetCellAt(const math::Vec2& point, int32_t& column, int32_t& row) const;
    bool GetCellOrigin(int32_t column, int32_t row, math::Vec2& origin) const;
    // The cell under the item's point at half its width and three
    // quarters of its height.
    bool GetItemCell(const hom::HOMItem* item, ChesslikeCell& cell) const;
    bool IsOnBoard(int64_t column, int64_t row) const;
    // Another piece than `ignore` stands there.
    bool IsCellTaken(int32_t column, int32_t row, const ChesslikePiece* ignore) const;
    static bool CellListContains(const std::vector<ChesslikeCell>& list, int32_t column, int32_t row);
    void ComputeReachableCells(ChesslikePiece* piece);
    void ParsePieceData(ChesslikePiece* piece);
    // The piece's item to its cell's origin plus its offset.
    void SnapToCell(ChesslikePiece* piece);
    static ChesslikePiece* AsChess(hom::JigsawPiece* piece);
    // The piece held in the first drag slot, else the one glowing there.
    ChesslikePiece* FocusPiece() const;

    // --- State -------------------------------------------------------------------------------
    hom::HOMItem* board = nullptr;
    ui::UISprite gridSprite;
    math::Vec2 cellSize{0.0f, 0.0f};
    int32_t width = 8;
    int32_t height = 8;
    // Seconds a hint mark stays on each cell.
    float hintTime = 1.0f;
    // The layer just below the board: the first piece's layer lies under it.
    int32_t topLayer = 0;
    std::vector<ChesslikeCell> hintPath;
    math::Counter hintStep;

private:
    // Shows the hint mark over the path's first cell.
    void HintFirstCell();
    void ShowCell(const ChesslikeCell& cell, uint32_t argb, const math::Vec2& offset, float scale);
};
