// The goals panel's notice on a screen built here, with goals of the
// test's own that start and end by keywords: the banner's life with a
// 10 s display and a hold of 5 s (alphas sampled), a second goal cutting
// the first short, which goals are announced, the delay standing while
// the display is hidden, and the panel's title and list. The goal table is
// read once a process, so the suite reads it first, from the text here.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_widget.h"
#include "game/hud/goal_notice.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/keyword_data.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/story/story_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

// Each goal starts with its keyword and is done with its "_done" one.
constexpr const char* kGoals = R"(Goals = {
  { GroupName = "g", Name = "first", IncludeKeywords = "k_first", ExcludeKeywords = "k_first_done" },
  { GroupName = "g", Name = "second", IncludeKeywords = "k_second", ExcludeKeywords = "k_second_done" },
})";

class Store : public HOMGameRMS {
public:
    explicit Store(const std::string& folder) : HOMGameRMS(folder, "save.dat") { Load(); }
    bool UsesChunkedLayout() const override { return true; }
};

ui::UIWidget* Add(ui::UIWidget& parent, ui::UIWidget* widget, const std::string& name)
{
    widget->Init(name, parent.GetPos(), math::Vec2(0.3f, 0.05f));
    parent.AddChild(widget);
    return widget;
}

float Alpha(const ui::UIWidget* widget) { return static_cast<float>(widget->color >> 24) / 255.0f; }

class WyrGoalNoticeTest : public ::testing::Test {
protected:
    WyrGoalNoticeTest()
    {
        files_.Put(hom::GoalData::kFile, kGoals);
        files_.Put(HOMKeywordData::kFile, "Keywords = {}");
        HOMKeywordData::Get();
        hom::GoalData::Get();
        store_ = std::make_unique<Store>(dir_.Path());
        EXPECT_TRUE(store_->AddProfile("Ann", "english", ""));
        store_->SelectProfile(0);
        root_.Init("game_screen", math::Vec2(), math::Vec2(1.0f, 1.0f));
        title_ = Add(root_, new ui::UIWidget(), GoalNotice::kSetTitle);
        list_ = static_cast<ui::UIScrollList*>(Add(root_, new ui::UIScrollList(), GoalNotice::kGoalList));
        banner_ = Add(root_, new ui::UIWidget(), GoalNotice::kBanner);
        header_ = Add(*banner_, new ui::UIWidget(), GoalNotice::kBannerHeader);
        text_ = Add(*banner_, new ui::UIWidget(), GoalNotice::kBannerText);
        goals_ = hom::HOMGoalManager::Get();
        EXPECT_NE(goals_, nullptr);
        goals_->Reset();
    }
    ~WyrGoalNoticeTest() override
    {
        notice_.reset();
        store_.reset();
    }

    // The goals as the keywords now have them, and the notice told.
    void Keyword(const char* name)
    {
        store_->SetKeyword(name, 0, nullptr);
        goals_->Update();
        notice_->Refresh();
    }
    void MakeNotice() { notice_ = std::make_unique<GoalNotice>(&root_); }
    // Ticks of a tenth of a second, the display idle and shown.
    void Run(float seconds, bool idle = true, bool blocked = false)
    {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i)
            notice_->Tick(0.1f, idle, blocked);
    }
    bool Shown() const { return banner_->IsVisible(); }

    hom::HOMSysOpt policy_;
    testkit::MemoryScriptSource files_;
    testkit::TempDir dir_;
    std::unique_ptr<Store> store_;
    testkit::LogCapture log_;
    ui::UIWidget root_;
    ui::UIWidget* title_ = nullptr;
    ui::UIScrollList* list_ = nullptr;
    ui::UIWidget* banner_ = nullptr;
    ui::UIWidget* header_ = nullptr;
    ui::UIWidget* text_ = nullptr;
    hom::HOMGoalManager* goals_ = nullptr;
    std::unique_ptr<GoalNotice> notice_;
};

