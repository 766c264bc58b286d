// The popup manager under the real UI manager: the order of requests, the
// popup layers, the dimmer and its fades, the back key, the focus popup,
// HideAll, RaisePopups and popup buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/colour.h"
#include "tests/engine/gameflow/popup_test_kit.h"
#include "tests/support/log_capture.h"

namespace {

using gameflow::FlowCallback;
using gameflow::UIPopup;
using popuptest::PopupTest;

const char* const kDimmer = R"lua(Panel = { Name = "Fade", Size = { 1, 1 }, MouseOff = "back.png",
    Color = { 0, 0, 0, 0.6 } })lua";

class PopupManagerTest : public PopupTest {
protected:
    // This has to return void, because ASSERT_NE returns from the function it stands in. The last
    // argument of SetDimmer makes each fade last half a second.
    void SetDimmer(bool clicksClose)
    {
        files.Put("ui/fade_panel.ui", kDimmer);
        popups.SetDimmer("ui/fade_panel.ui", clicksClose, 0.5f);
        ASSERT_NE(popups.dimmer, nullptr);
    }
    // What a fade to 0.6 over half a second moves in a frame and a half.
    static constexpr float kFrameAlpha = 0.09f;

    float DimmerAlpha() const { return math::GetAlpha(popups.dimmer->color); }
    // Frames of 0.05 s for that long.
    void Wait(float seconds)
    {
        // The 0.001 absorbs float rounding in the sum. Without it, a sum of steps just under the
        // target would run one frame too many. Wait(0.3f) gives six frames and Wait(0.25f) five.
        for (float waited = 0.0f; waited < seconds - 0.001f; waited += 0.05f)
            Frame(0.05f);
    }
    // Panels are listed from back to front, as they are drawn. Hidden ones are left out, so a
    // popup that is only asked for does not appear.
    std::string Order() const
    {
        std::string names;
        for (ui::UIWidget* panel : manager.panels)
            if (panel->IsVisible())
                names += (names.empty() ? "" : " ") + panel->GetName();
        return names;
    }
};

TEST_F(PopupManagerTest, RequestsOpenInTheOrderAskedAndHidesRunAfterShows)
{
    UIPopup* a = Register("A");
    UIPopup* b = Register("B");
    UIPopup* c = Register("C");
    UIPopup* d = Register("D");
    EXPECT_EQ(a->layoutKey, "ui/a.ui");
    popups.ShowPopup("d", FlowCallback(), true, false);
    Frame();
    TakeJournal();

    EXPECT_EQ(popups.ShowPopup("B", FlowCallback(), false, false), b);
    EXPECT_EQ(popups.ShowPopup("b", FlowCallback(), false, false), b) << "a second ask answers the popup";
    popups.HidePopup("D", FlowCallback(), false);
    popups.ShowPopup("A", FlowCallback(), false, false);
    popups.ShowPopup("ui/c.ui", FlowCallback(), false, false);
    // D still counts because its hide has not run, and B, A and C count while they are only asked
    // for: 1 + 3 = 4. After the frame D drops out and 3 remain.
    EXPECT_EQ(popups.CountVisible(true, nullptr), 4);
    EXPECT_EQ(TakeJournal(), "show asked B; hide asked D; show asked A; show asked C");
    EXPECT_FALSE(b->IsVisible()) << "nothing opens before the frame";

    Frame();
    // D's hide was asked before A and C, yet it runs last, since a frame works through its shows
    // before its hides.
    EXPECT_EQ(TakeJournal(), "shown B; shown A; shown C; hidden D");
    EXPECT_EQ(Order(), "B A C");
    EXPECT_TRUE(a->IsVisible() && b->IsVisible() && c->IsVisible());
    EXPECT_FALSE(d->IsVisible());
    EXPECT_EQ(popups.CountVisible(true, nullptr), 3);
}

