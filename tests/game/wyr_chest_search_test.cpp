// The study's old chest searched, as a player does it, by clicks through
// the window: a click on the front of the chest opens its hidden-object
// scene over the study, in a close-up of the chest's inside, with the list
// of what to find in words; the brass key found is crossed off and flies into the
// inventory bar; the scene left half done and the game quit, the next run
// opens it again as it was, the found item gone and the other still to
// find. Nothing on the way logs an error or a warning.
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/transitions/hom_item_transition.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/chest_search_steps.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;


class WyrChestSearchTest : public GameRunTest {
protected:
    // The chest's scene once it has started, null before.
    static hom::HOMMinigameHO* Scene()
    {
        auto* scene = dynamic_cast<hom::HOMMinigameHO*>(hom::HOMMinigameEventHub::Get().FindByName("chest_search"));
        return scene && scene->holder && scene->holder->started && Settled() ? scene : nullptr;
    }
    static hom::HOMItem* SceneItem(const char* name)
    {
        hom::HOMMinigameHO* scene = Scene();
        return scene && scene->room ? hom::FindItemByName(scene->room->items, name) : nullptr;
    }
    // The scene's entry of the record, null when it lists none.
    static const hom::HOItemEntry* EntryOf(const char* name) { return Scene() ? ChestSearchEntry(name) : nullptr; }
    // Into the study, then the chest's front clicked until its scene runs.
    void AddOpenTheScene(Player& player)
    {
        auto frames = std::make_shared<int>(0);
        player.Add("standing in the study a while", [frames] { return RoomName() == "study" && ++*frames > 10; });
        AddChestUnlocked(player);
        player.Add("the chest's front clicked", [&player] {
            player.Click(kChestFrontX, kChestFrontY);
            return true;
        });
        player.Add("the chest's scene runs", [] { return Scene() != nullptr; });
    }
    static std::string Problems(const std::vector<testkit::LogCapture::Line>& lines)
    {
        return TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL});
    }
};

TEST_F(WyrChestSearchTest, TheFoundKeyFliesToTheBarAndTheHalfDoneSceneComesBack)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddOpenTheScene(player);
    bool listsBoth = false;
    std::string overRoom, listLine;
    player.Add("the list of what is to find", [&] {
        listsBoth = EntryOf("chest_inside_brass_key") && EntryOf("chest_inside_ink_pot") && !EntryOf("chest_inside_brass_key")->found &&
                    !EntryOf("chest_inside_ink_pot")->found;
        overRoom = Scene()->room->GetName();
        listLine = Widget("ho_text") ? Widget("ho_text")->GetText() : std::string("(no list)");
        return true;
    });
    player.Add("the brass key clicked", [&player] {
        const hom::HOMItem* key = SceneItem("chest_inside_brass_key");
        if (!key)
            return false;
        player.Click(key->pos.x + key->size.x / 2, key->pos.y + key->size.y / 2);
        return true;
    });
    math::Vec2 flightTarget{-1.0f, -1.0f};
    player.Add("the key's found transition on its way", [&] {
        std::vector<hom::HOMItemTransition*> flights;
        hom::HOMItemTransitionManager::Get().FindTransitions(SceneItem("chest_inside_brass_key"), nullptr, nullptr, &flights);
        if (flights.empty())
            return false;
        flightTarget = flights.front()->target;
        return true;
    });
    math::Vec2 slotAt{-2.0f, -2.0f};
    bool keyGone = false;
    player.Add("the key crossed off once it has landed", [&] {
        const hom::HOItemEntry* entry = EntryOf("chest_inside_brass_key");
        const hom::HOMItem* key = SceneItem("chest_inside_brass_key");
        if (!entry || !entry->found || !key || hom::HOMItemTransitionManager::Get().IsBusy())
            return false;
        keyGone = !key->IsVisible();
        if (const hom::InventorySlot* slot = SlotOf("chest_inside_brass_key"))
            slotAt = {CentreX(slot->mainWidget), CentreY(slot->mainWidget)};
        return true;
    });
    player.Add("the scene left", [&player] {
        if (!Shown("ho_leave"))
            return false;
        player.Click(Widget("ho_leave"));
        return true;
    });
    player.Add("back in the study", [] {
        return !hom::HOMMinigameEventHub::Get().FindByName("chest_search") && RoomName() == "study";
    });
    player.AddQuit();
    EXPECT_EQ(Problems(PlayLogged(player)), "") << "no error or warning in the first run";
    ASSERT_FALSE(player.failed);
    EXPECT_TRUE(listsBoth) << "the brass key and the ink pot are listed, neither found";
    EXPECT_EQ(overRoom, "chest_inside");
    // The list in words, not the items' record names.
    for (const char* shown : {"Brass key", "Ink pot"})
        EXPECT_NE(listLine.find(shown), std::string::npos) << listLine;
    EXPECT_EQ(listLine.find("chest_inside_"), std::string::npos) << listLine;
    EXPECT_NEAR(flightTarget.x, slotAt.x, 0.01f) << "the key flies to its slot in the inventory bar";
    EXPECT_NEAR(flightTarget.y, slotAt.y, 0.01f);
    EXPECT_TRUE(keyGone) << "the found key leaves the chest";

    // ---- Second run: the scene opens as it was left.
    Player second;
    ThroughBootToMenu(second);
    AddPlay(second);
    AddOpenTheScene(second);
    bool keyFound = false, potToFind = false, keyHidden = false, potShown = false;
    second.Add("the scene as it was", [&] {
        const hom::HOItemEntry* key = EntryOf("chest_inside_brass_key");
        const hom::HOItemEntry* pot = EntryOf("chest_inside_ink_pot");
        if (!key || !pot)
            return false;
        keyFound = key->found;
        potToFind = !pot->found;
        keyHidden = !SceneItem("chest_inside_brass_key")->IsVisible();
        potShown = SceneItem("chest_inside_ink_pot")->IsVisible();
        return true;
    });
    second.Add("the ink pot clicked", [&second] {
        const hom::HOMItem* pot = SceneItem("chest_inside_ink_pot");
        second.Click(pot->pos.x + pot->size.x / 2, pot->pos.y + pot->size.y / 2);
        return true;
    });
    // The last find of the first round: the round ends, and the second
    // one may have begun and listed both again.
    second.Add("the ink pot found, the first round over", [] {
        const hom::HOItemEntry* pot = EntryOf("chest_inside_ink_pot");
        const auto* scene = hom::HOMMinigameEventHub::Get().FindByName("chest_search");
        return (pot && pot->found) || (scene && scene->holder && scene->holder->round > 0);
    });
    second.AddQuit();
    EXPECT_EQ(Problems(PlayLogged(second)), "") << "no error or warning after the restart";
    ASSERT_FALSE(second.failed);
    EXPECT_TRUE(keyFound) << "the key stays found";
    EXPECT_TRUE(potToFind) << "the ink pot is still to find";
    EXPECT_TRUE(keyHidden);
    EXPECT_TRUE(potShown);
}

} // namespace
