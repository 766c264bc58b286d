// The kinds that talk to the player: what each key asks of the room, the
// popups, the effects and the teleport hint; a widget hint that ends with
// its panel; the engine's prompt, and its yes/no question, whose answer
// runs one branch once and never reaches an action that is gone.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "hom/actions/core/action_macro_data.h"
#include "hom/checkpoint/hint_popup_actions.h"
#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/checkpoint/progress_hooks.h"
#include "hom/items/hom_item_registry.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"
#include "tests/hom/actions/kinds/kinds_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/demo_files.h"
#include "tests/support/memory_script_source.h"

namespace {

using Lines = std::vector<std::string>;

// Joins the names with commas and no spaces, so lamp and shade give "lamp,shade" and an empty list
// gives "". The pointers must not be null.
std::string Names(const std::vector<hom::HOMItem*>& items)
{
    std::string text;
    for (const hom::HOMItem* item : items)
        text += (text.empty() ? "" : ",") + item->name;
    return text;
}

// Rounds to whole seconds so that the expected lines need no decimals: 4.0 gives "4" and 1.6 gives
// "2". The cast cuts toward zero, so -1.0 becomes -0.5 and then "0"; a negative time cannot be
// told from none in the notes.
std::string Seconds(float seconds) { return std::to_string(static_cast<int>(seconds + 0.5f)); }

// A room that notes its hints and texts.
class NotingRoom : public hom::HOMRoom {
public:
    // The list is borrowed and must outlive the room.
    explicit NotingRoom(Lines* calls) : calls_(calls) {}
    void HintItem(hom::HOMItem* item, int32_t) override { calls_->push_back("hint " + item->name); }
    void HintItems(const std::vector<hom::HOMItem*>& list) override { calls_->push_back("hint " + Names(list)); }
    void HintItemAlt(hom::HOMItem* item) override { calls_->push_back("tutorial hint " + item->name); }
    void HintItemsAlt(const std::vector<hom::HOMItem*>& list) override
    {
        calls_->push_back("tutorial hint " + Names(list));
    }
    void ShowText(const std::string& text, float seconds, int32_t mode) override
    {
        calls_->push_back("text '" + text + "' " + Seconds(seconds) + " " + std::to_string(mode));
    }
    void ShowMessageKey(const std::string& key, float seconds, int32_t mode, int32_t explicitKey) override
    {
        calls_->push_back("message " + key + " " + Seconds(seconds) + " " + std::to_string(mode) + " " +
                          std::to_string(explicitKey));
    }

private:
    Lines* calls_;
};

// The tutorial, the popups and effects, and the reward popup, recorded;
// effects ids count from 1, and an effect runs until it is stopped.
class RecordingLinks : public hom::StoryActionLinks, public hom::PopupActionLinks, public hom::VideoActionLinks {
public:
    // Puts this one object into all three link slots, and the destructor empties them again. Tests
    // declare it as a local, so the links are already gone when TearDown() runs.
    explicit RecordingLinks(Lines* calls) : calls_(calls)
    {
        hom::StoryActionLinks::Install(this);
        hom::PopupActionLinks::Install(this);
        hom::VideoActionLinks::Install(this);
    }
    ~RecordingLinks() override
    {
        hom::StoryActionLinks::Install(nullptr);
        hom::PopupActionLinks::Install(nullptr);
        hom::VideoActionLinks::Install(nullptr);
    }
    // A copy would empty the link slots when destroyed, while the first object still counted on
    // them.
    RecordingLinks(const RecordingLinks&) = delete;
    RecordingLinks& operator=(const RecordingLinks&) = delete;

