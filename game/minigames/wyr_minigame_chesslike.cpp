/*
 * Runs a board puzzle on the jigsaw minigame: pieces stand on grid cells, jump by the moves in
 * their data and are correct on one of their destinations. The grid size must be read before the
 * board is claimed, and the pieces need their cells before ArrangePieces parses their rules and
 * works out their reach. In play a piece's column and row decide: DropPiece changes them,
 * SnapToCell moves the item to match and SortPieceLayers restacks. A hint puts a route in
 * hintPath, which Tick uses up cell by cell while the board is busy and RenderMain draws its
 * front.
 */
#include "game/minigames/wyr_minigame_chesslike.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/dd/dd_man.h"
#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "game/minigames/wyr_chesslike_pather.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace {

constexpr const char* kLog = "wyr_minigame_chesslike";
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Longer marks would hold the board busy for minutes per hint.
constexpr float kMaxHintTime = 10.0f;

bool ReadInt(const std::string& text, int32_t& out)
{
    const std::string value = util::Trim(text);
    if (value.empty())
        return false;
    const char* first = value.data();
    const char* last = first + value.size();
    // from_chars does not take a leading plus, so it is skipped here.
    if (*first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, out);
    // The whole text must be used up: "+2" gives 2, while "2x" and "1.5" fail. After a failure
    // `out` may already hold the leading digits, so callers must drop it.
    return error == std::errc() && end == last;
}

// The two integers of "head[x,y]" (split at ",;:"), exactly two.
bool ReadPair(const std::string& inner, ChesslikeCell& out)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        // Empty parts are kept and counted, so "1,,2" fails with three parts and "1," fails
        // because its second part is empty.
        const size_t end = inner.find_first_of(",;:", start);
        parts.push_back(inner.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts.size() == 2 && ReadInt(parts[0], out.first) && ReadInt(parts[1], out.second);
}

// A token's head up to its first "[", and the text up to the matching "]"
// (to the end when it is not closed); no bracket leaves the text empty.
void CutToken(const std::string& token, std::string& head, std::string& inner, bool& bracketed)
{
    const size_t open = token.find('[');
    bracketed = open != std::string::npos;
    head = util::Trim(token.substr(0, open));
    inner.clear();
    if (!bracketed)
        return;
    int32_t depth = 0;
    // Counting depth finds the bracket that closes the first one: "x[a[b]c]d" gives the head "x"
    // and the text "a[b]c". What follows the closing bracket is ignored.
    for (size_t i = open; i < token.size(); ++i) {
        if (token[i] == '[')
            ++depth;
        else if (token[i] == ']' && --depth == 0) {
            inner = token.substr(open + 1, i - open - 1);
            return;
        }
    }
    inner = token.substr(open + 1);
}

} // namespace

void WyrMinigameChesslike::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigameChesslike>, true);
}

WyrMinigameChesslike::WyrMinigameChesslike(hom::HOMRoom* playRoom) : HOMMinigameJigsaw(playRoom)
{
    // One second serves until ReadSettings restarts the timer with the HintTime from the data.
    hintStep.Start(1.0f);
}

WyrMinigameChesslike::~WyrMinigameChesslike() = default;

// Gives null for a null pointer or a piece of another kind, so callers test the result before use.
ChesslikePiece* WyrMinigameChesslike::AsChess(hom::JigsawPiece* piece) { return dynamic_cast<ChesslikePiece*>(piece); }

// --- Settings and set-up --------------------------------------------------------------------------

