/*
 * Turns the room's item blocks into pieces on a cell grid, adds wall pieces around exits outside
 * it, and judges a round by which cells the exit blocks cover. CreatePieces gathers the blocks and
 * the exits of all rounds in exitPieces, while exitRecords holds the current round's exits and is
 * what IsExitBlock, SetupGrid and CheckSolved read. PrepareRound refills exitRecords and, from the
 * second round on, measures the grid again. A wall is a piece with neither item nor record, and
 * the clean-up loops know it by that alone. While settingUp is set, the move tests let a block go
 * along both axes.
 */
#include "hom/minigames/kinds/slide/hom_minigame_unblock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/dd/dd_man.h"
#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/param_set.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_effect_path_params.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_unblock";
constexpr uint32_t kExtentColour = 0xFFFF8000u;
// An exit further out than this many cells is a typing error: the walls
// would fill a strip that long.
constexpr int32_t kMaxExitCell = 100;
// A cell size in pixels beyond any screen.
constexpr float kMaxGridSizePixels = 100000.0f;

int32_t GridSize(float value)
{
    // Catches NaN, which fails every comparison with itself; clamp would pass it on, and
    // converting it to an integer is undefined. The clamp below keeps the cast in range for the
    // same reason.
    if (!(value == value))
        return -1;
    return static_cast<int32_t>(std::clamp(value, -1.0f, kMaxGridSizePixels));
}

} // namespace

void RegisterUnblock(HOMMinigameFactory& factory)
{
    factory.Register("unblock", &MakeMinigame<HOMMinigameUnblock>, true);
}

HOMMinigameUnblock::HOMMinigameUnblock(HOMRoom* playRoom) : HOMMinigameSliderBase(playRoom) {}

HOMMinigameUnblock::~HOMMinigameUnblock() = default;

// --- Settings and set-up ------------------------------------------------------------------------------

void HOMMinigameUnblock::ReadSettings()
{
    // Waypoints are numbered from 1 in the settings and kept from 0 here: "3|5" gives 2 and 4.
    // Text that is no number reads as 0 and is dropped by the n > 0 test, as is the default of -1.
    HOMMinigameSliderBase::ReadSettings();
    freeMove = GetCustomFlag("FreeMove");
    exitItemFreeMove = GetCustomFlag("ExitItemFreeMove");
    gridSizeX = GridSize(GetCustomValue("GridSizeX", -1.0f));
    gridSizeY = GridSize(GetCustomValue("GridSizeY", -1.0f));
    hintRemove = GetCustomFlag("HintRemove");
    hintWaypoints.clear();
    const auto add = [this](long n) {
        if (n > 0 && n <= 0x7FFFFFFFL)
            hintWaypoints.push_back(static_cast<int32_t>(n - 1));
    };
    const std::string list = GetCustomString("HintFX", std::string());
    // A single waypoint is read as a number, not as text.
    if (list.empty())
        add(static_cast<long>(std::clamp(GetCustomValue("HintFX", -1.0f), -1.0f, 2147483520.0f)));
    for (const std::string& token : util::Tokenize(list, "|,"))
        add(std::strtol(token.c_str(), nullptr, 10));
}

// The entry counts from 1, so X 7, Y 3 gives column 6, row 2. On false, column and row keep what
// the caller put in them.
bool HOMMinigameUnblock::ExitCellOf(const SliderPiece* piece, int32_t& column, int32_t& row) const
{
    if (!piece || !piece->record)
        return false;
    const num::ParamSet params(piece->record->params);
    const int32_t x = params.GetInt("X", -1);
    const int32_t y = params.GetInt("Y", -1);
    if (x < 1 || y < 1)
        return false;
    column = x - 1;
    row = y - 1;
    return true;
}

// Looks in exitRecords, not exitPieces, so an exit block of another round does not count.
bool HOMMinigameUnblock::IsExitBlock(const SliderPiece* piece) const
{
    return piece && std::any_of(exitRecords.begin(), exitRecords.end(),
                                [piece](const ExitRecord& record) { return record.piece == piece; });
}

