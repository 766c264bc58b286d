/*
 * Finds a piece's route of jumps by showing the board to the micropather solver as a graph. The
 * constructor lays out one node per cell; FindPath then names the piece being routed, and the
 * solver calls back into AdjacentStates, which expands that piece's moves. The grid size is copied
 * once, but taken cells are asked of the minigame during the search.
 */
#include "game/minigames/wyr_chesslike_pather.h"

#include <cstddef>

WyrChesslikePather::WyrChesslikePather(const WyrMinigameChesslike& game) : game_(game)
{
    if (!game.HasGrid())
        return;
    width_ = game.width;
    height_ = game.height;
    // Pointers into this vector serve as solver states, so it must not be resized once a search
    // can run.
    nodes_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int32_t r = 0; r < height_; ++r)
        for (int32_t c = 0; c < width_; ++c) {
            Node& node = nodes_[static_cast<size_t>(c) + static_cast<size_t>(r) * static_cast<size_t>(width_)];
            node.column = c;
            node.row = r;
        }
}

WyrChesslikePather::~WyrChesslikePather() = default;

WyrChesslikePather::Node* WyrChesslikePather::NodeAt(int32_t column, int32_t row)
{
    if (column < 0 || row < 0 || column >= width_ || row >= height_)
        return nullptr;
    return &nodes_[static_cast<size_t>(column) + static_cast<size_t>(row) * static_cast<size_t>(width_)];
}

void WyrChesslikePather::AddNeighbour(std::vector<micropather::Edge>& out, int64_t column, int64_t row)
{
    // The 64-bit sums are checked against the board before narrowing, so a huge move cannot wrap
    // round to a valid cell.
    if (!game_.IsOnBoard(column, row))
        return;
    const auto c = static_cast<int32_t>(column);
    const auto r = static_cast<int32_t>(row);
    Node* node = NodeAt(c, r);
    if (!node || game_.IsCellTaken(c, r, routed_))
        return;
    out.push_back({node, 1.0f});
}

void WyrChesslikePather::AdjacentStates(void* state, std::vector<micropather::Edge>& out)
{
    const auto* node = static_cast<const Node*>(state);
    // Outside FindPath no piece is being routed, so no cell has neighbours.
    if (!node || !routed_)
        return;
    const int64_t c = node->column;
    const int64_t r = node->row;
    for (const ChesslikeCell& move : routed_->moves) {
        const int64_t dx = move.first;
        const int64_t dy = move.second;
        AddNeighbour(out, c + dx, r + dy);
        AddNeighbour(out, c - dx, r + dy);
        AddNeighbour(out, c + dx, r - dy);
        AddNeighbour(out, c - dx, r - dy);
        // The swapped pair adds the other four jumps: move (1,2) from (3,3) gives (4,5), (2,5),
        // (4,1), (2,1) above and (5,4), (1,4), (5,2), (1,2) here. For a diagonal such as (2,2) the
        // swap would only repeat the first four.
        if (dx != dy && dx != -dy) {
            AddNeighbour(out, c + dy, r + dx);
            AddNeighbour(out, c - dy, r + dx);
            AddNeighbour(out, c + dy, r - dx);
            AddNeighbour(out, c - dy, r - dx);
        }
    }
}

bool WyrChesslikePather::FindPath(const ChesslikePiece* piece, int32_t column, int32_t row,
                                  std::vector<ChesslikeCell>& path)
{
    if (!piece || nodes_.empty() || (piece->column == column && piece->row == row))
        return false;
    Node* start = NodeAt(piece->column, piece->row);
    Node* end = NodeAt(column, row);
    if (!start || !end)
        return false;
    routed_ = piece;
    // A new solver per search keeps results for another piece or an earlier position out of this
    // one.
    micropather::Pather solver(this, nodes_.size());
    std::vector<void*> states;
    float cost = 0.0f;
    const micropather::Pather::Result result = solver.Solve(start, end, states, cost);
    routed_ = nullptr;
    // The cells are appended after this check, so a failed search leaves the caller's path as it
    // was.
    if (result == micropather::Pather::Result::kNoSolution || states.size() < 2 || states.front() != start ||
        states.back() != end)
        return false;
    for (void* state : states) {
        const auto* node = static_cast<const Node*>(state);
        path.emplace_back(node->column, node->row);
    }
    return true;
}