void WyrMinigameChesslike::ReadSettings()
{
    // The base reads first, so the fixed values below replace whatever it sets for them.
    HOMMinigameJigsaw::ReadSettings();
    rotateAngles = 0;
    darkenIncorrect = false;
    enableDragReturn = false;
    constrainDragReturn = false;
    dragTopmost = true;
    initialPlacement = false;

    const auto cells = [this](const char* key) {
        int32_t count = GetCustomInt(key, 8);
        // Only the upper end is limited here. A count of 1, 0 or less passes through, and
        // ClaimListEntry and HasGrid then refuse the grid.
        if (count > kMaxCells) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "infos/minigames.lua, minigame " << GetName() << ": " << key << " "
                                             << count << " kept to " << kMaxCells;
            count = kMaxCells;
        }
        return count;
    };
    width = cells("Width");
    height = cells("Height");
    const float seconds = GetCustomValue("HintTime", 1.0f);
    // Zero, negative values and NaN all fail this test and become one second.
    hintTime = seconds > 0.0f ? seconds : 1.0f;
    if (hintTime > kMaxHintTime) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "infos/minigames.lua, minigame " << GetName() << ": HintTime " << seconds
                                         << " kept to " << kMaxHintTime;
        hintTime = kMaxHintTime;
    }
    hintStep.Start(hintTime);
    gridSprite.Create(GetCustomString("GridImage", "cursor"), {0.0f, 0.0f}, {1.0f, 1.0f}, false);
}

bool WyrMinigameChesslike::ClaimListEntry(hom::HOMItem* item, const hom::ItemListEntry* entry)
{
    if (!item || !entry || !util::EqualsNoCase(entry->appData, "board"))
        return false;
    // The first board stays. A second "board" entry is logged but still reported as claimed.
    if (board) {
        LOG_MSG(util::MSG_BADDATA, kLog) << entry->item << ": Another board already exists: " << board->name << " !!";
        return true;
    }
    board = item;
    // A board of 0.8 by 0.6 with 8 columns and 6 rows gets cells of 0.1 by 0.1. With a refused
    // grid the cell size stays at the zero set by SetupPieces, which keeps HasGrid false.
    if (width > 1 && height > 1)
        cellSize = {item->size.x / static_cast<float>(width), item->size.y / static_cast<float>(height)};
    else
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unable to initialize game board, invalid grid size!!";
    return true;
}

void WyrMinigameChesslike::SetupPieces()
{
    // ClaimListEntry refuses a board while one is set, so the old pointer has to go before entries
    // are claimed again.
    board = nullptr;
    cellSize = {0.0f, 0.0f};
    hintPath.clear();
    HOMMinigameJigsaw::SetupPieces();
    // The pieces take their cells at every opening.
    freshStart = true;
}

void WyrMinigameChesslike::Close()
{
    hintPath.clear();
    HOMMinigameJigsaw::Close();
    // Dropped last, so the overridden methods still have their geometry if the base calls them
    // while closing.
    board = nullptr;
}

void WyrMinigameChesslike::ScatterPieces()
{
    if (!board || !HasGrid())
        return;
    board->SetPos(board->GetPos(false), false);
    for (hom::JigsawPiece* each : pieces) {
        ChesslikePiece* piece = AsChess(each);
        if (!piece || !piece->item)
            continue;
        hom::HOMItem* item = piece->item;
        item->SetPos(item->GetPos(false), false);
        item->SetActive(!piece->blocker);
        piece->cellOffset = {0.0f, 0.0f};
        piece->correct = false;
        // -1 marks a piece without a cell. One that stands off the board keeps it, and
        // CanMovePiece then refuses to move it.
        piece->column = piece->row = -1;
        ChesslikeCell cell;
        math::Vec2 origin;
        if (GetItemCell(item, cell) && GetCellOrigin(cell.first, cell.second, origin)) {
            piece->column = cell.first;
            piece->row = cell.second;
            // Keeps the designer's placing relative to the cell's corner, which SnapToCell adds to
            // later cells: an item at x 0.33 in a cell starting at 0.30 keeps 0.03 and lands at
            // 0.53 in a cell starting at 0.50.
            piece->cellOffset = item->GetPos(false) - origin;
        }
    }
}

