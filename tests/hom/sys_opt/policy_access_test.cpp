// Each policy interface's accessor: the one policy object seen as that
// interface while it lives, null before and after, and the answers built on
// other answers of the same interface following a game's overrides when
// asked through the interface.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/ui_widget.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace {

// Adds a named child and returns its pointer, so that a test can check that a finder answers this
// very widget and not just one of the same name.
ui::UIWidget* PanelChild(ui::UIWidget& panel, const char* name)
{
    auto* child = new ui::UIWidget(nullptr, name);
    EXPECT_TRUE(panel.AddChild(child));
    return child;
}

// Passing null as the expected object asks whether the accessor answers null.
struct AccessorCase {
    const char* name;
    std::function<bool(hom::HOMSysOpt* expected)> answers;
};

// Each comparison happens inside its lambda because the accessors return different interface
// types. There the compiler converts the object's pointer to that interface, which may lie at
// another address within the object, while null stays null.
const AccessorCase kAccessors[] = {
    {"factory", [](hom::HOMSysOpt* o) { return hom::HOMFactoryPolicy::Get() == o; }},
    {"icons", [](hom::HOMSysOpt* o) { return hom::HOMIconPolicy::Get() == o; }},
    {"inventory", [](hom::HOMSysOpt* o) { return hom::HOMInventoryPolicy::Get() == o; }},
    {"input", [](hom::HOMSysOpt* o) { return hom::HOMInputPolicy::Get() == o; }},
    {"scene", [](hom::HOMSysOpt* o) { return hom::HOMScenePolicy::Get() == o; }},
    {"hidden-object lists", [](hom::HOMSysOpt* o) { return hom::HOMHOListPolicy::Get() == o; }},
    {"minigames", [](hom::HOMSysOpt* o) { return hom::HOMMinigamePolicy::Get() == o; }},
    {"help", [](hom::HOMSysOpt* o) { return hom::HOMHelpPolicy::Get() == o; }},
    {"developer", [](hom::HOMSysOpt* o) { return hom::HOMDeveloperPolicy::Get() == o; }},
    {"content", [](hom::HOMSysOpt* o) { return hom::HOMContentPolicy::Get() == o; }},
};

TEST(PolicyAccessTest, EachInterfaceAnswersThePolicyObjectWhileItLives)
{
    // Holds only while no other policy object is alive in the process, so a test that kept one
    // would break this one.
    for (const AccessorCase& c : kAccessors)
        EXPECT_TRUE(c.answers(nullptr)) << c.name << " before the object";
    {
        // The inner scope ends the object's life before the last loop, which checks that its
        // destruction resets the accessors.
        hom::HOMSysOpt opt;
        for (const AccessorCase& c : kAccessors)
            EXPECT_TRUE(c.answers(&opt)) << c.name;
    }
    for (const AccessorCase& c : kAccessors)
        EXPECT_TRUE(c.answers(nullptr)) << c.name << " after the object";
}

TEST(PolicyAccessTest, AnswersAskedThroughAnInterfaceFollowTheGamesOverrides)
{
    // Overrides just the basic answers. The calls below ask for other answers that are built on
    // these, through interface pointers, so they come out right only if the base code reaches the
    // overrides by virtual calls.
    struct Game : hom::HOMSysOpt {
        bool IsDeveloperMode() override { return false; }
        bool HORotatesClockwise() override { return true; }
        std::string FormatCount(int32_t count, int32_t total, bool) override
        {
            return std::to_string(count) + " of " + std::to_string(total);
        }
        std::string GetHOListName() override { return "game_list"; }
        std::string GetSecondLeaveButtonName() override { return "game_leave"; }
    } game;
    // Both answers follow from IsDeveloperMode being false.
    EXPECT_FALSE(hom::HOMDeveloperPolicy::Get()->AllowsEditors());
    EXPECT_FALSE(hom::HOMDeveloperPolicy::Get()->UsesDebugHooks());
    EXPECT_TRUE(hom::HOMHOListPolicy::Get()->HOMatchesRotation());
    // FormatCountOfTotal passes its two numbers on to the override, which turns 2 and 5 into "2 of
    // 5".
    EXPECT_EQ(hom::HOMInventoryPolicy::Get()->FormatCountOfTotal(2, 5), "2 of 5");

    ui::UIWidget panel;
    ui::UIWidget* list = PanelChild(panel, "game_list");
    ui::UIWidget* leave = PanelChild(panel, "game_leave");
    // The finders look in the panel for the names that the overrides give. With 2 as its argument,
    // FindLeaveButton uses the second leave button's name.
    EXPECT_EQ(hom::HOMHOListPolicy::Get()->FindHOList(&panel, 1), list);
    EXPECT_EQ(hom::HOMHOListPolicy::Get()->FindLeaveButton(&panel, 2), leave);
}

} // namespace