    void TellTutorialItem(hom::HOMItem* item) override { calls_->push_back("tutorial item " + item->name); }
    void TellTutorialWidget(ui::UIWidget* widget) override
    {
        calls_->push_back("tutorial widget " + widget->GetName());
    }
    void ShowPopup(const std::string& name, const std::string& value) override
    {
        calls_->push_back("popup " + name + "(" + value + ")");
    }
    // Ids are never reused, even after an effect is removed. The third effect a test starts has id
    // 3 whatever happened to the first two.
    int32_t StartWidgetEffect(const std::string& effect, ui::UIWidget* widget) override
    {
        calls_->push_back("effect " + effect + " on " + widget->GetName());
        running.insert(++lastId);
        return lastId;
    }
    bool EffectRuns(int32_t id) override { return running.count(id) != 0; }
    // The call is noted even when the id no longer runs, and erasing a missing id does nothing. A
    // test can therefore end an effect itself and still see the action's own removal.
    void RemoveEffect(int32_t id) override
    {
        calls_->push_back("remove effect " + std::to_string(id));
        running.erase(id);
    }
    void ShowReward(hom::HOMRoom* room, const std::string& reward, const std::string& extra, int32_t count) override
    {
        calls_->push_back("reward " + reward + " x" + std::to_string(count) + " '" + extra + "' in " + room->name);
    }

    int32_t lastId = 0;
    // Public so that a test can erase an id and so play an effect that finished by itself.
    std::set<int32_t> running;

private:
    Lines* calls_;
};

// Runs single action rows in one room, "den", with three items. What the room and the links are
// asked goes to `calls`, and what NOTE actions run goes to `notes`. The rows that Run() adds are
// named set1, set2 and so on within a test, which is where the prefixes in the expected log
// messages come from; adding a Run() call shifts the later ones.
class HintPopupActionsTest : public kindskit::KindsTest {
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        hom::RegisterHintPopupActionKinds();
        hom::HOMActionFactory::Get().RegisterAction("NOTE", &actionkit::Make<actionkit::NoteAction>, true);
        actionkit::notes = &notes;
        // The two branches of the yes/no question. Each notes its word and where it ran, such as
        // "yes@den", or "yes@den:lamp" when the question belonged to the item.
        Row("on_yes", "NOTE", "", "yes");
        Row("on_no", "NOTE", "", "no");
        // Teleport hints name their target room, so "Study" has to be in the room table though no
        // room object is made for it.
        homkit::ReadRows<hom::RoomData>(R"(Room = { { Name = "den" }, { Name = "Study" } })");
        den.name = "den";
        hinted.hintID = "HINT_LAMP";
        // Only the lamp gets a hint ID. SHOW_HINT on the shade therefore has nothing to show and
        // makes no call.
        AddTo("lamp")->info = &hinted;
        AddTo("shade");
        AddTo("vase");
        files.Put("ui/Prompt.ui", testkit::ReadDemoFile("ui/prompt.ui"));
        files.Put("ui/Yesno.ui", testkit::ReadDemoFile("ui/yesno.ui"));
        // Read before the log is looked at: this program has no macro file.
        hom::ActionMacroData::Get();
        log.Clear();
    }
    void TearDown() override
    {
        // The popup manager is shared by the whole program. Its callbacks and pending requests are
        // dropped so that nothing from this test's actions reaches the next test.
        gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
        popups.yesCallback = {};
        popups.noCallback = {};
        popups.promptCallback = {};
        popups.showRequests.Clear();
        popups.hideRequests.Clear();
        ui::UIManager::Get().ClearAll();
        // A test's hooks may hold `this`, so they must not outlive the fixture.
        hom::ProgressHooks::Get() = {};
        actionkit::notes = nullptr;
        hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
        KindsTest::TearDown();
    }

    hom::HOMItem* AddTo(const std::string& name) { return AddItem(name, "test", 4, &den); }

    // The row run in the den; the actions it left running.
    size_t Run(const std::string& key, const std::string& itemID, const std::string& var1,
               const std::string& var2 = "", const std::string& var3 = "")
    {
        RunRow(den, key, itemID, var1, var2, var3);
        hom::HOMItem* owner = itemID.empty() ? nullptr : hom::FindItemByName(den.items, itemID);
        // An action with an itemID runs in that item's list, any other in the room's. The count
        // takes in whatever earlier calls left running: a second widget hint started beside the
        // first gives 2. An itemID that matches no item falls back to the room's count.
        return owner ? owner->actions.Actions().size() : den.runningActions.Actions().size();
    }