TEST_F(PopupManagerTest, AHideDuringTheShowAnimationIsIgnored)
{
    // The slide takes a full second, so after a single frame the root is still moving and the hide
    // below meets a running animation.
    SetAnimations(R"lua(StartAnimations = { { From = { 0, 1 }, To = { 0, 0 }, Duration = 1 } })lua");
    UIPopup* a = Register("A");
    popups.ShowPopup("A", FlowCallback(), false, false);
    Frame();
    ASSERT_TRUE(popups.IsRootMoving(a));
    EXPECT_EQ(popups.CountAnimating(false, nullptr), 1);
    TakeJournal();

    popups.HidePopup("A", FlowCallback(), false);
    Frame();
    EXPECT_EQ(TakeJournal(), "") << "no request while the popup slides in";
    EXPECT_TRUE(a->IsVisible());

    ASSERT_TRUE(FramesUntil([&] { return !popups.IsRootMoving(a); }));
    popups.HidePopup("A", FlowCallback(), true);
    Frame();
    EXPECT_EQ(TakeJournal(), "hide asked A; hidden A");
    EXPECT_FALSE(a->IsVisible());
}

// A shown popup of layer 2, then a request of layer 1 in each queue mode.
TEST_F(PopupManagerTest, LayeringHoldsBackLowerLayersByTheirQueueMode)
{
    struct Case {
        int32_t mode;
        const char* firstFrame;
        bool waits;
    };
    // With High showing on layer 2, mode 0 keeps Low's request until High has gone, mode 1 drops
    // it and reports Low as hidden, and mode 2 opens Low all the same.
    const Case cases[] = {
        {0, "show asked Low", true},
        {1, "show asked Low; hidden Low", false},
        {2, "show asked Low; shown Low", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mode);
        popups.layering = true;
        UIPopup* high = Register("High");
        UIPopup* low = Register("Low");
        high->layer = 2;
        low->layer = 1;
        low->queueMode = test.mode;
        popups.ShowPopup("High", FlowCallback(), true, false);
        Frame();
        TakeJournal();

        popups.ShowPopup("Low", FlowCallback(), true, false);
        Frame();
        EXPECT_EQ(TakeJournal(), test.firstFrame);
        EXPECT_EQ(popups.showRequests.Count(), test.waits ? 1u : 0u);
        popups.HidePopup("High", FlowCallback(), true);
        // Mode 0 needs two frames. Shows run before hides, so in the first frame Low still meets
        // High on screen and only High goes away; Low opens in the second.
        Frame();
        Frame();
        EXPECT_EQ(low->IsVisible(), test.mode != 1);
        EXPECT_EQ(TakeJournal(), test.waits ? "hide asked High; hidden High; shown Low" : "hide asked High; hidden High");
        Reset();
    }
}

TEST_F(PopupManagerTest, LayersRisingInOneFrameAllOpenFallingOnesWait)
{
    // The order of asking decides the result. One followed by Two rises from layer 1 to 2, so no
    // request meets a higher layer before it and both open in the same frame.
    popups.layering = true;
    Register("One")->layer = 1;
    Register("Two")->layer = 2;
    popups.ShowPopup("One", FlowCallback(), true, false);
    popups.ShowPopup("Two", FlowCallback(), true, false);
    Frame();
    EXPECT_TRUE(Shown("One") && Shown("Two"));

    popups.HideAll(false, FlowCallback());
    // Asked the other way round, Two takes layer 2 first and One, on layer 1, has to stay in the
    // queue.
    popups.ShowPopup("Two", FlowCallback(), true, false);
    popups.ShowPopup("One", FlowCallback(), true, false);
    Frame();
    EXPECT_TRUE(Shown("Two"));
    EXPECT_FALSE(Shown("One"));
    EXPECT_EQ(popups.showRequests.Count(), 1u);
}

TEST_F(PopupManagerTest, FindPopupBringsToTheFrontOrCreatesAndShowsAtOnce)
{
    Register("A");
    Register("Settings");
    Register("B");
    // This moves the popup within the manager's own list, where the head is the front. The others
    // keep their order, so A, Settings, B becomes Settings, A, B.
    popups.FindPopup("settings", true, false);
    std::vector<std::string> names;
    for (const auto& popup : popups.popups)
        names.push_back(popup->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Settings", "A", "B"}));

    // An unknown name is loaded and, brought forward, shown without a request.
    files.Put("ui/extra.ui", popuptest::Layout("Extra"));
    // The journal below proves the short way: it has "shown Extra" with no "show asked Extra"
    // before it, and the request queue stays empty.
    UIPopup* extra = popups.ShowPopup("extra", FlowCallback(), false, false);
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->IsVisible());
    EXPECT_EQ(popups.showRequests.Count(), 0u);
    EXPECT_EQ(TakeJournal(), "shown Extra");

    testkit::LogCapture log;
    EXPECT_EQ(popups.ShowPopup("nowhere", FlowCallback(), false, false), nullptr);
    popups.HidePopup("nowhere", FlowCallback(), false);
    EXPECT_EQ(popups.CountVisible(true, nullptr), 1);
}

