/*
 * Keeps a list of pieces with the places they hold, and deals, exchanges, turns, saves and
 * restores them. A place is an index into pieces, and a piece is home while its place equals its
 * own index, so the list must keep its order once filled. SetData either restores saved pieces or
 * has the kind fill the list; Open then deals a game that was not restored, and Close drops the
 * pieces. The deal and the player's moves both exchange through SwapPair, but only SwapPieces goes
 * on to mark the result and play the effect.
 */
#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/crt_rand.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/items/kinds/hom_item_manipulator.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/itemanim/hom_itemanim_draw.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/sys_opt/scene_policy.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_swapbase";
constexpr const char* kRotatorName = "__MINIGAME_ROTATOR_ITEM_";
// A turn of one degree a click is as fine as a piece can be turned; more
// steps would only make the hint's clicks endless.
constexpr int32_t kMaxRotationSteps = 360;

} // namespace

HOMMinigameSwapBase::HOMMinigameSwapBase(HOMRoom* playRoom) : HOMMinigameDragPieces(playRoom, PausedPress::kIgnored)
{
    familyCode = kFamily;
}

HOMMinigameSwapBase::~HOMMinigameSwapBase()
{
    // Close does the same clean-up and leaves rotator null, so a game closed before its
    // destruction does not remove the rotator twice.
    EndDragSession();
    DeletePieces();
    if (rotator && room)
        room->RemoveItem(rotator, true);
}

void HOMMinigameSwapBase::DeletePieces()
{
    // These pointers and the swap targets refer to records in pieces, so they are cleared before
    // the records are deleted. No glow is turned off here; Close does that first through
    // DropSelection.
    held = hovered = lastReleased = nullptr;
    std::fill(std::begin(pointerHover), std::end(pointerHover), nullptr);
    swapTargets.clear();
    DeleteOwned(pieces);
}

// --- Settings and set-up --------------------------------------------------------------------------

void HOMMinigameSwapBase::ReadSettings()
{
    HOMMinigameBase::ReadSettings();
    rotationSteps = GetCustomIntAtMost("EnableRotate", -1, kMaxRotationSteps, " steps");
    // With a single step each turn would end at 0 again, so a plain 1 is read as four steps.
    if (rotationSteps == 1)
        rotationSteps = 4;
    darkenIncorrect = GetCustomFlag("DarkenIncorrect");
    lockCorrect = GetCustomFlag("LockCorrect");
    alignment = GetCustomInt("Alignment", -1);
    useLayoutRotate = GetCustomFlag("UseLayoutRotate");
    disableToggle = GetCustomFlag("DisableToggle");
    enableFX = GetCustomFlag("EnableFX");
    dragItems = GetCustomFlag("DragItems");
    ReadDragSettings();
    enableOnWrong = GetCustomFlag("EnableOnWrong");
    sticky = !TouchInput() && GetCustomFlag("Sticky");
    if (sticky) {
        fadeSticky = GetCustomValue("FadeSticky", -1.0f);
        // A positive value is held between 0.1 and 1, so 0.02 becomes 0.1; zero and negative
        // values stay as read.
        if (fadeSticky > 0.0f)
            fadeSticky = std::clamp(fadeSticky, 0.1f, 1.0f);
    }
    // Dragging overrides what the data says about toggling and sticky pieces, so this has to
    // follow their reading. The session begun here is ended in Close or in the destructor.
    if (dragItems) {
        disableToggle = true;
        sticky = false;
        BeginDragSession();
    }
}

bool HOMMinigameSwapBase::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    ReadItemListAndRules();
    HOMScenePolicy* policy = HOMScenePolicy::Get();
    // The test for an existing rotator keeps a second call from adding another one to the room.
    if (RotationActive() && AllowsRotation() && policy && policy->UsesItemManipulator() && room && !rotator) {
        rotator = new HOMItemManipulator(room);
        rotator->Init(kRotatorName, "", 0, 0, 0, 0, 0, "");
        room->AddItem(rotator);
    }
    // The layout has to be loaded before the pieces are set up, because AddPiece looks for the
    // waypoint under each item.
    if (useLayoutRotate && !data->Layout.empty())
        LoadLayout(data->Layout);
    if (!data->ItemAnim.empty()) {
        SetupItemAnim(data->ItemAnim);
        if (itemAnim)
            itemAnim->SetKindOption(enableFX);
    }
    CreateEndDelay(false);
    // Restored pieces bring their own places, and the flag keeps Open from dealing over them.
    // Without a saved state or an item list the game has no pieces.
    if (RestoreState(data)) {
        restored = true;
        freshStart = false;
    } else if (itemList) {
        SetupPieces();
        if (room)
            room->SortItems(true);
    }
    return unbounded;
}