bool HOMMinigameUnblock::InRound(const SliderPiece* piece)
{
    return piece && piece->record && IsRoundInRange(piece->record->roundMin, piece->record->roundMax);
}

void HOMMinigameUnblock::CreatePieces()
{
    // Both lists hold plain pointers into pieces, so they are emptied before new pieces are
    // listed.
    exitPieces.clear();
    exitRecords.clear();
    AddListPieces(0);
    for (SliderPiece* piece : pieces) {
        int32_t column = 0;
        int32_t row = 0;
        if (ExitCellOf(piece, column, row)) {
            // The cell counts from 0 here: X 100 is column 99 and still accepted, X 101 is
            // refused. A refused block stays in play as an ordinary one.
            if (column >= kMaxExitCell || row >= kMaxExitCell) {
                LOG_MSG(util::MSG_BADDATA, kLog)
                    << "infos/itemlist.lua, item list " << (itemList ? itemList->name : std::string()) << ", item "
                    << piece->item->name << ": exit (" << column + 1 << ", " << row + 1 << ") lies beyond "
                    << kMaxExitCell << " cells; the block is no exit";
            } else {
                // Kept whatever its round, because PrepareRound picks each later round's exits
                // from this list.
                exitPieces.push_back(piece);
                if (InRound(piece))
                    exitRecords.push_back({piece, {{column, row}}});
            }
        }
        // Blocks of other rounds are hidden now, so that they do not count when SetupGrid measures
        // the visible ones.
        const bool shown = InRound(piece);
        if (piece->item->Visible != shown)
            piece->item->SetVisible(shown);
    }
}

int32_t HOMMinigameUnblock::CeilDiv(float a, float b)
{
    // Zero stands for "no usable quotient" here and below; SetupGrid refuses a grid with fewer
    // than one column or row, so it ends there as bad data.
    if (std::fabs(b) <= 0.00001f)
        return 0;
    const float q = a / b;
    if (!(q == q) || std::fabs(q) > 1000000.0f)
        return 0;
    // Float noise must not add a cell: 5.000004 gives 5, while 5.3 gives 6.
    const float whole = std::floor(q);
    if (q - whole <= 0.00001f)
        return static_cast<int32_t>(whole);
    return static_cast<int32_t>(q) + 1;
}

// The wall belongs to pieces from here on. Item and record are left unset, which is the mark
// RemoveWalls and OnRoundSolved go by when they delete it.
void HOMMinigameUnblock::AddWall(int32_t column, int32_t row, int32_t width, int32_t height)
{
    auto* wall = new SliderPiece;
    wall->column = column;
    wall->row = row;
    wall->width = width;
    wall->height = height;
    pieces.push_back(wall);
}

void HOMMinigameUnblock::RemoveWalls()
{
    for (auto it = pieces.begin(); it != pieces.end();) {
        if (!(*it)->item && !(*it)->record) {
            delete *it;
            it = pieces.erase(it);
        } else {
            ++it;
        }
    }
}

