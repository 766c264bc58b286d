/*
 * Runs a swap game in which a piece is correct when the grid finds it so, not when it reaches a
 * given place. SetupPieces builds the grid from the items and gives the cells their groups;
 * SwapPair then exchanges contents in the grid and in the base together and refreshes each piece's
 * unique flag, which the correctness tests read. Hint and solve work differently: they bring
 * pieces to their home, the place equal to their index in pieces. Static list entries become
 * records without an item, so loops over pieces must check item first.
 */
#include "hom/minigames/kinds/swap/grids/hom_minigame_swap_unique.h"

#include <cmath>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/value_parsers.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/grids/hom_minigame_item_gridset.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_swap_unique";
constexpr float kHintClickInterval = 0.001f;

// Names read as names: a groups text keeps its brackets.
void ReadParams(const ItemListEntry* entry, num::ParamSet& params)
{
    if (entry)
        params.ParseStrings(entry->params, true);
}

// The parameters are parsed anew on each call. A null entry gives an empty text, the same as an
// entry without groups.
std::string GroupsOf(const ItemListEntry* entry)
{
    num::ParamSet params;
    ReadParams(entry, params);
    return params.GetString("groups", std::string());
}

// The cast is unchecked, so pieces must hold only records created as UNIQUEPIECE_INFO.
UNIQUEPIECE_INFO* AsUnique(SWAPPIECE_INFO* piece) { return static_cast<UNIQUEPIECE_INFO*>(piece); }

} // namespace

void RegisterSwapUnique(HOMMinigameFactory& factory)
{
    factory.Register("uniqueswap", &MakeMinigame<HOMMinigameSwapUnique>, true);
}

HOMMinigameSwapUnique::HOMMinigameSwapUnique(HOMRoom* playRoom) : HOMMinigamePictureSwap(playRoom) {}

HOMMinigameSwapUnique::~HOMMinigameSwapUnique() = default;

void HOMMinigameSwapUnique::ReadSettings()
{
    HOMMinigamePictureSwap::ReadSettings();
    correctPostcat = GetCustomString("CorrectPostcat", std::string());
    customWidth = GetCustomInt("CustomWidth", -1);
    customHeight = GetCustomInt("CustomHeight", -1);
    noEmptySwap = GetCustomFlag("NoEmptySwap");
}

void HOMMinigameSwapUnique::Close()
{
    HOMMinigamePictureSwap::Close();
    // The grid goes after the base has closed. SwapPair, UpdateUniqueDisplay and RenderMain test
    // for it and do without it from then on.
    grid.reset();
}

void HOMMinigameSwapUnique::RenderMain(const math::Vec2& offset, float scale)
{
    HOMMinigamePictureSwap::RenderMain(offset, scale);
    // Drawn after the base, so the debug picture lies over the pieces.
    if (grid && PlayView::Current().DrawsDebug())
        grid->RenderDebug(offset, scale);
}

// --- Pieces and grid --------------------------------------------------------------------------------

bool HOMMinigameSwapUnique::HandleListEntry(const ItemListEntry& entry)
{
    if (!entry.isStatic)
        return false;
    // A fixed cell: no item, counted as correct, skipped by every loop.
    SWAPPIECE_INFO* placeholder = NewPieceRecord();
    placeholder->entry = &entry;
    placeholder->place = placeholder->startPlace = 0;
    pieces.push_back(placeholder);
    return true;
}

// The piece shows this image while not unique, and it with CorrectPostcat once unique.
void HOMMinigameSwapUnique::OnPieceAdded(SWAPPIECE_INFO* piece)
{
    // Kept from the moment of adding, before any suffix is applied, as UpdateUniqueDisplay builds
    // both looks from it.
    if (piece && piece->item)
        AsUnique(piece)->baseImage = piece->item->image;
}

