// Pair scenes. The pairs of a round are drawn against ItemC, static pairs
// first; a pair name with a third object is cut to two in a pair scene
// and kept whole in a multi-pair scene; a list with fewer complete pairs
// than ItemC plays what it has, and one with none does not start. An
// object selected makes its pair current; its partner finds both; a wrong
// object, a reclick and a misclick keep or drop the selection as the
// settings say; with ClickDrag and DragPrimary only the first object of a
// pair starts the drag, follows the pointer and is dropped where the pair
// is completed. Hints show the current pair; a saved round comes back with
// its pairs (a half-done multi-pair round through the save file's bytes),
// and a saved entry that fits no pair starts the round afresh.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_pair.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/support/log_capture.h"

namespace {

using hom::HOMMinigameHOPair;

// These names fill both rooms of the fixture, so one name stands for two different objects, one in
// room and one in hints. The draw test walks the same list for its visibility checks, so a name
// added here is checked there as well.
const std::vector<std::string>& PairItems()
{
    static const std::vector<std::string> names = {"boot_l", "boot_r",    "glove_l",   "glove_r", "die_1",  "die_2",
                                                   "key_1",  "key_2",     "ring_1",    "ring_2",  "earring_1",
                                                   "earring_2", "sock_1", "sock_2",    "sock_3",  "odd_1"};
    return names;
}

// Keeps the hints the scene asks of it.
class HintRoom : public hom::HOMRoom {
public:
    // The three overrides leave one string per call in different forms: "sock_2" for a single
    // item, "sock_2+sock_3" for a list, "boot_l&boot_r" for a pair. A test can thus tell which
    // kind of hint was asked for, and an unwanted second call shows up as a second string.
    void HintItem(hom::HOMItem* item, int32_t) override { hints.push_back(item->name); }
    void HintItems(const std::vector<hom::HOMItem*>& list) override
    {
        std::string all;
        // The "+" goes in front of an item once the text is no longer empty, so a list of one item
        // reads like a single hint.
        for (const hom::HOMItem* item : list)
            all += (all.empty() ? "" : "+") + item->name;
        hints.push_back(all);
    }
    void HintPair(hom::HOMItem* first, hom::HOMItem* second) override
    {
        hints.push_back(first->name + "&" + second->name);
    }
    std::vector<std::string> hints;
};

class PairTest : public hokit::ListSceneTest {
protected:
    // The pointer belongs to the process-wide mouse, which outlives the test, so its position is
    // noted here and put back by the destructor.
    PairTest() : pointer_(input::Mouse::Instance().pointers[0].position)
    {
        hokit::FillRoom(room, PairItems());
        hints.name = "hall";
        hokit::FillRoom(hints, PairItems());
    }
    // This body runs before hints and the base fixture are destroyed, so running transitions are
    // completed while the rooms and their items still exist.
    ~PairTest() override
    {
        hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
        input::Mouse::Instance().pointers[0].position = pointer_;
    }

    // The name hides the base fixture's template of the same name, hence the qualified call
    // inside.
    std::unique_ptr<HOMMinigameHOPair> Open(const std::string& row, hom::HOMRoom* on = nullptr)
    {
        return ListSceneTest::Open<HOMMinigameHOPair>(row, on);
    }
    // Each pair set as name:objects, sorted.
    static std::vector<std::string> Sets(const HOMMinigameHOPair& scene)
    {
        // A completed pair leaves pairSets, so the result tells what is still to find, not what
        // was drawn: "boots:2", "gloves:2" becomes "gloves:2" once the boots are found. Sorting
        // makes it independent of the order of the draw, so tests can compare it with a literal
        // list.
        std::vector<std::string> out;
        for (const auto& set : scene.pairSets)
            out.push_back(set->name + ":" + std::to_string(set->items.size()));
        std::sort(out.begin(), out.end());
        return out;
    }
    // Selection is read from the item registry's highlight, not from the scene, so tests check it
    // apart from currentPair.
    bool Selected(const std::string& name) { return hom::HOMItemRegistry::Get().IsHighlighted(Item(name)); }
    // An object without an entry in the round also gives false, so a false answer alone does not
    // prove that the object is being played.
    bool Found(const HOMMinigameHOPair& scene, const std::string& name)
    {
        for (const auto& entry : scene.items)
            if (entry.item == Item(name))
                return entry.found;
        return false;
    }

