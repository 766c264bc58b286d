/*
 * Keeps two views of one board in step: the picture swap's piece records, with each tile's type,
 * turn and home, and the grid set, which knows the item in a cell and judges the connections.
 * Opening loads the solved layout, takes the hint set from it and only then lets the base class
 * deal. Swaps, turns and arrivals end in UpdateAround, so the verdict AllPiecesCorrect reads
 * follows the tiles. Hints and the skip's solve work towards the home cell and turn instead.
 */
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks.h"

#include <algorithm>

#include "engine/dd/dd_man.h"
#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/grids/hom_item_swap_gridset.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks_editor.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_swaplinks";
constexpr uint32_t kLockCross = 0x80FF0000u;

// The NodeType is the index, so the rows must keep the enum's order: kTurn is 1 and finds "turn"
// with 1 | 2 = 3. The names are also keys in the layout file, so a renamed row no longer matches
// existing files.
struct NodeKind {
    const char* name;
    int32_t mask;
};
// Up 1, right 2, down 4, left 8, unturned.
constexpr NodeKind kNodes[] = {{"line", 1 | 4},  {"turn", 1 | 2},   {"tcross", 2 | 4 | 8},
                               {"cross", 15},    {"block", 0},      {"start", 1},
                               {"stop", 1},      {"custom1", 0},    {"custom2", 0}};
static_assert(sizeof(kNodes) / sizeof(kNodes[0]) == HOMMinigameSwapLinks::kTypeCount);

bool IsEnd(const SWAPLINKPIECE_INFO* piece)
{
    return piece->type == HOMMinigameSwapLinks::kStart || piece->type == HOMMinigameSwapLinks::kStop;
}

} // namespace

void RegisterSwapLinks(HOMMinigameFactory& factory)
{
    factory.Register("linkswap", &MakeMinigame<HOMMinigameSwapLinks>, true);
}

int32_t HOMMinigameSwapLinks::NodeTypeOf(const std::string& name)
{
    for (int32_t t = 0; t < kTypeCount; ++t)
        if (util::EqualsNoCase(name, kNodes[t].name))
            return t;
    return kBlock;
}

const char* HOMMinigameSwapLinks::NodeName(int32_t type)
{
    return type >= 0 && type < kTypeCount ? kNodes[type].name : kNodes[kBlock].name;
}

int32_t HOMMinigameSwapLinks::NodeMask(int32_t type) { return type >= 0 && type < kTypeCount ? kNodes[type].mask : 0; }

HOMMinigameSwapLinks::HOMMinigameSwapLinks(HOMRoom* playRoom) : HOMMinigamePictureSwap(playRoom) { CreateGridset(); }

// The arrival events were given a bare pointer to this object, so they must let go of it before it
// dies.
HOMMinigameSwapLinks::~HOMMinigameSwapLinks() { Subscribe(false); }

void HOMMinigameSwapLinks::CreateGridset()
{
    gridset = std::make_unique<HOMItemSwapGridset>();
    gridset->allMustBeCorrect = linkAll;
}

// --- Settings and rounds -------------------------------------------------------------------------------

void HOMMinigameSwapLinks::ReadSettings()
{
    HOMMinigamePictureSwap::ReadSettings();
    noSwap = GetCustomFlag("NoSwap");
    noRotate = GetCustomFlag("NoRotate");
    linkAll = GetCustomFlag("LinkAll");
    useLockSprite = GetCustomFlag("UseLockSprite");
    // Set after the base has read its settings, because the node masks and TurnToHome count in
    // quarter turns.
    rotationSteps = 4;
    if (gridset)
        gridset->allMustBeCorrect = linkAll;
    if (noSwap && noRotate)
        LOG_MSG(util::MSG_BADDATA, kLog) << "NoSwap and NoRotate should not be enabled together!! Bad designer no cookie!!";
}

bool HOMMinigameSwapLinks::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigamePictureSwap::SetData(row);
    Subscribe(true);
    return unbounded;
}