void HOMMinigameSwapUnique::SetupPieces()
{
    // The base must fill pieces first, since the grid is derived from their items.
    HOMMinigamePictureSwap::SetupPieces();
    grid = std::make_unique<HOMMinigameSwapUniqueGrid>();
    std::vector<HOMItem*> items;
    for (const SWAPPIECE_INFO* piece : pieces)
        if (piece->item)
            items.push_back(piece->item);
    // A custom size counts only when both numbers are positive; with one of them missing the grid
    // is fitted to the items.
    if (customWidth > 0 && customHeight > 0)
        grid->BuildFromItems(items, customWidth, customHeight, false);
    else
        grid->FitToItems(items, -1, -1, false);
    for (const SWAPPIECE_INFO* piece : pieces) {
        if (piece->item) {
            grid->SetItemProperties(piece->item, GroupsOf(piece->entry));
            continue;
        }
        num::ParamSet params;
        ReadParams(piece->entry, params);
        // The list counts columns and rows from 1, the grid from 0: col "3" becomes 2. A missing
        // value reads as "0", becomes -1 and is reported below.
        const int32_t column = util::ReadDecimalInt(params.GetString("col", "0")) - 1;
        const int32_t row = util::ReadDecimalInt(params.GetString("row", "0")) - 1;
        if (column < 0 || row < 0) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Need valid col and row parameters for static items!";
            continue;
        }
        // A cell that holds an item stays as it is; one past the grid's
        // bound is refused by the grid.
        if (!grid->SetItemAt(nullptr, column, row, nullptr) && !grid->GetCell(column, row))
            LOG_MSG(util::MSG_BADDATA, kLog) << "infos/itemlist.lua, " << GetName() << ": static item "
                                             << (piece->entry ? piece->entry->item : std::string())
                                             << " at col " << column + 1 << ", row " << row + 1
                                             << " lies outside any grid the game can hold";
        // The static entry's groups go to the cell even when an item already holds it.
        grid->SetCellProperties(column, row, GroupsOf(piece->entry));
    }
}

// --- Exchanges and correctness ------------------------------------------------------------------------

bool HOMMinigameSwapUnique::CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    // With NoEmptySwap an exchange needs at least one piece with groups; two pieces without groups
    // are refused. A null argument is accepted.
    if (!noEmptySwap || !a || !b)
        return true;
    return !GroupsOf(a->entry).empty() || !GroupsOf(b->entry).empty();
}

// The grid, the base's places and the display must change in this order. The display comes last
// because it shows the result the grid has just recomputed.
void HOMMinigameSwapUnique::SwapPair(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    if (grid && a && b && a->item && b->item) {
        // The cells' contents change places first; the two recomputes then
        // cover the lines of both cells.
        grid->SwapItems(a->item, b->item);
        grid->OnItemChanged(a->item);
        grid->OnItemChanged(b->item);
    }
    HOMMinigamePictureSwap::SwapPair(a, b);
    UpdateUniqueDisplay();
}

// Goes through the whole board rather than the two moved pieces, since an exchange can also make
// other pieces unique or end their being so.
void HOMMinigameSwapUnique::UpdateUniqueDisplay()
{
    if (!grid)
        return;
    for (SWAPPIECE_INFO* piece : pieces) {
        if (!piece->item)
            continue;
        UNIQUEPIECE_INFO* record = AsUnique(piece);
        record->unique = grid->IsItemCorrect(piece->item);
        // The flag above is updated even without a suffix, because IsPieceCorrect depends on it;
        // only the image change is left out.
        if (correctPostcat.empty())
            continue;
        // Built from baseImage each time, so the suffix never piles up: "gem" with "_on" gives
        // "gem_on", and "gem" again later.
        const std::string image = record->unique ? record->baseImage + correctPostcat : record->baseImage;
        // The animator gets the change first; the image is set directly when there is no animator
        // or it returns false.
        if (!itemAnim || !itemAnim->OnChange(piece->item, image, record->unique ? 1 : 0, 0))
            piece->item->SetImage(image);
    }
}

bool HOMMinigameSwapUnique::IsPieceOnPlace(SWAPPIECE_INFO* piece, int32_t place, int32_t)
{
    // Place and rotation play no part: a piece can be correct on any cell.
    return IsPieceCorrect(piece, place);
}

bool HOMMinigameSwapUnique::IsPieceCorrect(SWAPPIECE_INFO* piece, int32_t)
{
    if (!piece)
        return false;
    // Reads the flag left by the last UpdateUniqueDisplay, so a change to the grid shows here only
    // after that call. Static cells count as correct without a flag.
    return (piece->entry && piece->entry->isStatic) || AsUnique(piece)->unique;
}

// --- Hint and solve --------------------------------------------------------------------------------

