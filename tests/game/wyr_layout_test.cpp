// Where things stand on the play screen of the real program, by the
// rectangles of its widgets and items: the story's buttons keep clear of
// the inventory bar; the companion stands on the hint button; the HUD's
// buttons never run into one another while their bars slide in and out (at
// a new game's story, at a change of room, when play is entered again);
// and in every room a player walks, each thing to use lies clear of the
// HUD's buttons and can be reached: some of it shows on the screen, over
// no part of the HUD and off the inventory bar (a room wider than the
// screen is panned to it).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/hud/wyr_elsin_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "game/journal/wyr_guide.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/stories/hom_story.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

struct Rect {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Contains(float x, float y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

Rect RectOf(const ui::UIWidget* widget)
{
    const math::Vec2 at = widget->GetPos();
    return {at.x, at.y, at.x + widget->GetSize().x, at.y + widget->GetSize().y};
}

// The HUD's buttons, and the bar and toggle of the inventory.
const char* const kButtons[] = {WyrGameUI::kMenuButton,   WyrGameUI::kJournalButton, WyrGameUI::kGoalsButton,
                                WyrGuide::kGuideButton,   WyrGuide::kHelpButton,     WyrGameUI::kHintButton,
                                WyrGameUI::kMapButton,    WyrGameUI::kLocketButton,  WyrGameUI::kInstructionsButton,
                                WyrGameUI::kInventoryToggle};

// The visible ones with some part on the screen, by name.
std::vector<std::pair<std::string, Rect>> ShownButtons()
{
    std::vector<std::pair<std::string, Rect>> shown;
    const Rect screen{0.0f, 0.0f, 1.0f, 1.0f};
    for (const char* name : kButtons) {
        const ui::UIWidget* button = Widget(name);
        if (button && button->IsVisibleInTree() && RectOf(button).Overlaps(screen))
            shown.emplace_back(name, RectOf(button));
    }
    return shown;
}

// Each pair of shown buttons that overlap, as "a/b".
void NoteOverlaps(std::set<std::string>& found)
{
    const auto shown = ShownButtons();
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i].second.Overlaps(shown[j].second))
                found.insert(shown[i].first + "/" + shown[j].first);
}

// The HUD at rest, its bars in.
bool HudAtRest()
{
    const WyrGameUI* hud = WyrGameUI::Get();
    return hud && !hud->IsPanelSliding() && hud->GetPanelState(WyrGameUI::kTopPanel) == HudPanel::kShown &&
           hud->GetPanelState(WyrGameUI::kBottomPanel) == HudPanel::kShown;
}

class WyrLayoutTest : public GameRunTest {
protected:
    // A step that notes, every frame until `done`, the HUD's buttons that
    // run into one another.
    static void AddWatched(Player& player, const std::string& what, std::set<std::string>& overlaps,
                           std::function<bool()> done)
    {
        player.Add(what, [&overlaps, done] {
            NoteOverlaps(overlaps);
            return done();
        });
    }

    // The room's things to use, checked against the HUD as it stands.
    static void CheckRoom(const std::string& room, std::vector<std::string>& underButtons,
                          std::vector<std::string>& outOfReach)
    {
        hom::HOMRoom* current = RoomInPlay();
        const bool scrolls = current->IsEnabled();
        const auto buttons = ShownButtons();
        const ui::UIWidget* bar = Widget("inv_bg");
        const Rect barRect = bar && bar->IsVisibleInTree() ? RectOf(bar) : Rect();
        for (hom::HOMItem* item : current->items) {
            if (!item->IsClickable(0))
                continue;
            // The item's rectangle on the screen, the view as it stands.
            const math::Vec2 origin = item->ToRoomSpace(math::Vec2(0.0f, 0.0f));
            const math::Vec2 unit = item->ToRoomSpace(math::Vec2(1.0f, 1.0f)) - origin;
            Rect onScreen{(item->pos.x - origin.x) / unit.x, (item->pos.y - origin.y) / unit.y,
                          (item->pos.x + item->size.x - origin.x) / unit.x,
                          (item->pos.y + item->size.y - origin.y) / unit.y};
            if (onScreen.Empty())
                continue;
            const bool band = item->GetKindName() == "clickzone";
            if (!band && !scrolls)
                for (const auto& [name, rect] : buttons)
                    if (rect.Overlaps(onScreen))
                        underButtons.push_back(room + ":" + item->name + " under " + name);
            // A room that pans brings any of its width into the screen's
            // middle: only the height is checked there.
            if (scrolls) {
                const float width = onScreen.x1 - onScreen.x0;
                onScreen.x0 = 0.5f - width / 2;
                onScreen.x1 = 0.5f + width / 2;
            }
            bool reached = false;
            for (int row = 0; row < 16 && !reached; ++row)
                for (int column = 0; column < 16 && !reached; ++column) {
                    const float x = onScreen.x0 + (onScreen.x1 - onScreen.x0) * (column + 0.5f) / 16;
                    const float y = onScreen.y0 + (onScreen.y1 - onScreen.y0) * (row + 0.5f) / 16;
                    bool covered = x < 0.0f || x >= 1.0f || y < 0.0f || y >= 1.0f || barRect.Contains(x, y);
                    for (const auto& [name, rect] : buttons)
                        covered = covered || rect.Contains(x, y);
                    reached = !covered;
                }
            if (!reached)
                outOfReach.push_back(room + ":" + item->name);
        }
    }
};

