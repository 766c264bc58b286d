// Two of the game's own minigames in the real program, opened by clicks
// through the window: the gallery's album shows its first page of three,
// its right arrow turns to the second and its left arrow back round the end
// to the third; the attic's lamp maze opens with its two pegs, both lamps
// dark, and the BACK button leaves it for the attic; the cabinet's timing
// dial opens with its two answering clips found and hidden, and a click
// while the hand points down plays the wrong stop's clip, the dial busy
// until the clip has ended and hidden again. Nothing on the way logs an
// error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "game/minigames/wyr_minigame_linkmazeindicator.h"
#include "game/minigames/wyr_minigame_tabbedjigsaw.h"
#include "game/minigames/wyr_minigame_timer.h"
#include "hom/items/video/hom_item_video.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "tests/game/steps/attic_steps.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;

// The album's middle in the gallery (data/gallery/gallery.lua).
constexpr float kAlbumX = 1060.0f / kWidth;
constexpr float kAlbumY = 485.0f / kHeight;
// The lamp maze's middle in the attic (data/attic/attic.lua).
constexpr float kLampsX = 865.0f / kWidth;
constexpr float kLampsY = 355.0f / kHeight;
// The cabinet in the study, and the timing dial in the cabinet's close-up
// (data/study/study.lua, data/cabinet/cabinet.lua).
constexpr float kCabinetX = 1045.0f / kWidth;
constexpr float kCabinetY = 115.0f / kHeight;
constexpr float kDialX = 135.0f / kWidth;
constexpr float kDialY = 295.0f / kHeight;
// The dial in its close-up (data/cabinet_timer/cabinet_timer.lua).
constexpr float kFaceX = 683.0f / kWidth;
constexpr float kFaceY = 300.0f / kHeight;

template <typename Kind> Kind* RunningAs(const char* name)
{
    auto* game = dynamic_cast<Kind*>(hom::HOMMinigameEventHub::Get().FindByName(name));
    return game && game->holder && game->holder->started && Settled() && !game->IsBusy() ? game : nullptr;
}

// The shown page's name; "?" unless exactly one shows.
std::string ShownPage()
{
    auto* album = RunningAs<WyrMinigameTabbedJigsaw>("gallery_album");
    if (!album)
        return std::string();
    std::string shown;
    for (const auto* tab : album->carousel)
        if (tab->item && tab->item->IsVisible())
            shown = shown.empty() ? tab->name : "?";
    return shown;
}

class WyrAlbumTest : public GalleryRun {};
class WyrLampMazeTest : public AtticRun {};
class WyrTimingDialTest : public GameRunTest {};

