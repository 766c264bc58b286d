/*
 * Builds and keeps the pieces of a jigsaw round, from list entries matched to room items through
 * to pieces resting on their targets. SetData restores a saved state or has SetupPieces make the
 * records, ScatterPieces deals them onto waypoints, and PlaceInitialPieces can put some home in
 * advance. The item holds position, rotation and layer, while the piece record holds the rotation
 * step, the target and the correct flag, so ArrangePieces and UpdatePieceLook carry the record's
 * state over to the item. The drag slots and hintPiece point into the piece list without owning
 * it, and must be cleared before a record is deleted.
 */
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <memory>

#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/drag/hom_drag_session.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/minigame_policy.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_jigsaw";
// One degree a step is as fine as a turn gets; more steps only make the
// data wrong.
constexpr int32_t kMaxRotateAngles = 360;
// A tolerance a hundred times the snap distance already covers the screen.
constexpr float kMaxSnapSensitivity = 100.0f;
// Stands in when no policy object exists. It is divided by the screen size in GetSnapTolerance,
// just like the policy's own distance.
constexpr float kSnapDistanceFallback = 10.0f;

} // namespace

HOMMinigameJigsaw::HOMMinigameJigsaw(HOMRoom* playRoom) : HOMMinigameDragPieces(playRoom, PausedPress::kTicks)
{
    familyCode = kFamily;
    usedSlots = MultiTouch() ? kSlots : 1;
}

HOMMinigameJigsaw::~HOMMinigameJigsaw()
{
    // The drag session ends first, while the pieces that the slots point to still exist.
    EndDragSession();
    DeletePieces();
}

// The hint and the slots are emptied before the records go, since both hold plain pointers that
// would otherwise dangle. SetupPieces calls this too, so a rebuild also drops whatever is being
// held.
void HOMMinigameJigsaw::DeletePieces()
{
    hintPiece = nullptr;
    for (JigsawDragSlot& slot : slots)
        slot = JigsawDragSlot();
    DeleteOwned(pieces);
}

// --- Settings and set-up --------------------------------------------------------------------------

void HOMMinigameJigsaw::ReadSettings()
{
    HOMMinigameBase::ReadSettings();
    rotateAngles = GetCustomIntAtMost("RotateAngles", -1, kMaxRotateAngles, "");
    shuffleType = std::max(0, GetCustomInt("ShuffleWaypoints", 0));
    snapType = std::max(0, GetCustomInt("SnapWaypoints", 0));
    snapSensitivity = GetCustomValueAtMost("SnapSensitivity", 1.0f, kMaxSnapSensitivity);
    // Written as a negated comparison so that NaN fails it as well. Zero, negative and NaN values
    // all become 1, because a tolerance of zero would let no piece ever match its target.
    if (!(snapSensitivity >= 0.00001f))
        snapSensitivity = 1.0f;
    darkenIncorrect = GetCustomFlag("DarkenIncorrect");
    customCorrectSprite = GetCustomFlag("CustomCorrectSprite");
    alwaysReshuffle = GetCustomFlag("AlwaysReshuffle");
    sortOnTop = GetCustomFlag("SortOnTop");
    enableDragReturn = GetCustomFlag("EnableDragReturn");
    constrainDragReturn = GetCustomFlag("ConstrainDragReturn");
    enableFX = GetCustomFlag("EnableFX");
    ReadDragSettings();
    initialPlacement = GetCustomFlag("InitialPlacementEnabled");
    dragClick = GetCustomFlag("DragClick");

    // Runs after both flags are read: the constrained return implies the plain one, whatever the
    // data says about the latter.
    if (constrainDragReturn)
        enableDragReturn = true;
    // Clicking and turning exclude each other, and clicking wins. The step count goes back to -1,
    // the same value as when RotateAngles is absent.
    if (dragClick && Rotates()) {
        rotateAngles = -1;
        LOG_MSG(util::MSG_BADDATA, kLog) << "DragClick and RotateAngles are not compatible; disabling rotation!!";
    }
    // Snapping needs scatter places of a type of their own.
    if (snapType > 0 && (shuffleType == 0 || shuffleType == snapType)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "SnapWaypoints must not be the same as ShuffleWaypoints!!";
        snapType = 0;
    }
}