TEST_F(PopupManagerTest, TheDimmerFadesInBehindTheTopPopupAndOutOverHalfASecond)
{
    SetDimmer(false);
    // The layout's colour is kept apart from the dimmer's current colour, because fades change the
    // current one and still need 0.6 as their goal.
    EXPECT_FLOAT_EQ(popups.dimmerColour[3], 0.6f);
    EXPECT_FALSE(popups.dimmer->IsVisible()) << "hidden once set";
    Register("A");
    Register("B");
    Register("Loose")->modeless = true;

    popups.ShowPopup("Loose", FlowCallback(), false, false);
    Frame();
    EXPECT_FALSE(popups.dimmer->IsVisible()) << "a modeless popup does without";

    popups.ShowPopup("A", FlowCallback(), false, false);
    // At 0.6 in half a second the alpha moves 0.06 a frame. Six frames give 0.36, or 0.30 if the
    // first one only starts the fade, and both lie within 0.3 plus or minus 0.09.
    Wait(0.3f);
    EXPECT_TRUE(popups.dimmer->IsVisible());
    EXPECT_EQ(Order(), "Loose Fade A");
    EXPECT_NEAR(DimmerAlpha(), 0.3f, kFrameAlpha);
    ASSERT_TRUE(FramesUntil([&] { return !popups.dimmer->HasMovers(); }));
    EXPECT_FLOAT_EQ(DimmerAlpha(), 0.6f);

    // The one dimmer moves up to sit under B, so it now covers A too. A restarted fade would show
    // as an alpha below 0.6 after this frame.
    popups.ShowPopup("B", FlowCallback(), false, false);
    Frame();
    EXPECT_EQ(Order(), "Loose A Fade B") << "directly below the highest popup";
    EXPECT_FLOAT_EQ(DimmerAlpha(), 0.6f) << "a shown dimmer does not fade again";

    popups.HidePopup("B", FlowCallback(), true);
    Frame();
    EXPECT_EQ(Order(), "Loose Fade A");
    popups.HidePopup("A", FlowCallback(), true);
    Wait(0.3f);
    EXPECT_TRUE(popups.dimmer->IsVisible());
    EXPECT_NEAR(DimmerAlpha(), 0.3f, kFrameAlpha);

    // Opening during the fade-out fades in again from where it stands,
    // towards 0.6 over the whole half second.
    const float from = DimmerAlpha();
    popups.ShowPopup("A", FlowCallback(), false, false);
    Wait(0.25f);
    // Five frames are half of the fade, so from 0.3 the alpha should be near 0.3 + 0.3 * 0.5 =
    // 0.45. Five steps at the old speed of 0.06 would already have reached 0.6, outside the
    // margin.
    EXPECT_NEAR(DimmerAlpha(), from + (0.6f - from) * 0.5f, kFrameAlpha);

    popups.HidePopup("A", FlowCallback(), true);
    ASSERT_TRUE(FramesUntil([&] { return !popups.dimmer->IsVisible(); })) << "hidden once faded out";
    EXPECT_FLOAT_EQ(DimmerAlpha(), 0.0f);
    EXPECT_TRUE(Shown("Loose"));
}