    // Null when the popup is not there, which is why the tests assert on one child before they use
    // the others.
    ui::UIWidget* Box(const char* popup, const char* child)
    {
        gameflow::UIPopup* found = gameflow::UIPopupManager::Get().FindPopup(popup, false, false);
        return found ? found->FindChild(child) : nullptr;
    }

    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    Lines calls;
    Lines notes;
    // Declared before den, so it outlives the room whose lamp points at it. The same goes for
    // `calls`, which den writes to.
    hom::ItemInfo hinted;
    NotingRoom den{&calls};
};

TEST_F(HintPopupActionsTest, EachKeyAsksTheRoomThePopupsAndTheTutorialForWhatItShows)
{
    RecordingLinks links(&calls);
    // Each row holds the key, the itemID, Var1 to Var3 and the calls expected. The place of the
    // time differs by kind: SHOW_HINT takes seconds in Var1 and the mode in Var2, SET_TOOLTIP
    // takes them in Var2 and Var3. With no time given both use 4. FORCE_TOOLTIP first makes the
    // same empty-text call as CLEAR_TOOLTIP and then shows its own text.
    const KeyCase cases[] = {
        {"HINT_ITEM", "lamp", "", "", "", {"hint lamp"}},
        {"HINT_ITEM", "", " lamp ; shade, vase ", "", "", {"hint lamp,shade,vase"}},
        {"HINT_ITEM", "", "shade|nothing", "", "", {"hint shade"}},
        {"HINT_ITEM_TUTORIAL", "lamp", "", "", "", {"tutorial hint lamp", "tutorial item lamp"}},
        {"HINT_ITEM_TUTORIAL", "lamp", "shade;vase", "", "", {"tutorial hint shade,vase", "tutorial item lamp"}},
        {"SHOW_HINT", "lamp", "", "2", "", {"message HINT_LAMP 4 2 0"}},
        {"SHOW_HINT", "lamp", "7", "", "", {"message HINT_LAMP 7 0 0"}},
        {"SHOW_HINT", "shade", "", "", "", {}},
        {"SET_TOOLTIP", "", "Hello", "", "", {"text 'Hello' 4 -1"}},
        {"SET_TOOLTIP", "", "Hello", "2", "5", {"text 'Hello' 2 5"}},
        {"FORCE_TOOLTIP", "", "Hi", "", "", {"text '' 0 9999", "text 'Hi' 4 -1"}},
        {"CLEAR_TOOLTIP", "", "", "", "", {"text '' 0 9999"}},
        {"START_GENPOPUP", "", "map_popup", "3", "", {"popup map_popup(3)"}},
        {"ADD_REWARD", "", "gems", "", "bonus", {"reward gems x1 'bonus' in den"}},
        {"ADD_REWARD", "", "gems", "5", "", {"reward gems x5 '' in den"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        EXPECT_EQ(Run(c.key, c.itemID, c.var1, c.var2, c.var3), 0u) << c.key << " finished";
        EXPECT_EQ(calls, c.calls) << c.key << " " << c.var1;
    }
    // Checked once after all the rows: only "shade|nothing" may report. The unknown name is left
    // out and the shade is still hinted.
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), Lines{"den: could not find in room: nothing"});
}

