#pragma once
// The tangram: coloured pieces lie scattered over the room; the player drags
// them onto a figure and clicks them to turn them a step. A piece snaps into
// the figure when each of its elements matches a place of it; the puzzle is
// solved when every place is covered exactly once. One Lua file per round
// (global Tangram) names the grid file the shapes are made of, the figure's
// picture and the pieces with their solved positions; the figure is the
// union of the pieces' elements. The row's CustomData names a row of
// "infos/tangram.lua". The minigame saves its file for the tangram editor
// (tangram_editors.h) and answers the editor's hooks. Nothing is kept with
// the player's save: every opening deals afresh.
//
// Sources: hom_minigame_tanagram.cpp (set-up, files, play, hints,
// completion, drawing), hom_minigame_tanagram_edit.cpp (the editor's
// hooks). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/minigames/hom_minigame_base.h"

namespace background {
class BGScene;
}

namespace hom {

class HOMMinigameFactory;
class TngElementSet;
class TngGrid;
class TngLayout;
class TngPiece;
struct TangramInfo;
struct TngElement;

class HOMMinigameTangram : public HOMMinigameBase {
public:
    static constexpr int32_t kFamily = 13;
    // A press that moves less than this many pixels is a click: a turn.
    static constexpr float kDragThresholdPixels = 4.0f;
    // Layers: carried and hovered pieces on top, placed pieces under free ones.
    static constexpr int32_t kLayerCarried = -4;
    static constexpr int32_t kLayerFree = -3;
    static constexpr int32_t kLayerPlaced = -2;
    static constexpr int32_t kLayerFigure = -1;

    explicit HOMMinigameTangram(HOMRoom* room);
    ~HOMMinigameTangram() override;

    // --- The file (the editor saves and loads through these) ---------------------------
    bool Save(const std::string& path) override;
    bool Load(const std::string& path) override;
    bool Clear() override;

    // --- Operations of the minigame base ------------------------------------------------
    bool SetData(const MinigameInfo* row) override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void OnComplete() override;
    void RenderBack(const math::Vec2& offset, float scale) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    void OnSolved() override;
    void OpenEditor(bool flag) override { StartEditor(flag); }
    bool HasEditor() override { return true; }
    void OnEditorClosed() override;
    virtual void KeepPiecesInBounds();
    virtual void StartEditor(bool flag);

    // --- The kind's operations, in slot order ---------------------------------------------
    virtual void ClearContent(bool deleteLayout);
    virtual bool IsSolved() const;
    // The item animation finished moving or turning the piece.
    virtual void OnPieceMoved(HOMItem* piece);
    virtual void OnPieceRotated(HOMItem* piece);

    // --- Plain operations -------------------------------------------------------------------
    // "tangram/<File>.lua" for round 1, "tangram/<File>_%.3d.lua" later; ""
    // without the table's row.
    std::string TangramFile(int32_t round) const;
    void LoadRound();
    void LoadBackground(const std::string& name);
    void LoadPieceImages();
    void ScatterPieces();
    void ReorderPieces();
    void CleanupPieces();
    void RebuildLayout();
    void DropPiece(TngPiece* piece);
    TngPiece* PieceOf(HOMItem* item) const;

    // --- The editor's hooks (hom_minigame_tanagram_edit.cpp) ---------------------------------
    void SelectEditTarget(TngElementSet* set);
    void ToggleSelectAt(const math::Vec2& point, bool all);
    void GetSelectedInstances(std::vector<TngElement*>& out) const;
    void RefreshGrid();
    void CreatePieceFromInstances(const std::vector<TngElement*>& list);
    void RemoveInstances(const std::vector<TngElement*>& list);
    // The grid file the designer chose (a path of 3 characters or fewer is
    // a cancel) replaces the grid and the puzzle.
    bool LoadChosenGrid(const std::string& path);

    // --- State --------------------------------------------------------------------------------
    const TangramInfo* tangramInfo = nullptr;
    TngGrid* grid = nullptr;
    std::vector<TngPiece*> pieces;
    TngLayout* figure = nullptr;
    TngPiece* dragged = nullptr;
    TngPiece* hovered = nullptr;
    bool moved = false;
    math::Vec2 grabPoint{0.0f, 0.0f};
    math::Vec2 grabOffset{0.0f, 0.0f};
    bool enableFX = false;
    std::unique_ptr<background::BGScene> scene;
    TngElementSet* editTarget = nullptr;

private:
    static void PieceMoved(HOMItem* item, void* self, void* user);
    static void PieceRotated(HOMItem* item, void* self, void* user);
    void SubscribeToItemAnim(bool on);
    // Released from the figure and sent home at rotation 0, as the skip
    // and a hint do.
    void SendHome(TngPiece* piece);
    void TickDrag(const math::Vec2& pointer, bool held);
    void TickHover(const math::Vec2& pointer, bool held);
    void PlayEffect(const std::string& suffix, TngPiece* piece);
    void DeletePiece(TngPiece* piece);
    void LiftPieces();
    bool editing_ = false;
    bool subscribed_ = false;
    bool endEffectStarted_ = false;
};

void RegisterTangramKinds(HOMMinigameFactory& factory);

} // namespace hom