void WyrMinigameChesslike::ArrangePieces(bool notify)
{
    HOMMinigameJigsaw::ArrangePieces(notify);
    // The notify flag doubles as the first-time flag, under which the rules are parsed. This must
    // come before the loop below, because IsPieceCorrect reads the destinations.
    SortPieceLayers(notify);
    for (hom::JigsawPiece* each : pieces) {
        ChesslikePiece* piece = AsChess(each);
        if (!piece || !piece->item)
            continue;
        // A piece set on one of its cells by the designer stands right.
        piece->correct = IsPieceCorrect(piece);
        // The blocker flag may have been parsed only just now by SortPieceLayers, so the item is
        // switched off here as well as in ScatterPieces.
        if (piece->blocker)
            piece->item->SetActive(false);
    }
}

void WyrMinigameChesslike::SortPieceLayers(bool firstTime)
{
    if (firstTime && board) {
        board->SetLayer(board->baseLayer, false);
        // Pieces are numbered downwards from here. With the board on layer 10, topLayer is 9,
        // three pieces get 8, 7 and 6, and lowestLayer becomes 6.
        topLayer = board->layer - 1;
    }
    std::vector<ChesslikePiece*> order;
    for (hom::JigsawPiece* each : pieces)
        if (ChesslikePiece* piece = AsChess(each); piece && piece->item)
            order.push_back(piece);
    // Orders by row, then by column, so higher rows get smaller layer numbers. Pieces without a
    // cell share -1, -1 and come first, and the stable sort keeps them in list order.
    std::stable_sort(order.begin(), order.end(), [](const ChesslikePiece* a, const ChesslikePiece* b) {
        return a->row != b->row ? a->row < b->row : a->column < b->column;
    });
    int32_t lowest = topLayer;
    for (size_t i = 0; i < order.size(); ++i) {
        ChesslikePiece* piece = order[i];
        piece->sortedLayer = topLayer - static_cast<int32_t>(i) - 1;
        lowest = std::min(lowest, piece->sortedLayer);
        piece->item->SetLayer(piece->sortedLayer, false);
        // The rules do not change during play, so they are parsed once per arrangement. The reach
        // needs both the parsed moves and the cell given by ScatterPieces.
        if (firstTime) {
            ParsePieceData(piece);
            ComputeReachableCells(piece);
        }
    }
    if (firstTime)
        lowestLayer = lowest;
    ResortRoom();
}

void WyrMinigameChesslike::SetPieceLayer(hom::JigsawPiece* each, int32_t kind)
{
    ChesslikePiece* piece = AsChess(each);
    // The base handles a held piece; for the other kinds the layer from the last sort is used, so
    // the stacking by rows survives.
    if (kind == kLayerHeld || !piece || !piece->item) {
        HOMMinigameJigsaw::SetPieceLayer(each, kind);
        return;
    }
    piece->item->SetLayer(piece->sortedLayer, false);
}

