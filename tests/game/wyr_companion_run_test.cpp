// The companion and the new-goal banner in the real program: a new game
// joins the companion by the hint button on the first step into the hall,
// and the hall's first goal is announced by the banner; a hint makes the
// companion cast and it rests while the hint recharges. After a quit the
// next run brings the companion back from the profile, idle with the hint
// ready, and the goal, already announced, is not announced again. Nothing
// on the way logs an error, a warning or bad data. A frame read back while
// the banner fades in matches the room behind it (read back once the banner
// has gone) blended with the banner as it shows fully in (read back while it
// is held) at the banner's alpha of that frame. On hard the companion rests
// and no banner shows.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/pet/pet.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "game/data/wyr_game_rms.h"
#include "game/hud/goal_notice.h"
#include "game/hud/wyr_elsin_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/story/story_data.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// A frame read back, with the banner's alpha as that frame drew it.
struct BannerFrame {
    Shot shot;
    float alpha = -1.0f;
    bool banner = false; // the banner showed
    bool text = false;   // its text showed
    bool taken = false;
};

// The left end of the banner, clear of its header's and its text's letters.
constexpr float kStripLeft = 0.302f, kStripTop = 0.125f, kStripWidth = 0.036f, kStripHeight = 0.09f;

class WyrCompanionRunTest : public GameRunTest {
protected:
    static WyrElsinWidget* Elsin() { return WyrElsinWidget::Get(); }
    static GoalNotice* Notice() { return WyrGameUI::Get() ? WyrGameUI::Get()->GetGoalNotice() : nullptr; }
    static std::string Playing()
    {
        const WyrElsinWidget* widget = Elsin();
        return widget && widget->GetPet() ? widget->GetPet()->body.GetAnimationName() : std::string();
    }
    static std::string SavedKind()
    {
        std::string value;
        HOMGameRMS* store = HOMGameRMS::Get();
        if (store)
            store->GetStringData().Get(WyrElsinWidget::kSaveSet, WyrElsinWidget::kSaveKey, &value, nullptr, nullptr,
                                       GenStringData::kKeep);
        return value;
    }
    // Taken as the frame is read back, before the next one is played.
    static void OnFrame(ScreenshotRequest* request)
    {
        auto* frame = static_cast<BannerFrame*>(request->userData);
        frame->taken = true;
        if (!request->succeeded)
            return;
        frame->shot.width = request->width;
        frame->shot.height = request->height;
        frame->shot.bytesPerPixel = request->format;
        frame->shot.pixels = request->pixels;
        if (const GoalNotice* notice = Notice(); notice && notice->Banner()) {
            frame->banner = notice->Banner()->IsVisibleInTree();
            frame->text = notice->BannerText() && notice->BannerText()->IsVisibleInTree();
            frame->alpha = static_cast<float>(notice->Banner()->color >> 24) / 255.0f;
        }
    }
    // Frames read back one after the other until one passes the check.
    static void AddFrameUntil(Player& player, const std::string& what, BannerFrame& frame,
                              std::function<bool(const BannerFrame&)> check)
    {
        auto asked = std::make_shared<bool>(false);
        player.Add(what, [&frame, check, asked] {
            if (*asked && !frame.taken)
                return false;
            if (*asked && !frame.shot.pixels.empty() && check(frame))
                return true;
            frame = BannerFrame();
            Graphics::Get()->RequestScreenshot("companion", ScreenshotRequest::kInMemory, &OnFrame, &frame);
            *asked = true;
            return false;
        });
    }
    // The strip's pixels whose channels are off the blend of the room and
    // the full banner at the alpha by more than the tolerance.
    static int OffTheBlend(const BannerFrame& fading, const Shot& room, const Shot& full, int tolerance)
    {
        const Shot& s = fading.shot;
        const uint32_t pitch = static_cast<uint32_t>(s.pixels.size() / s.height);
        int off = 0;
        for (auto y = static_cast<uint32_t>(kStripTop * s.height); y < (kStripTop + kStripHeight) * s.height; ++y)
            for (auto x = static_cast<uint32_t>(kStripLeft * s.width); x < (kStripLeft + kStripWidth) * s.width; ++x) {
                const size_t at = y * pitch + x * s.bytesPerPixel;
                bool near = true;
                for (size_t c = 0; c < 3; ++c) {
                    const float expected = room.pixels[at + c] * (1.0f - fading.alpha) + full.pixels[at + c] * fading.alpha;
                    near = near && std::fabs(s.pixels[at + c] - expected) <= tolerance;
                }
                off += near ? 0 : 1;
            }
        return off;
    }
    static bool CompanionByTheHintButton()
    {
        const WyrElsinWidget* widget = Elsin();
        const ui::UIWidget* hint = Widget(WyrGameUI::kHintButton);
        // It sits in its holder on the button, over the button's look.
        const ui::UIWidget* holder = widget ? widget->GetParent() : nullptr;
        return widget && widget->GetPet() && hint && holder && holder->GetName() == "HintElsin" &&
               holder->GetParent() == hint && widget->IsVisibleInTree();
    }
};

