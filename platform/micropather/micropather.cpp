#include "platform/micropather/micropather.h"

#include <algorithm>
#include <queue>
#include <unordered_map>

namespace micropather {

namespace {

// An entry of the open list: a node with the total it was queued at. A node
// queued again at a lower total leaves its older entry behind, which is
// passed over when it comes up.
struct Open {
    float total;
    size_t order; // queueing order: earlier wins among equal totals
    size_t node;
};

struct LaterFirst {
    bool operator()(const Open& a, const Open& b) const
    {
        return a.total != b.total ? a.total > b.total : a.order > b.order;
    }
};

} // namespace

Pather::Pather(Graph* graph, size_t poolSize) : graph_(graph), poolSize_(poolSize) {}

void Pather::Reset()
{
    nodes_.clear();
    nodes_.shrink_to_fit();
    adjacent_.clear();
}

Pather::Result Pather::Solve(void* start, void* end, std::vector<void*>& path, float& cost)
{
    path.clear();
    cost = 0.0f;
    if (start == end) {
        path.push_back(start);
        return Result::kStartIsEnd;
    }
    nodes_.clear();
    nodes_.reserve(poolSize_);
    std::unordered_map<void*, size_t> index;
    index.reserve(poolSize_);
    auto nodeOf = [&](void* state, bool& isNew) {
        const auto [found, inserted] = index.emplace(state, nodes_.size());
        isNew = inserted;
        if (inserted)
            nodes_.push_back(Node{state, 0, 0.0f, 0.0f, false});
        return found->second;
    };

    std::priority_queue<Open, std::vector<Open>, LaterFirst> open;
    size_t order = 0;
    bool isNew = false;
    const size_t first = nodeOf(start, isNew);
    nodes_[first].parent = first;
    nodes_[first].total = graph_->EstimateCost(start, end);
    open.push({nodes_[first].total, order++, first});

    while (!open.empty()) {
        const Open top = open.top();
        open.pop();
        if (nodes_[top.node].closed || top.total != nodes_[top.node].total)
            continue;
        if (nodes_[top.node].state == end) {
            cost = nodes_[top.node].cost;
            for (size_t at = top.node;; at = nodes_[at].parent) {
                path.push_back(nodes_[at].state);
                if (nodes_[at].parent == at)
                    break;
            }
            std::reverse(path.begin(), path.end());
            return Result::kSolved;
        }
        nodes_[top.node].closed = true;
        adjacent_.clear();
        graph_->AdjacentStates(nodes_[top.node].state, adjacent_);
        const float here = nodes_[top.node].cost;
        for (const Edge& edge : adjacent_) {
            const size_t next = nodeOf(edge.state, isNew);
            const float reached = here + std::max(edge.cost, 0.0f);
            if (nodes_[next].closed || (!isNew && reached >= nodes_[next].cost))
                continue;
            nodes_[next].parent = top.node;
            nodes_[next].cost = reached;
            nodes_[next].total = reached + graph_->EstimateCost(edge.state, end);
            open.push({nodes_[next].total, order++, next});
        }
    }
    return Result::kNoSolution;
}

} // namespace micropather
