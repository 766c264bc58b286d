/*
 * Spots and joints become Lua text that PutLayout stores in the memory source under layouts/. Open
 * then writes a one-row minigame table naming that layout, makes the kind through the factory and
 * opens it. A test therefore puts its layout and reads its item lists before it calls Open.
 * Afterwards At, ClickAt and PathUIDs address the running game by waypoint UID, so a test does not
 * depend on the order of the node list.
 */
#pragma once
// What the node-path tests share: layouts written into memory as the files
// the minigames load (with waypoint types, layers and one-way links), rows
// made through the program's factory over a room that writes down its
// hints, and looks at nodes and paths by waypoint UID.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/kinds/nodes/hom_minigame_nodeinfect.h"
#include "hom/minigames/kinds/nodes/hom_minigame_nodepath.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace nodekit {

using Node = hom::HOMMinigameNodepathBase::Node;

// Type and layer are written even when left at their defaults: { 1, 0.25f, 0.5f } gives a row with
// Type = 0 and Layer = -1, not a row without those keys.
struct Spot {
    int32_t uid;
    float x;
    float y;
    int32_t type = 0;
    int32_t layer = -1;
};
struct Joint {
    int32_t from;
    int32_t to;
    bool oneWay = false;
};

inline std::string LayoutText(const std::vector<Spot>& spots, const std::vector<Joint>& joints)
{
    std::string text = "Waypoints = {\n";
    // std::to_string writes six decimals, so 0.25 becomes 0.250000 and anything finer is lost.
    for (const Spot& s : spots)
        text += "  { UID = " + std::to_string(s.uid) + ", Pos = { " + std::to_string(s.x) + ", " + std::to_string(s.y) +
                " }, Type = " + std::to_string(s.type) + ", Layer = " + std::to_string(s.layer) + " },\n";
    text += "}\nLinks = {\n";
    // OneWay is written only when set; a two-way joint leaves the key out and so also exercises
    // the reader's default.
    for (const Joint& j : joints)
        text += "  { LinkFrom = " + std::to_string(j.from) + ", LinkTo = " + std::to_string(j.to) +
                (j.oneWay ? ", OneWay = true" : "") + " },\n";
    return text + "}\n";
}

class NodeTest : public minikit::PieceTest {
protected:
    NodeTest()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        board.name = "board";
        board.itemMin = {0.0f, 0.0f};
        board.itemMax = {1.0f, 1.0f};
    }

    void PutLayout(const std::string& name, const std::vector<Spot>& spots, const std::vector<Joint>& joints)
    {
        files.Put("layouts/" + name + ".lua", LayoutText(spots, joints));
    }
    // Takes the inner entries alone; the ItemList wrapper is added here.
    void ReadLists(const std::string& rows) { homkit::ReadRows<hom::ItemListData>("ItemList = {\n" + rows + "\n}"); }

    // A row of the kind over the list and layout, made on the board and opened.
    template <typename Kind>
    std::unique_ptr<Kind> Open(const std::string& type, const std::string& list, const std::string& layoutName,
                               const std::string& parameters, const std::string& image = "path", int32_t rounds = 1,
                               const std::string& rules = "")
    {
        // Parameters go into a level-one long bracket, so text such as StartID[1] and quotes need
        // no escaping. The other strings stand in single quotes and must not contain one.
        homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'nodes', Type = '" + type + "', ItemList = '" +
                                            list + "', Layout = '" + layoutName + "', CustomData = '" + image +
                                            "', Rounds = " + std::to_string(rounds) + ", Rules = '" + rules +
                                            "', Parameters = [=[" + parameters + "]=] } }");
        const hom::MinigameInfo* info = minikit::Row("nodes");
        hom::HOMMinigameBase* made = hom::HOMMinigameFactory::Instance().Create(type, info, &board, nullptr);
        // Null both when the factory made nothing and when it made another kind; in the second
        // case the object is still owned here and is deleted below.
        auto* kind = dynamic_cast<Kind*>(made);
        // An ASSERT macro cannot be used in a function that returns a value, hence EXPECT and an
        // explicit return.
        EXPECT_NE(kind, nullptr) << type;
        if (!kind) {
            delete made;
            return nullptr;
        }
        kind->Open();
        return std::unique_ptr<Kind>(kind);
    }

    // Nodes without a waypoint are passed over; an unknown UID gives null.
    static Node* At(hom::HOMMinigameNodepathBase& game, int32_t uid)
    {
        for (Node* node : game.nodes)
            if (node->waypoint && node->waypoint->UID == uid)
                return node;
        return nullptr;
    }
    static int32_t ClickAt(hom::HOMMinigameNodepathBase& game, int32_t uid)
    {
        // -1 stands for a UID that no node has; otherwise the result of Click is passed on.
        Node* node = At(game, uid);
        return node ? Click(game, node->item) : -1;
    }
    // The current path as UIDs: the first link's start, then every link's end.
    static std::vector<int32_t> PathUIDs(hom::HOMMinigameNodepathBase& game)
    {
        // Links 1-2 and 2-3 give {1, 2, 3}: n links yield n + 1 UIDs, on the rule that each link
        // starts where the one before it ended. No path and a path without links both give an
        // empty list.
        std::vector<int32_t> out;
        hom::HOMMinigameNodepathBase::Path* path = game.GetCurrentPath();
        if (!path || path->links.empty())
            return out;
        out.push_back(path->links.front().first->waypoint->UID);
        for (const auto& link : path->links)
            out.push_back(link.second->waypoint->UID);
        return out;
    }
    static std::vector<int32_t> UIDs(const std::vector<hom::WaypointInfo*>& waypoints)
    {
        std::vector<int32_t> out;
        for (const hom::WaypointInfo* waypoint : waypoints)
            out.push_back(waypoint->UID);
        return out;
    }

    // Games are made over a pointer to this room. The unique_ptr from Open, held in a test body,
    // is gone before the fixture and its board are destroyed.
    minikit::HintRoom board;
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

} // namespace nodekit