bool HOMMinigameJigsaw::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    SetUpFromRow(true);
    // The setting counts waypoint types from 1 so that 0 can mean off: SnapWaypoints 3 fetches
    // type 2. The list is cleared even when snapping is off, so places from an earlier row cannot
    // linger.
    snapWaypoints.clear();
    if (layout && snapType > 0 && !data->Layout.empty())
        layout->GetWaypoints(snapWaypoints, snapType - 1);
    BeginDragSession();
    if (!itemList)
        return unbounded;
    // A restored state takes precedence and counts as a continued round. SetupPieces runs only
    // when nothing could be restored, as it deletes the existing records.
    if (RestoreState(data))
        freshStart = false;
    else
        SetupPieces();
    return unbounded;
}

// Rounds the item's rotation to the nearest step, turns the item exactly there and returns the
// step. With four steps of 90 degrees, 100 becomes 145 after adding half a step, one subtraction
// leaves 55, and the result is step 1.
int32_t HOMMinigameJigsaw::SnapRotationToStep(JigsawPiece* piece)
{
    HOMItem* item = piece->item;
    if (!Rotates()) {
        if (std::fabs(item->rotation) > 0.000005f)
            item->SetRotation(0.0f, false);
        return 0;
    }
    const float step = StepAngle();
    float value = std::fmod(item->rotation, 360.0f);
    // NaN is the only value unequal to itself; it is treated as no rotation.
    if (value != value)
        value = 0.0f;
    if (value < 0.0f)
        value += 360.0f;
    value += step * 0.5f;
    int32_t count = 0;
    while (value > step) {
        value -= step;
        ++count;
    }
    // Angles just short of a full turn round up to the step count itself and must wrap to 0: with
    // 90-degree steps, 350 becomes 395, which counts 4, and 4 % 4 is step 0.
    const int32_t result = count % rotateAngles;
    item->SetRotation(step * static_cast<float>(result), false);
    return result;
}

void HOMMinigameJigsaw::SetupPieces()
{
    DeletePieces();
    if (!room || !itemList)
        return;
    bool allSettled = true;
    for (const ItemListEntry& entry : itemList->entries) {
        // The last item of the name wins.
        HOMItem* item = nullptr;
        for (auto it = room->items.rbegin(); it != room->items.rend(); ++it)
            if (*it && util::EqualsNoCase((*it)->name, entry.item)) {
                item = *it;
                break;
            }
        if (!item) {
            // The entry makes no piece here, but the hook lets a derived game use it, as the
            // dominoes do to fill their pool.
            OnListItemMissing(&entry);
            continue;
        }
        if (ClaimListEntry(item, &entry))
            continue;
        JigsawPiece* piece = NewPieceRecord();
        piece->item = item;
        piece->entry = &entry;
        // The start is where the item lies now and the target is its home position. The two differ
        // when the item has been moved since.
        piece->startPos = item->GetPos(false);
        piece->targetPos = item->homePos;
        piece->targetStep = 0;
        piece->baseLayer = item->baseLayer;
        piece->correct = false;
        piece->currentStep = piece->initialStep = SnapRotationToStep(piece);
        if (!entry.customData.empty()) {
            const std::string& text = entry.customData;
            // The search starts at the second character, so the head is never empty: "red[3,4]"
            // gives head "red" and arguments "3,4", while "[3]" is passed whole as the head.
            const size_t open = text.find('[', 1);
            const size_t close = open == std::string::npos ? std::string::npos : text.rfind(']');
            if (open == std::string::npos || close == std::string::npos || close < open)
                ParseCustomData(piece, text, std::string());
            else
                ParseCustomData(piece, text.substr(0, open), text.substr(open + 1, close - open - 1));
        }
        // A decoy is never correct, so it has to count as settled by itself. Otherwise a single
        // decoy would make an untouched room look like a kept arrangement.
        const bool settled = piece->decoy || IsPieceCorrect(piece);
        allSettled = allSettled && settled;
        item->SetActive(true);
        // ParseCustomData and IsPieceCorrect have run before the piece joins the list, so
        // overrides of them cannot find it there. OnPieceAdded comes after, and also runs for
        // entries without custom data.
        pieces.push_back(piece);
        OnPieceAdded(piece);
        if (customCorrectSprite && piece->customHead.empty())
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Minigame uses CustomCorrectSprite but item " << entry.item
                                             << " has empty CustomData!!!";
    }
    if (allSettled || alwaysReshuffle)
        return;
    // The room kept an arrangement from an earlier opening.
    freshStart = false;
    for (JigsawPiece* piece : pieces) {
        if (!piece->item)
            continue;
        piece->correct = IsPieceCorrect(piece);
        piece->item->SetActive(!Locked(piece));
        UpdatePieceLook(piece);
    }
}