    HintRoom hints;

private:
    math::Vec2 pointer_;
};

TEST_F(PairTest, ItemCPairsAreDrawnStaticPairsFirst)
{
    std::set<std::string> randomPairs;
    // The draw is random, so one round proves little. If two pairs were equally likely for the
    // open place, 40 rounds would all draw the same one with a chance of 2 in 2^40, which is small
    // enough for the check after the loop.
    for (int round = 0; round < 40; ++round) {
        auto scene = Open("pair_pick");
        ASSERT_NE(scene, nullptr);
        const std::vector<std::string> sets = Sets(*scene);
        // Three sets of two objects give the six entries checked below. Boots and gloves take two
        // of the places in each round, which leaves one place for the random draw.
        ASSERT_EQ(sets.size(), 3u);
        EXPECT_NE(std::find(sets.begin(), sets.end(), "boots:2"), sets.end());
        EXPECT_NE(std::find(sets.begin(), sets.end(), "gloves:2"), sets.end());
        EXPECT_EQ(scene->items.size(), 6u) << "one entry per object";
        for (const std::string& set : sets)
            if (set != "boots:2" && set != "gloves:2")
                randomPairs.insert(set);
        // What the round does not play is hidden.
        for (const std::string& name : PairItems()) {
            // An object is played when some entry points at this very item; the comparison is by
            // pointer, not by name.
            const bool played = std::any_of(scene->items.begin(), scene->items.end(),
                                            [&](const auto& entry) { return entry.item == Item(name); });
            // Two names are left out of the check, so nothing is claimed about whether they show:
            // sock_3 is the third object that a pair scene cuts from the socks, and odd_1 has no
            // partner in the list.
            if (name != "sock_3" && name != "odd_1") {
                EXPECT_EQ(Item(name)->IsVisible(), played) << name;
            }
        }
        scene->Close();
        // The next round uses the same room items, so the hiding left by this round is cleared by
        // hand. Otherwise the next visibility check could read the state of the round before.
        for (const std::string& name : PairItems()) {
            Item(name)->TempInvisible = false;
            Item(name)->RefreshVisibility(false);
        }
    }
    // The set holds distinct names of the third pair, so two of them mean that the draw changed at
    // least once.
    EXPECT_GE(randomPairs.size(), 2u) << "the random pair changes between rounds";
}

TEST_F(PairTest, TheListDecidesWhichSetsArePlayed)
{
    // The rows cover the cut to two objects, the whole triple, the ClickDrag conflict, a list with
    // too few pairs and a list with none. The first two differ in the kind of scene: the socks
    // count as 2 in the pair scene and as 3 in the multi-pair scene.
    const struct {
        const char* row;
        std::vector<std::string> sets;
        std::vector<const char*> logged;
        bool fails;
    } cases[] = {
        {"pair_triple", {"socks:2"}, {"Warning: Item pair socks has more than 2 items!!"}, false},
        {"multi_triple", {"socks:3"}, {}, false},
        {"multi_drag", {"socks:3"}, {"ClickDrag and multipair behavior is not compatible!!"}, false},
        {"pair_few",
         {"boots:2"},
         {"Warning!! Item pair odd is incomplete!!", "Warning: Itemlist item glove_l does not have any CustomData!!",
          "Warning: Could not find item phantom in room!!",
          "Warning: HO Pairs minigame does not support IsExternal or IsGroup for item cups !!"},
         false},
        {"pair_none",
         {},
         {"Warning!! Item pair odd is incomplete!!", "No suitable items found for HO Pair game pair_none !!"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The capture has to exist before the scene is made, because the messages are logged while
        // the scene is being set up.
        testkit::LogCapture log;
        auto scene = Make<HOMMinigameHOPair>(c.row);
        // A scene that cannot start is still returned as an object. For pair_none the failure
        // shows in initFailed and in the empty list of sets, not in a null pointer.
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(Sets(*scene), c.sets);
        for (const char* line : c.logged)
            EXPECT_TRUE(log.Contains(line, util::MSG_BADDATA)) << line;
        EXPECT_EQ(scene->initFailed, c.fails);
        // This holds for multi_drag too: after the logged conflict the scene goes on without
        // dragging and keeps its three socks.
        EXPECT_FALSE(scene->clickDrag);
        // Keeping three objects is normal in a multi-pair scene, so the message of the pair scene
        // must not appear here.
        if (std::string(c.row) == "multi_triple") {
            EXPECT_FALSE(log.Contains("more than 2 items"));
        }
    }
}

TEST_F(PairTest, APairIsFoundByClickingItsObjectsInTurn)
{
    auto scene = Open("pair_plain");
    ASSERT_NE(scene, nullptr);
    // The second object of the pair is clicked first on purpose: without DragPrimary either object
    // may open the pair. The result 1 stands for an accepted click, both for a selection and for
    // the click that completes a pair.
    EXPECT_EQ(Click(*scene, Item("boot_r")), 1);
    EXPECT_TRUE(Selected("boot_r"));
    ASSERT_NE(scene->currentPair, nullptr);
    EXPECT_EQ(scene->currentPair->name, "boots");
    EXPECT_FALSE(Found(*scene, "boot_r")) << "selected, not found";

    EXPECT_EQ(Click(*scene, Item("boot_l")), 1);
    EXPECT_TRUE(Found(*scene, "boot_l"));
    EXPECT_TRUE(Found(*scene, "boot_r"));
    EXPECT_FALSE(Selected("boot_r")) << "a found object keeps no selection";
    EXPECT_EQ(scene->currentPair, nullptr);
    // The completed set is gone from pairSets, while its two objects keep their entries with found
    // set. That is why Found still answers for them.
    EXPECT_EQ(Sets(*scene), (std::vector<std::string>{"gloves:2"}));
    // One click completes the pair, yet the interface hears of both objects, once each.
    EXPECT_EQ(std::count(ui.heard.begin(), ui.heard.end(), "found boot_l"), 1);
    EXPECT_EQ(std::count(ui.heard.begin(), ui.heard.end(), "found boot_r"), 1);
    ASSERT_NE(ui.Entry("boot_l"), nullptr);
    EXPECT_TRUE(ui.Entry("boot_l")->found);
    EXPECT_FALSE(scene->AllFound());

    // A found object gives 0, unlike an object of the wrong pair, which gives 3 in the settings
    // test below.
    EXPECT_EQ(Click(*scene, Item("boot_l")), 0) << "found already";
    // The gloves are clicked left first and the boots right first, so both orders within a pair
    // are covered.
    EXPECT_EQ(Click(*scene, Item("glove_l")), 1);
    EXPECT_EQ(Click(*scene, Item("glove_r")), 1);
    EXPECT_TRUE(scene->AllFound());
}

// Before a pair scene looks at the object, the row's rules may refuse the
// click or take it, and locked item input or a click on no item selects
// nothing; the same click otherwise makes the object's pair current.
TEST_F(PairTest, EveryClickFirstPassesTheRulesTheLockAndTheItem)
{
    minikit::RegisterRules();
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        // The table is read anew in each pass and differs in nothing but the rules column, so a
        // different answer comes from the check itself and not from the rest of the row.
        homkit::ReadRows<hom::MinigameData>(
            "Minigames = { { Name = 'pair_ruled', Type = 'ho_pair', ItemList = 'duo', ItemC = 2" + c.RulesColumn() +
            " } }");
        auto scene = Open("pair_ruled");
        ASSERT_NE(scene, nullptr);
        // The click is handed over as a function, so Answer decides when it runs. A check without
        // an item clicks with null, which must select nothing.
        EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*scene, c.onItem ? Item("boot_r") : nullptr); }),
                  c.answer);
        // The return value alone does not show whether the pair logic ran, so the current pair is
        // compared as well: it is set exactly when the check lets the click be played.
        EXPECT_EQ(scene->currentPair != nullptr, c.Played());
        scene->Close();
    }
}