bool HOMMinigameSwapUnique::IsHome(const SWAPPIECE_INFO* piece) const { return piece->place == IndexOfPiece(piece); }

// Searches from the given index to the end for a piece standing on the place. Pieces already home
// are passed over, so an exchange never pulls one away.
SWAPPIECE_INFO* HOMMinigameSwapUnique::PieceOnPlace(int32_t place, size_t from, const SWAPPIECE_INFO* other) const
{
    for (size_t j = from; j < pieces.size(); ++j) {
        SWAPPIECE_INFO* e = pieces[j];
        if (e != other && e->item && !IsHome(e) && e->place == place)
            return e;
    }
    return nullptr;
}

int32_t HOMMinigameSwapUnique::ShowHint(int32_t)
{
    if (IsEndEffectActive(false))
        return 0;
    std::vector<SWAPPIECE_INFO*> candidates;
    // A hint is worth giving only for a piece that has groups, is idle, and is neither home nor
    // unique yet.
    for (SWAPPIECE_INFO* piece : pieces)
        if (piece->item && !IsHome(piece) && !IsItemBusy(piece->item, 4) && !GroupsOf(piece->entry).empty() &&
            !AsUnique(piece)->unique)
            candidates.push_back(piece);
    if (candidates.empty())
        return 0;
    // The player's held piece is let go first, so the two automated clicks start a fresh exchange.
    GlowOff(held);
    held = nullptr;
    SWAPPIECE_INFO* p = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
    const int32_t home = IndexOfPiece(p);
    std::vector<SWAPPIECE_INFO*> partners;
    // A partner must stand on p's home, so one exchange brings p there. If piece 5 stands on place
    // 2 and piece 7 on place 5, clicking both puts piece 5 on place 5.
    for (SWAPPIECE_INFO* f : pieces)
        if (f->item && f != p && !IsHome(f) && f->place == home && CanSwapPieces(f, p))
            partners.push_back(f);
    if (partners.empty())
        return 0;
    SWAPPIECE_INFO* f = partners[static_cast<size_t>(math::CrtRand()) % partners.size()];
    // The hint plays as clicks on both items, so the exchange follows the ordinary click path
    // instead of calling SwapPair here.
    AddAutomator(HOMMinigameAutomateClicks::Create(this, {p->item, f->item}, kHintClickInterval, false));
    if (room)
        room->HintItems({p->item, f->item});
    return 2;
}

// Pieces on places with groups go home, one exchange per piece and tick.
// A piece whose home no later piece holds takes it from an earlier one, so
// the solve always ends; then the game is won, unique or not.
void HOMMinigameSwapUnique::SolveStep()
{
    // Worked out afresh on each call; it ends up true while a piece with groups is still away from
    // home.
    solving = false;
    bool progressed = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        SWAPPIECE_INFO* q = pieces[i];
        if (!q->item || GroupsOf(q->entry).empty() || IsHome(q))
            continue;
        solving = true;
        if (IsItemBusy(q->item, 1)) {
            // Waiting for a moving piece counts as progress, or the check after the loop would end
            // the solve in the middle of an animation.
            progressed = true;
            continue;
        }
        const int32_t home = static_cast<int32_t>(i);
        // Later pieces are preferred because the loop has yet to reach them; the second search,
        // from 0, covers a home held by an earlier one.
        SWAPPIECE_INFO* e = PieceOnPlace(home, i + 1, q);
        if (!e)
            e = PieceOnPlace(home, 0, q);
        if (!e)
            continue;
        progressed = true;
        if (IsItemBusy(e->item, 1))
            continue;
        SwapPair(q, e);
        // The exchange brings q home and may bring e home too, so both are checked before being
        // marked.
        for (SWAPPIECE_INFO* moved : {q, e})
            if (IsHome(moved))
                moved->pendingCorrect = true;
    }
    // Pieces remain away from home but nobody moves or can be exchanged, so a further call would
    // repeat the same state; clearing the flag lets the game finish.
    if (solving && !progressed) {
        LOG_MSG(util::MSG_ERROR, kLog) << GetName() << ": the solve finds no exchange and ends here";
        solving = false;
    }
    // Home is not always unique (a game without groups): the skip wins it anyway.
    if (!solving && !done && !AllPiecesCorrect())
        Solve();
}

} // namespace hom