TEST_F(WyrCompanionRunTest, ANewGameJoinsTheCompanionAnnouncesTheFirstGoalAndARestartBringsTheCompanionBack)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("in the hall the companion by the hint button", [] {
        return RoomName() == "hall" && Settled() && CompanionByTheHintButton();
    });
    std::string kind;
    player.Add("it idles with the hint ready", [&kind] {
        kind = SavedKind();
        return Elsin()->GetMood() == WyrElsinWidget::kIdle && Playing() == "elsin_idle" && HintButtonReady();
    });
    std::string announced;
    player.Add("the first goal's banner", [&announced] {
        const GoalNotice* notice = Notice();
        if (!notice || !notice->IsBannerLive() || !notice->Banner()->IsVisibleInTree())
            return false;
        announced = notice->BannerText()->GetText();
        return true;
    });
    BannerFrame fading, full, room;
    AddFrameUntil(player, "a frame of the banner fading in", fading, [](const BannerFrame& f) {
        return f.banner && !f.text && f.alpha > 0.15f && f.alpha < 0.7f;
    });
    AddFrameUntil(player, "a frame of the banner fully in", full,
                  [](const BannerFrame& f) { return f.banner && f.alpha >= 1.0f; });
    AddFrameUntil(player, "a frame of the room once the banner has gone", room,
                  [](const BannerFrame& f) { return !f.banner && !Notice()->IsBannerLive(); });
    player.Add("the hint button clicked", [&player] {
        if (!HintButtonReady() || !Settled())
            return false;
        player.Click(Widget(WyrGameUI::kHintButton));
        return true;
    });
    player.Add("the companion casts", [] {
        return Elsin()->GetMood() == WyrElsinWidget::kCasting && Playing() == "elsin_casting";
    });
    player.Add("then rests while the hint recharges", [] {
        return Elsin()->GetMood() == WyrElsinWidget::kInactive && Playing() == "elsin_inactive" &&
               !WyrGameUI::Get()->IsHintReady();
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_EQ(kind, "elsin") << "the profile keeps the companion";
    EXPECT_EQ(announced, "open_hall_chest_longdesc");
    ASSERT_FALSE(fading.shot.pixels.empty());
    ASSERT_EQ(fading.shot.pixels.size(), full.shot.pixels.size());
    ASSERT_EQ(fading.shot.pixels.size(), room.shot.pixels.size());
    EXPECT_GT(Distance(full.shot.Mean(kStripLeft, kStripTop, kStripWidth, kStripHeight),
                       room.shot.Mean(kStripLeft, kStripTop, kStripWidth, kStripHeight)),
              60.0)
        << "the banner stands out from the room";
    const int pixels = static_cast<int>(kStripWidth * fading.shot.width) * static_cast<int>(kStripHeight * fading.shot.height);
    EXPECT_LE(OffTheBlend(fading, room.shot, full.shot, 4), pixels / 100)
        << "at alpha " << fading.alpha << ", of " << pixels << " pixels";

    Player second;
    ThroughBootToMenu(second);
    AddPlay(second);
    second.Add("the companion is back by the hint button", [] {
        return RoomName() == "hall" && Settled() && CompanionByTheHintButton() && SavedKind() == "elsin";
    });
    second.Add("idle once the hint is ready", [] {
        return HintButtonReady() && Elsin()->GetMood() == WyrElsinWidget::kIdle && Playing() == "elsin_idle";
    });
    auto frames = std::make_shared<int>(0);
    bool bannerShown = false;
    second.Add("a while in the hall", [frames, &bannerShown] {
        bannerShown = bannerShown || (Notice() && Notice()->IsBannerLive());
        return ++*frames > 90;
    });
    second.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(second), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_FALSE(bannerShown) << "the goal was announced in the first run";
}

TEST_F(WyrCompanionRunTest, OnHardTheCompanionRestsAndNoGoalIsAnnounced)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player, "DIFF_HARD");
    player.Add("in the hall the companion by the hint button, resting", [] {
        return RoomName() == "hall" && Settled() && CompanionByTheHintButton() &&
               Elsin()->GetMood() == WyrElsinWidget::kInactive;
    });
    player.Add("the hall's first goal active", [] {
        const hom::HOMGoalManager* goals = hom::HOMGoalManager::Get();
        return goals && goals->GetState(hom::GoalData::Get().FindGoal("open_hall_chest")) == hom::HOMGoalManager::kActive;
    });
    auto frames = std::make_shared<int>(0);
    bool bannerShown = false;
    player.Add("a while in the hall", [frames, &bannerShown] {
        bannerShown = bannerShown || (Notice() && (Notice()->IsBannerLive() || Notice()->Banner()->IsVisibleInTree()));
        return ++*frames > 180;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    EXPECT_FALSE(bannerShown);
}

} // namespace
