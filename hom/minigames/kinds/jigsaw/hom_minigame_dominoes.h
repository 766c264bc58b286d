#pragma once
// The jigsaw as a game of dominoes: tiles carrying two values are dealt
// onto the tray waypoints of the layout, and the player drags them next
// to tiles already on the board so that touching ends show equal values.
//
// Item-list entries that name a room item are start tiles (on the board
// from the start, never moving); entries that name no room item fill the
// pool from which the tray is dealt (Params Count: how many tiles, -1
// without end). A tile's values are its CustomData "a|b" (the arguments
// of head[args] when there are any). Tiles turn in quarter steps; a tile
// lies or stands by its image's shape and its turn.
//
// The base is abstract (CanFinishRound); "dominoes" ends once the hand is
// empty. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"

namespace hom {

struct DominoAttachPoint {
    // 0 above, 1 left, 2 below, 3 right, seen from the placed tile.
    int32_t side = 0;
    // Where a neighbour's centre goes.
    math::Vec2 position{0.0f, 0.0f};
    // Whether that neighbour must stand upright.
    bool upright = false;
};

struct DominoTile {
    JigsawPiece* piece = nullptr;
    // Meaningful while the tile is on the board.
    std::vector<DominoAttachPoint> attachPoints;
    // One per side: 0 above, 1 left, 2 below, 3 right.
    DominoTile* neighbours[4] = {nullptr, nullptr, nullptr, nullptr};
    WaypointInfo* trayWaypoint = nullptr;
    int32_t valueA = 0;
    int32_t valueB = 0;
    // The item is taller than it is wide.
    bool uprightImage = false;
    // A start tile, which never moves.
    bool fixed = false;
};

class HOMMinigameDominoesBase : public HOMMinigameJigsaw {
public:
    static constexpr int32_t kNoSide = 4;
    static constexpr uint32_t kTakenPointColour = 0x80FF0000u;
    static constexpr uint32_t kFreePointColour = 0x80FFFF00u;

    struct PoolEntry {
        const ItemListEntry* entry = nullptr;
        // Negative: without end.
        int32_t count = 0;
    };

    explicit HOMMinigameDominoesBase(HOMRoom* room);
    ~HOMMinigameDominoesBase() override;

    // --- Overridden operations ------------------------------------------------------------
    bool SupportsReset() override { return true; }
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    bool IsRoundComplete() override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    void ForwardToItemAnim(const math::Vec2& offset, float scale) override;
    int32_t ShowHint(int32_t /*value*/) override { return 0; }
    void OnItemPicked(HOMItem* item) override;
    void GetSnapTolerance(float& x, float& y) override;
    bool CanMovePiece(JigsawPiece* piece) override;
    bool CanHintPiece(JigsawPiece* piece) override;
    bool IsPieceCorrect(JigsawPiece* piece) override;
    // The tiles go with the pieces the jigsaw rebuilds.
    void SetupPieces() override;
    void ScatterPieces() override;
    bool ParseCustomData(JigsawPiece* piece, const std::string& head, const std::string& args) override;
    void DropPiece(JigsawPiece* piece, int32_t slot) override;
    void RotatePiece(JigsawPiece* piece, const math::Vec2* pivot, int32_t direction) override;
    void OnListItemMissing(const ItemListEntry* entry) override;
    // A start tile without CustomData still is a tile (of 0 and 0).
    void OnPieceAdded(JigsawPiece* piece) override;
    bool AnimatesCompletion() override { return false; }

    // --- The dominoes' operations -----------------------------------------------------------
    virtual bool CanFinishRound() = 0;
    virtual void PlaceStartTiles();
    virtual void DealTray();
    virtual bool ReturnsHandOnPick() { return true; }
    virtual bool RotatesTiles() { return true; }
    virtual bool RefillsTray() { return true; }
    // side kNoSide or more tries every side; kNoSide when the tile fits none.
    virtual int32_t FindAttachSide(DominoTile* tile, DominoTile* placed, int32_t side, math::Vec2& position);
    virtual bool EndsMatch(DominoTile* candidate, DominoTile* placed, int32_t side);
    virtual void RemoveFromBoard(int32_t index);
    virtual void AddToBoard(DominoTile* tile);
    virtual void UpdateAttachPoints(DominoTile* tile);
    virtual void ReturnToTray(DominoTile* tile);

    // --- Further operations ---------------------------------------------------------------
    // 0 upright with A on top, 1 lying with A on the left, 2 upright with A
    // at the bottom, 3 lying with A on the right.
    static int32_t Orientation(const DominoTile* tile);
    static bool IsUpright(const DominoTile* tile) { return Orientation(tile) % 2 == 0; }
    // The value the tile shows on its side; -1 (matches nothing) for a
    // side seen crosswise on a tile that is no double.
    static int32_t EndValue(const DominoTile* tile, int32_t side);
    // "a|b": empty parts skipped, a missing or non-numeric value 0.
    static void ReadValues(DominoTile* tile, const std::string& text);
    DominoTile* TileOf(const JigsawPiece* piece) const;
    bool OnBoard(const DominoTile* tile) const;
    bool InHand(const DominoTile* tile) const;
    // The tile-sized rectangle centred on the point lies in the play area
    // and, with a layout that has volumes, in its volumes.
    bool FitsAt(const math::Vec2& centre, bool upright);
    void GetTrayWaypoints(std::vector<WaypointInfo*>& out) const;

    // --- State ----------------------------------------------------------------------------
    // Owns every tile.
    std::vector<std::unique_ptr<DominoTile>> tiles;
    std::vector<DominoTile*> hand;
    std::vector<DominoTile*> board;
    std::vector<DominoTile*> startQueue;
    std::vector<PoolEntry> pool;
    bool poolEmpty = false;
    ui::UISprite hintSprite;
    math::Vec2 lyingSize{0.0f, 0.0f};
    math::Vec2 uprightSize{0.0f, 0.0f};
    bool tileSizeUnknown = true;

protected:
    // The tile size from the first tile item; later ones are checked against it.
    void LearnTileSize(HOMItem* item);
    DominoTile* NewTile(JigsawPiece* piece);
    void ForgetTiles();
    // The tile and its piece go, and its item with them.
    void DropTile(DominoTile* tile);

private:
    int32_t dealtCount_ = 0;
};

class HOMMinigameDominoes : public HOMMinigameDominoesBase {
public:
    explicit HOMMinigameDominoes(HOMRoom* room);

    bool CanFinishRound() override;
    bool ReturnsHandOnPick() override { return false; }
    bool RefillsTray() override { return false; }
};

} // namespace hom