TEST_F(HintPopupActionsTest, WrongDataIsReported)
{
    RecordingLinks links(&calls);
    Run("HINT_ITEM", "", "nothing");
    Run("SHOW_HINT", "", "");
    Run("SET_TOOLTIP", "", "");
    Run("TELEPORT_HINT", "", "");
    Run("START_PROMPT", "", "");
    Run("START_YESNO", "", "");
    Run("START_GENPOPUP", "", "");
    Run("ADD_REWARD", "", "");
    // The first run gives two messages, one for the unknown name and one because no item is left
    // to hint. Each of the others gives one.
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"den: could not find in room: nothing", "No valid item to hint!", "set2 Show hint need a valid item!",
                     "set3 Set tooltip need at least Var1 set!", "set4Teleport Hint needs at least Var1 set!!",
                     "set5 Start Prompt requires at least Var1 set!!", "set6 Start Prompt requires at least Var1 set!!",
                     "set7 start gen popup requires at least VAR1 set!!", "set8 Reward popup needs at least Var1 set!"}));
    EXPECT_TRUE(calls.empty());

    // Without a room: the item hint is left to end with its time.
    log.Clear();
    Row("roomless", "HINT_ITEM", "", "lamp");
    // No room or item is passed, so no action list takes these actions over and the test has to
    // delete them itself.
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("roomless", nullptr, nullptr)) {
        action->Start();
        EXPECT_FALSE(action->IsFinished());
        EXPECT_FALSE(action->IsBlocking());
        delete action;
    }
    EXPECT_EQ(log.Messages(util::MSG_ERROR), Lines{"No valid room to hint item!"});
}

TEST_F(HintPopupActionsTest, ARewardOfFewerThanOneItemIsRefused)
{
    // A negative count took the items away.
    RecordingLinks links(&calls);
    // The last count does not fit in 32 bits. It must be refused like the others, with the text
    // reported as it was written, and not wrap into some other count.
    for (const char* count : {"-3", "0", "-99999999999"})
        Run("ADD_REWARD", "", "gems", count);
    EXPECT_TRUE(calls.empty());
    const std::string refused = " is no count of 1 or more; the reward is refused";
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"infos/actions.lua row set1: Var2 = -3" + refused, "infos/actions.lua row set2: Var2 = 0" + refused,
                     "infos/actions.lua row set3: Var2 = -99999999999" + refused}));
}

TEST_F(HintPopupActionsTest, ATeleportHintShowsItsPopupUnlessThePlayerIsThereAlready)
{
    hom::ProgressHooks& hooks = hom::ProgressHooks::Get();
    hooks.hasGameState = [] { return true; };
    // The den is the current room, so "Study" can be teleported to while "den" cannot.
    hooks.currentRoom = [this] { return static_cast<hom::HOMRoom*>(&den); };
    hooks.roomName = [](hom::HOMRoom* room) { return room->name; };
    hooks.showTeleportPopup = [this](const hom::TeleportHintInfo& info) {
        calls.push_back("teleport to " + info.room->name + " [" + info.items + "]");
        // True tells the caller that the popup was shown.
        return true;
    };
    Run("TELEPORT_HINT", "", "Study", "desk");
    Run("TELEPORT_HINT", "", "Study");
    Run("TELEPORT_HINT", "", "den");
    EXPECT_EQ(calls, (Lines{"teleport to Study [desk]", "teleport to Study []"}));
    // Only the third row is refused, hence the set3 in front of the message. The row without items
    // is still shown, with an empty list.
    EXPECT_EQ(log.Messages(util::MSG_WARNING), Lines{"set3Unable to activate teleport hint at this time"});
}

