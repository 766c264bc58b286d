// The record kinds on minigames of their families: what each takes and
// puts back, and how a restore that cannot be done stops.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/minigames/save/minigame_save_sources.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"

namespace {

// A minigame of each family, as far as its save record sees it.
class FakeHO : public minikit::TestMinigame, public hom::HOSaveSource {
public:
    using TestMinigame::TestMinigame;
    // This and the two getters below hand out references, so a restore can rebuild the game's own
    // lists in place.
    std::vector<hom::HOItemEntry>& SavedItems() override { return items; }
    std::vector<hom::HOGroupEntry>& SavedGroups() override { return groups; }
    std::array<int32_t, 4>& SavedCounters() override { return counters; }
    // The hooks write down their calls in order, so a test can check which hook each item got and
    // in what sequence.
    void RestoreFound(hom::HOMItem* item) override { hooks.push_back("found " + item->name); }
    void RestoreToFind(hom::HOMItem* item) override { hooks.push_back("to find " + item->name); }
    std::vector<hom::HOItemEntry> items;
    std::vector<hom::HOGroupEntry> groups;
    std::array<int32_t, 4> counters{};
    std::vector<std::string> hooks;
};

class FakeSwap : public minikit::TestMinigame, public hom::SwapSaveSource {
public:
    using TestMinigame::TestMinigame;
    int32_t NodeCount() const override { return nodes; }
    // Returns a copy, unlike the lists of the hidden-object fake. Restored pieces can come back to
    // the game only through RestorePieces.
    std::vector<hom::SwapPiece> SavedPieces() override { return pieces; }
    void RestorePieces(const std::vector<hom::SwapPiece>& restored) override
    {
        pieces = restored;
        // Counted so that a test can tell "not called" from "called with no pieces".
        ++restores;
    }
    // Makes 0, 1 and 2 the valid node indexes; the test below uses 3 and -1 as the nearest ones
    // outside.
    int32_t nodes = 3;
    std::vector<hom::SwapPiece> pieces;
    int restores = 0;
};

class FakeRounds : public minikit::TestMinigame, public hom::ValueSaveSource {
public:
    // The family is set at construction because the records check it when they restore.
    FakeRounds(hom::HOMRoom* room, int32_t family) : TestMinigame(room) { familyCode = family; }
    int32_t SavedValue() const override { return round; }
    // Accepts each value, so a restore that returns false in these tests was refused by the record
    // and not by the game.
    bool RestoreValue(int32_t value) override
    {
        round = value;
        return true;
    }
    int32_t round = 0;
};

class SaveRecordsTest : public minikit::MinigameTest {
protected:
    template <typename Record> std::unique_ptr<Record> Make(const char* kind)
    {
        // Looks the kind up in the table of record kinds and makes the record with the table's own
        // functions, without going through the registry. The kind must be in that table, as the
        // entry is used right away.
        const auto* entry = hom::minigame_save::FindRecordKind(kind);
        hom::HOMMinigameSaveData::MINIGAME_SAVE save{kind, entry->create, entry->read, entry->write};
        // The cast is not checked at run time, so the caller has to name the Record type that
        // belongs to the kind. The caller owns the result.
        return std::unique_ptr<Record>(static_cast<Record*>(entry->create(save, entry->read, entry->write)));
    }
};

TEST_F(SaveRecordsTest, AHiddenObjectRecordPutsBackItsItemsAndCallsTheHooks)
{
    FakeHO game(&room);
    hom::HOMItem* plain = itemkit::AddTestItem(room, "plain", 0, 0, 10, 10);
    itemkit::AddTestItem(room, "user", 0, 0, 10, 10);
    const hom::ItemInfo* plainInfo = hom::ItemData::Get().Find("plain");
    const hom::ItemInfo* userInfo = hom::ItemData::Get().Find("user");
    ASSERT_TRUE(plainInfo && userInfo);
    // The second entry has no room item although "user" does stand in the room. The restore must
    // keep it that way and not fill in the item it could find.
    game.items = {{plain, plainInfo, true}, {nullptr, userInfo, false}};
    game.counters = {1, 2, 3, 4};
    auto record = Make<hom::HOSaveData>("ho_normal");
    ASSERT_TRUE(record->Store(game));
    // An item without a row in the item table is dropped on restore and does not make it fail:
    // three items are stored, two come back.
    record->items.push_back({"gone_from_the_table", false, false});
    // The lists and counters are emptied after storing, so what is checked below has to come from
    // the record.
    game.items.clear();
    game.counters = {};

    ASSERT_TRUE(record->Restore(game));
    ASSERT_EQ(game.items.size(), 2u);
    EXPECT_EQ(game.items[0].item, plain);
    EXPECT_TRUE(game.items[0].found);
    EXPECT_EQ(game.items[1].item, nullptr) << "stored as missing, it stays without its room item";
    // The found flag picks the hook. "to find user" is called with an item although the entry's
    // own item stays null.
    EXPECT_EQ(game.hooks, (std::vector<std::string>{"found plain", "to find user"}));
    EXPECT_EQ(game.counters, (std::array<int32_t, 4>{1, 2, 3, 4}));
}

TEST_F(SaveRecordsTest, ASwapRestoreStopsAtABadNodeAMissingItemOrWaypoint)
{
    hom::HOMItem* tile = itemkit::AddTestItem(room, "plain", 0, 0, 10, 10);
    struct Case {
        const char* what;
        // The fields start with the item's name, its position, its node and its waypoint. A
        // waypoint of -1 stands for none, as the piece that fits shows.
        hom::HOMSwapSaveData::Piece piece;
        const char* error;
    };
    // Each bad piece breaks one condition and is otherwise like the good one, so the message tells
    // which check stopped it.
    const Case cases[] = {
        {"a node past the end", {"plain", 0.1f, 0.2f, 3, -1}, "invalid itemlist node index 3 !!"},
        {"a negative node", {"plain", 0.1f, 0.2f, -1, -1}, "invalid itemlist node index -1 !!"},
        {"an item the room lacks", {"nowhere", 0.1f, 0.2f, 1, -1}, "missing item 'nowhere' !!"},
        {"a waypoint the layout lacks", {"plain", 0.1f, 0.2f, 1, 7}, "missing waypoint 7 !!"},
        {"a piece that fits", {"plain", 0.1f, 0.2f, 1, -1, 90.0f, 1, 0}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSwap game(&room);
        auto record = Make<hom::HOMSwapSaveData>("pictureswap");
        record->pieces = {c.piece};
        testkit::LogCapture log;
        // Success is expected exactly when the case names no error.
        EXPECT_EQ(record->Restore(game), c.error == nullptr);
        if (c.error) {
            EXPECT_TRUE(log.Contains(std::string("Failed to resume minigame due to ") + c.error, util::MSG_ERROR));
            EXPECT_EQ(game.restores, 0) << "nothing is handed back from a save that cannot be taken back whole";
            continue;
        }
        ASSERT_EQ(game.restores, 1);
        ASSERT_EQ(game.pieces.size(), 1u);
        EXPECT_EQ(game.pieces[0].item, tile);
        EXPECT_EQ(game.pieces[0].correctSlot, 0);
        EXPECT_FLOAT_EQ(game.pieces[0].position.x, 0.1f);
        // Takes the piece back out of the game after the restore; its rotation offset must still
        // be 90.
        ASSERT_TRUE(record->Store(game));
        EXPECT_EQ(record->pieces.at(0).rotationOffset, 90.0f);
    }
}

TEST_F(SaveRecordsTest, OneNumberRecordsKeepToTheirFamily)
{
    struct Case {
        const char* kind;
        int32_t family;
        int32_t value;
        bool restored;
        // Null means no assertion may be logged. Otherwise it is a text that the logged assertion
        // must contain.
        const char* assertFrom;
    };
    // untangle restores on family 14 and password on family 18, and both assert on another family.
    // timer is tried with family 0 and restores there.
    const Case cases[] = {
        {"untangle", 14, 3, true, nullptr},
        {"untangle", 14, 0, false, nullptr}, // a links round of 0 restores nothing
        {"untangle", 18, 3, false, "hom_minigame_links_savedata"},
        {"password", 18, 2, true, nullptr},
        {"password", 5, 2, false, "hom_minigame_sequencer_savedata"},
        {"timer", 0, 5, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.value));
        FakeRounds game(&room, c.family);
        // The three kinds share one record type that holds a single number. What differs is the
        // check their kind makes before it hands the number over.
        auto record = Make<hom::ValueSaveData>(c.kind);
        record->value = c.value;
        testkit::LogCapture log;
        EXPECT_EQ(record->Restore(game), c.restored);
        // A refusal has two forms: the wrong family logs the fatal assertion, while the links
        // round of 0 is turned down without one.
        EXPECT_EQ(log.Contains("--- PROGRAMMER ASSERT!!! ---", util::MSG_FATAL), c.assertFrom != nullptr);
        if (c.assertFrom) {
            EXPECT_TRUE(log.Contains(c.assertFrom));
        }
        if (c.restored) {
            EXPECT_EQ(game.round, c.value);
        }
    }
}

} // namespace
