// Widget events under the real UI manager: what firing an event runs, the
// defaults of text entry and the navigation keys, how presses, releases,
// held buttons, hover and drags fed through the input service become
// events, and callbacks that destroy the widgets being dispatched to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/movers/ui_mover.h"
#include "platform/win32/virtual_keys.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace {

using uitest::EventLog;
using uitest::ManagerTest;

// A mover that never ends and holds the widget's input while it runs.
class Blocking : public ui::UIMover {
public:
    explicit Blocking(ui::UIWidget* target) : UIMover(target, 0.0f, 100.0f) {}
    void Apply(float) override {}
};

// A mover that finishes on its first tick and holds nothing up.
class Quick : public ui::UIMover {
public:
    explicit Quick(ui::UIWidget* target) : UIMover(target, 0.0f, 0.0f) {}
    void Apply(float) override {}
    bool BlocksInput() const override { return false; }
};

// Counts its ticks.
class Counted : public ui::UIWidget {
public:
    bool Tick(float dt) override
    {
        ++ticks;
        return UIWidget::Tick(dt);
    }
    int ticks = 0;
};

// Destroys a widget from inside a callback, as "close" buttons do with
// their panel: a panel leaves the manager, any other widget its parent.
struct Closer {
    void Close(int32_t event, ui::UIWidget*)
    {
        heard.push_back(event);
        if (!going)
            return;
        if (!ui::UIManager::Get().RemovePanel(going, true))
            going->GetParent()->RemoveChild(going, true);
        going = nullptr;
    }
    ui::UIWidget* going = nullptr;
    std::vector<int32_t> heard;
};

// A dialog whose close button plays a text animation on every event that
// has one.
const char* const kDialog = R"(
Panel = {
    Name = "dialog", Pos = { 0, 0 }, Size = { 1, 1 },
    Children = {
        { Name = "field", Pos = { 0.1, 0.5 }, Size = { 0.3, 0.1 }, Text = "abc", CanEdit = 1 },
        { Name = "piece", Pos = { 0.6, 0.5 }, Size = { 0.2, 0.1 }, CanDrag = 1 },
        { Name = "close", Pos = { 0.1, 0.1 }, Size = { 0.2, 0.1 }, Text = "Close",
          FontAnimOff = "bounce", FontAnimOver = "scale", FontAnimClick = "drop" },
    },
}
)";

class EventsTest : public ManagerTest {
protected:
    void Listen(ui::UIWidget* widget, std::initializer_list<int32_t> events)
    {
        for (int32_t event : events)
            widget->SetEventCallback<&EventLog::On>(event, &log);
    }
    std::vector<int32_t> Heard() const
    {
        std::vector<int32_t> events;
        for (const auto& entry : log.events)
            events.push_back(entry.first);
        return events;
    }

    EventLog log;
};

