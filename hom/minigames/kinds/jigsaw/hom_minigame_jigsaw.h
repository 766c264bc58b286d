#pragma once
// The base of every jigsaw-like minigame. The room designer places each
// piece item at its solved place (its home); the minigame scatters the
// pieces over waypoints of its layout and the player drags each one back.
// A piece dropped within the snap tolerance of its home, at its home
// turn, becomes correct and is locked there. Optional: decoys that belong
// nowhere, turns in steps (a click turns the held piece back one step),
// snap places, a return to the scatter place after a wrong drop, one drag
// per pointer, hints that slide a piece home and a completion that slides
// every remaining piece home.
//
// The jigsaw keeps no save record of its own: the room's item positions
// carry a half-solved jigsaw, and SetupPieces recognises it on reopening.
// Kinds and the game layer derive from it, so every operation stays
// virtual.
//
// Sources: hom_minigame_jigsaw.cpp (settings, set-up, scatter, pieces,
// placement tests), hom_minigame_jigsaw_play.cpp (pointers, drops, turns,
// snapping, hints, completion, reset, drawing). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/minigames/hom_minigame_drag_pieces.h"

namespace hom {

class HOMMinigameFactory;
struct ItemListEntry;
struct WaypointInfo;

// One piece; kinds with more state derive larger records.
struct JigsawPiece {
    virtual ~JigsawPiece() = default;

    // Owned by the room.
    HOMItem* item = nullptr;
    const ItemListEntry* entry = nullptr;
    // The entry's CustomData before its first "[": the correct-image suffix and the decoy mark.
    std::string customHead;
    // Filled by kinds.
    std::string customExtra;
    // Where the piece rests before the player moves it: the drag return's and Reset's target.
    math::Vec2 startPos{0.0f, 0.0f};
    // The item's home position.
    math::Vec2 targetPos{0.0f, 0.0f};
    int32_t targetStep = 0;
    int32_t currentStep = 0;
    int32_t initialStep = 0;
    int32_t baseLayer = 0;
    bool correct = false;
    bool decoy = false;
    bool correctDropPending = false;
    bool wrongDropPending = false;
    // Counted as done by the progress records; set by kinds.
    bool extraDone = false;
    // The pending wrong drop neither snaps nor returns the piece.
    bool keepInPlace = false;
};

// One pointer's drag.
struct JigsawDragSlot {
    bool drawnOnTop = false;
    JigsawPiece* held = nullptr;
    // The piece under the pointer, glowing.
    JigsawPiece* hover = nullptr;
    math::Vec2 grabOffset{0.0f, 0.0f};
    math::Vec2 returnPos{0.0f, 0.0f};
    bool dragging = false;
    // Seconds since the drag began.
    float dragTime = 0.0f;
};

class HOMMinigameJigsaw : public HOMMinigameDragPieces {
public:
    static constexpr int32_t kFamily = 6;
    static constexpr int32_t kSlots = 11;
    // The grab offset grows to full over this many seconds.
    static constexpr float kGrabEaseSeconds = 0.15f;
    // SetPieceLayer kinds.
    static constexpr int32_t kLayerResting = 0;
    static constexpr int32_t kLayerCorrect = 1;
    static constexpr int32_t kLayerHeld = 2;
    // GetItemState's decoy answer.
    static constexpr int32_t kItemDecoy = kItemLeftOut;

    explicit HOMMinigameJigsaw(HOMRoom* room);
    ~HOMMinigameJigsaw() override;

    // --- Operations of the minigame base ------------------------------------------------
    bool IsIdle() override;
    bool CanReset() override;
    bool CanSaveState() override;
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void UpdateProgress() override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    // The item animation and, with snap places, the layout's debug view.
    virtual void ForwardToItemAnim(const math::Vec2& offset, float scale);
    void RenderMain(const math::Vec2& offset, float scale) override;
    void Solve() override;
    bool ItemAnimOption() override { return true; }
    int32_t ShowHint(int32_t value) override;
    bool OnClickOutside() override;
    void OnAutomatorDone() override;
    // The base's correct report, then the correct effect.
    virtual void OnItemCorrectDefault(HOMItem* item, bool playSound);
    virtual void KeepPiecesInBounds();
    // A new screen shape may leave pieces outside the play area.
    void OnDisplayChanged() override { KeepPiecesInBounds(); }
    bool GetItemState(HOMItem* item, int32_t& flags) override;