TEST_F(PairTest, AMultiPairIsFoundWithItsLastObject)
{
    auto scene = Open("multi_triple");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Click(*scene, Item("sock_2")), 1);
    // The second sock joins the selection instead of completing the set, because a set is complete
    // when its last object is clicked, here the third one. Both socks stay highlighted until then.
    EXPECT_EQ(Click(*scene, Item("sock_3")), 1);
    EXPECT_TRUE(Selected("sock_2"));
    EXPECT_TRUE(Selected("sock_3"));
    EXPECT_FALSE(scene->AllFound());
    EXPECT_EQ(Click(*scene, Item("sock_1")), 1);
    // The socks are the one set of this row, so completing them also completes the scene.
    EXPECT_TRUE(scene->AllFound());
    EXPECT_FALSE(Selected("sock_2"));
}

TEST_F(PairTest, TheSettingsDecideWhatKeepsTheSelection)
{
    // Each row: select boot_l, then act; whether boot_l stays selected.
    const struct {
        const char* row;
        const char* act; // "reclick", "wrong" or "misclick"
        // A kept reclick and a wrong object both give 3, a reclick that deselects gives 1.
        // OnMisclick hands back nothing that is stored, so misclick rows keep the initial 0.
        int32_t result;
        bool kept;
    } cases[] = {
        {"pair_plain", "reclick", 3, true},   {"pair_toggle", "reclick", 1, false},
        {"pair_plain", "wrong", 3, true},     {"pair_reset", "wrong", 3, false},
        {"pair_plain", "misclick", 0, true},  {"pair_reset", "misclick", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.act);
        auto scene = Open(c.row);
        ASSERT_NE(scene, nullptr);
        // The interface is shared by the rows, so a "wrong glove_r" left from an earlier row would
        // satisfy the search below even if this row reported nothing.
        ui.heard.clear();
        ASSERT_EQ(Click(*scene, Item("boot_l")), 1);
        int32_t result = 0;
        if (std::string(c.act) == "reclick")
            result = Click(*scene, Item("boot_l"));
        else if (std::string(c.act) == "wrong")
            result = Click(*scene, Item("glove_r"));
        else
            scene->OnMisclick();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Selected("boot_l"), c.kept);
        // Selection and current pair must go together. If one outlived the other, the next click
        // would be judged against a pair that the player no longer sees as selected.
        EXPECT_EQ(scene->currentPair != nullptr, c.kept);
        if (std::string(c.act) == "wrong") {
            EXPECT_NE(std::find(ui.heard.begin(), ui.heard.end(), "wrong glove_r"), ui.heard.end());
        }
        EXPECT_FALSE(Found(*scene, "glove_r"));
        scene->Close();
    }
}

