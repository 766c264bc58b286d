#pragma once
// What the link tests share: layouts written into memory as the layout
// files the minigames load, a plain links kind for the base (solved when
// told, refusing the nodes it is told to), rows made and opened through the
// program's factory over the piece room of the minigame kit, and a look at
// the nodes: which piece stands on each slot.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_minigame_save_record.h"
#include "hom/minigames/kinds/links/hom_item_links.h"
#include "hom/minigames/kinds/links/hom_minigame_links_multiround.h"
#include "hom/minigames/kinds/links/hom_minigame_linkpuzzle.h"
#include "hom/minigames/kinds/links/hom_minigame_maze.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace linkkit {

using Node = hom::HOMMinigameLinksBase::LINK_NODE;
using Pair = hom::HOMMinigameLinksBase::LINK_PAIR;

// A waypoint of a test layout; positions are screen fractions.
struct Spot {
    Spot(int32_t id, float px, float py, int32_t kind = 0, int32_t custom = -1, std::string name = std::string())
        : uid(id), x(px), y(py), type(kind), customType(custom), tag(std::move(name))
    {
    }
    int32_t uid;
    float x;
    float y;
    int32_t type;
    int32_t customType;
    std::string tag;
};
struct Joint {
    int32_t from;
    int32_t to;
};

inline std::string LayoutText(const std::vector<Spot>& spots, const std::vector<Joint>& joints)
{
    std::string text = "Waypoints = {\n";
    for (const Spot& s : spots)
        text += "  { UID = " + std::to_string(s.uid) + ", Pos = { " + std::to_string(s.x) + ", " + std::to_string(s.y) +
                " }, Type = " + std::to_string(s.type) + ", CustomType = " + std::to_string(s.customType) +
                (s.tag.empty() ? std::string() : ", Tag = \"" + s.tag + "\"") + " },\n";
    text += "}\nLinks = {\n";
    for (const Joint& j : joints)
        text += "  { LinkFrom = " + std::to_string(j.from) + ", LinkTo = " + std::to_string(j.to) + " },\n";
    return text + "}\n";
}

// The base alone: solved when told; the nodes whose item name holds
// `refused` cannot be selected.
class PlainLinks : public hom::HOMMinigameLinksBase {
public:
    using HOMMinigameLinksBase::HOMMinigameLinksBase;
    bool IsSolved() override { return solvedNow; }
    bool CanSelectNode(LINK_NODE* node) override
    {
        return !(node && node->item && !refused.empty() && node->item->name.find(refused) != std::string::npos);
    }
    bool solvedNow = false;
    std::string refused;
};

inline hom::HOMMinigameBase* MakePlain(hom::HOMRoom* room) { return new PlainLinks(room); }

// The rounds alone: a round is solved when told.
class PlainRounds : public hom::HOMMinigameLinksMultiRound {
public:
    using HOMMinigameLinksMultiRound::HOMMinigameLinksMultiRound;
    bool IsRoundSolved() override { return solvedNow; }
    bool solvedNow = false;
};

inline hom::HOMMinigameBase* MakeRounds(hom::HOMRoom* room) { return new PlainRounds(room); }

// The program's one-number record of the key, as the save registry hands
// it to the minigames, empty until a test fills it.
class SaveLinks : public minikit::PieceLinks {
public:
    explicit SaveLinks(const char* key)
    {
        const auto* kind = hom::minigame_save::FindRecordKind(key);
        hom::HOMMinigameSaveData::MINIGAME_SAVE entry{key, kind->create, kind->read, kind->write};
        record.reset(static_cast<hom::ValueSaveData*>(kind->create(entry, kind->read, kind->write)));
        record->empty = true;
    }
    bool HasSaveRecordKind(const hom::MinigameInfo&) override { return true; }
    hom::AbstractMinigameSave* GetSaveRecord(const hom::MinigameInfo&) override { return record.get(); }
    std::unique_ptr<hom::ValueSaveData> record;
};

class LinkTest : public minikit::PieceTest {
protected:
    LinkTest()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        hom::HOMMinigameFactory::Instance().Register("test_links", &MakePlain, true);
        hom::HOMMinigameFactory::Instance().Register("test_rounds", &MakeRounds, true);
        // A close-up's background fills the screen: so does the play area.
        AddPiece("cloth", 0, 0, 40, 100)->SetActive(false);
        room.itemMin = {0.0f, 0.0f};
        room.itemMax = {1.0f, 1.0f};
    }

    void PutLayout(const std::string& name, const std::vector<Spot>& spots, const std::vector<Joint>& joints)
    {
        files.Put("layouts/" + name + ".lua", LayoutText(spots, joints));
    }
    void ReadLists(const std::string& rows) { homkit::ReadRows<hom::ItemListData>("ItemList = {\n" + rows + "\n}"); }

    // A row of the kind over the list and layout, made and opened.
    template <typename Kind>
    std::unique_ptr<Kind> Open(const std::string& type, const std::string& list, const std::string& layoutName,
                               const std::string& parameters, const std::string& extra = "")
    {
        auto game = MakeKind<Kind>("Minigames = { { Name = 'links', Type = '" + type + "', ItemList = '" + list +
                                       "', Layout = '" + layoutName + "', CustomData = 'rope', Parameters = [=[" +
                                       parameters + "]=]" + extra + " } }",
                                   "links");
        if (game)
            game->Open();
        return game;
    }

    // What the frame's drawing does first: every picture goes where its
    // item stands (pictures are hit-tested where they were drawn last).
    void Drawn()
    {
        for (hom::HOMItem* item : room.items)
            item->PreRender({0.0f, 0.0f}, 1.0f);
    }

    static Node* NodeOnSlot(hom::HOMMinigameLinksBase& game, int32_t uid)
    {
        for (Node* node : game.nodes)
            if (node->slot && node->slot->UID == uid)
                return node;
        return nullptr;
    }
    // The home UID of the piece on each slot, in slot order; 0 for an empty slot.
    static std::vector<int32_t> Homes(const hom::HOMMinigameLinksBase& game)
    {
        std::vector<int32_t> out;
        for (const Node* node : game.nodes)
            out.push_back(node->item && node->home ? node->home->UID : 0);
        return out;
    }
    static math::Vec2 SlotPos(const Node* node) { return hom::HOMMinigameLinkSlider::SlotPos(node, node->item); }
    static bool Near(const math::Vec2& a, const math::Vec2& b, float tolerance = 1e-4f)
    {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }
    static bool Same(const std::vector<math::Vec2>& a, const std::vector<math::Vec2>& b)
    {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Near(a[i], b[i], 0.0f))
                return false;
        return true;
    }

    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

} // namespace linkkit