// A second call with the same value does nothing. Without an item animation subscribed_ stays as
// it was, so a later call can still subscribe. Switching off hands the same events a null handler.
void HOMMinigameSwapLinks::Subscribe(bool on)
{
    if (!itemAnim || subscribed_ == on)
        return;
    for (const char* key : {"0", "1"})
        if (num::NotifyEvent<HOMItem>* event = itemAnim->GetArrivalEvent(key))
            event->Subscribe(this, on ? &OnItemArrived : nullptr, nullptr);
    subscribed_ = on;
}

void HOMMinigameSwapLinks::OnItemArrived(HOMItem* item, void* self, void*)
{
    static_cast<HOMMinigameSwapLinks*>(self)->UpdateAround(item);
}

// The solved layout of the round, its hint set, then the deal; the path is
// first judged at the player's first change.
void HOMMinigameSwapLinks::Open()
{
    Load(LayoutPath());
    if (gridset) {
        // Load ends with the connection test switched on, so it goes off again for the deal.
        gridset->connectionTestOff = true;
        // Taken while the tiles still stand solved; after the deal a search would follow the mixed
        // board.
        hintSet = gridset->PathItems(nullptr);
    }
    HOMMinigamePictureSwap::Open();
    if (gridset)
        gridset->connectionTestOff = false;
}

// The tiles are the kind's own items: they leave the room with the round.
void HOMMinigameSwapLinks::Close()
{
    // Clear needs the pieces, the room and the item animation, so it runs before the base closes.
    Clear();
    HOMMinigamePictureSwap::Close();
    Subscribe(false);
}

// The designer edits the round's layout as its file has it, solved.
void HOMMinigameSwapLinks::OpenEditor(bool open)
{
    if (!StartsEditor(open))
        return;
    // Save writes the cells and turns the tiles have at that moment, so the dealt board must give
    // way to the solved one before editing starts.
    Clear();
    Load(LayoutPath());
    editor = new HOMMinigameSwaplinksEditor(this);
    editor->Activate();
}

void HOMMinigameSwapLinks::OnEditorClosed()
{
    Clear();
    Load(LayoutPath());
}

// --- Correctness ----------------------------------------------------------------------------------------

bool HOMMinigameSwapLinks::AllPiecesCorrect() { return gridset && gridset->AllCorrect(); }

// Place and rotation are ignored: the grid set judges the tile by its connections, not by its
// home, so a chain other than the one in the file can solve the round too.
bool HOMMinigameSwapLinks::IsPieceOnPlace(SWAPPIECE_INFO* piece, int32_t place, int32_t)
{
    return IsPieceCorrect(piece, place);
}

bool HOMMinigameSwapLinks::IsPieceCorrect(SWAPPIECE_INFO* piece, int32_t)
{
    return piece && gridset && gridset->IsItemCorrect(piece->item);
}

SWAPLINKPIECE_INFO* HOMMinigameSwapLinks::LinkPieceOf(const HOMItem* item) const
{
    return static_cast<SWAPLINKPIECE_INFO*>(PieceOf(item));
}

// Compares cells only; callers check the turn themselves. A tile that no cell holds is not home.
bool HOMMinigameSwapLinks::IsInHomeCell(const SWAPLINKPIECE_INFO* piece) const
{
    const GridCell* cell = gridset ? gridset->FindCellOfItem(piece->item) : nullptr;
    return cell && cell->column == piece->homeColumn && cell->row == piece->homeRow;
}

void HOMMinigameSwapLinks::UpdateAround(const HOMItem* item)
{
    const GridCell* cell = gridset ? gridset->FindCellOfItem(item) : nullptr;
    if (!cell)
        return;
    // A connection needs both sides, so one changed tile can alter the verdict on its neighbours:
    // up to five items, three for a tile in a corner. They are collected before OnItemChanged acts
    // on the first.
    std::vector<HOMItem*> around{cell->item};
    for (int32_t d = 0; d < 4; ++d)
        if (const GridCell* next = gridset->GetNeighbour(cell, d); next && next->item)
            around.push_back(next->item);
    for (HOMItem* each : around)
        gridset->OnItemChanged(each);
}