// Keeps the item sound events that are played.
class SoundServices : public hom::ItemServices {
public:
    // The object installs itself as the global item services for as long as it lives. Copying is
    // ruled out below because the destructor of a copy would clear the global pointer while the
    // first object is still in use.
    SoundServices() { hom::SetItemServices(this); }
    ~SoundServices() override { hom::SetItemServices(nullptr); }
    SoundServices(const SoundServices&) = delete;
    SoundServices& operator=(const SoundServices&) = delete;
    void PlayItemEvent(const hom::ItemInfo* record, int32_t event, bool) override
    {
        // Record name and event number are joined, so selecting the left boot reads "boot_l:9".
        events.push_back(record->name + ":" + std::to_string(event));
    }
    std::vector<std::string> events;
};

TEST_F(PairTest, SelectingAndDeselectingPlayTheActivateSounds)
{
    // Declared before the scene and so destroyed after it, which keeps the services installed for
    // anything the scene plays while it goes away.
    SoundServices sounds;
    auto scene = Open("pair_sound");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(Click(*scene, Item("boot_l")), 1);
    ASSERT_EQ(Click(*scene, Item("boot_l")), 1) << "a reclick deselects";
    EXPECT_FALSE(Selected("boot_l"));
    ASSERT_EQ(Click(*scene, Item("boot_r")), 1);
    ASSERT_EQ(Click(*scene, Item("boot_l")), 1);
    std::vector<std::string> selections;
    // Other item events may be recorded too, so just 9 and 10 are compared. The colon is part of
    // the match, which keeps an event such as 19 from passing as 9.
    std::copy_if(sounds.events.begin(), sounds.events.end(), std::back_inserter(selections),
                 [](const std::string& e) { return e.ends_with(":9") || e.ends_with(":10"); });
    // Selecting plays 9 and deselecting plays 10. The last click completes the pair and adds
    // neither: boot_l is not announced as selected, nor boot_r as deselected.
    EXPECT_EQ(selections, (std::vector<std::string>{"boot_l:9", "boot_l:10", "boot_r:9"}));
    scene->Close();
}

