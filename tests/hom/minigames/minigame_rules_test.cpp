// Rules: where a minigame's rules come from, which texts are added, skipped
// or refused, the order in which the list asks and tells them, and a rule
// that ends itself.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"

namespace {

using minikit::Heard;
using minikit::Journal;

// The game's policy gives every minigame of family 1 a default rule.
class RulePolicy : public hom::HOMSysOpt {
public:
    // The rule text goes into the caller's list by reference, so the hook adds to what is there
    // and returns nothing. A minigame of another family leaves the list untouched.
    void GetDefaultMinigameRules(hom::HOMMinigameBase* minigame, std::vector<std::string>& rules) override
    {
        // familyCode is read when the hook runs. A test that wants the default must therefore set
        // the family before it calls BuildRuleList.
        if (minigame->familyCode == 1)
            rules.push_back("test_watch");
    }
};

class MinigameRulesTest : public minikit::MinigameTest {
protected:
    // The rule names of the minigame's list, oldest first.
    static std::vector<std::string> Names(const hom::HOMMinigameBase& game)
    {
        // A rule without arguments comes out with empty brackets, so the text "test_watch" is
        // expected as "test_watch[]". A minigame without a list also gives an empty vector; a test
        // that cares about the difference has to look at game.rules itself.
        std::vector<std::string> names;
        if (game.rules)
            for (const hom::HOMMinigameRule* rule : game.rules->rules)
                names.push_back(rule->name + "[" + rule->args + "]");
        return names;
    }
};

TEST_F(MinigameRulesTest, WhereTheRulesComeFrom)
{
    // Declared outside the loop so that one policy lives through all the cases. The family of each
    // case decides whether its default rule applies.
    RulePolicy policy;
    struct Case {
        const char* row;
        int32_t family;
        std::vector<std::string> rules; // empty: no list at all
        // Null means that the log must stay empty for the whole case.
        const char* warning;
    };
    // The two ruled_args rows show the order of adding. In family 0 the row's test_picky[strict]
    // gets in; in family 1 the default test_watch is already there, so the row's rule is the one
    // refused and the default stays.
    const Case cases[] = {
        {"single", 0, {}, nullptr},
        {"ruled", 0, {"test_watch[]"}, nullptr},
        {"single", 1, {"test_watch[]"}, nullptr},
        {"ruled", 1, {"test_watch[]"}, nullptr}, // the row's entry equals the default's name: skipped quietly
        {"ruled_args", 0, {"test_picky[strict]"}, nullptr},
        {"ruled_args", 1, {"test_watch[]"},
         "Could not add rule 'test_picky[strict]', not compatible with rule 'test_watch' !!"},
        {"unknown_rule", 0, {}, "Could not create rule 'no_such_rule[1]' !!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " family " << c.family);
        // A fresh capture for each case, begun before the minigame is made, so a message from
        // Create counts as well and none carries over from the case before.
        testkit::LogCapture log;
        std::unique_ptr<minikit::TestMinigame> game = Create(c.row);
        game->familyCode = c.family;
        game->BuildRuleList();
        EXPECT_EQ(Names(*game), c.rules);
        // unknown_rule is left out of this check: it had a text to try, so the empty result there
        // says nothing about whether a list was made.
        if (c.rules.empty() && !c.warning) {
            EXPECT_EQ(game->rules, nullptr) << "no texts, no list";
        }
        if (c.warning)
            EXPECT_EQ(log.Count(c.warning, util::MSG_WARNING), 1) << log.All();
        else
            EXPECT_TRUE(log.Lines().empty()) << log.All();
    }
}

TEST_F(MinigameRulesTest, ASecondRuleOfAKindWithArgumentsIsAdded)
{
    std::unique_ptr<minikit::TestMinigame> game = Create("ruled");
    game->BuildRuleList();
    // Differs from the rule already in the list only in its letter case, and is still taken as the
    // same name.
    game->rules->AddRule("TEST_WATCH");
    game->rules->AddRule("test_watch[refuse]");
    game->rules->AddRule("");
    game->rules->AddRule("]test_watch[");
    EXPECT_EQ(Names(*game), (std::vector<std::string>{"test_watch[]", "test_watch[refuse]"}))
        << "the same name is skipped, arguments make a new text; a text without a closing bracket after "
           "its opening one is a name no kind has";
}

TEST_F(MinigameRulesTest, QuestionsStopAtTheNewestDecidingRule)
{
    std::unique_ptr<minikit::TestMinigame> game = Create("ruled");
    game->BuildRuleList();
    // With just the plain test_watch in the list the click is allowed and not used up, which gives
    // the baseline for the two rules added below.
    EXPECT_TRUE(game->rules->AllowItemClick(nullptr));
    EXPECT_FALSE(game->rules->HandleItemClick(nullptr));
    EXPECT_FALSE(game->IsItemBusy(nullptr, 0));
    // [refuse] is added before [consume], so the refusal expected from AllowItemClick has to hold
    // although a newer rule stands in front of it.
    game->rules->AddRule("test_watch[refuse]");
    game->rules->AddRule("test_watch[consume]");
    EXPECT_FALSE(game->rules->AllowItemClick(nullptr));
    EXPECT_TRUE(game->rules->HandleItemClick(nullptr));
    // The questions above pass null for the item; blocking is asked about a real item of the room,
    // first of the list and then through the minigame's own IsItemBusy.
    hom::HOMItem* item = itemkit::AddTestItem(room, "plain", 0, 0, 10, 10);
    EXPECT_TRUE(game->rules->BlocksItem(item)) << "a rule that refuses the item blocks it";
    EXPECT_TRUE(game->IsItemBusy(item, 0));
}

TEST_F(MinigameRulesTest, OpenTickCompleteAndClose)
{
    std::unique_ptr<minikit::TestMinigame> game = Create("ruled");
    game->BuildRuleList();
    game->rules->AddRule("test_watch[short]");
    game->rules->AddRule("test_watch[long]");
    game->Open();
    EXPECT_EQ(Heard(), (Journal{"test_watch[] opens", "test_watch[short] opens", "test_watch[long] opens"}))
        << "oldest first";

    // Heard is one shared journal, so it is emptied before each phase. Otherwise the comparison
    // would also see the lines of the phase before.
    Heard().clear();
    // The step is long enough for [short] to end itself. It leaves from the middle of the list
    // during the walk, and the oldest rule behind it must still get its tick.
    game->Tick(0.1f);
    EXPECT_EQ(Heard(), (Journal{"test_watch[long] ticks", "test_watch[short] ticks", "test_watch[short] deleted",
                                "test_watch[] ticks"}))
        << "newest first; the rule that disabled itself goes in the same tick";

    Heard().clear();
    // The two rules left hear the completion oldest first, the reverse of the tick order, and both
    // hear it before the minigame's kind does. [short] is gone and hears nothing.
    game->CompleteNow();
    EXPECT_EQ(Heard(), (Journal{"test_watch[] hears the completion", "test_watch[long] hears the completion",
                                "kind completes ruled"}));

    Heard().clear();
    // Closing deletes the remaining rules newest first. The list object itself stays and is empty,
    // which is why it can still be read below.
    game->Close();
    EXPECT_EQ(Heard(), (Journal{"test_watch[long] deleted", "test_watch[] deleted"}));
    EXPECT_TRUE(game->rules->rules.empty());
}

} // namespace