TEST_F(WyrLayoutTest, ThePlayScreensPartsKeepClearOfOneAnotherAndEveryThingToUseCanBeReached)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    std::set<std::string> overlaps;
    std::vector<std::string> storyOverBar;
    auto newGame = std::make_shared<bool>(false);
    player.Add("the play button", [&player] {
        player.Click(Widget("PLAY_GAME"));
        return true;
    });
    AddDifficultyChosen(player, "DIFF_EASY", newGame);
    AddWatched(player, "the story told over the hall, its buttons clear of the inventory bar", overlaps,
               [&storyOverBar] {
                   const hom::HOMStory* told = hom::HOMStory::Find();
                   const ui::UIWidget* bar = Widget("inv_bg");
                   if (!told || !told->IsActive() || !told->skipButton || !Settled() ||
                       told->skipButton->HasMoversInTree() || !bar || !bar->IsVisibleInTree())
                       return false;
                   for (const char* name : {"btn_skip", "btn_left", "btn_right"}) {
                       const ui::UIWidget* button = told->skipButton->GetRoot()->FindChild(name);
                       if (button && button->IsVisibleInTree() && RectOf(button).Overlaps(RectOf(bar)))
                           storyOverBar.push_back(name);
                   }
                   return true;
               });
    AddStorySkipped(player, newGame);
    AddWatched(player, "the HUD's bars back in", overlaps, [] { return RoomName() == "hall" && HudAtRest(); });

    Rect companion, holder;
    player.Add("the companion by the hint button", [&companion, &holder] {
        const WyrElsinWidget* elsin = WyrElsinWidget::Get();
        if (!elsin || !elsin->GetParent())
            return false;
        companion = RectOf(elsin);
        holder = RectOf(elsin->GetParent());
        return true;
    });

    // Through the hall's door, and back into play from the main menu.
    player.Add("the hall's chest open, as its key would open it", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    AddClick(player, "the door to the study clicked", kHallDoorX, kHallDoorY);
    AddWatched(player, "into the study", overlaps, [] { return RoomName() == "study" && HudAtRest(); });
    AddPauseToMenu(player);
    player.Add("Play again", [&player] {
        player.Click(Widget("PLAY_GAME"));
        return true;
    });
    AddWatched(player, "back in the study", overlaps, [] { return RoomName() == "study" && HudAtRest(); });

    // The rooms a player walks, each at rest with the HUD in.
    std::vector<std::string> underButtons, outOfReach, checked;
    for (const char* room : {"study", "hall", "cabinet", "gallery", "attic", "garden"}) {
        const std::string name = room;
        player.Add("into the " + name, [name] {
            auto* play = dynamic_cast<WyrGameState*>(Flow().GetCurrentState());
            if (!play || !Settled() || !HudAtRest())
                return false;
            if (RoomName() != name)
                play->SetNextRoom(name, 0.0f, true);
            return true;
        });
        if (name == "garden")
            AddChapterCardAway(player);
        auto frames = std::make_shared<int>(0);
        AddWatched(player, "standing in the " + name, overlaps, [name, frames] {
            return RoomName() == name && HudAtRest() && ++*frames > 10;
        });
        player.Add("the " + name + "'s things checked", [&, name] {
            CheckRoom(name, underButtons, outOfReach);
            checked.push_back(name);
            return true;
        });
    }
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);

    EXPECT_EQ(storyOverBar, std::vector<std::string>());
    EXPECT_FALSE(holder.Empty());
    EXPECT_FLOAT_EQ(companion.x0, holder.x0) << "the companion stands on its holder, the hint button";
    EXPECT_FLOAT_EQ(companion.y0, holder.y0);
    EXPECT_EQ(overlaps, std::set<std::string>()) << "buttons that ran into one another";
    EXPECT_EQ(checked.size(), 6u);
    EXPECT_EQ(underButtons, std::vector<std::string>());
    EXPECT_EQ(outOfReach, std::vector<std::string>());
}

} // namespace
