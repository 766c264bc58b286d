#pragma once
// The swap-links minigame ("linkswap"): a pipe puzzle on a grid. Every cell
// holds a node tile (line, turn, T-cross, cross, block, start, stop or one
// of two custom tiles) whose sides carry connections; the player swaps and
// turns tiles until a chain of matching connections joins the start to the
// stop (with LinkAll, until every tile's connections are matched as well).
// The tiles come from a layout file per round, "layouts/<Name>_<round>.lua"
// (global Grid), which the kind reads and writes and whose editing
// operations a designer's editor calls. Dealt afresh at every opening.
//
// Sources: hom_minigame_swaplinks.cpp (settings, rounds, moves, hints,
// solve, debug view), hom_minigame_swaplinks_file.cpp (the layout file,
// node creation and the editing operations). Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hom/minigames/kinds/swap/hom_minigame_pictureswap.h"

namespace hom {

class HOMItemSwapGridset;
class HOMMinigameFactory;

struct SWAPLINKPIECE_INFO : SWAPPIECE_INFO {
    int32_t type = 4; // block
    int32_t homeColumn = 0;
    int32_t homeRow = 0;
    int32_t homeRotation = 0; // quarter turns
    // Cannot be picked, swapped or turned; its item is inactive.
    bool locked = false;
};

class HOMMinigameSwapLinks : public HOMMinigamePictureSwap {
public:
    enum NodeType : int32_t { kLine, kTurn, kTCross, kCross, kBlock, kStart, kStop, kCustom1, kCustom2, kTypeCount };
    // A file of more tiles than this is read up to it (logged).
    static constexpr int32_t kMaxNodes = 1024;
    // Cells across or down a layout may hold; a grid or tile past it is refused (logged).
    static constexpr int32_t kMaxSide = 64;

    // The type of a name, case ignored; block for any other name.
    static int32_t NodeTypeOf(const std::string& name);
    static const char* NodeName(int32_t type);
    // Connection bits before rotation: up 1, right 2, down 4, left 8.
    static int32_t NodeMask(int32_t type);

    explicit HOMMinigameSwapLinks(HOMRoom* room);
    ~HOMMinigameSwapLinks() override;

    // --- Editable object -------------------------------------------------------------------
    bool Save(const std::string& path) override;
    bool Load(const std::string& path) override;
    bool Clear() override;

    // --- Minigame -----------------------------------------------------------------------------
    bool SupportsReset() override { return false; }
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    void OpenEditor(bool open) override;
    bool HasEditor() override { return true; }
    void OnEditorClosed() override;

    // --- Swap family ---------------------------------------------------------------------------
    bool AllPiecesCorrect() override;
    void SolveStep() override;
    void SetupPieces() override {}
    bool CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
    bool AllowsRotation() override { return !noRotate; }
    bool CanPickPiece(SWAPPIECE_INFO* piece) override;
    void UpdatePieceDisplay(SWAPPIECE_INFO* piece) override;
    void SwapPair(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
    void RotatePiece(SWAPPIECE_INFO* piece) override;
    bool IsPieceOnPlace(SWAPPIECE_INFO* piece, int32_t place, int32_t rotation) override;
    bool IsPieceCorrect(SWAPPIECE_INFO* piece, int32_t place) override;
    SWAPPIECE_INFO* NewPieceRecord() override { return new SWAPLINKPIECE_INFO; }

    // --- Own operations -----------------------------------------------------------------------
    // The editor's operations on the tile under a point (screen fractions).
    virtual bool AddNodeAt(const math::Vec2& point);
    virtual bool RemoveNodeAt(const math::Vec2& point);
    virtual bool CycleNodeTypeAt(const math::Vec2& point);
    // A tile of the type's sprite, the last piece; none when it cannot be made.
    virtual SWAPLINKPIECE_INFO* CreateNode(const math::Vec2& position, const math::Vec2& size, int32_t layer,
                                           int32_t type);
    virtual void SetNodeType(SWAPLINKPIECE_INFO* piece, int32_t type);
    virtual void CreateGridset();
    // "layouts/<Name>_<round, three digits>.lua"; empty without a row or holder.
    virtual std::string LayoutPath();
    bool SetNodeSprite(int32_t type, const std::string& spriteName);
    // The lock crosses and the grid set's connection markers; RenderMain
    // draws them in the debug view, the editor always.
    void RenderDebugPass(const math::Vec2& offset, float scale);
    void SetPieceImage(HOMItem* item, int32_t type, bool locked);
    bool ToggleLockAt(const math::Vec2& point);

    // The tile's cell and its four neighbours judged again.
    void UpdateAround(const HOMItem* item);
    SWAPLINKPIECE_INFO* LinkPieceOf(const HOMItem* item) const;
    bool IsInHomeCell(const SWAPLINKPIECE_INFO* piece) const;

    std::unique_ptr<HOMItemSwapGridset> gridset;
    std::array<std::string, kTypeCount> sprites;
    // The items a path search over the solved layout entered when the round opened.
    std::vector<HOMItem*> hintSet;
    bool noSwap = false;
    bool noRotate = false;
    bool linkAll = false;
    bool useLockSprite = false;

private:
    static void OnItemArrived(HOMItem* item, void* self, void* user);
    void Subscribe(bool on);
    // The tile under the point, none when none.
    SWAPLINKPIECE_INFO* PieceAt(const math::Vec2& point) const;
    // Turned to its home rotation, animated when the item animation takes it.
    void TurnToHome(SWAPLINKPIECE_INFO* piece);
    // The first later unlocked tile off its home cell whose home is where the piece stands.
    SWAPLINKPIECE_INFO* HomePartner(size_t index) const;
    bool BlockSpriteSize(math::Vec2& size) const;

    bool subscribed_ = false;
    int32_t nodeCounter_ = 0;
};

void RegisterSwapLinks(HOMMinigameFactory& factory);

} // namespace hom
