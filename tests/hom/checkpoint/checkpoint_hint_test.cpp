// The checkpoint hints: each checkpoint's HintData read into one set per
// room, unknown rooms and items reported, and a room's hint items taken
// only from checkpoints of the current chapter that are ready now, with the
// items a player cannot use left out on request.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/checkpoint/hom_checkpoint_hint.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/checkpoint/checkpoint_kit.h"
#include "tests/hom/items/item_kit.h"

namespace cptest {
namespace {

using Lines = std::vector<std::string>;

class CheckpointHintTest : public CheckpointTest {
protected:
    CheckpointHintTest()
    {
        itemkit::LoadItemTable();
        hall.name = "Hall";
        for (const char* name : {"plain", "hidden_key", "sleeper", "tolerant"})
            itemkit::AddTestItem(hall, name, 10, 10, 20, 20);
    }

    ~CheckpointHintTest() override
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            it->first->HintData = it->second;
    }

    // The table's checkpoint, given the hint data until the test ends (the
    // tracker knows its checkpoints by their rows).
    checkpoint::CheckpointInfo* WithHint(const std::string& name, const std::string& hintData)
    {
        checkpoint::CheckpointInfo* info = checkpoint::CheckpointData::Get().Find(name);
        saved.emplace_back(info, info->HintData);
        info->HintData = hintData;
        return info;
    }

    Lines HintItems(bool usableOnly)
    {
        std::vector<hom::HOMItem*> items;
        const int32_t count = hints.GetHintItems(items, &hall, usableOnly);
        Lines names;
        for (const hom::HOMItem* item : items)
            names.push_back(item->name);
        EXPECT_EQ(count, static_cast<int32_t>(names.size()));
        return names;
    }

    itemkit::ScreenSize screen{800, 600};
    std::vector<std::pair<checkpoint::CheckpointInfo*, std::string>> saved;
    hom::HOMCheckpointHint hints;
    hom::HOMRoom hall;
};

TEST_F(CheckpointHintTest, HintDataGivesOneSetPerRoomInRegistrationOrder)
{
    const struct {
        const char* checkpoint;
        const char* hintData;
        int32_t terms;
    } cases[] = {
        {"c_enter", "Hall[plain; hidden_key], Cellar[tolerant]|Hall", 2},
        {"c_key", "Nowhere[plain]; Hall[no_such_item, sleeper]", 1},
        {"c_note", "", 0},
        {"c_mile", "Hall[], [plain]", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hints.Register(WithHint(c.checkpoint, c.hintData)), c.terms) << c.hintData;
    EXPECT_EQ(hints.Register(nullptr), 0);

    const hom::HOMCheckpointHint::CheckpointHintSet* hall = hints.FindSet("hall");
    ASSERT_NE(hall, nullptr);
    Lines entries;
    for (const auto& [checkpoint, item] : hall->entries)
        entries.push_back(checkpoint->Name + ":" + item->name);
    EXPECT_EQ(entries, (Lines{"c_enter:plain", "c_enter:hidden_key", "c_key:sleeper"}));
    ASSERT_NE(hints.FindSet("Cellar"), nullptr);
    EXPECT_EQ(hints.FindSet("Cellar")->entries.size(), 1u);
    EXPECT_EQ(hints.FindSet("Nowhere"), nullptr);
    EXPECT_EQ(log_.Messages(util::MSG_BADDATA),
              (Lines{"Checkpoint HintData 'Nowhere[plain]; Hall[no_such_item, sleeper]' contains invalid room "
                     "'Nowhere' !!",
                     "Checkpoint HintData 'Nowhere[plain]; Hall[no_such_item, sleeper]' contains invalid item "
                     "'no_such_item' !!"}));
}

TEST_F(CheckpointHintTest, ARoomGetsTheItemsOfReadyCheckpointsOfTheCurrentChapter)
{
    hints.Register(WithHint("c_enter", "Hall[plain; hidden_key; sleeper]"));
    hints.Register(WithHint("c_key", "Hall[tolerant]"));
    // Ready from the start, but of the second chapter.
    ASSERT_TRUE(manager_.IsReady(WithHint("c_lamp", "Hall[plain]"), false, true));
    hints.Register(checkpoint::CheckpointData::Get().Find("c_lamp"));

    EXPECT_EQ(HintItems(false), (Lines{"plain", "hidden_key", "sleeper"}));
    EXPECT_EQ(HintItems(true), Lines{"plain"}) << "hidden and inactive items are left out";

    // The hall entered: the search's checkpoints are ready, the entrance done.
    manager_.PostEvent("room", "Hall", nullptr, nullptr, false);
    ASSERT_TRUE(manager_.IsDone("c_enter", false, false));
    EXPECT_EQ(HintItems(true), Lines{"tolerant"});

    hom::HOMRoom cellar;
    cellar.name = "Cellar";
    std::vector<hom::HOMItem*> none;
    EXPECT_EQ(hints.GetHintItems(none, &cellar, true), 0);
    EXPECT_EQ(hints.GetHintItems(none, nullptr, true), 0);
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace cptest