TEST_F(EventsTest, FiringRunsTheCallbackElseTheDefaultElseTheScript)
{
    ui::UIWidget* button = Add("button", {0.1f, 0.1f}, {0.2f, 0.1f});
    int notices = 0;
    auto count = [](ui::UIWidget*, void* subscriber, void*) { ++*static_cast<int*>(subscriber); };
    for (auto& notice : manager.widgetEvents)
        notice.Subscribe(&notices, count, nullptr);

    const struct {
        int32_t event;
        bool callback;
        bool handled;
        bool ranScript;
    } cases[] = {
        {ui::kEventLmbRelease, true, true, false},  // the callback beats the script
        {ui::kEventLmbRelease, false, true, true},
        {ui::kEventMouseOver, false, true, true},
        {ui::kEventLmbHold, false, true, true},     // unnamed events run their scripts too
        {ui::kEventMoversDone, false, true, true},
        {ui::kEventTextEnter, false, false, false}, // these four have defaults instead
        {ui::kEventLeftKey, false, false, false},
        {ui::kEventRightKey, false, false, false},
        {ui::kEventTabKey, false, false, false},
        {ui::kEventTabKey, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        log.events.clear();
        scripts.commands.clear();
        notices = 0;
        button->SetEventScript(c.event, "Script()");
        button->SetEventCallback(c.event, nullptr, nullptr);
        if (c.callback)
            Listen(button, {c.event});
        EXPECT_EQ(button->FireEvent(c.event), c.handled);
        EXPECT_EQ(scripts.commands.size(), c.ranScript ? 1u : 0u);
        EXPECT_EQ(log.events.size(), c.callback ? 1u : 0u);
        EXPECT_EQ(notices, c.callback ? 1 : 0); // observers hear only of callbacks
        button->SetEventScript(c.event, "");
    }
    for (auto& notice : manager.widgetEvents)
        notice.Unsubscribe(&notices);
}

TEST_F(EventsTest, ALeftClickCompletesOnReleaseUnlessToldOtherwise)
{
    ui::UIWidget* button = Add("button", {0.1f, 0.1f}, {0.2f, 0.1f});
    Listen(button, {ui::kEventLmbClick, ui::kEventLmbRelease, ui::kEventRmbClick, ui::kEventRmbRelease});
    MoveTo(0.2f, 0.15f);
    Press();
    EXPECT_EQ(Heard(), std::vector<int32_t>{ui::kEventLmbClick});
    Release();
    EXPECT_EQ(Heard(), (std::vector<int32_t>{ui::kEventLmbClick, ui::kEventLmbRelease}));
    EXPECT_EQ(manager.activeWidget, button);

    log.events.clear();
    Press(1);
    Release(1);
    EXPECT_EQ(Heard(), (std::vector<int32_t>{ui::kEventRmbClick, ui::kEventRmbRelease}));

    log.events.clear();
    manager.clickOnRelease = false;
    Press();
    EXPECT_EQ(Heard(), (std::vector<int32_t>{ui::kEventLmbClick, ui::kEventLmbRelease}));
    Release();
    EXPECT_EQ(Heard().size(), 2u);
}

TEST_F(EventsTest, AReleaseCountsOnlyOnTheWidgetThatWasPressed)
{
    ui::UIWidget* first = Add("first", {0.1f, 0.1f}, {0.2f, 0.1f});
    ui::UIWidget* second = Add("second", {0.5f, 0.1f}, {0.2f, 0.1f});
    Listen(first, {ui::kEventLmbRelease});
    Listen(second, {ui::kEventLmbRelease});
    MoveTo(0.2f, 0.15f);
    Press();
    MoveTo(0.6f, 0.15f);
    Release();
    EXPECT_TRUE(log.events.empty());
    // Right releases on a widget that blocks everything are taken silently.
    second->blockAll = true;
    Listen(second, {ui::kEventRmbRelease});
    EXPECT_TRUE(second->OnRelease({0.6f, 0.15f}, 1));
    EXPECT_TRUE(log.events.empty());
}

TEST_F(EventsTest, InactiveHiddenAndMovingWidgetsTakeNoEvents)
{
    ui::UIWidget* button = Add("button", {0.1f, 0.1f}, {0.2f, 0.1f});
    Listen(button, {ui::kEventLmbClick, ui::kEventLmbRelease});
    const math::Vec2 inside(0.2f, 0.15f);
    button->SetActive(false);
    EXPECT_FALSE(button->OnPress(inside, 0));
    button->SetActive(true);
    button->Hide();
    EXPECT_FALSE(button->OnPress(inside, 0));
    button->Show();
    // A mover that holds input leaves only blockAll.
    button->AddMover(new Blocking(button));
    EXPECT_FALSE(button->OnPress(inside, 0));
    button->blockAll = true;
    EXPECT_TRUE(button->OnPress(inside, 0));
    EXPECT_FALSE(button->OnPress({0.9f, 0.9f}, 0));
    EXPECT_TRUE(log.events.empty());
}

TEST_F(EventsTest, ReturnInAFieldActsAsAClickAtItsCentre)
{
    ui::UIWidget* field = Add("field", {0.1f, 0.1f}, {0.3f, 0.1f});
    field->SetTextEditable(true);
    field->SetText("abc");
    Listen(field, {ui::kEventLmbRelease});
    Click(0.15f, 0.15f);
    EXPECT_EQ(manager.textFocus, &field->text);
    EXPECT_EQ(Heard(), std::vector<int32_t>{ui::kEventLmbRelease});
    Key(platform::VK_RETURN);
    EXPECT_EQ(Heard(), (std::vector<int32_t>{ui::kEventLmbRelease, ui::kEventLmbRelease}));
    // A handler of its own takes Return instead.
    Listen(field, {ui::kEventTextEnter});
    Key(platform::VK_RETURN);
    EXPECT_EQ(Heard().back(), ui::kEventTextEnter);
    EXPECT_EQ(Heard().size(), 3u);
    // Up and Down reach the field that has the focus; typing edits it.
    Listen(field, {ui::kEventUpKey, ui::kEventDownKey});
    Key(platform::VK_UP);
    Key(platform::VK_DOWN);
    EXPECT_EQ(Heard().size(), 5u);
    EXPECT_EQ(Heard()[3], ui::kEventUpKey);
    EXPECT_EQ(Heard()[4], ui::kEventDownKey);
    input::Keyboard::Instance().Char('x');
    EXPECT_EQ(field->GetText(), "x"); // the whole text was selected
}

TEST_F(EventsTest, TabMovesAlongTheNextLinks)
{
    ui::UIWidget* form = Add("form", {0.0f, 0.0f}, {1.0f, 1.0f});
    const char* const names[] = {"first", "second", "third"};
    for (int i = 0; i < 3; ++i) {
        ui::UIWidget* field = Add(names[i], {0.1f, 0.1f + 0.2f * static_cast<float>(i)}, {0.3f, 0.1f}, form);
        field->SetTextEditable(true);
        field->SetText(names[i]);
        field->next = names[(i + 1) % 3];
    }
    form->PostLoad();
    EXPECT_EQ(form->FindChild("second")->prev, "first");
    // Until a widget has the focus, the first linked widget from the top takes it.
    manager.Tick(0.0f);
    EXPECT_EQ(manager.navFocus, form->FindChild("third"));

    Click(0.2f, 0.15f);
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        Key(platform::VK_TAB);
        order.push_back(manager.navFocus->GetName());
        EXPECT_EQ(manager.textFocus, &manager.navFocus->text);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"second", "third", "first", "second"}));
    // Left goes back along the links its code fires.
    EXPECT_TRUE(manager.navFocus->FireEvent(ui::kEventLeftKey));
    EXPECT_EQ(manager.navFocus->GetName(), "first");

    // A link to nowhere spends the key and moves nothing.
    form->FindChild("first")->next = "missing";
    Key(platform::VK_TAB);
    EXPECT_EQ(manager.navFocus->GetName(), "first");
    EXPECT_EQ(manager.textFocus, &form->FindChild("first")->text);
}

