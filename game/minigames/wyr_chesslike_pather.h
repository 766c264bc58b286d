#pragma once
// The board of the chess-like puzzle as the shortest-path solver walks it
// for one piece: its states are the board's cells, a cell's neighbours
// are the cells one of the piece's jumps away that lie on the board and
// hold no other piece, every jump costs 1 and so does the estimate
// between any two cells. A neighbour reached by two jumps is listed twice.
#include <cstdint>
#include <vector>

#include "game/minigames/wyr_minigame_chesslike.h"
#include "platform/micropather/micropather.h"

class WyrChesslikePather : public micropather::Graph {
public:
    struct Node {
        int32_t column = 0;
        int32_t row = 0;
    };

    // The minigame is not owned and must outlive the pather; its grid is
    // taken as it is now.
    explicit WyrChesslikePather(const WyrMinigameChesslike& game);
    ~WyrChesslikePather() override;

    float EstimateCost(void*, void*) override { return 1.0f; }
    void AdjacentStates(void* state, std::vector<micropather::Edge>& out) override;
    void PrintState(void*) override {}

    // The cells from the piece's cell to the target, both included,
    // appended to `path`; false when the piece is missing or off the
    // board, the board has no cells, the target is the piece's own cell
    // or no route of jumps leads there.
    bool FindPath(const ChesslikePiece* piece, int32_t column, int32_t row, std::vector<ChesslikeCell>& path);

private:
    Node* NodeAt(int32_t column, int32_t row);
    void AddNeighbour(std::vector<micropather::Edge>& out, int64_t column, int64_t row);

    const WyrMinigameChesslike& game_;
    const ChesslikePiece* routed_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<Node> nodes_;
};