void HOMMinigameUnblock::SetupGrid()
{
    // Old walls go first, or each new round would add its walls to those of the round before.
    RemoveWalls();
    // Positions are fractions of the screen, so the box starts inside out, low corner at 1 and
    // high corner at 0, and the first block on screen pulls both corners to itself. With no
    // visible block the extent stays at (-1, -1).
    math::Vec2 lo(1.0f, 1.0f);
    math::Vec2 hi(0.0f, 0.0f);
    float smallestW = 1000.0f;
    float smallestH = 1000.0f;
    for (const SliderPiece* piece : pieces) {
        if (!HasVisibleItem(piece))
            continue;
        const math::Vec2 p = piece->item->homePos;
        const math::Vec2 s = piece->item->size;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x + s.x), std::max(hi.y, p.y + s.y)};
        smallestW = std::min(smallestW, s.x);
        smallestH = std::min(smallestH, s.y);
    }
    // A long block a whole number of cells long (within a fifth of a cell)
    // may make the cell a little larger than the smallest block.
    math::Vec2 cell(smallestW, smallestH);
    for (const SliderPiece* piece : pieces) {
        if (!HasVisibleItem(piece) || !(smallestW > 0.0f) || !(smallestH > 0.0f))
            continue;
        const math::Vec2 s = piece->item->size;
        // With a smallest width of 0.10, a block 0.21 wide is 2.1 cells: kx is 2, the rest 0.1 is
        // under a fifth, and the cell grows to 0.21 / 2 = 0.105. A block 0.17 wide leaves a rest
        // of 0.7 and changes nothing.
        const float kx = std::floor(s.x / smallestW);
        if (kx >= 1.0f && s.x / smallestW - kx < 0.2f)
            cell.x = std::max(cell.x, s.x / kx);
        const float ky = std::floor(s.y / smallestH);
        if (ky >= 1.0f && s.y / smallestH - ky < 0.2f)
            cell.y = std::max(cell.y, s.y / ky);
    }
    const math::Vec2 extent = hi - lo;
    gridExtent = extent;
    // On this return the origin, cell size, columns and rows keep their former values; gridExtent
    // is already the new one.
    if (!GridFits(extent, cell))
        return;
    gridOrigin = lo;
    // Both sizes must be given to replace the measured cell; one alone has no effect. They are in
    // pixels, hence the scaling to fractions of the screen.
    if (gridSizeX >= 1 && gridSizeY >= 1) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        cell = {static_cast<float>(gridSizeX) * screen.invWidth, static_cast<float>(gridSizeY) * screen.invHeight};
    }
    cellSize = cell;
    columns = CeilDiv(extent.x, cell.x);
    rows = CeilDiv(extent.y, cell.y);
    if (columns < 1 || rows < 1 || columns > kMaxExitCell || rows > kMaxExitCell) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "infos/minigames.lua, minigame " << GetName() << ": a grid of "
                                         << columns << " x " << rows << " cells; GridSizeX " << gridSizeX
                                         << ", GridSizeY " << gridSizeY;
        initFailed = true;
        columns = rows = 0;
        return;
    }

    // Size and cell of each visible block are settled in a loop of their own before the first
    // block snaps, since a snap with cascade may involve its neighbours. The flag lifts the rule
    // that long blocks move along their length, so a block can be set right across it too.
    settingUp = true;
    for (SliderPiece* piece : pieces) {
        if (!HasVisibleItem(piece))
            continue;
        // At least one cell, even for a block less than half a cell wide: 0.04 / 0.10 rounds to 0
        // and becomes 1.
        piece->width = std::max(1, math::RoundToInt(piece->item->size.x / cell.x));
        piece->height = std::max(1, math::RoundToInt(piece->item->size.y / cell.y));
        UpdatePieceCell(piece, true);
    }
    for (SliderPiece* piece : pieces)
        if (HasVisibleItem(piece))
            SnapPiece(piece, true);
    settingUp = false;

    // Walls along an outside exit's strip, all of it but the exit cell.
    for (const ExitRecord& record : exitRecords)
        for (const auto& [x, y] : record.cells) {
            // On a 6 x 6 grid, an exit at (2, 6) gets a wall of 2 x 1 at (0, 6) and one of 3 x 1
            // at (3, 6), and rows becomes 7. The count is raised after the walls, as their place
            // and depth are worked out from the old one. An exit inside the grid takes none of
            // these branches.
            if (x < columns && y >= rows) {
                if (x > 0)
                    AddWall(0, rows, x, y - rows + 1);
                if (x < columns - 1)
                    AddWall(x + 1, rows, columns - x - 1, y - rows + 1);
                rows = y + 1;
            } else if (x >= columns && y >= rows) {
                // Past a corner no block slides out; walls there would stand
                // outside the grid.
                LOG_MSG(util::MSG_BADDATA, kLog) << "infos/itemlist.lua, item list "
                                                 << (itemList ? itemList->name : std::string()) << ", item "
                                                 << (record.piece && record.piece->item ? record.piece->item->name
                                                                                        : std::string())
                                                 << ": exit (" << x + 1 << ", " << y + 1 << ") lies past the grid's "
                                                 << columns << " x " << rows << " cells on both sides; no walls";
            } else if (x >= columns) {
                // The same on the right: with 6 x 6 cells, an exit at (7, 2) gets walls of 2 x 2
                // at (6, 0) and 2 x 3 at (6, 3), and columns becomes 8. Row 2 stays open over the
                // whole depth of the strip.
                if (y > 0)
                    AddWall(columns, 0, x - columns + 1, y);
                if (y < rows - 1)
                    AddWall(columns, y + 1, x - columns + 1, rows - y - 1);
                columns = x + 1;
            }
        }
}

