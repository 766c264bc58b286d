// The game's hidden-object twists on the hidden-object test kit's room:
// gems that leave by "found_gem" whatever the row says; decoy entries
// (a group's every item) kept off the list, shown to the item animation
// and counted as misses when clicked; the customer who lists one wanted
// item at a time, ignores clicks while a find is still flying, names
// the item of a wrong click and ends each completion with the round's
// effect;
// the reverse scene whose hint flies from a known list icon and marks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/minigames/wyr_minigame_ho_variants.h"
#include "game/minigames/wyr_minigame_hodecoy.h"
#include "game/minigames/wyr_minigame_hoguess.h"
#include "game/minigames/wyr_minigame_horeverse.h"
#include "game/transitions/wyr_item_transitions.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/effects/hom_effect_particles.h"
#include "hom/minigames/hom_minigame_enddelay.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/tables/presentation/presentation_data.h"
#include "hom/transitions/hom_item_transition.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/transitions/hom_transition_factory.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"
#include "tests/hom/support/effect_kit.h"

namespace {

// In "decoys" just the plate and the bowl are wanted: the bowl's AppData merely begins with the
// mark. The order of "wanted" matters, because the customer asks for spoon, plate and bowl in that
// order.
constexpr const char* kVariantLists = R"(
ItemList = {
  { Name = "basic", Item = "plate" },
  { Name = "basic", Item = "bowl" },
  { Name = "basic", Item = "spoon" },
  { Name = "decoys", Item = "plate" },
  { Name = "decoys", Item = "cups", IsGroup = true, AppData = "decoy" },
  { Name = "decoys", Item = "vase", AppData = "DeCoY" },
  { Name = "decoys", Item = "knife", AppData = "decoy" },
  { Name = "decoys", Item = "bowl", AppData = "decoy_not" },
  { Name = "wanted", Item = "spoon" },
  { Name = "wanted", Item = "plate" },
  { Name = "wanted", Item = "bowl" },
}
)";

// The rows come in pairs that differ in one point, so a test can tell what causes a result:
// "customer_fx" and "sequence_fx" share list, parameters and effects and differ in their type
// alone.
constexpr const char* kMinigames = R"(
Minigames = {
  { Name = "gems", Type = "wy_hogems", ItemList = "basic", ItemC = 3, Parameters = "FoundTransition['found_item_ui']" },
  { Name = "gems_plain", Type = "wy_hogems", ItemList = "basic", ItemC = 3 },
  { Name = "decoys", Type = "wy_ho_decoy", ItemList = "decoys", ItemC = 6 },
  { Name = "customer", Type = "wy_pickycustomer", ItemList = "wanted", ItemC = 3, Parameters = "OrderedSet" },
  { Name = "customer_fx", Type = "wy_pickycustomer", ItemList = "wanted", ItemC = 3, Parameters = "OrderedSet",
    EndDelayFX = "win_glow", WinRoundFX = "round_glow" },
  { Name = "customer_still", Type = "wy_pickycustomer", ItemList = "wanted", ItemC = 3, Parameters = "OrderedSet",
    EndDelayFX = "", WinRoundFX = "round_glow" },
  { Name = "sequence_fx", Type = "ho_sequence", ItemList = "wanted", ItemC = 3, Parameters = "OrderedSet",
    EndDelayFX = "win_glow", WinRoundFX = "round_glow" },
  { Name = "plain", Type = "ho_normal", ItemList = "basic", ItemC = 3 },
  { Name = "rev_set", Type = "ho_reverse_uiset", ItemList = "basic", ItemC = 3 },
}
)";

// The first row is the hint over the item, the second the mark on a list icon. One test reads an
// empty table later to take the mark away.
constexpr const char* kEffects = R"(
Effects = {
  { Name = "vfx_hint", Type = "part", File = "effects/fx_hint.p2d", Duration = 2.0 },
  { Name = "vfx_hint_indirect", Type = "part", File = "effects/fx_hint.p2d", Duration = 2.0 },
}
)";

