// The collector's edition's wallpapers, concept art and soundtrack, played
// by clicks from the bonus menu: the wallpaper list holds what is open, the
// viewer starts at the picked wallpaper and tells the player that the
// desktop has no wallpaper to set here; the concept art shows the locked
// sketch with its locked picture and opens the viewer at the picked one;
// the soundtrack plays the picked piece, which the capture device hears,
// pauses and continues it, and gives the menu its theme back on close.
// Nothing of it logs an error.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "hom/bonus/hom_ce_concept_art_ui.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_soundtrack_ui.h"
#include "hom/bonus/hom_ce_wallpapers_ui.h"
#include "hom/overlays/hom_popup_container.h"
#include "platform/bass/bass.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/capture_hearing.h"
#include "tests/support/scoped_env.h"

namespace {

using namespace gametest;

// Null comes back both when no popup is found under the name and when the one found is of another
// type. The test's steps dereference the result directly, so a step may use it only where the
// popup exists.
template <typename Popup> Popup* BonusViewersViewer(const char* name)
{
    return dynamic_cast<Popup*>(hom::HOMPopupContainer::Get().Find(name));
}

// The names of the entries a list holds, in its order.
template <typename Info> std::vector<std::string> Names(const ui::UIScrollList* list)
{
    // A null list gives an empty vector, because the loop's condition tests the pointer before
    // asking for the count. The cast to Info is unchecked: the caller has to name the type the
    // list really holds.
    std::vector<std::string> names;
    for (int32_t i = 0; list && i < list->ItemCount(); ++i)
        names.push_back(static_cast<const Info*>(list->GetItemData(i))->name);
    return names;
}

// The entry the list shows first; "" for none.
template <typename Info> std::string InView(ui::UIScrollList* list)
{
    // The indices are asked for anew on each call, so a step that is tried again sees the list as
    // it is then. With no list the vector stays empty and the result is "".
    std::vector<int32_t> inView;
    if (list)
        list->GetVisibleIndices(inView, true);
    return inView.empty() ? "" : static_cast<const Info*>(list->GetItemData(inView.front()))->name;
}

// The name of the music only while it plays. Without a database, or while the music is paused, the
// result is "", and the pause step below relies on that.
std::string BonusViewersCurrentTrack()
{
    const audio::AudioManager& layer = audio::AudioManager::Get();
    return layer.GetDatabase() && layer.IsMusicPlaying() ? layer.GetDatabase()->GetMusicName(layer.GetCurrentMusic())
                                                         : std::string();
}

class WyrBonusViewersTest : public GameRunTest {
protected:
    // Switched on in the constructor, which gtest runs before SetUp. The setting outlives the
    // object, so the destructor puts it back to false for the tests that follow in the same
    // process.
    WyrBonusViewersTest() { bass::SetCaptureDefault(true); }
    ~WyrBonusViewersTest() override { bass::SetCaptureDefault(false); }

    static ui::UIWidget* ChildOf(const char* popup, const char* child)
    {
        // Null when either the popup or its child is not found, so one check by the caller covers
        // both.
        ui::UIWidget* panel = Widget(popup);
        return panel ? panel->FindChild(child) : nullptr;
    }
    static void SetKeyword(const std::string& keyword)
    {
        HOMGameRMS::Get()->SetKeywords(keyword, false, nullptr, true);
    }

