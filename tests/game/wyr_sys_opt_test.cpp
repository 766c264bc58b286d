// The game's policy object as the program makes it: the item animations
// the game's minigames build carry swaps and image changes themselves; its
// answers to the framework: no developer mode, the click penalty in
// hidden-object scenes, the leave button's names and the hint message time.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/script/script_constants.h"
#include "engine/ui/ui_widget.h"
#include "game/app/wyr_sys_opt.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/minigames/kinds/selection/hom_minigame_cu.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/support/memory_script_source.h"

namespace {

// A plain piece of the room; drawing does not matter here.
class Piece : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
    void RenderHighlight(const math::Vec2&, const math::Vec2&, float) override {}
    std::string GetKindName() const override { return "piece"; }
};

// The piece comes from a plain new and is handed to the room by AddItem. The returned pointer is
// only for looking at the piece afterwards; no test here deletes it.
hom::HOMItem* AddPiece(hom::HOMRoom& room, const char* name, math::Vec2 at)
{
    auto* item = new Piece(&room);
    item->InitInRect(name, "", at, math::Vec2(0.1f, 0.1f), 1, "");
    room.AddItem(item);
    return item;
}

TEST(WyrSysOptTest, ItemAnimationsBuiltInTheGameMoveSwappedAndChangedPieces)
{
    hom::HOMRoom room;
    hom::HOMItem* a = AddPiece(room, "left", math::Vec2(0.1f, 0.1f));
    hom::HOMItem* b = AddPiece(room, "right", math::Vec2(0.5f, 0.5f));
    // The policy is not called by name in this test, but it has to exist before the factory is
    // asked for an animation. Being declared ahead of swap and plain, it is also destroyed after
    // them.
    auto policy = std::make_unique<WyrSysOpt>();
    std::unique_ptr<hom::HOMMinigameItemAnim> swap(
        hom::HOMMinigameItemAnimFactory::Instance().Create("fadeswap", nullptr));
    std::unique_ptr<hom::HOMMinigameItemAnim> plain(
        hom::HOMMinigameItemAnimFactory::Instance().Create("scale", nullptr));
    ASSERT_TRUE(swap && plain);
    // Each piece is given the other's position as its target, both read before the call starts: a
    // goes from 0.1 to 0.5 and b from 0.5 to 0.1.
    EXPECT_TRUE(swap->OnSwap(a, b, false, false, b->GetPos(true), a->GetPos(true), 0, 0));
    EXPECT_NEAR(a->GetPos(true).x, 0.5f, 1e-4f) << "the animation put the first piece in the other's place";
    EXPECT_NEAR(b->GetPos(true).x, 0.1f, 1e-4f);
    // The pieces already stand in their new places here, so a finished move does not mean a
    // finished animation; code that must wait for the end has to ask IsBusy.
    EXPECT_TRUE(swap->IsBusy()) << "while the fading copies play";
    EXPECT_TRUE(plain->OnChange(a, "left_lit", 0, 0));
    EXPECT_EQ(a->image, "left_lit");
}

TEST(WyrSysOptTest, NoDeveloperModeWhateverTheCheatMode)
{
    // Without an application the framework's answer is yes.
    WyrSysOpt policy;
    EXPECT_FALSE(policy.IsDeveloperMode());
    EXPECT_FALSE(policy.AllowsEditors());
    EXPECT_FALSE(policy.UsesDebugHooks());
}

// A stand-in for the game's click-penalty kind, registered as the rule
// family's registration registers it; the key's entry is emptied again.
class PenaltyKind {
public:
    class Rule : public hom::HOMMinigameRule {
    public:
        using HOMMinigameRule::HOMMinigameRule;
        void OnOpen() override {}
    };
    // The factory is one instance shared by the whole process, so the registration is tied to this
    // object's lifetime. Without the destructor, later tests would still find the kind.
    PenaltyKind() { Factory().Register(WyrSysOpt::kClickPenaltyRule, &Make, true); }
    ~PenaltyKind() { Factory().Register(WyrSysOpt::kClickPenaltyRule, nullptr, true); }

private:
    static hom::HOMMinigameRuleFactory& Factory() { return hom::HOMMinigameRuleFactory::Instance(); }
    // Static, so that its address can be registered as a plain function pointer.
    static hom::HOMMinigameRule* Make(const std::string& name, const std::string& args, hom::HOMMinigameBase* owner)
    {
        return new Rule(name, args, owner);
    }
};