TEST_F(HintPopupActionsTest, AWidgetHintRunsUntilItsPanelOrWidgetGoes)
{
    RecordingLinks links(&calls);
    ui::UIManager& manager = ui::UIManager::Get();
    ui::UIWidget* panel = manager.CreateWidget("hud");
    auto* button = new ui::UIWidget(panel, "hint_button");
    panel->AddChild(button);
    auto* hidden = new ui::UIWidget(panel, "hidden_button");
    panel->AddChild(hidden);
    hidden->SetVisible(false);

    // Ended by hiding the panel, then by destroying it.
    EXPECT_EQ(Run("HINT_WIDGET", "", "HUD", "hint_button"), 1u);
    // Var3 replaces the default effect vfx_hint. The result is 2 because the first hint is still
    // running in the same room.
    EXPECT_EQ(Run("HINT_WIDGET_TUTORIAL", "", "hud", "hint_button", "sparks"), 2u);
    EXPECT_EQ(calls, (Lines{"effect vfx_hint on hint_button", "effect sparks on hint_button",
                            "tutorial widget hint_button"}));
    // A hundred ticks of 0.1 make 10 seconds, well past the 4 seconds that hint texts get by
    // default.
    for (int i = 0; i < 100; ++i)
        den.TickActions(0.1f);
    EXPECT_EQ(den.runningActions.Actions().size(), 2u) << "no time ends a widget hint";
    EXPECT_FALSE(den.runningActions.Actions().front()->IsBlocking());
    EXPECT_TRUE(den.runningActions.Actions().front()->IsWidgetHint());
    calls.clear();
    links.running.erase(2); // the second one's effect has finished
    den.TickActions(0.1f);
    // The second action notices that its effect has ended, finishes and still asks for the
    // removal. The first keeps running, as its effect 1 and its panel are both still there.
    EXPECT_EQ(calls, Lines{"remove effect 2"});
    panel->SetVisible(false);
    den.TickActions(0.1f);
    EXPECT_TRUE(den.runningActions.Empty());
    EXPECT_EQ(calls, (Lines{"remove effect 2", "remove effect 1"}));

    panel->SetVisible(true);
    calls.clear();
    EXPECT_EQ(Run("HINT_WIDGET", "", "hud", "hint_button"), 1u);
    // The panel and its button are gone after this call, so neither pointer may be used again and
    // `panel` is assigned anew below. The action has to see the loss on its next tick, which
    // passes no time.
    manager.RemovePanel(panel, true);
    den.TickActions(0.0f);
    EXPECT_TRUE(den.runningActions.Empty());
    EXPECT_EQ(calls, (Lines{"effect vfx_hint on hint_button", "remove effect 3"}));

    // Nothing to hint.
    panel = manager.CreateWidget("hud");
    // The new panel has no hint_button. The four runs below thus fail for four reasons: no widget
    // name, no such panel, no such widget, and a widget that is not visible.
    hidden = new ui::UIWidget(panel, "hidden_button");
    panel->AddChild(hidden);
    hidden->SetVisible(false);
    calls.clear();
    EXPECT_EQ(Run("HINT_WIDGET", "", "hud", ""), 0u);
    EXPECT_EQ(Run("HINT_WIDGET", "", "nowhere", "hint_button"), 0u);
    EXPECT_EQ(Run("HINT_WIDGET", "", "hud", "hint_button"), 0u);
    EXPECT_EQ(Run("HINT_WIDGET", "", "hud", "hidden_button"), 0u);
    EXPECT_TRUE(calls.empty()) << "no effect shown";
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"set4 HINT_WIDGET action needs Var1 for panel name AND Var2 for widget name!",
                     "set5 HINT_WIDGET cannot find panel nowhere!", "set6 HINT_WIDGET cannot find widget hint_button!",
                     "set7 HINT_WIDGET - invisible widget hidden_button!"}));
}

TEST_F(HintPopupActionsTest, APromptShowsItsTitleAndMessage)
{
    // The title is what stands between the outermost brackets, and the message is the text before
    // them. In "Open [the [old] door]" the inner pair stays in the title, and the message keeps
    // its trailing space as "Open ". Without brackets the whole text is the message and the title
    // is empty.
    const struct {
        const char* text;
        const char* title;
        const char* message;
    } cases[] = {
        {"Hello[Title]", "Title", "Hello"},
        {"Plain words", "", "Plain words"},
        {"Open [the [old] door]", "the [old] door", "Open "},
    };
    // Each prompt is run while the one before may still be up, so an empty title must also replace
    // the earlier "Title".
    for (const auto& c : cases) {
        Run("START_PROMPT", "", c.text);
        ASSERT_NE(Box("Prompt", "namebox"), nullptr);
        EXPECT_EQ(Box("Prompt", "namebox")->GetText(), c.title);
        EXPECT_EQ(Box("Prompt", "messagebox")->GetText(), c.message);
        EXPECT_EQ(Box("Prompt", "btn_ok_txt")->GetText(), "OK_TXT");
    }
}