TEST_F(PairTest, WithDragPrimaryTheFirstObjectFollowsThePointerAndIsDroppedOnItsPartner)
{
    auto scene = Open("pair_drag");
    ASSERT_NE(scene, nullptr);
    // With DragPrimary the first object has to start the pair, so the click is refused and leaves
    // neither a highlight nor a current pair. The plain scene accepts this same click.
    EXPECT_EQ(Click(*scene, Item("boot_r")), 3) << "not the first of its pair";
    EXPECT_FALSE(Selected("boot_r"));
    EXPECT_EQ(scene->currentPair, nullptr);

    ASSERT_EQ(Click(*scene, Item("boot_l")), 1);
    auto* boot = static_cast<itemkit::TestItem*>(Item("boot_l"));
    input::Mouse::Instance().pointers[0].position = math::Vec2(0.6f, 0.7f);
    // The order of the passes matters: the back pass takes the dragged object out of the room's
    // drawing, and the top pass draws it at the pointer and lifts the suppression again.
    scene->RenderBack(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_TRUE(boot->renderSuppressed) << "left out of the room's drawing";
    // The count is taken after the back pass, so the difference below belongs to the top pass
    // alone.
    const int bodies = boot->bodies;
    scene->RenderTop(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(boot->bodies, bodies + 1) << "drawn at the pointer";
    EXPECT_FALSE(boot->renderSuppressed);

    // The object is centred on the pointer and then shifted by the drag offset. With an extent of
    // 0.04 by 0.04 and no offset, the pointer at (0.6, 0.7) would give a corner of (0.58, 0.68).
    // It is worked out before the click, since the click moves the object.
    const math::Vec2 drop = math::Vec2(0.6f, 0.7f) - boot->GetRotatedExtent() * 0.5f +
                            hom::HOMDragItem::Get().GetDragOffset();
    // The pointer has not moved since it was set, so the object lands where the pointer is and
    // does not take over the partner's position.
    ASSERT_EQ(Click(*scene, Item("boot_r")), 1);
    EXPECT_NEAR(boot->GetPos(true).x, drop.x, 1e-5f);
    EXPECT_NEAR(boot->GetPos(true).y, drop.y, 1e-5f);
    EXPECT_TRUE(Found(*scene, "boot_l"));
    EXPECT_TRUE(Found(*scene, "boot_r"));
    scene->RenderBack(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_FALSE(boot->renderSuppressed) << "nothing is dragged any more";
}

TEST_F(PairTest, HintsShowTheCurrentPairOrAWholePair)
{
    const struct {
        const char* row;
        const char* selected; // clicked first; null for none
        // With nothing selected the scene may choose any open pair, so several answers are right.
        // A selected glove_r makes pair_hint show the whole pair, still with glove_l first, while
        // pair_plain shows the missing partner alone. In pair_drag the first object is hinted
        // until the drag has begun, then its partner.
        std::vector<std::string> hints; // any one of them
    } cases[] = {
        {"pair_hint", nullptr, {"boot_l&boot_r", "glove_l&glove_r"}},
        {"pair_hint", "glove_r", {"glove_l&glove_r"}},
        {"pair_plain", "glove_r", {"glove_l"}},
        {"multi_triple", "sock_1", {"sock_2", "sock_3"}},
        {"pair_drag", nullptr, {"boot_l", "glove_l"}},
        {"pair_drag", "boot_l", {"boot_r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + (c.selected ? c.selected : "-"));
        auto scene = Open(c.row, &hints);
        ASSERT_NE(scene, nullptr);
        if (c.selected) {
            // The item is looked up in the hints room where the scene is open; the object of the
            // same name in the fixture's room is a different one.
            hom::HOMGameItem click(Item(c.selected, &hints));
            ASSERT_EQ(scene->OnItemClick(&click), 1);
        }
        // Cleared after the selecting click, so the one string expected below comes from ShowHint.
        hints.hints.clear();
        EXPECT_EQ(scene->ShowHint(0), 2);
        // One hint gives one string, whichever of the room's three hint calls was used.
        ASSERT_EQ(hints.hints.size(), 1u);
        EXPECT_NE(std::find(c.hints.begin(), c.hints.end(), hints.hints[0]), c.hints.end()) << hints.hints[0];
        scene->Close();
    }
}

TEST_F(PairTest, ASavedRoundComesBackWithItsPairs)
{
    {
        auto first = Open("pair_plain");
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(Click(*first, Item("boot_l")), 1);
        ASSERT_EQ(Click(*first, Item("boot_r")), 1);
        // The state is saved before Close and the scene is destroyed at the end of the block, so
        // the second scene has to rely on the saved record.
        ASSERT_TRUE(first->SaveState(first->data));
        first->Close();
    }
    // Transitions of the first round are completed before the second one opens, so its visibility
    // checks see settled items.
    hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
    auto again = Open("pair_plain");
    ASSERT_NE(again, nullptr);
    // The boots are not drawn again as a set to find, but their entries come back with found set.
    EXPECT_EQ(Sets(*again), (std::vector<std::string>{"gloves:2"}));
    EXPECT_TRUE(Found(*again, "boot_l"));
    EXPECT_FALSE(Item("boot_l")->IsVisible()) << "a found object stays hidden";
    EXPECT_EQ(Click(*again, Item("glove_l")), 1);
    EXPECT_EQ(Click(*again, Item("glove_r")), 1);
    EXPECT_TRUE(again->AllFound());
}

TEST_F(PairTest, AHalfDoneMultiPairRoundComesBackFromTheSaveFile)
{
    {
        auto first = Open("multi_duo");
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(Click(*first, Item("boot_l")), 1);
        ASSERT_EQ(Click(*first, Item("boot_r")), 1);
        ASSERT_TRUE(first->SaveState(first->data));
        first->Close();
    }
    hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
    // Through the bytes of the save file, as a restart reads them.
    const hom::minigame_save::RecordKind* kind = hom::minigame_save::FindRecordKind("ho_multipair");
    // The kind is used through its function pointers below, so the test stops here if the name is
    // not registered.
    ASSERT_NE(kind, nullptr) << "multi-pair scenes keep a save record";
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    ASSERT_TRUE(kind->write(file, *links.records["multi_duo"]));
    vfs::FileData bytes;
    // The buffer is allocated with the same size that is copied, so the reader gets just the bytes
    // written.
    std::memcpy(bytes.Allocate(file.GetSize()), file.GetData(), file.GetSize());
    const hom::HOMMinigameSaveData::MINIGAME_SAVE entry{"ho_multipair", kind->create, kind->read, kind->write};
    // The record in memory is replaced by a newly created one before reading, so whatever the
    // second scene knows must have come through the bytes. The old record has to be written out
    // before this line, as it is destroyed here.
    links.records["multi_duo"].reset(kind->create(entry, kind->read, kind->write));
    ASSERT_TRUE(kind->read(bytes, *links.records["multi_duo"]));

    auto again = Open("multi_duo");
    ASSERT_NE(again, nullptr);
    // The set list below shows what came back; this flag shows that the scene itself took the
    // round as a continued one.
    EXPECT_FALSE(again->freshStart);
    EXPECT_EQ(Sets(*again), (std::vector<std::string>{"gloves:2"}));
    EXPECT_TRUE(Found(*again, "boot_l"));
    EXPECT_TRUE(Found(*again, "boot_r"));
    EXPECT_FALSE(Item("boot_r")->IsVisible()) << "a found object stays hidden";
    EXPECT_EQ(Click(*again, Item("glove_r")), 1);
    EXPECT_EQ(Click(*again, Item("glove_l")), 1);
    EXPECT_TRUE(again->AllFound());
}

TEST_F(PairTest, ASavedEntryThatFitsNoPairStartsTheRoundAfresh)
{
    {
        auto multi = Make<HOMMinigameHOPair>("multi_triple");
        ASSERT_NE(multi, nullptr);
        ASSERT_TRUE(multi->SaveState(multi->data));
    }
    // The three socks saved under a pair scene of the same list.
    links.records["pair_triple"] = std::move(links.records["multi_triple"]);
    // The capture starts after saving, so the message must come from loading the record.
    testkit::LogCapture log;
    auto pair = Make<HOMMinigameHOPair>("pair_triple");
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(log.Contains("Invalid item sock_3 loaded for minigame pair_triple !!", util::MSG_BADDATA));
    // One entry that does not fit drops the whole saved round. The two socks that would fit are
    // not kept from it; the pair is set up from the list again.
    EXPECT_TRUE(pair->freshStart);
    EXPECT_EQ(Sets(*pair), (std::vector<std::string>{"socks:2"}));
}

} // namespace