TEST_F(PopupManagerTest, AnImmediateOpenShowsTheDimmerAtFullStrength)
{
    SetDimmer(false);
    Register("A");
    popups.ShowPopup("A", FlowCallback(), true, false);
    // A frame of zero seconds leaves a fade no time to move, so an alpha of 0.6 here can only have
    // been set directly.
    Frame(0.0f);
    EXPECT_FLOAT_EQ(DimmerAlpha(), 0.6f);
    EXPECT_FALSE(popups.dimmer->HasMovers());

    popups.SetDimmer("ui/other.ui", true, 2.0f);
    EXPECT_FALSE(popups.dimmerClicksClose) << "the first dimmer stays";
    popups.HideAll(false, FlowCallback());
    EXPECT_FALSE(Shown("A"));
    EXPECT_FALSE(popups.dimmer->IsVisible()) << "HideAll without animation hides the dimmer in the same frame";
}

TEST_F(PopupManagerTest, WithDimmerClicksOnlyTheBackgroundChildBlocksAndAClickBesideCloses)
{
    SetDimmer(true);
    // The background child carries the popup's name with "_bg" added. A_bg spans 0.3 to 0.5 both
    // ways, so the first click, at 0.4, lands on it and the one at 0.9 passes beside it.
    UIPopup* a = Register("A", R"lua({ Name = "A_bg", Pos = { 0.3, 0.3 }, Size = { 0.2, 0.2 }, MouseOff = "back.png" },
                                      { Name = "Label", Pos = { 0.3, 0.3 }, Size = { 0.1, 0.1 } })lua");
    a->closable = true;
    popups.ShowPopup("A", FlowCallback(), true, false);
    Frame();
    // The root must not block here, or it would swallow the clicks meant for the dimmer behind it.
    EXPECT_FALSE(a->root->blockAll);
    EXPECT_TRUE(a->FindChild("A_bg")->blockAll);
    EXPECT_FALSE(a->FindChild("Label")->blockAll);

    Click(0.4f, 0.4f);
    Frame();
    EXPECT_TRUE(a->IsVisible()) << "a click on the popup stays there";
    Click(0.9f, 0.9f);
    Frame();
    EXPECT_FALSE(a->IsVisible()) << "a click on the dimmer closes the top popup";
}

TEST_F(PopupManagerTest, WithoutDimmerClicksTheWholePopupBlocksUntilItsBackgroundIsSetUp)
{
    UIPopup* a = Register("A");
    popups.ShowPopup("A", FlowCallback(), true, false);
    Frame();
    EXPECT_TRUE(a->root->blockAll);
}