TEST_F(HintPopupActionsTest, TheQuestionRunsOneBranchOnceAndNothingAfterItsActionIsGone)
{
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    // The last answer gives the question to an item, so the branch must run on the lamp and not
    // only in the room.
    const struct {
        const char* button;
        const char* itemID;
        Lines notes;
    } answers[] = {
        {"YesWidget", "", {"yes@den"}},
        {"NoWidget", "", {"no@den"}},
        {"YesWidget", "lamp", {"yes@den:lamp"}},
    };
    for (const auto& a : answers) {
        notes.clear();
        // One action stays running: it waits for the answer.
        EXPECT_EQ(Run("START_YESNO", a.itemID, "Go on?", "on_yes", "on_no"), 1u);
        // The question's box is looked for only after the popup manager has ticked, unlike the
        // prompt's in the test above.
        popups.Tick();
        ASSERT_NE(Box("Yesno", "YesNoText"), nullptr);
        EXPECT_EQ(Box("Yesno", "YesNoText")->GetText(), "Go on?");
        EXPECT_EQ(Box("Yesno", "YesWidget_txt")->GetText(), "YES_TXT");
        Box("Yesno", a.button)->FireEvent(ui::kEventLmbRelease);
        // A second click, on either button, answers nothing more.
        Box("Yesno", "YesWidget")->FireEvent(ui::kEventLmbRelease);
        Box("Yesno", "NoWidget")->FireEvent(ui::kEventLmbRelease);
        popups.Tick();
        // Ticks without passing time, so that only the answer can end the action. The items are
        // ticked as well, because a question owned by the lamp runs in the lamp's list and the
        // room's list would not show it.
        den.TickActions(0.0f);
        for (hom::HOMItem* item : den.items)
            item->Tick(0.0f);
        EXPECT_EQ(notes, a.notes) << a.button << " " << a.itemID;
        EXPECT_TRUE(den.runningActions.Empty());
    }

    // The action deleted with the question on screen (the room reset, or
    // left): the question goes, and a click on it reaches nothing.
    notes.clear();
    EXPECT_EQ(Run("START_YESNO", "", "Still there?", "on_yes", "on_no"), 1u);
    popups.Tick();
    // Deleting the action must clear both callbacks and ask for the popup to be hidden. The popup
    // manager has not ticked since, so the box can still be clicked below.
    den.runningActions.DeleteAll();
    EXPECT_FALSE(popups.yesCallback.IsSet());
    EXPECT_FALSE(popups.noCallback.IsSet());
    EXPECT_TRUE(popups.hideRequests.Has("yesno"));
    Box("Yesno", "YesWidget")->FireEvent(ui::kEventLmbRelease);
    EXPECT_TRUE(notes.empty());

    // Unanswered, the question ends with the action's time and is taken away.
    popups.hideRequests.Clear();
    EXPECT_EQ(Run("START_YESNO", "", "Anyone?", "on_yes", "on_no"), 1u);
    popups.Tick();
    // At most 50 ticks of 0.1, or 5 seconds. The limit makes a question that never ends fail the
    // check below instead of looping forever.
    for (int i = 0; i < 50 && !den.runningActions.Empty(); ++i)
        den.TickActions(0.1f);
    EXPECT_TRUE(den.runningActions.Empty());
    // The requests were cleared before this question was started, so the entry comes from this one
    // and not from the deleted action.
    EXPECT_TRUE(popups.hideRequests.Has("yesno"));
    EXPECT_FALSE(popups.yesCallback.IsSet());
}

} // namespace