    // A button of a shown popup clicked once the screen is at rest.
    static void AddPress(Player& player, const std::string& what, const char* popup, const char* button)
    {
        // The step runs long after this function has returned: popup and button are kept as bare
        // pointers, which is fine for string literals, and the player is held by reference and
        // must outlive its steps.
        player.Add(what, [&player, popup, button] {
            ui::UIWidget* widget = ChildOf(popup, button);
            // Returning false makes the player try the step again later, and the widget is looked
            // up afresh each time. A click is sent only once, on the attempt that returns true.
            if (!Shown(popup) || !Settled() || !widget)
                return false;
            player.Click(widget);
            return true;
        });
    }
    static void AddShown(Player& player, const std::string& what, const char* popup, bool shown)
    {
        // With shown false this waits for the popup to be gone. Settled is asked for either way,
        // so the next step doesn't start in the middle of a transition.
        player.Add(what, [popup, shown] { return Shown(popup) == shown && Settled(); });
    }
    // The part of the row of a list clicked.
    static void AddRowPress(Player& player, const std::string& what, std::function<ui::UIScrollList*()> list,
                            int32_t row, const char* part)
    {
        // The list comes as a function, not a pointer, because its popup need not exist yet when
        // the steps are queued; it is called at each attempt.
        player.Add(what, [&player, list, row, part] {
            ui::UIScrollList* shown = list();
            ui::UIWidget* slot = shown ? shown->GetItemWidget(row) : nullptr;
            // With part null the row itself is the target, otherwise the named child in it. A
            // missing row leaves the target null, and the step waits.
            ui::UIWidget* target = slot && part ? slot->FindChild(part) : slot;
            if (!target || !target->IsVisibleInTree() || !Settled())
                return false;
            player.Click(target);
            return true;
        });
    }
};

TEST_F(WyrBonusViewersTest, TheWallpapersConceptArtAndSoundtrackOfTheExtras)
{
    // The test machine's desktop, if it has one, is left alone.
    testkit::ScopedEnv noDesktop("DBUS_SESSION_BUS_ADDRESS", nullptr);

    auto walls = [] { return BonusViewersViewer<hom::HOMCEWallpapersUI>(hom::HOMCEWallpapersUI::kName); };
    auto wallViewer = [] { return BonusViewersViewer<hom::HOMCEWallpaperPopupUI>(hom::HOMCEWallpapersUI::kViewerName); };
    auto sketches = [] { return BonusViewersViewer<hom::HOMCEConceptArtUI>(hom::HOMCEConceptArtUI::kName); };
    auto sketchViewer = [] { return BonusViewersViewer<hom::HOMCEConceptArtPopupUI>(hom::HOMCEConceptArtUI::kViewerName); };
    auto music = [] { return BonusViewersViewer<hom::HOMCESoundtrackUI>(hom::HOMCESoundtrackUI::kName); };

    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ann");
    player.Add("the log is watched from here; the first wallpaper is bought", [this] {
        MarkLog();
        // Has to come before the wallpapers are read: the check at the end expects w01 among them.
        SetKeyword("bought_w01");
        return true;
    });
    player.Add("the main menu's extras button pressed", [&player] {
        if (!OnMenu() || !Shown("BONUS"))
            return false;
        player.Click(Widget("BONUS"));
        return true;
    });

    // Wallpapers: w02 waits for the garden key; w03 is picked and set.
    AddPress(player, "the wallpapers button", "bonus_ce", "wallpaper_btn");
    AddShown(player, "the wallpaper list shows", "wallpaper_ce", true);
    // This and the other locals below are captured by reference and filled while PlayLogged runs,
    // so they must stay in scope until then. Their values are compared only afterwards.
    std::vector<std::string> wallpapers;
    player.Add("its wallpapers read", [&] {
        wallpapers = Names<hom::WallpaperInfo>(walls()->list);
        return true;
    });
    // Rows count from 0 and the locked w02 is left out of the list, which holds w01 and w03; the
    // third wallpaper is therefore row 1.
    AddRowPress(player, "the third wallpaper picked", [&] { return walls()->list; }, 1, nullptr);
    std::string wallInView;
    player.Add("the viewer shows it", [&] {
        wallInView = InView<hom::WallpaperInfo>(wallViewer()->list);
        return Shown("wallpaper_popup") && Settled() && wallInView == "w03";
    });
    AddPress(player, "set as the desktop's wallpaper", "wallpaper_popup", "wallpaper_confirm");
    std::string told;
    player.Add("the player is told it failed", [&] {
        ui::UIWidget* text = ChildOf("Prompt", "messagebox");
        if (!Shown("Prompt") || !text)
            return false;
        told = text->GetText();
        return true;
    });
    AddPress(player, "the message closed", "Prompt", "btn_ok");
    AddShown(player, "the message is gone", "Prompt", false);
    AddPress(player, "the viewer closed", "wallpaper_popup", "exit_btn");
    AddShown(player, "back on the wallpaper list", "wallpaper_popup", false);
    AddPress(player, "the list closed", "wallpaper_ce", "exit_btn");
    AddShown(player, "back on the bonus menu", "wallpaper_ce", false);

    // Concept art: the garden's sketch is for sale, the study's is picked.
    AddPress(player, "the concept art button", "bonus_ce", "conceptart_btn");
    AddShown(player, "the sketches show", "concept_art_ce", true);
    std::vector<std::string> sketchNames;
    std::string lockedThumbnail;
    player.Add("the sketches read", [&] {
        sketchNames = Names<hom::ConceptArtInfo>(sketches()->list);
        // Joins the names of the first two state sprites with a bar. The expected
        // "bonus/locked.png|" thus means the locked picture in the first and no name in the
        // second.
        if (const ui::UIWidget* garden = sketches()->list->GetItemWidget(1))
            lockedThumbnail = garden->stateSprites[0].name + "|" + garden->stateSprites[1].name;
        return true;
    });
    // Unlike the wallpapers, a locked sketch keeps its row: hall 0, garden 1, study 2.
    AddRowPress(player, "the study's sketch picked", [&] { return sketches()->list; }, 2, nullptr);
    std::string sketchInView;
    player.Add("the viewer shows it", [&] {
        sketchInView = InView<hom::ConceptArtInfo>(sketchViewer()->list);
        return Shown("concept_art_popup_ce") && Settled() && sketchInView == "study_sketch";
    });
    AddPress(player, "the viewer closed", "concept_art_popup_ce", "exit_btn");
    AddShown(player, "the viewer is gone", "concept_art_popup_ce", false);
    AddPress(player, "the sketches closed", "concept_art_ce", "exit_btn");
    AddShown(player, "the sketches are gone", "concept_art_ce", false);

    // The soundtrack: the waltz played, heard, paused, continued.
    std::string menuTrack;
    // Noted before the soundtrack opens, since the waltz will replace it; compared with the track
    // playing after the close.
    player.Add("the menu's music noted", [&] {
        menuTrack = BonusViewersCurrentTrack();
        return true;
    });
    AddPress(player, "the soundtrack button", "bonus_ce", "soundtrack_btn");
    AddShown(player, "the soundtrack shows", "soundtrack_ce", true);
    // Starts as a text that can't pass the check, because the expected title is empty and an
    // unread one would look the same.
    std::string lockedTitle = "(not read)";
    player.Add("the locked garden row has no title", [&] {
        ui::UIWidget* row = music()->list->GetItemWidget(2);
        if (!row)
            return false;
        lockedTitle = row->FindChild("soundtrack_title")->GetText();
        return true;
    });
    AddRowPress(player, "the waltz's play button", [&] { return music()->list; }, 3, "soundtrack_play");
    bool heard = false;
    std::string pauseImage;
    player.Add("the waltz plays and is heard", [&] {
        if (BonusViewersCurrentTrack() != "lamplighter_waltz")
            return false;
        // Each attempt hears another thirtieth of a second. The step is done once the music's
        // position has moved past 0, so a track that is merely named as current isn't enough.
        Hear(1.0 / 30);
        heard = audio::AudioManager::Get().GetAudio().GetMusicPosition() > 0.0f;
        // Read while the waltz plays, when the button's image is expected to be btn_play; during
        // the pause it is expected to be btn_stop.
        if (ui::UIWidget* row = music()->list->GetItemWidget(3))
            pauseImage = row->FindChild("soundtrack_stop")->stateSprites[0].name;
        return heard;
    });
    AddRowPress(player, "paused", [&] { return music()->list; }, 3, "soundtrack_stop");
    std::string resumeImage;
    player.Add("the music stops while paused", [&] {
        if (BonusViewersCurrentTrack() != "")
            return false;
        resumeImage = music()->list->GetItemWidget(3)->FindChild("soundtrack_stop")->stateSprites[0].name;
        return true;
    });
    // The same button that paused the piece continues it, so the pause must have been seen before
    // this second click.
    AddRowPress(player, "continued", [&] { return music()->list; }, 3, "soundtrack_stop");
    player.Add("the waltz plays again", [] { return BonusViewersCurrentTrack() == "lamplighter_waltz"; });
    AddPress(player, "the soundtrack closed", "soundtrack_ce", "exit_btn");
    std::string trackAfter;
    player.Add("the menu's music is back", [&] {
        trackAfter = BonusViewersCurrentTrack();
        // Waits for any track but the waltz, which also passes over a silent moment in between.
        // Whether it is the menu's own track is checked after the run.
        return !Shown("soundtrack_ce") && Settled() && !trackAfter.empty() && trackAfter != "lamplighter_waltz";
    });
    player.AddQuit();
    // Everything above only queues steps; they are played here.
    const std::vector<testkit::LogCapture::Line> lines = PlayLogged(player);

    EXPECT_EQ(wallpapers, (std::vector<std::string>{"w01", "w03"})) << "w02 is locked";
    EXPECT_EQ(wallInView, "w03");
    EXPECT_EQ(told, "txt_wallpaper_failed");
    EXPECT_EQ(sketchNames, (std::vector<std::string>{"hall_sketch", "garden_sketch", "study_sketch"}));
    EXPECT_EQ(lockedThumbnail, "bonus/locked.png|");
    EXPECT_EQ(sketchInView, "study_sketch");
    EXPECT_EQ(lockedTitle, "");
    EXPECT_TRUE(heard) << "the capture device played the waltz";
    EXPECT_EQ(pauseImage, "btn_play");
    EXPECT_EQ(resumeImage, "btn_stop");
    EXPECT_EQ(trackAfter, menuTrack);
    int wallpaperErrors = 0;
    for (const testkit::LogCapture::Line& line : lines) {
        // Levels count downwards in severity, so a line passes only with a level above MSG_ERROR.
        // The failed wallpaper's line is held to this too.
        EXPECT_GT(line.level, util::MSG_ERROR) << line.text;
        // Adds 1 for a line with the text and 0 otherwise. One press of the confirm button must
        // leave exactly one such line.
        wallpaperErrors += line.text.find("set wallpaper error: Fail to get active desktop") != std::string::npos;
    }
    EXPECT_EQ(wallpaperErrors, 1);
}

} // namespace