// The return value tells whether the head was a known keyword, here only "decoy". Any other head
// is kept as text, which UpdatePieceLook may append to the image name.
bool HOMMinigameJigsaw::ParseCustomData(JigsawPiece* piece, const std::string& head, const std::string& /*args*/)
{
    piece->customHead = head;
    piece->customExtra.clear();
    piece->decoy = util::EqualsNoCase(head, "decoy");
    return piece->decoy;
}

// --- Dealing --------------------------------------------------------------------------------------

void HOMMinigameJigsaw::ScatterPieces()
{
    std::vector<WaypointInfo*> candidates;
    if (!layout)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Can't randomize jigsaw pieces if there is no valid layout!";
    else
        layout->GetWaypoints(candidates, shuffleType > 0 ? shuffleType - 1 : -1);
    if (candidates.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No valid waypoints found to randomize jigsaw pieces!";
        return;
    }
    const auto random = [](const std::vector<WaypointInfo*>& list) {
        return list[static_cast<size_t>(math::CrtRand()) % list.size()];
    };
    // Each waypoint is used once. When they run out the loop stops, and the remaining pieces keep
    // their position and step.
    for (JigsawPiece* piece : pieces) {
        if (!piece->item || !piece->entry)
            continue;
        if (Rotates()) {
            const int32_t variation = piece->entry->initialVariation;
            // A negative variation asks for a random step; others wrap, so 5 with four steps gives
            // 1. Only the record changes here, and UpdatePieceLook turns the item.
            const int32_t step = variation < 0 ? math::CrtRand() % rotateAngles : variation % rotateAngles;
            piece->currentStep = piece->initialStep = step;
        }
        num::ParamSet params;
        if (!piece->entry->params.empty())
            params.Parse(piece->entry->params, true);
        const int32_t uid = params.GetInt("Waypoint", -1);
        WaypointInfo* chosen = nullptr;
        if (uid >= 0) {
            for (WaypointInfo* waypoint : candidates)
                if (waypoint->UID == uid) {
                    chosen = waypoint;
                    break;
                }
        } else {
            // Counted from 1 like the settings, so WaypointType 3 looks for type 2, and 0 or no
            // entry states no preference. An unknown Waypoint id, or a type with no free place
            // left, falls back to a random candidate below.
            const int32_t type = params.GetInt("WaypointType", 0) - 1;
            if (type >= 0) {
                std::vector<WaypointInfo*> typed;
                for (WaypointInfo* waypoint : candidates)
                    if (waypoint->Type == type)
                        typed.push_back(waypoint);
                if (!typed.empty())
                    chosen = random(typed);
            }
        }
        if (!chosen)
            chosen = random(candidates);
        HOMItem* item = piece->item;
        item->SetPos(GetAlignedTopLeft(chosen->Alignment, chosen->GetPos(), item->size), false);
        KeepItemInBounds(item);
        piece->startPos = item->GetPos(false);
        candidates.erase(std::find(candidates.begin(), candidates.end(), chosen));
        if (candidates.empty())
            break;
    }
}

// ItemC is how many pieces stay unplaced: with 10 pieces and ItemC 4, six are put on their
// targets. A value below 1 or above the piece count is refused, so at least one piece is left for
// the player.
void HOMMinigameJigsaw::PlaceInitialPieces()
{
    const int32_t count = static_cast<int32_t>(pieces.size());
    const int32_t kept = data ? data->ItemC : 0;
    if (count < kept || kept < 1) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Minigame uses InitialPlacementEnabled but ItemC value " << kept
                                         << " is incorrect!!!";
        return;
    }
    std::vector<JigsawPiece*> work = pieces;
    int32_t remaining = count;
    for (int32_t placed = 0; placed < count - kept; ++placed) {
        const int32_t pick = math::CrtRand() % remaining;
        JigsawPiece* piece = work[static_cast<size_t>(pick)];
        // The picked piece is swapped behind the shrinking range, so it cannot be drawn twice. The
        // range never gets down to zero, because at least one piece is kept.
        std::swap(work[static_cast<size_t>(pick)], work[static_cast<size_t>(remaining - 1)]);
        --remaining;
        if (piece->item)
            PlacePiece(piece, true);
    }
}