void HOMMinigameSwapBase::Open()
{
    CreateEndDelay(false);
    if (!restored)
        ArrangePieces();
    HOMMinigameBase::Open();
}

void HOMMinigameSwapBase::Close()
{
    // The drag and the glow are ended while the piece records still exist, since DropSelection
    // reaches the items through them.
    EndDragSession();
    DropSelection();
    DeletePieces();
    if (rotator) {
        if (room)
            room->RemoveItem(rotator, true);
        // Cleared so that a later SetData can make a new rotator and the destructor leaves this
        // one alone.
        rotator = nullptr;
    }
    HOMMinigameBase::Close();
}

// --- Pieces ---------------------------------------------------------------------------------------

void HOMMinigameSwapBase::AddEntryPieces(const ItemListEntry& entry)
{
    // A count of 0 or 1 gives one piece under the plain name; a count of 3 gives three pieces with
    // the indexes 1 to 3, which share the same entry.
    if (entry.variationC < 2) {
        AddPiece(entry.item, &entry);
        return;
    }
    for (int32_t i = 1; i <= entry.variationC; ++i)
        AddPiece(IndexedName(entry.item, -1, i), &entry);
}

HOMItem* HOMMinigameSwapBase::FindPieceItem(const std::string& itemName)
{
    // Without a room the result is null and nothing is logged; the warning is for a name the room
    // does not have.
    HOMItem* item = room ? room->FindItem(itemName, false, nullptr) : nullptr;
    if (room && !item)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: Item " << itemName << " does not exist in room!";
    return item;
}

void HOMMinigameSwapBase::AddPiece(const std::string& itemName, const ItemListEntry* entry)
{
    HOMItem* item = FindPieceItem(itemName);
    // An entry whose item is missing adds no record, so the pieces after it close up and the
    // indexes have no gaps.
    if (!item)
        return;
    SWAPPIECE_INFO* piece = NewPieceRecord();
    piece->item = item;
    item->SetActive(true);
    item->SetPos(item->homePos, true);
    piece->entry = entry;
    piece->rotation = 0;
    piece->waypointRotation = 0.0f;
    piece->waypoint = nullptr;
    // The size before the piece is appended is the index it will get, so a new piece starts at
    // home: the first has place 0, the second 1.
    piece->place = piece->startPlace = static_cast<int32_t>(pieces.size());
    piece->pendingCorrect = piece->pendingWrong = false;
    if (useLayoutRotate && layout) {
        std::vector<WaypointInfo*> waypoints;
        layout->GetWaypoints(waypoints, -1);
        // The first waypoint that hits the item wins. The item was put on its home position above,
        // so the test finds the waypoint of its home, whose rotation is noted for
        // UpdatePieceDisplay to compare with.
        for (WaypointInfo* waypoint : waypoints)
            if (item->HitTest(waypoint->GetPos())) {
                piece->waypoint = waypoint;
                piece->waypointRotation = waypoint->Rot;
                break;
            }
    }
    if (entry && !entry->params.empty()) {
        // An item name reads as a name, quoted or not.
        num::ParamSet params;
        params.ParseStrings(entry->params, true);
        const std::string target = params.GetString("Swap", std::string());
        // Only the name is kept, because the piece it names may come later in the list;
        // PlaceOnSwapTargets looks it up when all pieces are there.
        if (!target.empty())
            swapTargets.push_back({piece, target});
    }
    // The hook runs before the piece is in the list: its place is already set, but IndexOfPiece
    // still gives -1 for it.
    OnPieceAdded(piece);
    pieces.push_back(piece);
}

SWAPPIECE_INFO* HOMMinigameSwapBase::FindPieceByItemName(const std::string& text) const
{
    if (text.empty())
        return nullptr;
    // The first piece whose item name matches, without regard to case, is taken.
    for (SWAPPIECE_INFO* piece : pieces)
        if (piece->item && util::EqualsNoCase(piece->item->name, text))
            return piece;
    return nullptr;
}