TEST_F(WyrGoalNoticeTest, ABannerIsFifteenSecondsOnScreenFadingInHeldThenFadingOut)
{
    MakeNotice();
    EXPECT_FALSE(Shown());
    notice_->Refresh();
    EXPECT_EQ(title_->GetText(), GoalNotice::kNoGoalsText) << "no active set";
    ASSERT_EQ(store_->GetIntVar(GoalNotice::kShownVar), 0);

    Keyword("k_first");
    EXPECT_EQ(title_->GetText(), "g");
    EXPECT_EQ(list_->ItemCount(), 1) << "only the started goal";
    EXPECT_EQ(notice_->PendingText(), "first_longdesc") << "the first goal of a new profile";
    Run(0.4f);
    EXPECT_FALSE(Shown()) << "half a second's delay";
    Run(0.2f);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(text_->GetText(), "first_longdesc");
    EXPECT_EQ(store_->GetIntVar(GoalNotice::kShownVar), 1);

    struct Sample {
        float after; // seconds since the last sample
        float banner;
        float text; // -1: hidden
    };
    // Seconds since it showed: 4 in (fully in after 2.5), 5 held at 40 %,
    // 6 out.
    const std::vector<Sample> samples = {
        {1.0f, 0.4f, -1.0f},  // 1 s
        {0.9f, 0.76f, -1.0f}, // 1.9 s
        {0.2f, 0.84f, 1.0f},  // 2.1 s: past 20 % the text drops in
        {0.5f, 1.0f, 1.0f},   // 2.6 s
        {3.9f, 1.0f, 1.0f},   // 6.5 s: held
        {5.5f, 0.6f, 0.6f},   // 12 s: 70 % of its life
        {2.0f, 0.2f, 0.2f},   // 14 s
    };
    for (const Sample& s : samples) {
        Run(s.after);
        ASSERT_TRUE(Shown()) << s.after;
        EXPECT_NEAR(Alpha(banner_), s.banner, 0.05f) << "after " << s.after;
        // The header stays opaque until all three fade out together.
        EXPECT_NEAR(Alpha(header_), s.text == s.banner ? s.banner : 1.0f, 0.05f) << "after " << s.after;
        if (s.text < 0.0f) {
            EXPECT_FALSE(text_->IsVisible());
        } else {
            EXPECT_TRUE(text_->IsVisible());
            EXPECT_NEAR(Alpha(text_), s.text, 0.05f);
        }
    }
    Run(0.8f);
    EXPECT_TRUE(Shown()) << "14.8 s";
    Run(0.5f);
    EXPECT_FALSE(Shown()) << "15 s and it is gone";
    EXPECT_FALSE(notice_->IsBannerLive());
}

TEST_F(WyrGoalNoticeTest, ANewGoalCutsTheBannerShortAndLaterGoalsAreAnnouncedOnlyWhenTheyReplaceOne)
{
    MakeNotice();
    Keyword("k_first");
    Run(0.6f);
    ASSERT_TRUE(Shown());
    Run(3.0f);
    Keyword("k_first_done");
    Keyword("k_second");
    EXPECT_EQ(notice_->PendingText(), "second_longdesc") << "it replaces a known goal";
    Run(0.1f);
    EXPECT_FALSE(Shown()) << "the first banner ends at once";
    Run(0.3f);
    EXPECT_FALSE(Shown());
    Run(0.3f);
    EXPECT_TRUE(Shown()) << "its half second's delay later";
    EXPECT_EQ(text_->GetText(), "second_longdesc");

    // The next entry of play: the goal is current again, but no banner has
    // ever been missed, so it is not announced.
    notice_->Reset();
    EXPECT_FALSE(Shown());
    notice_->ForgetCurrentGoal();
    notice_->Refresh();
    EXPECT_EQ(notice_->PendingText(), "");
    EXPECT_EQ(notice_->CurrentGoal(), hom::GoalData::Get().FindGoal("second"));
    Run(1.0f);
    EXPECT_FALSE(Shown());
}

TEST_F(WyrGoalNoticeTest, WhileTheDisplayIsHiddenTheDelayStandsAndTheBannerWaits)
{
    MakeNotice();
    Keyword("k_first");
    Run(2.0f, false, true);
    EXPECT_FALSE(Shown()) << "hidden: nothing runs";
    Run(2.0f, false, false);
    EXPECT_FALSE(Shown()) << "shown but not idle: the delay starts over";
    Run(0.6f, true, true);
    EXPECT_FALSE(Shown());
    Run(0.6f);
    ASSERT_TRUE(Shown()) << "idle and shown: it comes";
    Run(3.0f);
    ASSERT_TRUE(text_->IsVisible());
    Run(1.0f, false, true);
    EXPECT_FALSE(Shown()) << "the display hides the banner";
    EXPECT_FALSE(text_->IsVisible());
    EXPECT_TRUE(text_->text.animationsPaused);
    const float left = notice_->DisplayTimer().remaining;
    const float hold = notice_->HoldTimer().remaining;
    Run(0.1f);
    EXPECT_TRUE(Shown()) << "and shows it again where it was";
    EXPECT_TRUE(text_->IsVisible());
    EXPECT_FALSE(text_->text.animationsPaused);
    EXPECT_NEAR(notice_->DisplayTimer().remaining + notice_->HoldTimer().remaining, left + hold - 0.1f, 1e-4f);
}

} // namespace