void HOMMinigameJigsaw::ArrangePieces(bool notify)
{
    // The range comes from the base layers, not the current ones, so repeated calls do not drift.
    // It must be known before SetPieceLayer is called below.
    highestLayer = INT_MIN;
    lowestLayer = INT_MAX;
    for (const JigsawPiece* piece : pieces)
        if (piece->item) {
            highestLayer = std::max(highestLayer, piece->item->baseLayer);
            lowestLayer = std::min(lowestLayer, piece->item->baseLayer);
        }
    // Without any item the sentinels would remain, and the arithmetic on them in SetPieceLayer
    // could overflow.
    if (highestLayer == INT_MIN)
        highestLayer = lowestLayer = 0;
    for (JigsawPiece* piece : pieces) {
        if (!piece->item)
            continue;
        piece->item->SetActive(!Locked(piece));
        UpdatePieceLook(piece);
        if (notify) {
            if (itemAnim)
                itemAnim->OnStart(piece->item, piece->correct, 0);
            KeepItemInBounds(piece->item);
        }
    }
    for (JigsawPiece* piece : pieces)
        if (piece->item)
            SetPieceLayer(piece, piece->correct ? kLayerCorrect : kLayerResting);
    ResortRoom();
}

// --- Pieces ---------------------------------------------------------------------------------------

JigsawPiece* HOMMinigameJigsaw::PieceOf(const HOMItem* item) const { return FindPieceByItem(pieces, item); }

// Taking the piece out of every slot first keeps it from being held by two at once. A null piece
// simply empties the slot.
void HOMMinigameJigsaw::AssignToSlot(JigsawPiece* piece, int32_t slot)
{
    for (JigsawDragSlot& each : slots)
        if (each.held == piece)
            each.held = nullptr;
    slots[slot].held = piece;
}

bool HOMMinigameJigsaw::AnySlotHolding() const
{
    return std::any_of(std::begin(slots), std::end(slots), [](const JigsawDragSlot& slot) { return slot.held; });
}

// Deletes the record, so the caller's pointer is dead afterwards. Slots and hint let go first, and
// progress is updated last so that it no longer counts the piece.
void HOMMinigameJigsaw::RemovePiece(JigsawPiece* piece)
{
    const auto found = std::find(pieces.begin(), pieces.end(), piece);
    if (!piece || found == pieces.end())
        return;
    for (JigsawDragSlot& slot : slots) {
        if (slot.held == piece) {
            slot.held = nullptr;
            slot.dragging = false;
        }
        if (slot.hover == piece)
            slot.hover = nullptr;
    }
    if (hintPiece == piece)
        hintPiece = nullptr;
    if (piece->item && room)
        room->RemoveItem(piece->item, true);
    pieces.erase(found);
    delete piece;
    UpdateProgress();
}

bool HOMMinigameJigsaw::CanMovePiece(JigsawPiece* piece)
{
    if (!piece || !piece->item)
        return false;
    if (rules && !rules->AllowItemClick(piece->item))
        return false;
    return !Locked(piece);
}

bool HOMMinigameJigsaw::CanHintPiece(JigsawPiece* piece)
{
    return piece && piece->item && !piece->correct && !piece->decoy && !IsItemBusy(piece->item, 1) &&
           !IsItemBusy(piece->item, 2);
}

void HOMMinigameJigsaw::GetSnapTolerance(float& x, float& y)
{
    HOMMinigamePolicy* policy = HOMMinigamePolicy::Get();
    const float distance = (policy ? policy->GetSnapDistance() : kSnapDistanceFallback) * snapSensitivity;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Turns the distance into a fraction of the screen per axis: a distance of 10 on a screen 1000
    // wide gives 0.01.
    x = distance * screen.invWidth;
    y = distance * screen.invHeight;
}

bool HOMMinigameJigsaw::IsNearTarget(HOMItem* item, const math::Vec2& point)
{
    if (!item)
        return false;
    float tx = 0.0f;
    float ty = 0.0f;
    GetSnapTolerance(tx, ty);
    const float s = item->scale;
    // The tolerance is a box that grows with the item's scale, and its edge lies outside.
    const auto near = [&](const math::Vec2& d) { return std::fabs(d.x) < s * tx && std::fabs(d.y) < s * ty; };
    const math::Vec2 d = item->GetPos(false) - point;
    if (near(d))
        return true;
    // A piece drawn away from its place (while dragged) is judged where it is seen.
    math::Vec2 drawn;
    return HOMDragSessionSet::Get().GetDragRenderOffset(item, drawn) && near(d + drawn);
}