int32_t HOMMinigameSwapBase::IndexOfPiece(const SWAPPIECE_INFO* piece) const
{
    const auto found = std::find(pieces.begin(), pieces.end(), piece);
    return found == pieces.end() ? -1 : static_cast<int32_t>(found - pieces.begin());
}

SWAPPIECE_INFO* HOMMinigameSwapBase::PieceOf(const HOMItem* item) const
{
    return FindPieceByItem(pieces, item);
}

bool HOMMinigameSwapBase::CanPickPiece(SWAPPIECE_INFO* piece) { return piece && !IsItemBusy(piece->item, 0); }

bool HOMMinigameSwapBase::IsPieceOnPlace(SWAPPIECE_INFO* piece, int32_t place, int32_t rotation)
{
    if (!piece)
        return false;
    // A place of -1 asks for the piece's own home. A record that is not in the list has no home
    // and is not on it.
    if (place == -1) {
        place = IndexOfPiece(piece);
        if (place < 0)
            return false;
    }
    // While turning is active the place counts only at rotation 0: the piece with index 2 on place
    // 2 is still wrong at rotation 1.
    return piece->place == place && !(RotationActive() && rotation != 0);
}

bool HOMMinigameSwapBase::IsPieceCorrect(SWAPPIECE_INFO* piece, int32_t place)
{
    return piece && IsPieceOnPlace(piece, place, piece->rotation);
}

bool HOMMinigameSwapBase::AllPiecesCorrect()
{
    // Records without an item are passed over, so they cannot hold up the solution.
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]->item && !IsPieceCorrect(pieces[i], static_cast<int32_t>(i)))
            return false;
    return true;
}

void HOMMinigameSwapBase::UpdatePieceDisplay(SWAPPIECE_INFO* piece)
{
    if (!piece || !piece->item)
        return;
    if (RotationActive() || useLayoutRotate) {
        float angle = StepAngle() * static_cast<float>(piece->rotation);
        // The layout adds how far the waypoint is turned from the noted rotation: noted at 30 and
        // now at 75, it adds 45 to the angle of the steps.
        if (useLayoutRotate && piece->waypoint)
            angle += piece->waypoint->Rot - piece->waypointRotation;
        piece->item->SetRotation(angle, false);
    }
    // A piece outside the list has no home to be judged by, so its colour is left alone.
    if (darkenIncorrect && IndexOfPiece(piece) >= 0) {
        const float level = IsPieceCorrect(piece, -1) ? 1.0f : 0.5f;
        piece->item->colour = {level, level, level, 1.0f};
    }
}

// --- Dealing --------------------------------------------------------------------------------------

void HOMMinigameSwapBase::ArrangePieces()
{
    if (pieces.empty())
        return;
    // While this is set, CyclePieces puts items on their targets at once and leaves startPlace as
    // it was.
    arranging = true;
    // Ends one below the lowest base layer but not above 0: base layers 10 and -2 give -3, while
    // 10 and 4 give 0.
    dragLayer = 0;
    if (swapTargets.empty())
        ShufflePieces();
    else
        PlaceOnSwapTargets();
    arranging = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        SWAPPIECE_INFO* piece = pieces[i];
        if (!piece->item)
            continue;
        // A layer read from data may be the lowest an int holds: the carried piece then shares it.
        const int32_t base = piece->item->baseLayer;
        dragLayer = std::min(dragLayer, base > std::numeric_limits<int32_t>::min() ? base - 1 : base);
        if (!piece->item->Active || !CanPickPiece(piece))
            continue;
        // Turns are dealt after the exchanges and may come out as 0, so a piece can start with the
        // right rotation.
        if (RotationActive() && AllowsRotation())
            piece->rotation = piece->startRotation = math::CrtRand() % rotationSteps;
        UpdatePieceDisplay(piece);
        if (itemAnim)
            itemAnim->OnStart(piece->item, IsPieceCorrect(piece, static_cast<int32_t>(i)), 0);
    }
}