// The back key: what CloseTopPopup answers and whether the popup closes.
TEST_F(PopupManagerTest, CloseTopPopupFollowsItsTruthTable)
{
    // answer is what CloseTopPopup returns, and closes is whether Top is hidden a frame later.
    // They differ because true means only that the key was dealt with, as in "may not close: still
    // handled".
    struct Case {
        const char* what;
        bool clicksClose, allowClose, force, closable, closeWidget, widgetHandles, capture, moving, pending;
        bool answer, closes;
    };
    // Top closes only if it is closable and clicksClose or allowClose is set, with no force, no
    // held capture and no handler on a close widget. One that is not closable still answers true
    // while another popup moves or waits to open, but not in the forced case.
    const Case cases[] = {
        {"clicks close", true, false, false, true, false, false, false, false, false, true, true},
        {"allowed", false, true, false, true, false, false, false, false, false, true, true},
        {"may not close: still handled", false, false, false, true, false, false, false, false, false, true, false},
        {"forced never closes", true, true, true, true, false, false, false, false, false, true, false},
        {"not closable", true, false, false, false, false, false, false, false, false, false, false},
        {"not closable, popups moving", true, false, false, false, false, false, false, true, false, true, false},
        {"not closable, a show pending", true, false, false, false, false, false, false, false, true, true, false},
        {"not closable, forced, pending", true, false, true, false, false, false, false, false, true, false, false},
        {"capture held", true, false, false, true, false, false, true, false, false, false, false},
        {"capture held, forced", false, false, true, true, false, false, true, false, false, true, false},
        {"close widget handles", true, false, false, true, true, true, false, false, false, true, false},
        {"close widget without handler", true, false, false, true, true, false, false, false, false, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        popups.dimmerClicksClose = test.clicksClose;
        UIPopup* top = Register("Top", R"lua({ Name = "Shut", Size = { 0.1, 0.1 } })lua");
        Register("Other");
        top->closable = test.closable;
        uitest::EventLog events;
        // A close widget with a handler gets the release event and is left to deal with the popup,
        // so Top stays open. Without a handler the popup is closed as usual.
        if (test.closeWidget) {
            top->SetCloseWidgetByName("Shut");
            if (test.widgetHandles)
                top->FindChild("Shut")->SetEventCallback<&uitest::EventLog::On>(ui::kEventLmbRelease, &events);
        }
        popups.ShowPopup("Top", FlowCallback(), true, false);
        Frame();
        if (test.moving)
            ui::UIWidget::StartFade(popups.FindPopup("Other", false, false)->root, 0.0f, 1.0f, 1.0f, 0.0f);
        if (test.pending)
            popups.ShowPopup("Other", FlowCallback(), true, false);
        auto* holder = Add("Holder", {0.0f, 0.0f}, {0.1f, 0.1f});
        if (test.capture)
            manager.SetCapture(holder);

        // A wrong, non-null start value shows that CloseTopPopup writes nullptr itself when it has
        // no popup to report. The pointer is compared and never followed.
        UIPopup* out = reinterpret_cast<UIPopup*>(&events);
        EXPECT_EQ(popups.CloseTopPopup(test.force, &out, test.allowClose), test.answer);
        EXPECT_EQ(out, (test.closable && (!test.capture || test.force)) ? top : nullptr);
        manager.captureWidget = nullptr;
        Frame();
        EXPECT_EQ(!top->IsVisible(), test.closes);
        EXPECT_EQ(events.events.size(), test.widgetHandles ? 1u : 0u);
        Reset();
        popups.showRequests.Clear();
    }
}

TEST_F(PopupManagerTest, TheFocusPopupStaysInFrontUntilItIsAskedToHide)
{
    UIPopup* a = Register("A");
    Register("B");
    popups.ShowPopup("A", FlowCallback(), true, true);
    Frame();
    EXPECT_EQ(popups.focusPopup, a);
    EXPECT_EQ(popups.GetTopPopup(), a);
    popups.ShowPopup("B", FlowCallback(), true, false);
    Frame();
    EXPECT_EQ(Order(), "B A") << "kept in front";

    popups.HidePopup("A", FlowCallback(), false);
    // The request itself clears this, before the frame that hides A.
    EXPECT_EQ(popups.focusPopup, nullptr);
    Frame();
    EXPECT_EQ(popups.GetTopPopup()->GetName(), "B");
}

TEST_F(PopupManagerTest, RaisePopupsPutsTheDimmerShownAndAskedPopupsBackOnTop)
{
    SetDimmer(false);
    Register("A");
    Register("B");
    popups.ShowPopup("A", FlowCallback(), true, false);
    Frame();
    auto* story = Add("Story", {0.0f, 0.0f}, {1.0f, 1.0f});
    popups.ShowPopup("B", FlowCallback(), true, false);
    EXPECT_EQ(Order(), "Fade A Story");
    popups.RaisePopups();
    // The loop reads the raw panel list, since Order() would leave out B, which is asked for but
    // still hidden. Text before Story is cut off below, and B leads because its panel stood behind
    // the dimmer and A when they were collected.
    std::string all;
    for (ui::UIWidget* panel : manager.panels)
        all += panel->GetName() + " ";
    EXPECT_EQ(all.substr(all.find("Story")), "Story B Fade A ") << "collected in drawing order";
    EXPECT_TRUE(story->IsVisible());
}

TEST_F(PopupManagerTest, APopupButtonRunsItsClickThenAsksForThePopupOnce)
{
    Register("A");
    auto* button = Add("Open", {0.0f, 0.0f}, {0.1f, 0.1f});
    // The callback keeps a pointer to this counter and the lambda captures nothing, so clicks has
    // to stay alive until the button has fired.
    int32_t clicks = 0;
    FlowCallback click{&clicks, [](void* count, void*) { ++*static_cast<int32_t*>(count); }};
    // The UI state's binding reaches the manager through the popup link.
    gameflow::PopupLink::Current().RegisterPopupButton(button, "A", click, FlowCallback());
    {
        testkit::LogCapture log;
        // The refused second registration must leave the first in place: the release below asks
        // for A alone.
        popups.RegisterPopupButton(button, "B", FlowCallback(), FlowCallback());
        EXPECT_TRUE(log.Contains("There's already a popup registered for Open"));
    }
    button->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TakeJournal(), "show asked A");
    Frame();
    EXPECT_TRUE(Shown("A"));
}