TEST_F(EventsTest, PointerMovesFireOverAndOffAndHeldButtonsShowThePressedImage)
{
    AddPicture("click.png", 20, 10);
    ui::UIWidget* panel = Add("panel", {0.0f, 0.0f}, {1.0f, 1.0f});
    ui::UIWidget* button = Add("button", {0.1f, 0.1f}, {0.2f, 0.1f}, panel);
    button->SetImage(ui::UIWidget::kMousePressed, "click.png");
    Listen(button, {ui::kEventMouseOver, ui::kEventMouseOff});
    MoveTo(0.2f, 0.15f);
    EXPECT_EQ(Heard(), std::vector<int32_t>{ui::kEventMouseOver});
    EXPECT_EQ(button->GetMouseState(), ui::UIWidget::kMouseOver);
    Press();
    Frame(0.016f); // the input service reports the held button each frame
    EXPECT_EQ(button->GetMouseState(), ui::UIWidget::kMousePressed);
    Release();
    EXPECT_EQ(button->GetMouseState(), ui::UIWidget::kMouseOver);
    MoveTo(0.8f, 0.8f);
    EXPECT_EQ(Heard(), (std::vector<int32_t>{ui::kEventMouseOver, ui::kEventMouseOff}));
}

TEST_F(EventsTest, ADraggableWidgetFollowsThePointer)
{
    ui::UIWidget* panel = Add("panel", {0.0f, 0.0f}, {1.0f, 1.0f});
    ui::UIWidget* piece = Add("piece", {0.1f, 0.1f}, {0.2f, 0.1f}, panel);
    piece->canDrag = true;
    MoveTo(0.15f, 0.15f);
    Press();
    Frame(0.016f);
    MoveTo(0.3f, 0.3f);
    Frame(0.016f);
    MoveTo(0.5f, 0.6f);
    Frame(0.016f);
    EXPECT_EQ(manager.draggedWidget, piece);
    EXPECT_NEAR(piece->GetPos().x, 0.5f - 0.02f, 1e-6f); // held a tenth of its size from its corner
    EXPECT_NEAR(piece->GetPos().y, 0.6f - 0.01f, 1e-6f);
    EXPECT_NEAR(manager.dragStartPos.x, 0.1f, 1e-6f);
}