void HOMMinigameSwapBase::PlaceOnSwapTargets()
{
    // The targets are applied in list order, each to the places the one before left. A target
    // names a piece, wherever that piece stands by now, and CanSwapPieces is not asked.
    for (const SWAPTARGET_INFO& target : swapTargets) {
        SWAPPIECE_INFO* other = FindPieceByItemName(target.target);
        if (other)
            SwapPair(target.piece, other);
        else
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find swap target: " << target.target;
    }
    // The targets serve one deal; if ArrangePieces runs again, it shuffles.
    swapTargets.clear();
}

void HOMMinigameSwapBase::ShufflePieces()
{
    // One pass is enough. Pieces still at home exchange with a random partner and neither ends at
    // home: with places 0, 1, 2 the first may exchange with the third, giving 2, 1, 0, then the
    // second with the first, giving 1, 2, 0.
    for (size_t i = 0; i < pieces.size(); ++i) {
        SWAPPIECE_INFO* piece = pieces[i];
        if (!piece->item || piece->place != static_cast<int32_t>(i) || !CanPickPiece(piece))
            continue;
        std::vector<SWAPPIECE_INFO*> candidates;
        // Asking for another place than i also rules out the piece itself. The partner goes to i,
        // which is not its home, as home i belongs to this piece.
        for (SWAPPIECE_INFO* other : pieces)
            if (other->item && other->place != static_cast<int32_t>(i) && CanPickPiece(other) &&
                CanSwapPieces(piece, other))
                candidates.push_back(other);
        // A piece that may exchange with no other, such as the only one of its group, stays at
        // home.
        if (candidates.empty())
            continue;
        SWAPPIECE_INFO* chosen =
            candidates.size() == 1 ? candidates[0] : candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
        SwapPair(piece, chosen);
    }
}

// --- Exchanges --------------------------------------------------------------------------------------

void HOMMinigameSwapBase::SwapPair(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) { CyclePieces({a, b}); }

// Each piece takes over what the next one had, and the last what the first had: a, b, c on places
// 0, 1, 2 end on 1, 2, 0. With two pieces this is a plain exchange.
void HOMMinigameSwapBase::CyclePieces(const std::vector<SWAPPIECE_INFO*>& list)
{
    for (SWAPPIECE_INFO*& hover : pointerHover) {
        GlowOff(hover);
        hover = nullptr;
    }
    std::vector<SWAPPIECE_INFO*> set;
    for (SWAPPIECE_INFO* piece : list) {
        if (!piece) {
            LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
            continue;
        }
        if (!piece->item)
            continue;
        // A piece listed twice would break the cycle: for a, b, a both pieces would end on the
        // place of a, and that of b would be left without a piece.
        if (std::find(set.begin(), set.end(), piece) != set.end()) {
            LOG_MSG(util::MSG_ERROR, kLog) << "duplicated item in swap set detected and ignored: "
                                           << piece->item->name;
            continue;
        }
        set.push_back(piece);
    }
    // The check follows the filtering, so a list with one usable piece changes nothing.
    if (set.size() < 2)
        return;

    // What the first piece had, for the last one to take over.
    struct Place {
        const ItemListEntry* entry;
        int32_t place;
        int32_t startPlace;
        WaypointInfo* waypoint;
        float waypointRotation;
        math::Vec2 position;
        int32_t layer;
        float height;
    };
    const auto placeOf = [](const SWAPPIECE_INFO* piece) {
        return Place{piece->entry,    piece->place,              piece->startPlace, piece->waypoint,
                     piece->waypointRotation, piece->item->GetPos(false), piece->item->layer, piece->item->size.y};
    };
    std::vector<Place> before;
    // All old values are copied before the first piece changes, since the loop below overwrites
    // what later steps still need.
    for (const SWAPPIECE_INFO* piece : set)
        before.push_back(placeOf(piece));
    const bool dragging = dragItems && dragStarted;
    // OnSwap handles two pieces together; three or more, or a pair with one piece being dragged,
    // are moved one by one through OnMove.
    const bool animateOne = dragging || set.size() >= 3;
    const bool placeAtOnce = arranging || resetting || !itemAnim;
    std::vector<math::Vec2> targets(set.size());
    for (size_t i = 0; i < set.size(); ++i) {
        SWAPPIECE_INFO* m = set[i];
        const Place& o = before[(i + 1) % set.size()];
        m->entry = o.entry;
        m->place = o.place;
        if (!arranging)
            m->startPlace = o.startPlace;
        if (MovesWaypoints())
            m->waypoint = o.waypoint;
        // Kinds whose items stay put are done here: their entry and place have changed, but layer
        // and position have not.
        if (!MovesItems())
            continue;
        m->item->SetLayer(o.layer, false);
        m->waypointRotation = o.waypointRotation;
        // With alignment 1 the heights are evened out so that y plus height stays the same: a
        // piece 80 high taking the place of one 100 high at y 200 goes to y 220, and both sums are
        // 300.
        const math::Vec2 correction{0.0f, alignment == 1 ? before[i].height - o.height : 0.0f};
        targets[i] = o.position - correction;
    }
    if (MovesItems()) {
        if (animateOne) {
            for (size_t i = 0; i < set.size(); ++i) {
                SWAPPIECE_INFO* m = set[i];
                math::Vec2 target = targets[i];
                // During a drag the other piece goes where the carried one was picked up.
                if (dragging && set.size() == 2 && m != held) {
                    const size_t carried = 1 - i;
                    const float correction = alignment == 1 ? before[i].height - before[carried].height : 0.0f;
                    target = heldOrigin - math::Vec2(0.0f, correction);
                }
                OnPieceMoveTo(m, target, true);
                // A missing animation already makes placeAtOnce true, so OnMove is not called on
                // null. The position is set here only if the animation does not take the move.
                if (placeAtOnce || !itemAnim->OnMove(m->item, target, nullptr, nullptr))
                    m->item->SetPos(target, false);
                if (resetting && itemAnim)
                    itemAnim->ForgetItem(m->item, 0);
            }
        } else {
            SWAPPIECE_INFO* a = set[0];
            SWAPPIECE_INFO* b = set[1];
            OnPieceMoveTo(a, targets[0], true);
            OnPieceMoveTo(b, targets[1], true);
            if (placeAtOnce || !itemAnim->OnSwap(a->item, b->item, false, false, targets[0], targets[1], 0, 0)) {
                a->item->SetPos(targets[0], false);
                b->item->SetPos(targets[1], false);
            }
            if (resetting && itemAnim) {
                itemAnim->ForgetItem(a->item, 0);
                itemAnim->ForgetItem(b->item, 0);
            }
        }
    }
    // Layers went round with the places, so the room's items are sorted again.
    if (room)
        room->SortItems(false);
}