bool HOMMinigameJigsaw::IsPieceCorrect(JigsawPiece* piece)
{
    if (!piece || !piece->item || piece->decoy || piece->currentStep != piece->targetStep)
        return false;
    return IsNearTarget(piece->item, piece->targetPos);
}

// With base layers from 3 to 7, a held piece gets 1. A resting one gets 2 with sortOnTop, else one
// less than its own base, and a correct one gets its base with sortOnTop, else 7.
void HOMMinigameJigsaw::SetPieceLayer(JigsawPiece* piece, int32_t kind)
{
    if (!piece || !piece->item)
        return;
    int32_t layer = 0;
    switch (kind) {
    case kLayerResting:
        layer = sortOnTop ? lowestLayer - 1 : piece->baseLayer - 1;
        break;
    case kLayerCorrect:
        layer = sortOnTop ? piece->baseLayer : highestLayer;
        break;
    case kLayerHeld:
        layer = lowestLayer - 2;
        break;
    default:
        return;
    }
    piece->item->SetLayer(layer, false);
}

math::Vec2 HOMMinigameJigsaw::GetGrabOffset(int32_t slot)
{
    const JigsawDragSlot& s = slots[slot];
    // The offset grows linearly from nothing, so half the ease time gives half the offset and the
    // piece does not jump when grabbed.
    if (s.dragTime <= 0.0f)
        return {0.0f, 0.0f};
    if (s.dragTime >= kGrabEaseSeconds)
        return s.grabOffset;
    return s.grabOffset * (s.dragTime / kGrabEaseSeconds);
}

void HOMMinigameJigsaw::UpdatePieceLook(JigsawPiece* piece)
{
    if (!piece || !piece->item)
        return;
    HOMItem* item = piece->item;
    if (darkenIncorrect) {
        const float level = piece->correct ? 1.0f : 0.5f;
        item->colour = {level, level, level, item->colour.w};
    }
    if (customCorrectSprite) {
        const std::string name =
            piece->correct && !piece->customHead.empty() ? item->name + piece->customHead : item->name;
        // The image is set directly only if there is no animator or it declines the change by
        // returning false.
        if (!itemAnim || !itemAnim->OnChange(item, name, piece->correct ? 1 : 0, 0))
            item->SetImage(name);
    }
    if (Rotates())
        item->SetRotation(StepAngle() * static_cast<float>(piece->currentStep), false);
}

void HOMMinigameJigsaw::TurnToTarget(JigsawPiece* piece)
{
    if (!Rotates() || piece->currentStep == piece->targetStep)
        return;
    // The old angle is taken before the step changes, as the animation needs both ends. The record
    // is at its target step at once, whether or not anything is animated.
    const float from = StepAngle() * static_cast<float>(piece->currentStep);
    piece->currentStep = piece->targetStep;
    UpdatePieceLook(piece);
    if (itemAnim) {
        const math::Vec2 centre = piece->item->GetCenter(true);
        itemAnim->OnRotate(piece->item, from, StepAngle() * static_cast<float>(piece->targetStep),
                           static_cast<int32_t>(centre.x), static_cast<int32_t>(centre.y), piece->correct ? 1 : 0, 0);
    }
}

void HOMMinigameJigsaw::PlacePiece(JigsawPiece* piece, bool instant)
{
    if (!piece || !piece->item)
        return;
    TurnToTarget(piece);
    HOMItem* item = piece->item;
    if (instant) {
        item->SetPos(piece->targetPos, false);
        // Only the instant path marks the piece correct here. The animated one deactivates the
        // item and hands the move to an automator, so callers cannot rely on the flag right after
        // the call.
        piece->correct = true;
        SetPieceLayer(piece, kLayerCorrect);
        return;
    }
    item->SetActive(false);
    std::vector<std::unique_ptr<HOMMinigameAutomateJigsaw::PieceMove>> moves;
    moves.push_back(HOMMinigameAutomateJigsaw::MoveTo(item, piece->targetPos));
    AddAutomator(HOMMinigameAutomateJigsaw::Create(this, std::move(moves)));
}

void HOMMinigameJigsaw::ResortRoom()
{
    if (room)
        room->SortItems(false);
}

} // namespace hom