void WyrMinigameChesslike::ParsePieceData(ChesslikePiece* piece)
{
    piece->moves.clear();
    piece->destinations.clear();
    const std::string text = piece->entry ? piece->entry->appData : std::string();
    const std::string name = piece->entry ? piece->entry->item : std::string();
    bool capped = false;
    // The brackets are passed along because a comma is also a separator, and CutToken needs
    // "move[1,2]" in one token. "move[1,2]|dest[4,0]" gives the move (1,2) and the destination
    // (4,0).
    for (const std::string& token : util::Tokenize(text, ",;|", true, "[]{}()")) {
        std::string head;
        std::string inner;
        bool bracketed = false;
        CutToken(token, head, inner, bracketed);
        const bool move = util::EqualsNoCase(head, "move");
        if (!move && !util::EqualsNoCase(head, "dest")) {
            // A blocker is made a decoy too, so tests for decoys leave it out as well. Other
            // unknown words are passed over without a log line.
            if (util::EqualsNoCase(head, "blocker"))
                piece->blocker = piece->decoy = true;
            continue;
        }
        ChesslikeCell value;
        if (!bracketed || !ReadPair(inner, value)) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Invalid parameter: " << token;
            continue;
        }
        std::vector<ChesslikeCell>& list = move ? piece->moves : piece->destinations;
        // The limit holds for moves and destinations separately, and going over it is logged once
        // per piece however many entries follow.
        if (list.size() >= kMaxRules) {
            if (!capped)
                LOG_MSG(util::MSG_BADDATA, kLog) << "infos/itemlist.lua, item " << name << ": AppData " << text
                                                 << " holds more than " << kMaxRules << " moves or destinations";
            capped = true;
            continue;
        }
        list.push_back(value);
    }
    // A blocker needs neither moves nor destinations, so their absence is not logged.
    if (piece->blocker)
        return;
    if (piece->moves.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << name << ": has no moves!!";
    if (piece->destinations.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << name << ": has no correct moves!!";
}

// --- Geometry ---------------------------------------------------------------------------------------

bool WyrMinigameChesslike::HasGrid() const
{
    // Both counts must be above 1, so a single row or column is no grid. The geometry and drawing
    // code relies on this test before dividing by the cell size or using the board.
    return board && width > 1 && height > 1 && cellSize.x > 0.0f && cellSize.y > 0.0f;
}

bool WyrMinigameChesslike::IsOnBoard(int64_t column, int64_t row) const
{
    // The 64-bit arguments let callers test a sum of cell and move before narrowing it.
    return HasGrid() && column >= 0 && row >= 0 && column < width && row < height;
}

bool WyrMinigameChesslike::GetCellAt(const math::Vec2& point, int32_t& column, int32_t& row) const
{
    if (!HasGrid())
        return false;
    const math::Vec2 from = board->GetPos(false);
    const math::Vec2 to = from + board->size;
    // Written as a negated "inside" test so that a NaN coordinate counts as outside.
    if (!(point.x >= from.x && point.x <= to.x && point.y >= from.y && point.y <= to.y))
        return false;
    // The far edge belongs to the board: a point exactly on the right side of 8 columns divides to
    // 8 and is brought back to 7.
    column = std::min(static_cast<int32_t>((point.x - from.x) / cellSize.x), width - 1);
    row = std::min(static_cast<int32_t>((point.y - from.y) / cellSize.y), height - 1);
    return true;
}

bool WyrMinigameChesslike::GetCellOrigin(int32_t column, int32_t row, math::Vec2& origin) const
{
    // The cell itself is not checked, and one outside the grid gets an origin too. Code that takes
    // cells from the destinations therefore tests IsOnBoard first.
    if (!board)
        return false;
    origin = board->GetPos(false) +
             math::Vec2(cellSize.x * static_cast<float>(column), cellSize.y * static_cast<float>(row));
    return true;
}

bool WyrMinigameChesslike::GetItemCell(const hom::HOMItem* item, ChesslikeCell& cell) const
{
    if (!item)
        return false;
    // The probe point is the middle of the width and three quarters down, so a tall piece belongs
    // to the cell under its lower part. An item at (0.30, 0.10) of size 0.1 by 0.2 is probed at
    // (0.35, 0.25), which is column 3, row 2 with cells of 0.1 on a board at the origin.
    const math::Vec2 point = item->GetPos(false) + math::Vec2(item->size.x * 0.5f, item->size.y * 0.75f);
    return GetCellAt(point, cell.first, cell.second);
}

bool WyrMinigameChesslike::IsCellTaken(int32_t column, int32_t row, const ChesslikePiece* ignore) const
{
    for (hom::JigsawPiece* each : pieces) {
        const auto* piece = dynamic_cast<const ChesslikePiece*>(each);
        // The ignored piece's own cell counts as free; null ignores nobody. Blockers are not
        // treated apart, so they hold their cells like other pieces.
        if (piece && piece != ignore && piece->item && piece->column == column && piece->row == row)
            return true;
    }
    return false;
}

bool WyrMinigameChesslike::CellListContains(const std::vector<ChesslikeCell>& list, int32_t column, int32_t row)
{
    return std::find(list.begin(), list.end(), ChesslikeCell(column, row)) != list.end();
}

void WyrMinigameChesslike::ComputeReachableCells(ChesslikePiece* piece)
{
    // Whether a cell is taken is left out of this list, so it stays valid when other pieces move.
    // Those who use it for a drop or a mark ask IsCellTaken themselves.
    piece->reachable.clear();
    const auto add = [&](int64_t c, int64_t r) {
        if (IsOnBoard(c, r) &&
            !CellListContains(piece->reachable, static_cast<int32_t>(c), static_cast<int32_t>(r)))
            piece->reachable.emplace_back(static_cast<int32_t>(c), static_cast<int32_t>(r));
    };
    if (piece->column < 0 || piece->row < 0)
        return;
    const int64_t c = piece->column;
    const int64_t r = piece->row;
    for (const ChesslikeCell& move : piece->moves) {
        const int64_t dx = move.first;
        const int64_t dy = move.second;
        add(c + dx, r + dy);
        add(c + dx, r - dy);
        add(c - dx, r + dy);
        add(c - dx, r - dy);
        // These jumps must match those in WyrChesslikePather::AdjacentStates, or hints would show
        // routes the player cannot take.
        if (dx != dy && dx != -dy) {
            add(c + dy, r + dx);
            add(c + dy, r - dx);
            add(c - dy, r + dx);
            add(c - dy, r - dx);
        }
    }
}

void WyrMinigameChesslike::SnapToCell(ChesslikePiece* piece)
{
    math::Vec2 origin;
    if (piece->item && piece->column >= 0 && piece->row >= 0 && GetCellOrigin(piece->column, piece->row, origin))
        piece->item->SetPos(origin + piece->cellOffset, false);
}

// --- Play -------------------------------------------------------------------------------------------

bool WyrMinigameChesslike::CanMovePiece(hom::JigsawPiece* each)
{
    ChesslikePiece* piece = AsChess(each);
    return piece && piece->item && HOMMinigameJigsaw::CanMovePiece(piece) && !piece->blocker && piece->column >= 0 &&
           piece->row >= 0 && !piece->moves.empty();
}

bool WyrMinigameChesslike::IsPieceCorrect(hom::JigsawPiece* each)
{
    const ChesslikePiece* piece = AsChess(each);
    // Testing the column is enough because the code here sets column and row as a pair, both -1 or
    // both on the board.
    return piece && !piece->decoy && !piece->blocker && piece->column >= 0 &&
           CellListContains(piece->destinations, piece->column, piece->row);
}

void WyrMinigameChesslike::DropPiece(hom::JigsawPiece* each, int32_t slot)
{
    ChesslikePiece* piece = AsChess(each);
    if (piece && piece->item) {
        ChesslikeCell cell;
        // A drop counts when the item's probe point is over a free cell one jump away. Passing the
        // piece itself keeps its old cell from counting as taken.
        if (GetItemCell(piece->item, cell) && !IsCellTaken(cell.first, cell.second, piece) &&
            CellListContains(piece->reachable, cell.first, cell.second)) {
            piece->column = cell.first;
            piece->row = cell.second;
            // The reach depends on the cell, so it has to be renewed as soon as the cell changes.
            ComputeReachableCells(piece);
        }
        // A refused drop goes back to the old cell.
        SnapToCell(piece);
    }
    // The cell and the item's place are settled first, so the base works with the final position.
    HOMMinigameJigsaw::DropPiece(each, slot);
    // The row may have changed, so the stack is sorted again; false keeps the parsed rules and the
    // board's layer.
    SortPieceLayers(false);
}

ChesslikePiece* WyrMinigameChesslike::FocusPiece() const
{
    // A held piece goes before one merely under the pointer, and only the first slot is looked at.
    hom::JigsawPiece* piece = slots[0].held ? slots[0].held : slots[0].hover;
    return dynamic_cast<ChesslikePiece*>(piece);
}

// --- Hints ------------------------------------------------------------------------------------------

void WyrMinigameChesslike::HintFirstCell()
{
    math::Vec2 origin;
    // Does nothing on an empty path, which lets Tick call it right after removing the last cell.
    if (room && !hintPath.empty() && GetCellOrigin(hintPath.front().first, hintPath.front().second, origin))
        room->HintArea(origin, cellSize, 0);
}

int32_t WyrMinigameChesslike::ShowHint(int32_t /*value*/)
{
    // The result is 3 while an earlier hint is still running, 2 when a new one starts and 0 when
    // none can be given.
    if (!hintPath.empty())
        return 3;
    if (IsEndEffectActive(false))
        return 0;
    std::vector<ChesslikePiece*> candidates;
    for (hom::JigsawPiece* each : pieces) {
        ChesslikePiece* piece = AsChess(each);
        if (piece && piece->item && !piece->decoy && !piece->blocker && !IsPieceCorrect(piece) &&
            !piece->reachable.empty() && !piece->destinations.empty())
            candidates.push_back(piece);
    }
    WyrChesslikePather pather(*this);
    // A piece is drawn at random, and one without a route is removed before the next draw, so the
    // loop ends after at most as many rounds as there are candidates.
    while (!candidates.empty()) {
        const size_t pick = static_cast<size_t>(math::CrtRand()) % candidates.size();
        ChesslikePiece* piece = candidates[pick];
        std::vector<ChesslikeCell> path;
        for (const ChesslikeCell& target : piece->destinations) {
            if (IsCellTaken(target.first, target.second, piece))
                continue;
            // Destinations are tried in data order and the first that can be reached is taken,
            // even if a later one is nearer.
            if (pather.FindPath(piece, target.first, target.second, path))
                break;
            path.clear();
        }
        if (path.empty()) {
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
            continue;
        }
        hintPath = std::move(path);
        HintFirstCell();
        if (room)
            room->HintItems({piece->item});
        // The first cell is the piece's own, so it is flashed above but not kept as a step.
        // FindPath returns at least two cells, so one or more remain: (0,0), (1,2), (2,4) leaves
        // two steps, and with a HintTime of 1 the board is busy for about two seconds.
        hintPath.erase(hintPath.begin());
        hintStep.Restart();
        return 2;
    }
    return 0;
}

void WyrMinigameChesslike::Tick(float dt)
{
    if (!hintPath.empty()) {
        hintStep.Tick(dt);
        // At most one cell is removed per tick, so a long frame does not skip steps. Removing the
        // last one ends the hint and lets IsBusy fall back to the base.
        if (hintStep.IsExpired()) {
            hintStep.Restart();
            hintPath.erase(hintPath.begin());
            HintFirstCell();
        }
    }
    HOMMinigameJigsaw::Tick(dt);
}

bool WyrMinigameChesslike::IsBusy() { return !hintPath.empty() || HOMMinigameJigsaw::IsBusy(); }

// --- Skip -------------------------------------------------------------------------------------------

void WyrMinigameChesslike::OnComplete()
{
    // While the end effect is already playing, a skip just finishes it and leaves the pieces
    // alone.
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    hintPath.clear();
    // Held pieces are let go before the loop moves them to their cells.
    ClearSlots();
    for (hom::JigsawPiece* each : pieces) {
        ChesslikePiece* piece = AsChess(each);
        if (!piece || !piece->item || piece->blocker || piece->correct)
            continue;
        // Set before a cell is looked for, so a piece with no free destination stays where it is
        // and is still marked correct.
        piece->correct = true;
        for (const ChesslikeCell& target : piece->destinations)
            if (IsOnBoard(target.first, target.second) && !IsCellTaken(target.first, target.second, piece)) {
                // The new cell is written at once, so IsCellTaken keeps later pieces in this loop
                // from choosing it too.
                piece->column = target.first;
                piece->row = target.second;
                SnapToCell(piece);
                ComputeReachableCells(piece);
                break;
            }
    }
    SortPieceLayers(false);
}

// --- Drawing ----------------------------------------------------------------------------------------

void WyrMinigameChesslike::ShowCell(const ChesslikeCell& cell, uint32_t argb, const math::Vec2& offset, float scale)
{
    math::Vec2 origin;
    if (!GetCellOrigin(cell.first, cell.second, origin))
        return;
    // Positions are shifted by the view offset before scaling, while the size is only scaled: an
    // origin of 0.5 with offset 0.1 and scale 2 is drawn at 0.8.
    gridSprite.SetTransform((origin - offset) * scale, cellSize * scale, 0.0f, argb);
    gridSprite.Render();
}

void WyrMinigameChesslike::RenderMain(const math::Vec2& offset, float scale)
{
    if (gridSprite.HasImage() && HasGrid()) {
        // While a hint runs its current cell replaces the marks of the focused piece. Both are
        // drawn before the base, so what the base draws lies over them.
        if (hintPath.empty()) {
            if (const ChesslikePiece* piece = FocusPiece())
                for (const ChesslikeCell& cell : piece->reachable)
                    if (!IsCellTaken(cell.first, cell.second, piece))
                        ShowCell(cell, kWhite, offset, scale);
        } else {
            // The mark fades out over each step: at progress 0.25 the alpha is 0.75, which rounds
            // to 191 of 255. The clamp keeps the value within the one byte it is shifted into.
            const float alpha = std::clamp(1.0f - hintStep.GetProgress(), 0.0f, 1.0f);
            const auto a = static_cast<uint32_t>(std::lround(alpha * 255.0f));
            ShowCell(hintPath.front(), (a << 24) | 0x00FFFFFFu, offset, scale);
        }
    }
    HOMMinigameJigsaw::RenderMain(offset, scale);
}

void WyrMinigameChesslike::ForwardToItemAnim(const math::Vec2& offset, float scale)
{
    HOMMinigameJigsaw::ForwardToItemAnim(offset, scale);
    const hom::HOMGameState* state = hom::HOMGameState::GetActive();
    // What follows is a debugging aid, drawn when the game state asks for it and there is a grid.
    if (!state || !state->debugDraw || !HasGrid())
        return;
    dd::DdMan& draw = dd::DdMan::Instance();
    const auto view = [&](const math::Vec2& point) { return (point - offset) * scale; };
    const auto box = [&](int32_t column, int32_t row, uint32_t colour) {
        math::Vec2 origin;
        if (GetCellOrigin(column, row, origin))
            draw.AddBox2D(view(origin), view(origin + cellSize), colour);
    };
    for (int32_t r = 0; r < height; ++r)
        for (int32_t c = 0; c < width; ++c)
            box(c, r, kCellColour);
    const ChesslikePiece* piece = FocusPiece();
    if (!piece || !piece->item)
        return;
    for (const ChesslikeCell& cell : piece->reachable)
        box(cell.first, cell.second, kReachableColour);
    for (const ChesslikeCell& cell : piece->destinations) {
        math::Vec2 origin;
        // Destinations come straight from the data and may lie off the board, unlike the reachable
        // cells, which were checked when listed.
        if (IsOnBoard(cell.first, cell.second) && GetCellOrigin(cell.first, cell.second, origin))
            draw.AddCircle2D(view(origin + cellSize * 0.5f), 0.33f * cellSize.x * scale, kDestinationColour);
    }
    ChesslikeCell under;
    // Shows the cell the item is over at this moment, which during a drag can differ from the
    // piece's stored cell and is the one DropPiece would test.
    if (GetItemCell(piece->item, under))
        box(under.first, under.second, kUnderItemColour);
}
