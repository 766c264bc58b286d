/*
 * Lists a node's neighbours for the solver, one edge of cost 1 per exit whose room has a node;
 * exits to rooms without one cannot be walked.
 */
#include "hom/checkpoint/hom_room_pather.h"

#include "hom/checkpoint/hom_room_crawler.h"
#include "hom/tables/room_data.h"

namespace hom {

void HOMRoomPather::AdjacentStates(void* state, std::vector<micropather::Edge>& out)
{
    const auto* node = static_cast<const RoomCrawlerNode*>(state);
    for (const RoomStep& exit : node->exits) {
        const RoomCrawlerNode* next = crawler_.FindNode(exit.first->name);
        if (next && next != node)
            out.push_back({const_cast<RoomCrawlerNode*>(next), 1.0f});
    }
}

} // namespace hom