// A list that knows where some of its icons are.
class IconListUI : public hokit::ListUI {
public:
    using ListUI::ListUI;
    // An icon that was not entered gives false and leaves the position untouched, which is how the
    // tests play a list that does not know a place.
    bool GetItemListPosition(const std::string& name, math::Vec2& position) override
    {
        const auto found = icons.find(name);
        if (found == icons.end())
            return false;
        position = found->second;
        return true;
    }
    // Filled by the tests after the scene is open. The positions are centres in fractions of the
    // screen.
    std::map<std::string, math::Vec2> icons;
};

// Counts the clicks that missed and the wrong items, as the click penalty
// does.
class MissRule : public hom::HOMMinigameRule {
public:
    using HOMMinigameRule::HOMMinigameRule;
    void OnOpen() override {}
    // Both kinds of miss go into one counter, so the decoy test asks whether a click was counted,
    // not which of the two calls reported it.
    void OnMisclick() override { ++misses; }
    void OnWrongItem(hom::HOMItem*) override { ++misses; }
    int misses = 0;
};

// The rule factory takes a plain function, so the test reaches the rule it made through the
// scene's rule list and not through a return value.
hom::HOMMinigameRule* MakeMissRule(const std::string& name, const std::string& args, hom::HOMMinigameBase* game)
{
    return new MissRule(name, args, game);
}

class WyrHOVariantsTest : public hokit::HOSceneTest {
protected:
    WyrHOVariantsTest()
    {
        homkit::ReadRows<hom::ItemListData>(kVariantLists);
        homkit::ReadRows<hom::MinigameData>(kMinigames);
        homkit::ReadRows<hom::EffectData>(kEffects);
        RegisterWyrHOVariants();
        RegisterGameItemTransitions();
        // The base transition under a name of its own gives an item a running flight with none of
        // the game's effects, enough to make a scene wait.
        hom::HOMTransitionFactory::Get().Register(
            "still", [](hom::HOMItem* item, hom::HOMRoom* in) { return new hom::HOMItemTransition(item, in); },
            nullptr, true);
        // The record of heard events is shared between tests, so whatever was left in it or added
        // by the set-up is dropped here.
        minikit::Heard().clear();
    }
    // The list and the effect journal belong to this class and are destroyed before the inherited
    // room. The room therefore has to be emptied here, while the journal its effects write to
    // still exists.
    ~WyrHOVariantsTest() override
    {
        // The transition and effect managers outlive the test. Flights are ended and effects
        // dropped before the items they may refer to go with the room.
        Transitions().CompleteAll(nullptr, nullptr);
        hom::HOMEffectManager::Get().Clear();
        // The room's hint effects write to the effect journal as they go.
        room.Clear();
    }
    // The names of the effects the room made over its items.
    std::vector<std::string> Made() const
    {
        std::vector<std::string> made;
        // A journal line "vfx_hint made" gives "vfx_hint". The length check comes first because
        // size minus 5 would wrap round to a huge position for a shorter line, and compare would
        // throw.
        for (const std::string& line : effects.journal)
            if (line.size() > 5 && line.compare(line.size() - 5, 5, " made") == 0)
                made.push_back(line.substr(0, line.size() - 5));
        return made;
    }
    template <typename Kind> std::unique_ptr<Kind> Open(const std::string& row)
    {
        // Making and opening are two steps. A test that has to change the scene before it opens
        // calls them itself.
        return hokit::OpenWithList(Make<Kind>(row), ui);
    }
    static hom::HOMItemTransitionManager& Transitions() { return hom::HOMItemTransitionManager::Get(); }
    // Answers false for a name that is not among the entries as well as for one not yet found, so
    // a false result alone does not prove that the entry exists.
    static bool FoundOf(const hom::HOMMinigameHO& scene, const std::string& name)
    {
        for (const auto& entry : scene.items)
            if (entry.info && entry.info->name == name)
                return entry.found;
        return false;
    }
    // The entries' names in name order (the draw may order them either way).
    static std::vector<std::string> Sorted(std::vector<std::string> names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }
    // Reads what the list on screen was told to show, in its order. The customer's scene holds
    // more entries than it shows, so this differs from the scene's own entries.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        for (const hom::HOListEntry& entry : ui.list)
            names.push_back(entry.name);
        return names;
    }

    IconListUI ui{&room};
    // Its journal records the effects made, which Made() reads. The tests clear it just before a
    // hint, so that effects from opening the scene do not count.
    effectkit::TestEffects effects;
};