void HOMMinigameSwapBase::SwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    if (!a || !b)
        return;
    // The exchange comes first, because NotifySwap judges the pieces by their new places. The deal
    // calls SwapPair alone and so plays no effect and marks no piece.
    SwapPair(a, b);
    NotifySwap({a, b});
}

void HOMMinigameSwapBase::NotifySwap(const std::vector<SWAPPIECE_INFO*>& list)
{
    for (SWAPPIECE_INFO* piece : list) {
        if (!piece)
            continue;
        UpdatePieceDisplay(piece);
        // Only marks are set here. A wrong piece is marked only with EnableOnWrong.
        if (IsPieceCorrect(piece, -1))
            piece->pendingCorrect = true;
        else if (enableOnWrong)
            piece->pendingWrong = true;
        if (piece->item)
            PlayItemEffect(this, "_onswapstart", piece->item, piece->item->GetPos(true));
    }
}

// --- Turns ----------------------------------------------------------------------------------------------

void HOMMinigameSwapBase::RotatePiece(SWAPPIECE_INFO* piece)
{
    if (!piece || !piece->item || !RotationActive() || LockedCorrect(piece))
        return;
    const int32_t old = piece->rotation;
    // Turns go one way and wrap round: with four steps, 3 is followed by 0.
    piece->rotation = (piece->rotation + 1) % rotationSteps;
    UpdatePieceDisplay(piece);
    // Judged after the step has changed, so the animation and the marks below get the new result.
    const bool correct = IsPieceCorrect(piece, -1);
    if (itemAnim) {
        const math::Vec2 centre = piece->item->GetCenter(true);
        itemAnim->OnRotate(piece->item, StepAngle() * static_cast<float>(old),
                           StepAngle() * static_cast<float>(piece->rotation), static_cast<int32_t>(centre.x),
                           static_cast<int32_t>(centre.y), correct ? 1 : 0, 0);
    }
    if (correct) {
        piece->pendingCorrect = true;
        // A selected piece that has just come right is let go, and with it the other selected one.
        if (piece == hovered || piece == held)
            DropSelection();
    } else if (enableOnWrong) {
        piece->pendingWrong = true;
    }
}