// --- Moves ---------------------------------------------------------------------------------------------

bool HOMMinigameUnblock::CanMoveHorizontally(SliderPiece* piece)
{
    // The axis locks win over everything else, settingUp and freeMove included. A block as wide as
    // it is high passes both this test and the vertical one.
    if (!piece || verticalLock)
        return false;
    return freeMove || settingUp || piece->width >= piece->height || (exitItemFreeMove && IsExitBlock(piece));
}

bool HOMMinigameUnblock::CanMoveVertically(SliderPiece* piece)
{
    if (!piece || horizontalLock)
        return false;
    return freeMove || settingUp || piece->height >= piece->width || (exitItemFreeMove && IsExitBlock(piece));
}

// --- Rounds ---------------------------------------------------------------------------------------------

void HOMMinigameUnblock::BringBackHintHidden()
{
    for (HOMItem* item : hintHidden) {
        item->TempInvisible = false;
        item->RefreshVisibility(false);
    }
    hintHidden.clear();
}

void HOMMinigameUnblock::PrepareRound()
{
    CreateEndDelay(false);
    // Must come before the blocks are placed and the grid is measured, or a block hidden by a hint
    // would be left out of the new round.
    BringBackHintHidden();
    settingUp = true;
    for (SliderPiece* piece : pieces) {
        if (!piece->item || !InRound(piece))
            continue;
        if (!piece->item->Visible)
            piece->item->SetVisible(true);
        piece->item->SetPos(piece->item->homePos, false);
        SnapPiece(piece, true);
    }
    settingUp = false;
    exitRecords.clear();
    for (SliderPiece* piece : exitPieces) {
        int32_t column = 0;
        int32_t row = 0;
        if (!InRound(piece))
            continue;
        // Pieces enter exitPieces after passing this same test, so a failure here means that an
        // entry changed since or the list was filled by other means.
        if (!ExitCellOf(piece, column, row) || column < 0 || row < 0) {
            LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
            continue;
        }
        exitRecords.push_back({piece, {{column, row}}});
    }
    if (exitRecords.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "No exit item for current round!";
    // The new round's blocks may differ in size and place. Measuring again also takes back the
    // columns or rows that the last round's exits added.
    if (GetRound() >= 2)
        SetupGrid();
}

void HOMMinigameUnblock::Open()
{
    PrepareRound();
    HOMMinigameSliderBase::Open();
}

void HOMMinigameUnblock::Close()
{
    // The exit lists point into pieces, which the base deletes, so they are emptied before the
    // base closes.
    BringBackHintHidden();
    exitPieces.clear();
    exitRecords.clear();
    HOMMinigameSliderBase::Close();
}

// One covered cell per exit is enough. A block 2 wide and 1 high at column 5, row 2 covers columns
// 5 to 6, so exit (6, 2) counts. With no exit recorded the loop finds nothing to refuse and the
// answer is true.
bool HOMMinigameUnblock::CheckSolved()
{
    for (const ExitRecord& record : exitRecords) {
        const SliderPiece* piece = record.piece;
        const bool covered =
            std::any_of(record.cells.begin(), record.cells.end(), [piece](const std::pair<int32_t, int32_t>& cell) {
                return cell.first >= piece->column && cell.first <= piece->column + piece->width - 1 &&
                       cell.second >= piece->row && cell.second <= piece->row + piece->height - 1;
            });
        if (!covered)
            return false;
    }
    return true;
}

void HOMMinigameUnblock::OnRoundSolved(bool isLastRound, bool playSound)
{
    if (playSound && !isLastRound) {
        // Runs from the back, so that erasing a wall shifts just the entries already seen. Blocks
        // still being animated stay visible.
        for (size_t i = pieces.size(); i-- > 0;) {
            SliderPiece* piece = pieces[i];
            if (!piece->item && !piece->record) {
                delete piece;
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (piece->item && InRound(piece) && (!itemAnim || !itemAnim->IsAnimatingItem(piece->item, 0)) &&
                piece->item->Visible)
                piece->item->SetVisible(false);
        }
    } else if (itemAnim) {
        for (SliderPiece* piece : pieces)
            if (piece->item && InRound(piece))
                itemAnim->ForgetItem(piece->item, 0);
    }
    HOMMinigameSliderBase::OnRoundSolved(isLastRound, playSound);
}

// Puts blocks back at their layout places but leaves hintHidden alone: a block taken away by a
// hint is not brought back here.
void HOMMinigameUnblock::Reset(const MinigameResetItem* record)
{
    settingUp = true;
    for (SliderPiece* piece : pieces) {
        if (!HasVisibleItem(piece))
            continue;
        piece->item->SetPos(piece->item->homePos, false);
        SnapPiece(piece, true);
    }
    settingUp = false;
    HOMMinigameSliderBase::Reset(record);
}

void HOMMinigameUnblock::OnComplete()
{
    // A second call while the end effect runs cuts it short and does nothing more; the solving
    // below belongs to the first call.
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    DropSelection();
    Solve();
    StartEndEffect(false);
    HOMMinigameSliderBase::OnComplete();
}

// --- Hints -------------------------------------------------------------------------------------------------

std::string HOMMinigameUnblock::HintEffectParams() const { return WaypointPathParams(layout, hintWaypoints); }

// Gives 2 when a block was taken away, 1 when the path effect started and 0 when there was no hint
// to show. With hintRemove set the path effect is not tried, even if no block is left to take.
int32_t HOMMinigameUnblock::ShowHint(int32_t /*value*/)
{
    if (hintRemove) {
        std::vector<SliderPiece*> candidates;
        for (SliderPiece* piece : pieces)
            if (HasVisibleItem(piece) && !IsExitBlock(piece))
                candidates.push_back(piece);
        if (candidates.empty())
            return 0;
        SliderPiece* chosen = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
        // Lets go of the block before it vanishes, or the player would go on holding an invisible
        // one.
        if (chosen == dragged || chosen == hovered)
            DropSelection();
        chosen->item->TempInvisible = true;
        chosen->item->RefreshVisibility(false);
        hintHidden.push_back(chosen->item);
        if (room)
            room->HintItems({});
        return 2;
    }
    if (!layout || hintWaypoints.empty() || !StartPathEffect(GetName() + "_hint", HintEffectParams(), kLog))
        return 0;
    if (room)
        room->HintItems({});
    return 1;
}

// --- Drawing ---------------------------------------------------------------------------------------------

void HOMMinigameUnblock::ForwardToItemAnim(const math::Vec2& offset, float scale)
{
    HOMMinigameSliderBase::ForwardToItemAnim(offset, scale);
    const auto view = [&](const math::Vec2& p) { return p * scale + offset; };
    FontManager& fonts = FontManager::Get();
    for (const SliderPiece* piece : pieces) {
        // Labels the walls, which have no picture: each row of a wall shows its column and row,
        // then the wall's width and height.
        if (piece->item || piece->record)
            continue;
        for (int32_t r = piece->row; r < piece->row + piece->height; ++r)
            fonts.Printf(view(CellPosition(piece->column, r)), "%i,%i\n%i,%i", piece->column, r, piece->width,
                         piece->height);
    }
    for (const ExitRecord& record : exitRecords)
        for (const auto& [x, y] : record.cells)
            fonts.Printf(view(CellPosition(x, y)), "exit");
    // The box shows the measured extent, without the strips that outside exits add.
    dd::DdMan::Instance().AddBox2D(view(gridOrigin), view(gridOrigin + gridExtent), kExtentColour);
}

} // namespace hom