TEST_F(WyrAlbumTest, TheArrowsTurnThePagesRoundTheEnds)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    AddIntoGallery(player);
    AddGalleryClick(player, "the album clicked", kAlbumX, kAlbumY);
    auto pages = std::make_shared<std::string>();
    const auto note = [pages](const char* what) {
        return [pages, what] {
            const std::string shown = ShownPage();
            if (shown.empty())
                return false;
            *pages += std::string(what) + ":" + shown + " ";
            return true;
        };
    };
    const auto press = [&player](const char* arrow) {
        return [&player, arrow] {
            auto* album = RunningAs<WyrMinigameTabbedJigsaw>("gallery_album");
            hom::HOMItem* item = album && album->room ? album->room->FindItem(arrow, false, nullptr) : nullptr;
            if (!item)
                return false;
            player.Click(item->pos.x + item->size.x * 0.5f, item->pos.y + item->size.y * 0.5f);
            return true;
        };
    };
    player.Add("the album open", note("open"));
    player.Add("the right arrow clicked", press("gallery_album_right"));
    player.Add("the second page", [pages] {
        if (ShownPage() != "page_2")
            return false;
        *pages += "right:page_2 ";
        return true;
    });
    player.Add("the left arrow clicked", press("gallery_album_left"));
    player.Add("the first page again", [] { return ShownPage() == "page_1"; });
    player.Add("the left arrow clicked again", press("gallery_album_left"));
    player.Add("round to the third page", [pages] {
        if (ShownPage() != "page_3")
            return false;
        *pages += "left:page_3";
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_EQ(*pages, "open:page_1 right:page_2 left:page_3");
}

TEST_F(WyrLampMazeTest, TheMazeOpensWithTwoDarkLampsAndBackLeavesIt)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the lamp maze clicked", kLampsX, kLampsY);
    auto shape = std::make_shared<std::string>();
    player.Add("the lamp maze open", [shape] {
        auto* maze = RunningAs<WyrMinigameLinkMazeIndicator>("attic_lamps");
        if (!maze)
            return false;
        int pegs = 0;
        for (const auto* node : maze->nodes)
            pegs += node->item ? 1 : 0;
        int lit = 0;
        for (const auto& lamp : maze->indicators)
            lit += lamp.lit || lamp.item->IsVisible() ? 1 : 0;
        *shape = std::to_string(pegs) + " pegs, " + std::to_string(maze->indicators.size()) + " lamps, " +
                 std::to_string(lit) + " lit";
        return true;
    });
    player.Add("BACK clicked", [&player] {
        ui::UIWidget* panel = ui::UIManager::Get().FindPanel("attic_lamps");
        ui::UIWidget* back = panel ? panel->FindChild("minigame_close") : nullptr;
        if (!back || !back->IsVisibleInTree() || !RunningAs<WyrMinigameLinkMazeIndicator>("attic_lamps"))
            return false;
        player.Click(back);
        return true;
    });
    player.Add("back in the attic", [] {
        return !hom::HOMMinigameEventHub::Get().FindByName("attic_lamps") && RoomName() == "attic" && Settled();
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_EQ(*shape, "2 pegs, 2 lamps, 0 lit");
}

TEST_F(WyrTimingDialTest, TheDialOpensWithItsClipsHiddenAndAWrongStopPlaysItsClipToTheEnd)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the cabinet clicked", kCabinetX, kCabinetY);
    player.Add("in the cabinet's close-up", [] { return RoomName() == "cabinet" && Settled(); });
    AddClick(player, "the timing dial clicked", kDialX, kDialY);
    auto clips = std::make_shared<std::string>();
    player.Add("the dial open", [clips] {
        auto* dial = RunningAs<WyrMinigameTimer>("cabinet_timer");
        if (!dial)
            return false;
        for (const hom::HOMItemVideo* clip : {dial->correctVideo, dial->wrongVideo})
            *clips += clip ? clip->name + (clip->IsVisible() ? " shown " : " hidden ") : std::string("none ");
        return true;
    });
    // Far from its window (315 to 45 degrees): the click is a wrong stop
    // however many frames pass before it lands.
    player.Add("the dial clicked while the hand points down", [&player] {
        auto* dial = RunningAs<WyrMinigameTimer>("cabinet_timer");
        hom::HOMItem* hand = dial ? dial->room->FindItem("cabinet_timer_hand", false, nullptr) : nullptr;
        if (!hand || hand->rotation < 150.0f || hand->rotation > 210.0f)
            return false;
        player.Click(kFaceX, kFaceY);
        return true;
    });
    auto played = std::make_shared<bool>(false);
    player.Add("the wrong stop's clip plays, the dial busy", [played] {
        auto* dial = dynamic_cast<WyrMinigameTimer*>(hom::HOMMinigameEventHub::Get().FindByName("cabinet_timer"));
        *played = dial && dial->wrongVideo && dial->wrongVideo->IsVisible() && dial->playing && dial->IsBusy();
        return *played;
    });
    player.Add("the clip over and hidden", [] {
        auto* dial = dynamic_cast<WyrMinigameTimer*>(hom::HOMMinigameEventHub::Get().FindByName("cabinet_timer"));
        return dial && !dial->playing && !dial->wrongVideo->IsVisible();
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_EQ(*clips, "cabinet_timer_correct hidden cabinet_timer_wrong hidden ");
    EXPECT_TRUE(*played);
}

} // namespace