void HOMMinigameSwapBase::TurnHome(SWAPPIECE_INFO* piece)
{
    // The old angle is taken before the rotation is cleared, since the animation needs it as its
    // start. The caller must pass a piece that has an item.
    const float from = StepAngle() * static_cast<float>(piece->rotation);
    piece->rotation = 0;
    if (itemAnim && RotationActive()) {
        const math::Vec2 centre = piece->item->GetCenter(true);
        // If the animation takes the turn, the display is left to it; otherwise the piece is shown
        // at rotation 0 at once.
        if (itemAnim->OnRotate(piece->item, from, 0.0f, static_cast<int32_t>(centre.x),
                               static_cast<int32_t>(centre.y), IsPieceCorrect(piece, -1) ? 1 : 0, 0))
            return;
    }
    UpdatePieceDisplay(piece);
}

// --- Glow and selection -------------------------------------------------------------------------------

void HOMMinigameSwapBase::GlowOff(SWAPPIECE_INFO* piece)
{
    // Null is accepted, so callers pass held, hovered and the pointer slots without testing them.
    if (piece && piece->item)
        piece->item->SetGlowing(false, false, true, std::string());
}

void HOMMinigameSwapBase::DropSelection()
{
    // Unlike Deselect, this neither remembers the held piece in lastReleased nor updates the
    // progress.
    GlowOff(held);
    GlowOff(hovered);
    held = hovered = nullptr;
}

void HOMMinigameSwapBase::Deselect()
{
    GlowOff(held);
    // Kept before held is cleared, so the piece just let go can still be told afterwards.
    lastReleased = held;
    GlowOff(hovered);
    held = hovered = nullptr;
    UpdateProgress();
}

// --- Saving --------------------------------------------------------------------------------------------

int32_t HOMMinigameSwapBase::NodeCount() const
{
    return itemList ? static_cast<int32_t>(itemList->entries.size()) : 0;
}

std::vector<SwapPiece> HOMMinigameSwapBase::SavedPieces()
{
    std::vector<SwapPiece> out;
    for (const SWAPPIECE_INFO* piece : pieces) {
        if (!piece->item || !piece->entry)
            continue;
        // The entry pointer is saved as its index in the item list, so the fourth entry becomes 3;
        // an entry from elsewhere stays -1. After exchanges this is the entry taken over with the
        // place, not the one the piece was made from.
        int32_t node = -1;
        if (itemList && !itemList->entries.empty() && piece->entry >= &itemList->entries.front() &&
            piece->entry <= &itemList->entries.back())
            node = static_cast<int32_t>(piece->entry - &itemList->entries.front());
        out.push_back({piece->item, node, piece->waypoint, piece->waypointRotation, piece->rotation, piece->place,
                       piece->item->GetPos(false)});
    }
    return out;
}

void HOMMinigameSwapBase::RestorePieces(const std::vector<SwapPiece>& restored)
{
    // The old records go first, so the indexes of the restored pieces start at 0 and follow the
    // saved order, on which the saved places depend.
    DeletePieces();
    for (const SwapPiece& stored : restored) {
        SWAPPIECE_INFO* piece = NewPieceRecord();
        piece->item = stored.item;
        // An index outside the present item list gives a piece without an entry.
        piece->entry = itemList && stored.node >= 0 && stored.node < NodeCount() ? &itemList->entries[stored.node]
                                                                                 : nullptr;
        piece->waypoint = stored.waypoint;
        piece->waypointRotation = stored.rotationOffset;
        // A row whose step count changed since the save keeps the turn in range.
        piece->rotation = RotationActive() ? ((stored.rotationStep % rotationSteps) + rotationSteps) % rotationSteps : 0;
        piece->place = stored.correctSlot;
        pieces.push_back(piece);
        stored.item->SetActive(true);
        stored.item->SetPos(stored.position, false);
        // The piece is already in the list at this point, as the darkening needs its index to
        // judge it.
        UpdatePieceDisplay(piece);
    }
}

} // namespace hom