// --- Moves ----------------------------------------------------------------------------------------------

bool HOMMinigameSwapLinks::CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    if (noSwap || !a || !b)
        return false;
    return !IsEnd(static_cast<SWAPLINKPIECE_INFO*>(a)) && !IsEnd(static_cast<SWAPLINKPIECE_INFO*>(b));
}

bool HOMMinigameSwapLinks::CanPickPiece(SWAPPIECE_INFO* piece)
{
    if (piece && static_cast<SWAPLINKPIECE_INFO*>(piece)->locked)
        return false;
    return HOMMinigamePictureSwap::CanPickPiece(piece);
}

void HOMMinigameSwapLinks::SwapPair(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    HOMMinigamePictureSwap::SwapPair(a, b);
    if (!gridset || !a || !b || !a->item || !b->item)
        return;
    // The base has exchanged the pieces; without this the grid set would still find both items in
    // their old cells.
    gridset->SwapItems(a->item, b->item);
    UpdateAround(a->item);
    UpdateAround(b->item);
}

void HOMMinigameSwapLinks::RotatePiece(SWAPPIECE_INFO* piece)
{
    HOMMinigamePictureSwap::RotatePiece(piece);
    if (piece)
        UpdateAround(piece->item);
}

// Judges here as well, because TurnToHome writes the rotation itself and does not pass through
// RotatePiece.
void HOMMinigameSwapLinks::UpdatePieceDisplay(SWAPPIECE_INFO* piece)
{
    HOMMinigamePictureSwap::UpdatePieceDisplay(piece);
    if (piece)
        UpdateAround(piece->item);
}

int32_t HOMMinigameSwapLinks::OnItemClick(HOMGameItem* clicked)
{
    if (!noSwap)
        return HOMMinigamePictureSwap::OnItemClick(clicked);
    HOMItem* item = GetGameItem(clicked);
    if (const int32_t answer = HOMMinigameBase::ClickPrelude(item, {}); answer >= 0)
        return answer;
    if (rotationSteps < 2)
        return 0;
    SWAPLINKPIECE_INFO* piece = LinkPieceOf(item);
    if (!piece)
        return 0;
    if (!CanPickPiece(piece))
        return kClickSwallowed;
    RotatePiece(piece);
    return 1;
}

// --- Solve and hints -------------------------------------------------------------------------------------

void HOMMinigameSwapLinks::TurnToHome(SWAPLINKPIECE_INFO* piece)
{
    const float step = 360.0f / 4.0f;
    const float from = step * static_cast<float>(piece->rotation);
    // The new turn counts at once, before an animation ends, so the next SolveStep or hint takes
    // the tile as turned. From rotation 3 to home 1 the animation gets 270 and 90 degrees.
    piece->rotation = piece->homeRotation;
    if (itemAnim) {
        const math::Vec2 centre = piece->item->GetCenter(true);
        if (itemAnim->OnRotate(piece->item, from, step * static_cast<float>(piece->homeRotation),
                               static_cast<int32_t>(centre.x), static_cast<int32_t>(centre.y), 0, 0))
            return;
    }
    UpdatePieceDisplay(piece);
}

// Say tiles 0, 1 and 2 stand on the homes of 1, 2 and 0. Tile 0 finds 1; after that swap it stands
// on the home of 2, finds 2, and the second swap brings the rest home. Tile 2 finds none at first,
// as 0 comes before it, so a pair is not offered from both ends.
SWAPLINKPIECE_INFO* HOMMinigameSwapLinks::HomePartner(size_t index) const
{
    const GridCell* cell = gridset ? gridset->FindCellOfItem(pieces[index]->item) : nullptr;
    if (!cell)
        return nullptr;
    for (size_t j = index + 1; j < pieces.size(); ++j) {
        auto* other = static_cast<SWAPLINKPIECE_INFO*>(pieces[j]);
        if (other->item && !other->locked && !IsInHomeCell(other) && other->homeColumn == cell->column &&
            other->homeRow == cell->row)
            return other;
    }
    return nullptr;
}

