#pragma once
// The base of every swap minigame: a set of pieces, each a room item
// standing on a place, which the player exchanges (two presses, or a drag
// of one piece onto another) and, when the row asks for it, turns in fixed
// steps until every piece stands on its home place unturned. The base owns
// the pieces and does what the kinds share: building piece records,
// dealing the start, exchanging and turning, the correctness test, locking
// and darkening, the pending correct and wrong reports, click and drag
// input, hover glow, hints, the automatic solve a skip starts, reset,
// completion and the drawing of a carried piece. A kind supplies
// SetupPieces and CanSwapPieces and may change the rest through the
// virtual operations; the game derives kinds of its own, so they all stay
// virtual.
//
// The piece vector is in item-list order, which is the solution: a piece's
// index is its identity and place k is the home of piece k. An exchange
// moves the places, not the records: every place index is held by exactly
// one piece at any time.
//
// Sources: hom_minigame_swapbase.cpp (settings, set-up, pieces, dealing,
// exchanges, turns, saving), hom_minigame_swapbase_play.cpp (tick, clicks,
// drags, hover, hints, skip, reset, completion, drawing). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/minigames/hom_minigame_drag_pieces.h"
#include "hom/minigames/save/minigame_save_sources.h"

namespace hom {

class HOMItemManipulator;
class HOMMinigameFactory;
struct ItemListEntry;
struct WaypointInfo;

// One piece; kinds with more state derive larger records.
struct SWAPPIECE_INFO {
    virtual ~SWAPPIECE_INFO() = default;

    // Owned by the room; a record without one is a placeholder every loop skips.
    HOMItem* item = nullptr;
    // The list entry of the place the piece stands on.
    const ItemListEntry* entry = nullptr;
    WaypointInfo* waypoint = nullptr;
    float waypointRotation = 0.0f; // degrees
    int32_t rotation = 0;
    int32_t startRotation = 0;
    int32_t place = 0;
    // The piece whose dealt place this is.
    int32_t startPlace = 0;
    bool pendingCorrect = false;
    bool pendingWrong = false;
};

// A start swap named by a list entry's Swap parameter.
struct SWAPTARGET_INFO {
    SWAPPIECE_INFO* piece = nullptr;
    std::string target;
};

class HOMMinigameSwapBase : public HOMMinigameDragPieces, public SwapSaveSource {
public:
    static constexpr int32_t kFamily = 5;
    static constexpr int32_t kPointers = 11;
    // The drag offset grows to full over this many seconds.
    static constexpr float kDragEaseSeconds = 0.15f;

    explicit HOMMinigameSwapBase(HOMRoom* room);
    ~HOMMinigameSwapBase() override;

    // --- Operations of the minigame base ------------------------------------------------
    bool CanClose() override;
    bool CanReset() override;
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void UpdateProgress() override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    void RenderBack(const math::Vec2& offset, float scale) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    void RenderTop(const math::Vec2& offset, float scale) override;
    void StartEndEffect(bool onlyIfConfigured) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t OnItemClickButton(int32_t button, HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    bool OnClickOutside() override;
    void OnItemCorrect(HOMItem* item, int32_t value, bool playSound) override;
    int32_t OnItemWrong(HOMItem* item) override;
    bool IsBusy() override;
    bool IsItemBusy(HOMItem* item, int32_t value) override;
    bool GetItemState(HOMItem* item, int32_t& flags) override;

    // --- The family's operations ------------------------------------------------------------
    virtual bool AllPiecesCorrect();
    virtual void SolveStep();
    virtual void SetupPieces() = 0;
    virtual bool CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) = 0;
    virtual bool CanSwapForHint(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) { return CanSwapPieces(a, b); }
    // An exchange moves item positions, layers and waypoint rotations.
    virtual bool MovesItems() { return true; }
    // An exchange hands the waypoints over with the places.
    virtual bool MovesWaypoints() { return false; }
    virtual bool AllowsRotation() { return true; }
    virtual bool CanPickPiece(SWAPPIECE_INFO* piece);
    virtual void AddPiece(const std::string& itemName, const ItemListEntry* entry);
    virtual void OnPieceAdded(SWAPPIECE_INFO* /*piece*/) {}
    // The entry's piece, or one piece per numbered name for a VariationC of
    // two or more.
    void AddEntryPieces(const ItemListEntry& entry);
    // The room's item of the name; null, with a warning, when it has none.
    HOMItem* FindPieceItem(const std::string& itemName);
    // Rotation angle and darkening on the item.
    virtual void UpdatePieceDisplay(SWAPPIECE_INFO* piece);
    virtual void ArrangePieces();
    virtual void PlaceOnSwapTargets();
    virtual void ShufflePieces();
    // Each listed piece takes the next one's place, the last the first's.
    virtual void CyclePieces(const std::vector<SWAPPIECE_INFO*>& list);
    virtual void SwapPair(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b);
    virtual void RotatePiece(SWAPPIECE_INFO* piece);
    // place -1: the piece's own index; a rotation to test of 0 ignores rotation.
    virtual bool IsPieceOnPlace(SWAPPIECE_INFO* piece, int32_t place, int32_t rotation);
    virtual bool IsPieceCorrect(SWAPPIECE_INFO* piece, int32_t place);
    virtual void OnCompleteDisplay() {}
    virtual void OnPieceMoveTo(SWAPPIECE_INFO* /*piece*/, const math::Vec2& /*point*/, bool /*fromExchange*/) {}
    virtual math::Vec2 GetDragOffsetNow();
    virtual bool CanHintPiece(SWAPPIECE_INFO* piece) { return CanPickPiece(piece); }
    // Hints act through simulated clicks.
    virtual bool UsesClickAutomation() { return !dragItems; }
    virtual SWAPPIECE_INFO* NewPieceRecord() { return new SWAPPIECE_INFO; }
    // Ends a drag or a click-drop: an exchange, or home.
    virtual void DropPiece(SWAPPIECE_INFO* piece);
    virtual void UpdateHover();