// --- Gems -----------------------------------------------------------------------------------

TEST_F(WyrHOVariantsTest, AFoundGemLeavesByFoundGemWhateverItsRowSays)
{
    // One row asks for another transition and the other names none. Both must end with the same
    // one, so the kind itself decides and the parameter has no say.
    for (const char* row : {"gems", "gems_plain"}) {
        SCOPED_TRACE(row);
        std::unique_ptr<hom::HOMMinigameHO> scene = Open<hom::HOMMinigameHO>(row);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->GetFoundTransitionName(), "found_gem");
        ASSERT_EQ(Click(*scene, Item("plate")), 1);
        std::vector<hom::HOMItemTransition*> flights;
        Transitions().FindTransitions(Item("plate"), nullptr, nullptr, &flights);
        ASSERT_EQ(flights.size(), 1u);
        // The name alone could lead to some other class, so the running flight is checked to be
        // the game's own.
        EXPECT_NE(dynamic_cast<WyrItemTransitionFoundGem*>(flights.front()), nullptr);
        // The manager is shared by both rounds. A plate flight left over would be found again
        // beside the second round's.
        Transitions().CompleteAll(nullptr, nullptr);
    }
}

// --- Decoys ---------------------------------------------------------------------------------

TEST_F(WyrHOVariantsTest, DecoyEntriesStayOffTheListAndTheAnimationHearsOfTheirItems)
{
    // The scene is made but not yet opened, because the decoys are shown to the animation during
    // opening. A recorder put in afterwards would hear nothing.
    std::unique_ptr<WyrMinigameHODecoy> scene = Make<WyrMinigameHODecoy>("decoys");
    ASSERT_NE(scene, nullptr);
    scene->itemAnim = new minikit::RecordingItemAnim(scene.get());
    auto* anim = minikit::RecordingItemAnim::Of(*scene);
    scene = hokit::OpenWithList(std::move(scene), ui);
    EXPECT_EQ(Sorted(Entries(*scene)), (std::vector<std::string>{"bowl", "plate"}))
        << "the group, the mark in any case and the knife are decoys; a longer AppData is not";
    std::vector<std::string> decoys;
    for (const hom::HOMItem* item : scene->decoys)
        decoys.push_back(item->name);
    // Compared in order, not sorted: the group is replaced by its items at the place of its row,
    // before the vase and the knife that follow it.
    EXPECT_EQ(decoys, (std::vector<std::string>{"cup_1", "cup_2", "cup_3", "vase", "knife"}));
    EXPECT_EQ(anim->Heard("show"),
              (minikit::Journal{"show cup_1", "show cup_2", "show cup_3", "show vase", "show knife"}));
    // Being kept off the list must not hide a decoy, as the player has to be able to click it by
    // mistake.
    for (const char* name : {"cup_2", "vase"})
        EXPECT_TRUE(Item(name)->IsVisible()) << name << " stays in the room";
}