    // --- The family's operations ------------------------------------------------------------
    virtual void TickPointer(float dt, int32_t slot);
    virtual bool IsNearTarget(HOMItem* item, const math::Vec2& point);
    virtual void GetSnapTolerance(float& x, float& y);
    virtual bool ReservedQuery() { return false; }
    virtual bool CanMovePiece(JigsawPiece* piece);
    virtual bool CanHintPiece(JigsawPiece* piece);
    virtual bool IsPieceCorrect(JigsawPiece* piece);
    virtual void PlacePiece(JigsawPiece* piece, bool instant);
    virtual void SetPieceLayer(JigsawPiece* piece, int32_t kind);
    virtual math::Vec2 GetGrabOffset(int32_t slot);
    virtual void SetupPieces();
    virtual void ScatterPieces();
    virtual void ArrangePieces(bool notify);
    virtual JigsawPiece* NewPieceRecord() { return new JigsawPiece; }
    virtual bool ParseCustomData(JigsawPiece* piece, const std::string& head, const std::string& args);
    virtual void UpdatePieceLook(JigsawPiece* piece);
    virtual void DropPiece(JigsawPiece* piece, int32_t slot);
    // direction above 0 turns one step on, else one step back; the pivot may be null.
    virtual void RotatePiece(JigsawPiece* piece, const math::Vec2* pivot, int32_t direction);
    virtual bool SnapToWaypoint(JigsawPiece* piece);
    virtual bool FitsWaypoint(JigsawPiece* piece, WaypointInfo* waypoint, math::Vec2& offset);
    // True when the kind consumes the entry itself (no piece is made).
    virtual bool ClaimListEntry(HOMItem* /*item*/, const ItemListEntry* /*entry*/) { return false; }
    virtual void OnListItemMissing(const ItemListEntry* /*entry*/) {}
    virtual void OnPieceAdded(JigsawPiece* /*piece*/) {}
    virtual bool EndsWithEffect() { return true; }
    virtual bool AnimatesCompletion() { return true; }
    virtual bool SnapsCorrectPieces() { return true; }
    virtual bool LocksCorrectPieces() { return true; }
    virtual void ResortRoom();

    // --- Further operations -----------------------------------------------------------------
    void AssignToSlot(JigsawPiece* piece, int32_t slot);
    // The item turned to the nearest step; the step returned.
    int32_t SnapRotationToStep(JigsawPiece* piece);
    // The piece's item deleted from the room and the record freed.
    void RemovePiece(JigsawPiece* piece);
    JigsawPiece* PieceOf(const HOMItem* item) const;
    int32_t UsedSlots() const { return usedSlots; }
    bool AnySlotHolding() const;
    // The drag session's pick filter.
    static bool CanDragItem(HOMItem* item, void* self);

    // --- State -------------------------------------------------------------------------------
    std::vector<JigsawPiece*> pieces;
    std::vector<WaypointInfo*> snapWaypoints;
    JigsawPiece* hintPiece = nullptr;
    JigsawDragSlot slots[kSlots];
    int32_t usedSlots = 1;
    int32_t highestLayer = 0;
    int32_t lowestLayer = 0;

    int32_t rotateAngles = -1;
    // Waypoint Type + 1; 0 unset.
    int32_t shuffleType = 0;
    int32_t snapType = 0;
    float snapSensitivity = 1.0f;
    bool darkenIncorrect = false;
    bool customCorrectSprite = false;
    bool alwaysReshuffle = false;
    bool sortOnTop = false;
    bool enableDragReturn = false;
    bool constrainDragReturn = false;
    bool enableFX = false;
    bool initialPlacement = false;
    bool dragClick = false;

protected:
    bool Rotates() const { return rotateAngles > 1; }
    float StepAngle() const { return Rotates() ? 360.0f / static_cast<float>(rotateAngles) : 0.0f; }
    bool Locked(JigsawPiece* piece) { return piece->correct && LocksCorrectPieces(); }
    // The piece's turn set to its target step, offered to the item animation.
    void TurnToTarget(JigsawPiece* piece);
    // Every slot's held and hover items stop glowing; the slots are cleared.
    void ClearSlots();
    void DeletePieces();
    void PlaceInitialPieces();
    static void GlowOff(JigsawPiece* piece);
    // A slot's piece goes on top while its pointer is down; with a mouse,
    // while it is held.
    void ChooseTopmostPieces() override;
    void ListTopmostItems(std::vector<HOMItem*>& out) override;
};

void RegisterJigsawKinds(HOMMinigameFactory& factory);

} // namespace hom