    // --- Further operations -----------------------------------------------------------------------
    // The round won: Solve, the selection dropped, every piece's end
    // animation; after the pieces came home, or after a skip's solve.
    void WinRound();
    // A player exchange: SwapPair, then the reports wait in the pieces.
    void SwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b);
    void NotifySwap(const std::vector<SWAPPIECE_INFO*>& list);
    // Case ignored; none for an empty text.
    SWAPPIECE_INFO* FindPieceByItemName(const std::string& text) const;
    int32_t IndexOfPiece(const SWAPPIECE_INFO* piece) const;
    SWAPPIECE_INFO* PieceOf(const HOMItem* item) const;
    // The drag session's pick filter.
    static bool CanDragItem(HOMItem* item, void* self);
    // The rotator's hook.
    static void OnRotatorUsed(HOMItemManipulator* control, int32_t event, void* self);

    // --- The save record's view -------------------------------------------------------------------
    int32_t NodeCount() const override;
    std::vector<SwapPiece> SavedPieces() override;
    void RestorePieces(const std::vector<SwapPiece>& restored) override;

    // --- State -------------------------------------------------------------------------------------
    std::vector<SWAPPIECE_INFO*> pieces;
    std::vector<SWAPTARGET_INFO> swapTargets;
    SWAPPIECE_INFO* held = nullptr;
    SWAPPIECE_INFO* hovered = nullptr;
    int32_t alignment = 0;
    bool arranging = false;
    bool resetting = false;
    int32_t rotationSteps = 0;
    bool darkenIncorrect = false;
    bool lockCorrect = false;
    bool useLayoutRotate = false;
    bool disableToggle = false;
    bool enableFX = false;
    bool enableOnWrong = false;
    bool solving = false;
    HOMItemManipulator* rotator = nullptr;
    bool dragItems = false;
    bool dragStarted = false;
    bool sticky = false;
    float fadeSticky = -1.0f;
    float dragTime = 0.0f;
    math::Vec2 pressPoint{0.0f, 0.0f};
    math::Vec2 dragOffset{0.0f, 0.0f};
    math::Vec2 heldOrigin{0.0f, 0.0f};
    int32_t heldLayer = 0;
    int32_t dragLayer = 0;
    SWAPPIECE_INFO* pointerHover[kPointers] = {};
    SWAPPIECE_INFO* lastReleased = nullptr;
    bool clickDrop = false;
    int32_t busyCount = 0;
    // A restored state stands: the start is not dealt at Open.
    bool restored = false;

protected:
    bool RotationActive() const { return rotationSteps > 1; }
    float StepAngle() const { return rotationSteps > 1 ? 360.0f / static_cast<float>(rotationSteps) : 0.0f; }
    bool LockedCorrect(SWAPPIECE_INFO* piece) { return lockCorrect && IsPieceCorrect(piece, -1); }
    // Glow off for the piece, when there is one.
    static void GlowOff(SWAPPIECE_INFO* piece);
    // Glow off for held and hovered, both cleared.
    void DropSelection();
    // The selected piece put down: glows off, remembered as just released.
    void Deselect();
    // The item animation turns the piece's item from its angle to 0, at once without one.
    void TurnHome(SWAPPIECE_INFO* piece);
    void DeletePieces();
    // The drag session's step, once per frame in drag mode.
    void TickDrag(float dt);
    void TickNotifications();
    void TickRotator();
    // The held item drawn at the pointer, faded when asked.
    void DrawStickyCopy(const math::Vec2& offset, float scale);
    // What every swap kind's click goes through first: the base's checks,
    // with a closing minigame taking no click.
    int32_t ClickPrelude(HOMItem* item);
    // A dragged piece goes on top; a sticky one draws its own copy.
    void ListTopmostItems(std::vector<HOMItem*>& out) override;
};

// The swap kinds of the framework, registered from their own sources.
void RegisterSwapKinds(HOMMinigameFactory& factory);

} // namespace hom