TEST_F(WyrHOVariantsTest, ADecoyClickIsAMissUnlessTheItemHasClickActionsOfItsOwn)
{
    struct Case {
        const char* item;
        int32_t result;
        int misses;
    };
    const Case cases[] = {
        {"cup_2", 0, 1},  // a decoy
        {"vase", 0, 1},   // a decoy
        {"knife", 0, 0},  // a decoy whose own use runs
        {"spoon", 0, 0},  // unlisted, no decoy: as the plain scene
        {"plate", 1, 0},  // listed: found
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A new scene with a new rule for each click, so the misses start at zero and an item
        // found earlier cannot change the list.
        std::unique_ptr<WyrMinigameHODecoy> scene = Open<WyrMinigameHODecoy>("decoys");
        hom::HOMMinigameRuleFactory::Instance().Register("test_misses", &MakeMissRule);
        // A row without rules leaves the scene with no rule list, so one is made before the
        // counting rule can be added.
        if (!scene->rules)
            scene->rules = new hom::HOMMinigameRuleList(scene.get());
        scene->rules->AddRule("test_misses");
        // Calling back() on an empty vector is undefined, so a rule the factory did not make has
        // to stop the test here.
        ASSERT_FALSE(scene->rules->rules.empty());
        auto* rule = dynamic_cast<MissRule*>(scene->rules->rules.back());
        ASSERT_NE(rule, nullptr);
        // The answer is 0 for a decoy, for the knife and for the unlisted spoon alike. The miss
        // counter is what tells them apart.
        EXPECT_EQ(Click(*scene, Item(c.item)), c.result);
        EXPECT_EQ(rule->misses, c.misses);
        EXPECT_EQ(Sorted(Entries(*scene)), (std::vector<std::string>{"bowl", "plate"})) << "the list stays";
    }
}

// --- The customer ---------------------------------------------------------------------------

TEST_F(WyrHOVariantsTest, TheCustomerAsksForOneItemAtATimeAndTheNextAfterEachFind)
{
    std::unique_ptr<WyrMinigameHOGuess> scene = Open<WyrMinigameHOGuess>("customer");
    ASSERT_NE(scene, nullptr);
    // The scene has drawn all three items, but the list shows the first one alone.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"spoon"}));
    // The plate is wanted later, so its click is swallowed, unlike a click on an item the customer
    // never asks for, which counts as wrong.
    EXPECT_EQ(Click(*scene, Item("plate")), hom::HOMMinigameBase::kClickSwallowed) << "not asked for yet";
    EXPECT_FALSE(FoundOf(*scene, "plate"));
    ASSERT_EQ(Click(*scene, Item("spoon")), 1);
    // The next click would be ignored while the spoon is still flying, so the flight is ended
    // first. The tick of zero seconds then lets the scene go on without any time passing.
    Transitions().CompleteAll(nullptr, nullptr);
    scene->Tick(0.0f);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"plate"}));
    ASSERT_EQ(Click(*scene, Item("plate")), 1);
    Transitions().CompleteAll(nullptr, nullptr);
    scene->Tick(0.0f);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"bowl"}));
    // Although the list on screen has moved on, the scene must still find entries that are served
    // or still to come, not just the one asked for now.
    EXPECT_TRUE(scene->FindEntryForInfo(Item("spoon")->info, false, true, nullptr))
        << "a found item is still on the scene's list";
    EXPECT_TRUE(scene->FindEntryForInfo(Item("bowl")->info, true, true, nullptr));
}