class DestroyingCallbackTest : public EventsTest {
public:
    // For the table's drives.
    using EventsTest::Frame;
    using EventsTest::manager;

    // A quick mover's delay runs out, the mover finishes, then it leaves
    // its widget's queue.
    void TickMoverOut()
    {
        for (int i = 0; i < 3; ++i)
            manager.Tick(0.016f);
    }

protected:
    DestroyingCallbackTest()
    {
        manager.widgetEvents[0].Subscribe(
            &destroyed, [](ui::UIWidget*, void* n, void*) { ++*static_cast<int*>(n); }, nullptr);
    }
    ~DestroyingCallbackTest() override { manager.widgetEvents[0].Unsubscribe(&destroyed); }

    // After the event, the pointer and the keys go on as a player's would.
    void CarryOn()
    {
        Frame(0.016f);
        Click(0.2f, 0.15f);
        MoveTo(0.15f, 0.55f);
        Key(platform::VK_BACK);
        Frame(0.016f);
        manager.Tick(0.016f);
        manager.Render({0.0f, 0.0f}, 1.0f);
    }

    int destroyed = 0;
};

TEST_F(DestroyingCallbackTest, ACallbackMayDestroyThePanelOfItsWidgetOnEveryEventAndRoute)
{
    using Drive = void (*)(DestroyingCallbackTest&);
    const struct {
        const char* widget;
        int32_t event;
        Drive drive;
    } cases[] = {
        {"close", ui::kEventLmbRelease, [](DestroyingCallbackTest&) { Click(0.2f, 0.15f); }},
        {"close", ui::kEventLmbClick, [](DestroyingCallbackTest&) { Click(0.2f, 0.15f); }},
        {"close", ui::kEventRmbClick,
         [](DestroyingCallbackTest&) {
             MoveTo(0.2f, 0.15f);
             Press(1);
             Release(1);
         }},
        {"close", ui::kEventRmbRelease,
         [](DestroyingCallbackTest&) {
             MoveTo(0.2f, 0.15f);
             Press(1);
             Release(1);
         }},
        {"close", ui::kEventLmbDblClick,
         [](DestroyingCallbackTest&) {
             input::Mouse::Instance().doubleClickTime = 0.5f;
             Click(0.2f, 0.15f);
             Click(0.2f, 0.15f);
         }},
        {"close", ui::kEventLmbHold,
         [](DestroyingCallbackTest& t) {
             MoveTo(0.2f, 0.15f);
             Press();
             t.Frame(0.016f); // the long press is timed from the next frame
             t.Frame(0.6f);
             t.Frame(0.6f);
             Release();
         }},
        {"close", ui::kEventMouseOver, [](DestroyingCallbackTest&) { MoveTo(0.2f, 0.15f); }},
        {"close", ui::kEventMouseOff,
         [](DestroyingCallbackTest&) {
             MoveTo(0.2f, 0.15f);
             MoveTo(0.9f, 0.9f);
         }},
        {"field", ui::kEventTextEnter,
         [](DestroyingCallbackTest&) {
             Click(0.15f, 0.55f);
             Key(platform::VK_RETURN);
         }},
        {"field", ui::kEventTextInput,
         [](DestroyingCallbackTest&) {
             Click(0.15f, 0.55f);
             Key(platform::VK_BACK);
         }},
        {"field", ui::kEventTabKey,
         [](DestroyingCallbackTest&) {
             Click(0.15f, 0.55f);
             Key(platform::VK_TAB);
         }},
        {"field", ui::kEventDownKey,
         [](DestroyingCallbackTest&) {
             Click(0.15f, 0.55f);
             Key(platform::VK_DOWN);
         }},
        {"piece", ui::kEventDrop,
         [](DestroyingCallbackTest& t) {
             MoveTo(0.65f, 0.55f);
             Press();
             t.Frame(0.016f);
             MoveTo(0.8f, 0.8f);
             t.Frame(0.016f); // the drag starts
             MoveTo(0.9f, 0.9f);
             t.Frame(0.016f); // and takes the piece along
             Release();
             t.Frame(0.016f); // nothing takes the drop
         }},
        {"piece", ui::kEventMoversDone,
         [](DestroyingCallbackTest& t) {
             ui::UIWidget* piece = t.manager.FindWidget("piece");
             piece->AddMover(new Quick(piece));
             t.TickMoverOut();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ui::EventName(c.event));
        ui::UIWidget* dialog = Load("dialog.ui", kDialog);
        ASSERT_NE(dialog, nullptr);
        Closer closer{dialog, {}};
        dialog->FindChild(c.widget)->SetEventCallback<&Closer::Close>(c.event, &closer);
        c.drive(*this);
        EXPECT_EQ(closer.heard, std::vector<int32_t>{c.event});
        EXPECT_EQ(manager.FindPanel("dialog"), nullptr);
        EXPECT_EQ(destroyed, 4) << "the panel and its three widgets are gone once the event is over";
        CarryOn();
        EXPECT_EQ(closer.heard.size(), 1u);
        destroyed = 0;
        input::Mouse::Instance().doubleClickTime = -1.0f;
        Release();
        Frame(0.016f);
    }
}

TEST_F(DestroyingCallbackTest, ACallbackMayDestroyWidgetsAndPanelsTheWalkHasStillToReach)
{
    // The piece's movers end while the dialog ticks its children (first to
    // last), and its callback removes the close button, which comes next.
    ui::UIWidget* dialog = Load("dialog.ui", kDialog);
    ASSERT_NE(dialog, nullptr);
    ui::UIWidget* piece = dialog->FindChild("piece");
    Closer closer{dialog->FindChild("close"), {}};
    piece->SetEventCallback<&Closer::Close>(ui::kEventMoversDone, &closer);
    piece->AddMover(new Quick(piece));
    TickMoverOut();
    EXPECT_EQ(closer.heard, std::vector<int32_t>{ui::kEventMoversDone});
    EXPECT_EQ(dialog->Find("close"), nullptr);
    EXPECT_EQ(destroyed, 1);
    CarryOn();
    manager.RemovePanel(dialog, true);

    // A panel whose movers end removes the panel under it while the
    // manager ticks the panels from the top: every panel ticks once.
    auto* bottom = Add<Counted>("bottom", {0, 0}, {1, 1});
    auto* lower = Add<Counted>("lower", {0, 0}, {1, 1});
    auto* top = Add<Counted>("top", {0, 0}, {1, 1});
    Closer underneath{lower, {}};
    top->SetEventCallback<&Closer::Close>(ui::kEventMoversDone, &underneath);
    top->AddMover(new Quick(top));
    manager.Tick(0.016f);
    manager.Tick(0.016f);
    bottom->ticks = top->ticks = 0;
    manager.Tick(0.016f); // the mover leaves the queue
    EXPECT_EQ(underneath.heard, std::vector<int32_t>{ui::kEventMoversDone});
    EXPECT_FALSE(manager.HasPanel(lower));
    EXPECT_EQ(top->ticks, 1);
    EXPECT_EQ(bottom->ticks, 1);
    CarryOn();
}

TEST_F(DestroyingCallbackTest, ShowingAPanelByCodeMayLetItsButtonCloseIt)
{
    // A screen shows its dialog under the pointer: the close button hears
    // mouse_over as the dialog appears, and closes it.
    ui::UIWidget* dialog = Load("dialog.ui", kDialog);
    ASSERT_NE(dialog, nullptr);
    dialog->Hide();
    MoveTo(0.2f, 0.15f);
    Closer closer{dialog, {}};
    dialog->FindChild("close")->SetEventCallback<&Closer::Close>(ui::kEventMouseOver, &closer);
    dialog->Show();
    EXPECT_EQ(closer.heard, std::vector<int32_t>{ui::kEventMouseOver});
    EXPECT_EQ(manager.FindPanel("dialog"), nullptr);
    EXPECT_EQ(destroyed, 4);
    CarryOn();
}

} // namespace