TEST(WyrSysOptTest, HiddenObjectScenesGetTheClickPenaltyOnceItsKindExists)
{
    WyrSysOpt policy;
    hom::HOMRoom room;
    hom::MinigameInfo row; // names no rules
    row.Name = "search";
    // A scene without a rule list gives an empty vector, so a missing list fails the comparison
    // instead of dereferencing null.
    auto names = [](const hom::HOMMinigameBase& game) {
        std::vector<std::string> out;
        if (game.rules)
            for (const hom::HOMMinigameRule* rule : game.rules->rules)
                out.push_back(rule->name);
        return out;
    };
    {
        // Without the kind no scene is given a rule it would refuse.
        hom::HOMMinigameHO scene(&room);
        scene.data = &row;
        scene.BuildRuleList();
        EXPECT_EQ(scene.rules, nullptr);
    }
    // Declared after the block above, which needs the kind to be absent, and before the scenes
    // below, so they are destroyed while the kind is still registered.
    PenaltyKind kind;
    hom::HOMMinigameHO scene(&room);
    scene.data = &row;
    scene.BuildRuleList();
    EXPECT_EQ(names(scene), std::vector<std::string>{"click_penalty"});

    // A copy, so that row itself still names no rules when the close-up uses it below.
    hom::MinigameInfo ruled = row;
    ruled.Rules = "click_penalty";
    hom::HOMMinigameHO named(&room);
    named.data = &ruled;
    named.BuildRuleList();
    EXPECT_EQ(names(named), std::vector<std::string>{"click_penalty"}) << "once, though the row names it too";

    // The kind is still registered at this point, so the null list comes from the game's family
    // and not from a missing kind.
    hom::HOMMinigameCU closeUp(&room);
    closeUp.data = &row;
    closeUp.BuildRuleList();
    EXPECT_EQ(closeUp.rules, nullptr) << "other families get only the rules their rows name";
}

// EXPECT_TRUE is used because the ASSERT macros cannot stand in a function that returns a value.
ui::UIWidget* AddChild(ui::UIWidget& panel, const char* name)
{
    auto* child = new ui::UIWidget(nullptr, name);
    EXPECT_TRUE(panel.AddChild(child));
    return child;
}

TEST(WyrSysOptTest, TheLeaveButtonIsFoundUnderTheGamesNamesInOrder)
{
    WyrSysOpt policy;
    ui::UIWidget panel;
    EXPECT_EQ(policy.FindLeaveButton(&panel, 0), nullptr);
    // The names are added from the last choice to the first, so each new button has to win over
    // one that was already being found.
    ui::UIWidget* fifth = AddChild(panel, "ho_leave_5");
    EXPECT_EQ(policy.FindLeaveButton(&panel, 0), fifth);
    ui::UIWidget* fourth = AddChild(panel, "ho_leave_4");
    EXPECT_EQ(policy.FindLeaveButton(&panel, 0), fourth);
    AddChild(panel, "ho_leave3"); // the framework's numbered name is not searched
    EXPECT_EQ(policy.FindLeaveButton(&panel, 0), fourth);
    ui::UIWidget* second = AddChild(panel, "ho_leave2");
    EXPECT_EQ(policy.FindLeaveButton(&panel, 0), second);
    ui::UIWidget* first = AddChild(panel, "ho_leave");
    EXPECT_EQ(policy.FindLeaveButton(&panel, 0), first);
    // Both ho_leave and ho_leave2 are present, so getting the second shows that a nonzero number
    // does not go through the ordered names.
    EXPECT_EQ(policy.FindLeaveButton(&panel, 2), second) << "a numbered kind asks the framework";
    EXPECT_EQ(policy.FindLeaveButton(nullptr, 0), nullptr);
}

TEST(WyrSysOptTest, TheHintMessageTimeIsReadOnceARun)
{
    script::ScriptConstants& tunables = script::ScriptConstants::Instance();
    {
        // The inner block ends this source before the last LoadData, which therefore no longer
        // reads the test's table.
        testkit::MemoryScriptSource files;
        // Replacing the file alone changes nothing until LoadData runs, so the helper does both.
        // The values used, 6.5 and 9.0, are exact in binary and survive to_string, which allows
        // the exact comparisons below.
        auto hintTime = [&](float seconds) {
            files.Put("infos/constants.lua",
                      "Constants = { { Name = 'SHOW_HINT_TIME', Data = " + std::to_string(seconds) + " } }");
            tunables.LoadData();
        };
        tunables.LoadData(); // no tunables at all
        {
            // This policy has a scope of its own because a policy keeps the time it has read; the
            // 6.5 below needs a fresh one.
            WyrSysOpt policy;
            EXPECT_EQ(policy.GetLongDelay(), WyrSysOpt::kDefaultHintTime) << "no tunable: the default";
        }
        hintTime(6.5f);
        WyrSysOpt policy;
        EXPECT_EQ(policy.GetLongDelay(), 6.5f);
        hintTime(9.0f);
        EXPECT_EQ(policy.GetLongDelay(), 6.5f) << "a later change of the tunable is not seen";
        EXPECT_EQ(WyrSysOpt().GetLongDelay(), 9.0f) << "the next run reads it afresh";
    }
    // Back to what the folder holds.
    tunables.LoadData();
}

} // namespace