TEST_F(WyrHOVariantsTest, TheCustomerServedPlaysTheRoundEffectWhereTheSequencePlaysTheWinEffect)
{
    struct Case {
        const char* row;
        minikit::Journal started; // the end effects started by the completion
        bool roundEffect;         // the round's effect, not the win effect, runs
    };
    const Case cases[] = {
        {"customer_fx", {"effect starts round_glow"}, true},
        {"customer", {"effect starts default"}, true}, // no WinRoundFX: the default wait
        {"customer_still", {}, false},                 // no EndDelayFX: no effect at all
        {"sequence_fx", {"effect starts win_glow"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Opened as the common base class, since "sequence_fx" is the framework's kind and not the
        // game's customer.
        std::unique_ptr<hom::HOMMinigameHOSubset> scene = Open<hom::HOMMinigameHOSubset>(c.row);
        ASSERT_NE(scene, nullptr);
        // Serves all three items in order, so that the round has nothing left to find when its
        // completion is asked for.
        for (const char* name : {"spoon", "plate", "bowl"}) {
            ASSERT_EQ(Listed(), (std::vector<std::string>{name}));
            ASSERT_EQ(Click(*scene, Item(name)), 1);
            Transitions().CompleteAll(nullptr, nullptr);
            scene->Tick(0.0f);
        }
        // Dropped just before the question, so that what is heard next comes from the completion
        // alone.
        minikit::Heard().clear();
        const bool effect = !c.started.empty();
        // Asking is what starts the effect: the first call starts it and answers false. The order
        // of these checks matters, because nothing has been heard before this call.
        EXPECT_EQ(scene->IsRoundComplete(), !effect) << "the completion waits for its effect";
        EXPECT_EQ(minikit::Heard(), c.started);
        EXPECT_EQ(scene->roundEndEffect && scene->roundEndEffect->active, c.roundEffect);
        EXPECT_EQ(scene->IsEndEffectActive(true), effect && !c.roundEffect);
        if (!effect)
            continue;
        // A second question while the effect runs must still answer false.
        EXPECT_FALSE(scene->IsRoundComplete());
        // Ends the running effect at once in place of ticking through its length. The same call
        // has to end the round's effect as well as the win effect.
        scene->FinishEndEffect(true);
        EXPECT_TRUE(scene->IsRoundComplete()) << "over once its effect is";
    }
}

TEST_F(WyrHOVariantsTest, AClickWhileAFindIsFlyingDoesNothingAndIsNoWrongClick)
{
    std::unique_ptr<WyrMinigameHOGuess> scene = Open<WyrMinigameHOGuess>("customer");
    ASSERT_NE(scene, nullptr);
    // The vase is not on the customer's list, so the scene has to wait for any flight in the room,
    // not just for its own finds.
    ASSERT_NE(Transitions().StartForItem("still", Item("vase"), &room, nullptr), nullptr);
    ui.heard.clear();
    // A wanted item and an unlisted one are both tried: the first must not be found, and the
    // second must not be reported as wrong.
    for (const char* name : {"spoon", "cup_1"})
        EXPECT_EQ(Click(*scene, Item(name)), hom::HOMMinigameBase::kClickSwallowed) << name;
    EXPECT_FALSE(FoundOf(*scene, "spoon")) << "the spoon is not found while the vase flies";
    // The message after the check is built only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(ui.heard.empty()) << ui.heard.front();
    Transitions().CompleteAll(nullptr, nullptr);
    // The same click counts once nothing flies, so the swallowed one has left no trace on the
    // spoon.
    EXPECT_EQ(Click(*scene, Item("spoon")), 1);
}

TEST_F(WyrHOVariantsTest, AWrongClickNamesTheClickedItemToTheWrongClickReaction)
{
    struct Case {
        const char* row;
        const char* heard; // what the list hears of a click on an unlisted cup
    };
    // The null stands for a plain scene that tells the list nothing. It is turned into an empty
    // vector below, since a string must not be built from null.
    const Case cases[] = {{"customer", "wrong cup_1"}, {"plain", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::unique_ptr<hom::HOMMinigameHO> scene = Open<hom::HOMMinigameHO>(c.row);
        ui.heard.clear();
        // Both kinds answer 0 for the click, so the difference between them shows only in what the
        // list hears.
        EXPECT_EQ(Click(*scene, Item("cup_1")), 0);
        EXPECT_EQ(ui.heard, c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{});
    }
}

// --- Reverse --------------------------------------------------------------------------------

TEST_F(WyrHOVariantsTest, TheReverseKindIsTheGamesAndKeepsTheFrameworksSaveRecord)
{
    // The name belongs to the framework, so this checks that the game's registration has put its
    // own class behind it. The save record is looked up under that name, so the name has to stay
    // as it is.
    EXPECT_NE(Make<WyrMinigameHOReverse>("rev_set"), nullptr);
    EXPECT_EQ(hom::HOMMinigameFactory::Instance().GetExtra("ho_reverse_uiset"), "ho_reverse_uiset");
    EXPECT_NE(hom::minigame_save::FindRecordKind("ho_reverse_uiset"), nullptr);
}

TEST_F(WyrHOVariantsTest, AHintFromAKnownIconFliesToTheItemAndMarksTheIcon)
{
    std::unique_ptr<WyrMinigameHOReverse> scene = Open<WyrMinigameHOReverse>("rev_set");
    ASSERT_NE(scene, nullptr);
    ui.icons["bowl"] = {0.5f, 0.9f};
    hom::HOMItem* bowl = Item("bowl");
    effects.journal.clear();
    scene->RunSingleHint(bowl);
    // The journal holds just the framework's hint. The trail and the mark are not made over an
    // item of the room but handed to the effect manager, where they are looked up next.
    EXPECT_EQ(Made(), (std::vector<std::string>{"vfx_hint"})) << "the framework's hint at the place";
    const std::vector<hom::HOMEffect*>& listed = hom::HOMEffectManager::Get().Effects();
    // The size is asserted before the entries are read by index: the trail is added first, the
    // mark second.
    ASSERT_EQ(listed.size(), 2u);
    const auto* trail = dynamic_cast<const hom::HOMEffectMove*>(listed[0]);
    ASSERT_NE(trail, nullptr);
    EXPECT_NEAR(trail->from.x, 0.5f, 1e-5f);
    EXPECT_NEAR(trail->from.y, 0.9f, 1e-5f);
    // The trail ends at the item's top-left position, not at its centre.
    EXPECT_NEAR(trail->to.x, bowl->GetPos(true).x, 1e-5f);
    EXPECT_NEAR(trail->to.y, bowl->GetPos(true).y, 1e-5f);
    const hom::HOMEffect* mark = listed[1];
    EXPECT_EQ(mark->name, "vfx_hint_indirect");
    EXPECT_NEAR(mark->size.x, 0.08f, 1e-5f) << "80 pixels of 1000";
    EXPECT_NEAR(mark->size.y, 0.06f, 1e-5f);
    // An effect's position is its top-left corner. For an icon at (0.5,0.9) and a mark of 0.08 x
    // 0.06 that corner has to be (0.46,0.87).
    EXPECT_NEAR(mark->position.x + mark->size.x / 2, 0.5f, 1e-5f) << "centred on the icon";
    EXPECT_NEAR(mark->position.y + mark->size.y / 2, 0.9f, 1e-5f);
}

TEST_F(WyrHOVariantsTest, AHintForAnUnknownIconOrWithoutTheEffectRowIsOnlyTheFrameworks)
{
    std::unique_ptr<WyrMinigameHOReverse> scene = Open<WyrMinigameHOReverse>("rev_set");
    ASSERT_NE(scene, nullptr);
    ui.icons["bowl"] = {0.5f, 0.9f};
    effects.journal.clear();
    // The list knows the bowl's place but not the plate's, so there is no point for a trail to
    // start from and neither trail nor mark is made.
    scene->RunSingleHint(Item("plate"));
    EXPECT_EQ(Made(), (std::vector<std::string>{"vfx_hint"}));
    EXPECT_TRUE(hom::HOMEffectManager::Get().Effects().empty());

    // Now the icon is known but the mark's effect row is gone. The trail has to stay away too, not
    // just the mark, while the framework's own hint is still made.
    homkit::ReadRows<hom::EffectData>("Effects = {}");
    effects.journal.clear();
    scene->RunSingleHint(Item("bowl"));
    EXPECT_EQ(Made(), (std::vector<std::string>{"vfx_hint"}));
    EXPECT_TRUE(hom::HOMEffectManager::Get().Effects().empty());
}

} // namespace