void HOMMinigameSwapLinks::SolveStep()
{
    // Turns true again once an unlocked tile is off its home cell or turn, so a busy tile keeps
    // the solve going although this pass leaves it alone.
    solving = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        auto* piece = static_cast<SWAPLINKPIECE_INFO*>(pieces[i]);
        if (!piece->item || piece->locked)
            continue;
        const bool home = IsInHomeCell(piece);
        if (home && piece->rotation == piece->homeRotation)
            continue;
        solving = true;
        if (IsItemBusy(piece->item, 1))
            continue;
        // The turn waits until the tile stands in its home cell; before that a pass only swaps it.
        if (home) {
            TurnToHome(piece);
            continue;
        }
        SWAPLINKPIECE_INFO* partner = HomePartner(i);
        if (partner && !IsItemBusy(partner->item, 1))
            SwapPieces(piece, partner);
    }
}

int32_t HOMMinigameSwapLinks::ShowHint(int32_t)
{
    if (IsEndEffectActive(false))
        return 0;
    std::vector<std::pair<SWAPLINKPIECE_INFO*, SWAPLINKPIECE_INFO*>> candidates;
    for (size_t i = 0; i < pieces.size(); ++i) {
        auto* piece = static_cast<SWAPLINKPIECE_INFO*>(pieces[i]);
        if (!piece->item || piece->locked || std::find(hintSet.begin(), hintSet.end(), piece->item) == hintSet.end() ||
            IsItemBusy(piece->item, 4))
            continue;
        if (IsInHomeCell(piece)) {
            if (piece->rotation != piece->homeRotation)
                candidates.emplace_back(piece, nullptr);
            continue;
        }
        SWAPLINKPIECE_INFO* partner = HomePartner(i);
        if (partner && !IsItemBusy(partner->item, 4))
            candidates.emplace_back(piece, partner);
    }
    if (candidates.empty())
        return 0;
    const auto [a, b] = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
    if (!b) {
        TurnToHome(a);
        if (room)
            room->HintItem(a->item, 0);
        return 0;
    }
    // Both tiles get their home turn, but only b is sure to reach its home cell, the one a stands
    // on; a may need a further hint.
    for (SWAPLINKPIECE_INFO* piece : {a, b})
        if (piece->rotation != piece->homeRotation)
            TurnToHome(piece);
    // One of the two may be the tile the player holds, so the selection goes before they move.
    DropSelection();
    SwapPieces(a, b);
    if (room)
        room->HintItems({a->item, b->item});
    return 0;
}

// --- Debug view --------------------------------------------------------------------------------------------

void HOMMinigameSwapLinks::RenderMain(const math::Vec2& offset, float scale)
{
    HOMMinigamePictureSwap::RenderMain(offset, scale);
    if (PlayView::Current().DrawsDebug())
        RenderDebugPass(offset, scale);
}

void HOMMinigameSwapLinks::RenderDebugPass(const math::Vec2& offset, float scale)
{
    if (!gridset)
        return;
    dd::DdMan& dd = dd::DdMan::Instance();
    for (const SWAPPIECE_INFO* piece : pieces) {
        if (!piece->item || !static_cast<const SWAPLINKPIECE_INFO*>(piece)->locked)
            continue;
        const math::Vec2 a = (piece->item->GetPos(true) - offset) * scale;
        const math::Vec2 b = (piece->item->GetPos(true) + piece->item->size - offset) * scale;
        dd.AddLine2D(a, b, kLockCross);
        dd.AddLine2D({a.x, b.y}, {b.x, a.y}, kLockCross);
    }
    gridset->RenderDebug(offset, scale);
}

} // namespace hom