TEST_F(PopupManagerTest, AClosedPanelForgetsItsPopupAndTheLayoutLoadsAgain)
{
    UIPopup* a = Register("A");
    popups.ShowPopup("A", FlowCallback(), true, true);
    Frame();
    // focusPopup has to be cleared along with the popup, or it would go on pointing at one whose
    // panel is gone.
    manager.RemovePanel(a->root, true);
    EXPECT_EQ(popups.FindPopup("A", false, false), nullptr);
    EXPECT_EQ(popups.focusPopup, nullptr);
    EXPECT_NE(popups.RegisterPopup("a", "")->root, nullptr);
}

TEST_F(PopupManagerTest, NavigationStepsThroughThePopupsListAndPressesWithTheAction)
{
    UIPopup* a = Register("A", R"lua({ Name = "One", Size = { 0.1, 0.1 } }, { Name = "Two", Size = { 0.1, 0.1 } })lua");
    uitest::EventLog events;
    a->FindChild("Two")->SetEventCallback<&uitest::EventLog::On>(ui::kEventLmbRelease, &events);
    a->AddNavigationWidget("One");
    a->AddNavigationWidget("Two");
    a->AddNavigationWidget("Missing");
    ASSERT_EQ(a->navigation.size(), 2u);
    popups.ForwardNavigation(0, 1, 1);
    EXPECT_TRUE(events.events.empty()) << "no popup is shown";

    popups.ShowPopup("A", FlowCallback(), true, false);
    Frame();
    // One step back from the first entry lands on index 1, the last of two, and the widget is lit
    // as if the mouse were over it.
    popups.ForwardNavigation(0, -1, 0);
    EXPECT_EQ(a->navigationIndex, 1) << "wraps to the last";
    EXPECT_EQ(a->FindChild("Two")->GetMouseState(), ui::UIWidget::kMouseOver);
    popups.ForwardNavigation(0, 0, 1);
    EXPECT_EQ(events.events.size(), 1u);
    popups.ForwardNavigation(0, 1, 0);
    EXPECT_EQ(a->navigationIndex, 0);
    EXPECT_EQ(a->FindChild("Two")->GetMouseState(), ui::UIWidget::kMouseNone);
}

} // namespace

namespace {

// Keeps what a widget binding asks for the state change.
class BindingTransitions : public gameflow::TransitionLink {
public:
    // The completion is kept instead of running a transition, which lets the test choose the
    // moment when it happens. The callback for the start is ignored.
    void AddWidgetTransition(ui::UIWidget* widget, const std::string& state, const std::string& secondName,
                             const FlowCallback& /*before*/, const FlowCallback& done) override
    {
        bound = widget->GetName() + " to " + state + " (" + secondName + ")";
        completion = done;
    }
    std::string bound;
    FlowCallback completion;
};

TEST_F(PopupManagerTest, ATransitionWidgetClosesItsPopupOnceTheScreenIsCovered)
{
    BindingTransitions transitions;
    // The link keeps a pointer to this local object, so it is taken back with nullptr at the end
    // of the test.
    gameflow::TransitionLink::Install(&transitions);
    UIPopup* a = Register("A", R"lua({ Name = "Go", Size = { 0.1, 0.1 } })lua");
    {
        testkit::LogCapture log;
        a->AddTransitionWidget("Gone", "map", "fade", FlowCallback());
        EXPECT_TRUE(log.Contains("No ui Widget Gone exists in the pupup A"));
    }
    a->AddTransitionWidget("Go", "map", "fade", FlowCallback());
    EXPECT_EQ(transitions.bound, "Go to map (fade)");
    popups.ShowPopup("A", FlowCallback(), true, false);
    Frame();
    // This call stands for the transition reaching full cover. The completion asks for the hide,
    // and the following frame carries it out.
    transitions.completion(nullptr);
    Frame();
    EXPECT_FALSE(a->IsVisible());
    gameflow::TransitionLink::Install(nullptr);
}

} // namespace
