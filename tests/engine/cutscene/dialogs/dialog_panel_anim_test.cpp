// The dialog panel's animations on plain widgets: the kind a key gives,
// showing and hiding the panel or only its bubbles, option widgets with and
// without "HideOptions", and the sliding kind's moves with the text that
// waits for the panel to stop.
#include "engine/cutscene/dialogs/dialog_panel_anim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "tests/engine/cutscene/dialog_kit.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/log_capture.h"

namespace {

using cutscene::DialogUIAnim;
using cutscene::DialogUIAnimFactory;
using cutscene::DialogUIAnimSlide;

class DialogPanelAnimTest : public uitest::UITest {
protected:
    DialogPanelAnimTest()
    {
        panel.Init("dialog", math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
        bubble.Init("bubble", math::Vec2(0.1f, 0.6f), math::Vec2(0.8f, 0.2f));
        options.Init("options", math::Vec2(0.1f, 0.8f), math::Vec2(0.8f, 0.1f));
        title.Init("title", math::Vec2(0.1f, 0.5f), math::Vec2(0.8f, 0.1f));
        option.Init("option1", math::Vec2(0.1f, 0.8f), math::Vec2(0.8f, 0.05f));
        optionText.Init("option1_text", math::Vec2(0.1f, 0.8f), math::Vec2(0.8f, 0.05f));
        UseSettings("");
    }

    // The dialog settings with these keys besides the panel animation's.
    void UseSettings(const std::string& keys)
    {
        files.Put("dialog_data.lua", "DialogData = { UIAnimation = \"slide_down\", " + keys + " }");
        files.Load();
    }

    std::unique_ptr<DialogUIAnim> Make(const std::string& key)
    {
        std::unique_ptr<DialogUIAnim> anim(DialogUIAnimFactory::Get().Create(key, nullptr));
        anim->Init(&panel, &bubble, &options, &title);
        return anim;
    }

    // Ticks the panel in steps of 1/40 s while it has movers; the time it
    // took, the highest place it reached on the way and when it got there.
    float RunMoves(float& top, float& topTime)
    {
        float time = 0.0f;
        top = panel.GetLocalPos().y;
        topTime = 0.0f;
        for (int tick = 0; tick < 400 && panel.HasMovers(); ++tick) {
            panel.Tick(kTick);
            time += kTick;
            if (panel.GetLocalPos().y < top - 1e-6f) {
                top = panel.GetLocalPos().y;
                topTime = time;
            }
        }
        return time;
    }

    static constexpr float kTick = 0.025f;

    dialogtest::DialogFiles files;
    ui::UIWidget panel, bubble, options, title, option, optionText;
};

TEST_F(DialogPanelAnimTest, AKeyThatIsNotRegisteredGivesTheDefaultKind)
{
    struct Case {
        const char* key;
        bool slides;
        bool logged;
    };
    for (const Case c : {Case{"", false, false}, Case{"wobble", false, true}, Case{"Default", false, false},
                         Case{"SLIDE_DOWN", true, false}}) {
        SCOPED_TRACE(c.key);
        testkit::LogCapture log;
        std::unique_ptr<DialogUIAnim> anim(DialogUIAnimFactory::Get().Create(c.key, nullptr));
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(dynamic_cast<DialogUIAnimSlide*>(anim.get()) != nullptr, c.slides);
        EXPECT_EQ(anim->KeepsPanelShown(), c.slides);
        EXPECT_EQ(log.Contains("Unknown dialog panel animation", util::MSG_BADDATA), c.logged) << log.All();
    }
}

TEST_F(DialogPanelAnimTest, TheDefaultKindShowsAndHidesThePanelAtOnce)
{
    std::unique_ptr<DialogUIAnim> anim = Make("wobble");
    anim->ShowOptions(false);
    EXPECT_FALSE(panel.IsVisible());
    anim->ShowOptions(true);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(bubble.IsVisible());
    anim->Hide();
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_FALSE(panel.HasMovers());

    // Texts go to the given widget, or to the bubble and the title.
    anim->SetText("Hello there", nullptr);
    anim->SetTitle("Anna", nullptr);
    EXPECT_EQ(bubble.GetText(), "Hello there");
    EXPECT_EQ(title.GetText(), "Anna");
    anim->SetText("Inside", &optionText);
    anim->SetTitle("Ben", &option);
    EXPECT_EQ(optionText.GetText(), "Inside");
    EXPECT_EQ(option.GetText(), "Ben");
    EXPECT_EQ(bubble.GetText(), "Hello there");
}

TEST_F(DialogPanelAnimTest, WithDisableUIHideOnlyTheBubblesComeAndGo)
{
    UseSettings("DisableUIHide = true");
    struct Case {
        const char* key;
        bool shownWithoutOptions;
    };
    // The sliding kind keeps its panel and bubbles shown throughout.
    for (const Case c : {Case{"default", false}, Case{"slide_down", true}}) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<DialogUIAnim> anim = Make(c.key);
        panel.Hide();
        anim->ShowOptions(false);
        EXPECT_TRUE(panel.IsVisible());
        EXPECT_EQ(bubble.IsVisible(), c.shownWithoutOptions);
        EXPECT_EQ(options.IsVisible(), c.shownWithoutOptions);
        anim->ShowOptions(true);
        EXPECT_TRUE(panel.IsVisible());
        EXPECT_TRUE(bubble.IsVisible());
        EXPECT_TRUE(options.IsVisible());
    }
}

TEST_F(DialogPanelAnimTest, OptionWidgetsShowTheirTextsAndHideOnlyWithHideOptions)
{
    for (const bool hideOptions : {false, true}) {
        SCOPED_TRACE(hideOptions);
        UseSettings(hideOptions ? "HideOptions = true" : "");
        std::unique_ptr<DialogUIAnim> anim = Make("default");
        option.Show();
        anim->SetOption(&option, false, nullptr, "ignored");
        EXPECT_EQ(option.IsVisible(), !hideOptions);
        anim->SetOption(nullptr, false, nullptr, ""); // nothing to hide

        option.Hide();
        anim->SetOption(&option, true, &optionText, "Hello");
        EXPECT_TRUE(option.IsVisible());
        EXPECT_EQ(optionText.GetText(), "Hello");
        anim->SetOption(&option, true, nullptr, "CLOSE");
        EXPECT_EQ(option.GetText(), "CLOSE");
        EXPECT_EQ(optionText.GetText(), "Hello");
        EXPECT_NE(option.GetText(), "ignored");
    }
}

TEST_F(DialogPanelAnimTest, TheSlidingPanelRisesPastItsPlaceSettlesAndShowsTheTextThatWaited)
{
    std::unique_ptr<DialogUIAnim> anim = Make("slide_down");
    // Off screen from the start, and still there until a scene is shown.
    EXPECT_FLOAT_EQ(panel.GetLocalPos().y, 1.0f);
    anim->ShowOptions(false);
    EXPECT_FALSE(panel.HasMovers());
    EXPECT_TRUE(panel.IsVisible());

    anim->SetText("First line", nullptr);
    EXPECT_EQ(bubble.GetText(), ""); // waits for the panel
    anim->OnSceneShown();
    anim->ShowOptions(false);
    ASSERT_TRUE(panel.HasMovers());
    EXPECT_EQ(bubble.GetText(), "First line"); // the panel was still when the slide began

    // A text that arrives on the way waits until the panel has stopped.
    panel.Tick(kTick);
    anim->SetText("Second line", nullptr);
    anim->ShowOptions(false);
    EXPECT_EQ(bubble.GetText(), "First line");
    float top = 0.0f, topTime = 0.0f;
    const float time = RunMoves(top, topTime);
    // 0.3 s up to 0.01 above its place, 0.05 s back down; each move's
    // end costs the queue a tick or two.
    EXPECT_NEAR(top, -0.01f, 1e-5f);
    EXPECT_GE(topTime + kTick, 0.3f);
    EXPECT_LE(topTime, 0.3f + 3 * kTick);
    EXPECT_GE(time, 0.35f);
    EXPECT_LE(time, 0.35f + 5 * kTick);
    EXPECT_FLOAT_EQ(panel.GetLocalPos().y, 0.0f);
    EXPECT_FLOAT_EQ(panel.GetLocalPos().x, 0.0f);
    EXPECT_EQ(bubble.GetText(), "First line");
    anim->ShowOptions(true);
    EXPECT_EQ(bubble.GetText(), "Second line");
    // Nothing more is pending: a new still check starts nothing.
    anim->ShowOptions(true);
    EXPECT_FALSE(panel.HasMovers());
}

TEST_F(DialogPanelAnimTest, ChoosingAnOptionSlidesThePanelBackDown)
{
    std::unique_ptr<DialogUIAnim> anim = Make("slide_down");
    anim->OnSceneShown();
    anim->ShowOptions(false);
    float top = 0.0f, topTime = 0.0f;
    RunMoves(top, topTime);
    ASSERT_FLOAT_EQ(panel.GetLocalPos().y, 0.0f);

    // A scene shown and an option chosen before the panel came back: the
    // slide-in is called off.
    anim->OnSceneShown();
    anim->OnOptionChosen(&option, &optionText);
    ASSERT_TRUE(panel.HasMovers());
    const float time = RunMoves(top, topTime);
    EXPECT_NEAR(top, -0.01f, 1e-5f);
    EXPECT_LE(topTime, 0.05f + 3 * kTick); // up first, briefly
    EXPECT_GE(time, 0.35f);
    EXPECT_FLOAT_EQ(panel.GetLocalPos().y, 1.0f);
    anim->ShowOptions(false);
    EXPECT_FALSE(panel.HasMovers());
    EXPECT_FLOAT_EQ(panel.GetLocalPos().y, 1.0f);
}

} // namespace
