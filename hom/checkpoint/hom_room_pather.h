#pragma once
// The room graph as the shortest-path solver walks it: its states are the
// crawler's nodes, a node's neighbours are the nodes of the rooms it leads
// to (itself excepted), and every step, like the estimate between any two
// rooms, costs 1.
#include <vector>

#include "platform/micropather/micropather.h"

namespace hom {

class HOMRoomCrawler;

class HOMRoomPather : public micropather::Graph {
public:
    // The crawler is not owned and must outlive the pather.
    explicit HOMRoomPather(const HOMRoomCrawler& crawler) : crawler_(crawler) {}

    float EstimateCost(void*, void*) override { return 1.0f; }
    void AdjacentStates(void* state, std::vector<micropather::Edge>& out) override;
    void PrintState(void*) override {}

private:
    const HOMRoomCrawler& crawler_;
};

} // namespace hom
