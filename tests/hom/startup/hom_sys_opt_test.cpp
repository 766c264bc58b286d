// The policy object: its base answers, the name and count formats, the
// widget searches, the survey address, and the stages with the services
// they hand work to.
#include "hom/sys_opt/hom_sys_opt.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/lists/ui_list.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/vfs/background_loader.h"
#include "hom/inventory/inventory_slot.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/rooms/hom_room.h"
#include "hom/checkpoint/room_link_graphs.h"
#include "hom/sys_opt/hom_services.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// Checks the policy object HOMSysOpt, from its plain answers up to the work it hands to other
// services. The name, count, cursor and widget tests ask a bare object or a local subclass whose
// overrides must show through in other answers. The survey, action script and room link tests feed
// it files through a MemoryScriptSource, then look at the answers, the log, a recording store or
// the singletons. The save registry and the script store are global, so the tests that install
// them also detach them.
TEST(HOMSysOptTest, GetAnswersTheOneObjectWhileItLives)
{
    // Also requires that no earlier test has left a policy object alive.
    EXPECT_EQ(hom::HOMSysOpt::Get(), nullptr);
    {
        hom::HOMSysOpt opt;
        EXPECT_EQ(hom::HOMSysOpt::Get(), &opt);
        EXPECT_EQ(opt.GetStage(), 0);
        // The switches are joined with "or", so a single one that starts on fails the check. The
        // failure does not say which one it was.
        EXPECT_FALSE(opt.holderStepSwitch || opt.saveSlaveHOMinigames || opt.activatesItemsWithoutData ||
                     opt.hoListItemTestSwitch || opt.hoListAutoHintSwitch || opt.roomTicksDuringTransition ||
                     opt.useKeywordLevels || opt.startsSparkles || opt.combiDragRotateSwitch ||
                     opt.itemAnimsEnabled || opt.holderKeepsCompletedGame);
    }
    // The inner block has destroyed opt by now, so the global pointer must have been cleared with
    // it and not left dangling.
    EXPECT_EQ(hom::HOMSysOpt::Get(), nullptr);
}

TEST(HOMSysOptTest, BaseAnswers)
{
    hom::HOMSysOpt o;
    // Output flags for the two key questions. c starts true so that the profile cheat row proves
    // the call writes false for alt: had the call left it alone, the text would end in " alt".
    bool a = false, b = false, c = true;
    // Each answer is a lambda that runs in the loop below, in table order, and turns its result
    // into text. std::to_string prints a float with six decimals, so 4 becomes "4.000000". Some
    // rows pack several answers into one text: priorities 3, 2 and 1 become 3 * 100 + 2 * 10 + 1 =
    // 321, and "1000" means that of the kinds 0, 1, 2 and 7 only kind 0 is allowed.
    const struct {
        const char* question;
        std::function<std::string()> answer;
        std::string expected;
    } cases[] = {
        {"small icon", [&] { return o.GetSmallIconName("key"); }, "icon_key_sm"},
        {"large icon", [&] { return o.GetLargeIconName("key"); }, "icon_key_lg"},
        {"container icon", [&] { return o.GetContainerIconName("box", true); }, "icon_box_sm"},
        {"container icon of null", [&] { return o.GetContainerIconOrEmpty(nullptr, false); }, ""},
        {"container colour", [&] { return std::to_string(o.GetContainerCountColour()); }, "4294967040"},
        {"default subgame", [&] { return o.GetDefaultSubgame(); }, "main"},
        {"slot name", [&] { return o.GetInventorySlotName(); }, "inv_slot%i"},
        {"slot fx", [&] { return o.GetInventorySlotFXName(); }, "inv_slot%i_fx%i"},
        {"left arrow", [&] { return o.GetInventoryLeftArrowName(); }, "inv_left_arrow"},
        {"ho list", [&] { return o.GetHOListName(); }, "ho_list"},
        {"second leave", [&] { return o.GetSecondLeaveButtonName(); }, "ho_leave2"},
        {"hint button", [&] { return o.GetHintButtonName(); }, "hintbtn"},
        {"minigame panel", [&] { return o.GetMinigamePanelName(); }, "panel_minigame"},
        {"pickup action", [&] { return o.GetPickupAction(); }, "HIDE_ITEM"},
        {"go-inventory transition", [&] { return o.GetGoInvTransition(); }, "go_inv"},
        {"found transition", [&] { return o.GetFoundTransition(); }, "found_item"},
        {"hint glow", [&] { return o.GetHintGlow(); }, "colorize_y"},
        {"unlocked suffix", [&] { return o.GetUnlockedSuffix(); }, "_unlocked"},
        {"survey file", [&] { return o.GetSurveyFile(); }, "distro/survey.lua"},
        {"survey table", [&] { return o.GetSurveyTableName(); }, "SurveyURL"},
        {"long delay", [&] { return std::to_string(o.GetLongDelay()); }, "4.000000"},
        {"short delay", [&] { return std::to_string(o.GetShortDelay()); }, "1.000000"},
        {"snap distance", [&] { return std::to_string(o.GetSnapDistance()); }, "10.000000"},
        {"ratio kind 1", [&] { return std::to_string(o.GetRatioByKind(1, 0)); }, "0.330000"},
        {"ratio kind 2", [&] { return std::to_string(o.GetRatioByKind(2, 0)); }, "0.250000"},
        {"ratio kind 9", [&] { return std::to_string(o.GetRatioByKind(9, 0)); }, "0.500000"},
        {"hint priorities", [&] { return std::to_string(o.GetHintPriorityHigh() * 100 + o.GetHintPriorityMedium() * 10 + o.GetHintPriorityLow()); }, "321"},
        {"action limit", [&] { return std::to_string(o.GetActionLimit()); }, "500"},
        {"render target depth", [&] { return std::to_string(o.GetRenderTargetDepth()); }, "32"},
        {"list item limit", [&] { return std::to_string(o.GetHOListItemLimit()); }, "-1"},
        {"editor keys", [&] { return std::to_string(o.GetLayoutEditorKey()) + "," + std::to_string(o.GetMinigameEditorKey()) + "," + std::to_string(o.GetMinigameSkipKey()) + "," + std::to_string(o.GetWidgetInspectorKey()) + "," + std::to_string(o.GetReloadScriptsKey()); }, "112,112,32,68,82"},
        {"debug menu key", [&] { const int32_t key = o.GetDebugMenuKey(a); return std::to_string(key) + (a ? " ctrl" : ""); }, "68 ctrl"},
        {"profile cheat key", [&] { const int32_t key = o.GetProfileCheatKey(a, b, c); return std::to_string(key) + (a ? " ctrl" : "") + (b ? " shift" : "") + (c ? " alt" : ""); }, "67 ctrl shift"},
        {"combinations", [&] { return std::string() + (o.AllowsCombination(0) ? "1" : "0") + (o.AllowsCombination(1) ? "1" : "0") + (o.AllowsCombination(2) ? "1" : "0") + (o.AllowsCombination(7) ? "1" : "0"); }, "1000"},
        {"list separator", [&] { const std::u16string text = o.GetHOListSeparator(); return std::string(text.begin(), text.end()); }, ", "},
        {"developer mode without an application", [&] { return std::string(o.IsDeveloperMode() && o.AllowsEditors() && o.UsesDebugHooks() ? "yes" : "no"); }, "yes"},
        {"editions without an application", [&] { return std::string(o.IsSurveyEdition() || o.IsCollectorsEdition() ? "yes" : "no"); }, "no"},
        {"save kinds", [&] { return std::string() + (o.SavesColorDrop() && o.SavesHOMinigames() && o.SavesTimerMinigames() && o.SavesTraceLine() && o.SavesCodeMinigames() && o.SavesUntangle() ? "on" : "off") + (o.SavesSwapMinigames() ? " swap" : ""); }, "on"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.answer(), c.expected) << c.question;

    std::string off, click;
    // The middle name is not wanted here: a null output is accepted and the other two are still
    // filled.
    EXPECT_TRUE(o.GetRotateIcons(&off, nullptr, &click));
    EXPECT_EQ(off, "icon_rotate_off");
    EXPECT_EQ(click, "icon_rotate_click");
    EXPECT_EQ(o.GetHOTextColour().x, 1.0f);
    EXPECT_EQ(o.GetHOFoundTextColour().x, 0.5f);
    EXPECT_EQ(o.GetHOGroupColour().z, 0.0f);
    // The caller owns the room that CreateRoom returns, so it goes straight into a unique_ptr.
    std::unique_ptr<hom::HOMRoom> room(o.CreateRoom());
    EXPECT_NE(room, nullptr);
    // Zero slots must still give a pointer that is not null. The array form of unique_ptr matters,
    // because it frees with delete[].
    const std::unique_ptr<hom::InventorySlot[]> none(o.CreateInventorySlots(0));
    EXPECT_NE(none, nullptr) << "an empty array, freed as one";
}

// A game's object that allows carried combinations: the answers built on it
// follow, and a kind outside 0..2 still answers false.
TEST(HOMSysOptTest, AnswersBuiltOnOtherAnswersFollowTheGamesOverrides)
{
    // Overrides three answers, while most checks below ask other methods that are built on them. A
    // game then changes an answer in one place and the derived names follow.
    struct Game : hom::HOMSysOpt {
        bool AllowsCarriedCombination() override { return true; }
        std::string GetSmallIconName(const std::string& name) override { return name + "_small"; }
        bool AllowsIndexedIcons() override { return false; }
    } game;
    // Kinds 1 and 2 are both refused by the base object, and the single carried-combination
    // override turns both on.
    EXPECT_TRUE(game.AllowsCombination(1));
    EXPECT_TRUE(game.AllowsCombination(2));
    EXPECT_FALSE(game.AllowsCombination(7));
    EXPECT_EQ(game.GetContainerIconName("box", false), "box_small");
    // The overridden small name is built first and the index goes after it: "gem" becomes
    // "gem_small", then "gem_small_3".
    EXPECT_EQ(game.GetIndexedSmallIconName("gem", 3), "gem_small_3");
    hom::ItemInfo record;
    record.name = "gem";
    // The record asks for an indexed icon, but AllowsIndexedIcons answers false in this game, so
    // the policy's refusal wins and the names below carry no index.
    record.useIndexedIcon = true;
    EXPECT_EQ(game.GetSmallIconForInfo(&record), "gem_small");
    // The large name is not overridden, so it keeps the base form beside the game's own small one.
    EXPECT_EQ(game.GetIconForInfo(&record), "icon_gem_lg");
    EXPECT_EQ(game.GetIconForInfo(nullptr), "");
}

TEST(HOMSysOptTest, IndexedNamesAndCounts)
{
    hom::HOMSysOpt o;
    // -1 leaves a part out. The first number follows the name directly and the second comes after
    // an underscore, each padded to at least three digits: 4 and 12 give "coin004_012". A longer
    // number is not cut, so 1000 gives "coin1000".
    const struct {
        int32_t a, b;
        const char* expected;
    } names[] = {{-1, -1, "coin"}, {-1, 2, "coin_002"}, {4, -1, "coin004"}, {4, 12, "coin004_012"}, {1000, -1, "coin1000"}};
    for (const auto& c : names)
        EXPECT_EQ(o.FormatIndexedName("coin", c.a, c.b), c.expected) << c.a << " " << c.b;
    // Count and total are both limited to two digits before they are printed: 150 becomes 99, -3
    // becomes 0 and a total of 120 becomes 99. Without showTotal the slash and the total are left
    // out.
    const struct {
        int32_t count, total;
        bool showTotal;
        const char* expected;
    } counts[] = {{150, 7, true, "99/7"}, {-3, 5, false, "0"}, {3, 120, true, "3/99"}, {5, 9, false, "5"}};
    for (const auto& c : counts)
        EXPECT_EQ(o.FormatCount(c.count, c.total, c.showTotal), c.expected) << c.count << " " << c.total;
    EXPECT_EQ(o.FormatCountOfTotal(2, 4), "2/4");
    // Index 0 adds no suffix. Other indexes are appended without padding, so 2 gives "_2" here,
    // where FormatIndexedName would write "_002".
    EXPECT_EQ(o.GetIndexedIconName("gem", 0), "icon_gem_lg");
    EXPECT_EQ(o.GetIndexedIconName("gem", 2), "icon_gem_lg_2");
}

TEST(HOMSysOptTest, ItemCursorsComeFromTheRecordFirst)
{
    hom::HOMSysOpt o;
    hom::ItemInfo record;
    // Kind 2 answers with this field, so a text in the record is used without any need for the
    // string table.
    record.cursorInvNo = "no_way";
    EXPECT_EQ(o.GetItemCursorName(&record, 2), "no_way");
    // A null record is allowed and gives an empty name.
    EXPECT_EQ(o.GetItemCursorName(nullptr, 0), "");
    // Without the keys in the string table the texts are empty.
    EXPECT_EQ(o.GetItemCursorName(&record, 1), "");
    EXPECT_EQ(o.GetItemCursorName(nullptr, 3), "");
    // An unknown kind gives an empty name too, even though this record has a cursor text that
    // could have been returned by mistake.
    EXPECT_EQ(o.GetItemCursorName(&record, 7), "");
}

// Hands the child back so that a test can create it, attach it and keep the pointer in one line. A
// refused child fails the test, but the pointer is still returned.
ui::UIWidget* AddChild(ui::UIWidget& panel, ui::UIWidget* child)
{
    EXPECT_TRUE(panel.AddChild(child));
    return child;
}

TEST(HOMSysOptTest, WidgetSearches)
{
    hom::HOMSysOpt o;
    {
        // No unnumbered button: kind 0 takes the first of 2..9, never 1.
        ui::UIWidget panel;
        AddChild(panel, new ui::UIWidget(nullptr, "ho_leave1"));
        ui::UIWidget* three = AddChild(panel, new ui::UIWidget(nullptr, "ho_leave3"));
        ui::UIWidget* five = AddChild(panel, new ui::UIWidget(nullptr, "ho_leave5"));
        EXPECT_EQ(o.FindLeaveButton(&panel, 0), three);
        EXPECT_EQ(o.FindLeaveButton(&panel, 5), five);
        // Null although ho_leave1 is in the panel: the first button cannot be reached by its
        // number.
        EXPECT_EQ(o.FindLeaveButton(&panel, 1), nullptr);
        EXPECT_EQ(o.FindLeaveButton(nullptr, 0), nullptr);
    }
    {
        // A "ho_list" that is no list widget: kind 0 refuses it, kind 1 does not test.
        ui::UIWidget panel;
        ui::UIWidget* plain = AddChild(panel, new ui::UIWidget(nullptr, "ho_list"));
        EXPECT_EQ(o.FindHOList(&panel, 0), nullptr);
        EXPECT_EQ(o.FindHOList(&panel, 1), plain);
    }
    {
        ui::UIWidget panel;
        // The one real list widget in this panel. Its neighbour ho_list3 has a matching name but
        // the wrong type, which keeps the test by name and the test by type apart.
        ui::UIWidget* list = AddChild(panel, new ui::UIListWidget(nullptr, "ho_list4"));
        AddChild(panel, new ui::UIWidget(nullptr, "ho_list3"));
        EXPECT_EQ(o.FindHOList(&panel, 4), list);
        // The type is tested for a numbered list as well; kind 1 above is the exception.
        EXPECT_EQ(o.FindHOList(&panel, 3), nullptr);
        // The search settles on the first name that exists and tests the type afterwards. It does
        // not go on to ho_list4, although that one would pass.
        EXPECT_EQ(o.FindHOList(&panel, 0), nullptr) << "ho_list3 comes first and is no list";
        ui::UIWidget* sprites = AddChild(panel, new ui::UIWidget(nullptr, "ho_sprite_scrolllist"));
        // A plain widget is accepted here, so the scroll list search does not test the type as
        // FindHOList does.
        EXPECT_EQ(o.FindHOScrollList(&panel, 0), sprites);
        EXPECT_EQ(o.FindHOScrollList(&panel, 1), nullptr);
    }
}

TEST(HOMSysOptTest, SurveyAddress)
{
    // The address may stand in the table itself or in a nested table. In the second row the entry
    // without a URL and the plain text are skipped, and the third entry answers. 'None' gives an
    // empty address, which is not the same as falling back: the default is used when the script is
    // missing or SurveyURL is not a table.
    const struct {
        const char* script;
        const char* expected;
    } cases[] = {
        {"SurveyURL = { URL = 'https://survey.example/a' }", "https://survey.example/a"},
        {"SurveyURL = { { Other = 1 }, 'text', { URL = 'https://survey.example/b' } }", "https://survey.example/b"},
        {"SurveyURL = { URL = 'None' }", ""},
        {"SurveyURL = 'https://survey.example/c'", "default"},
        {nullptr, "default"},
    };
    // A default that is not empty lets the rows tell "no address wanted" from "nothing usable
    // found".
    struct WithDefault : hom::HOMSysOpt {
        std::string GetDefaultSurveyURL() override { return "default"; }
    };
    for (const auto& c : cases) {
        // Each row gets its own files and its own policy object, because a found address is kept
        // and would otherwise answer for the rows after it.
        testkit::MemoryScriptSource files;
        if (c.script)
            files.Put("distro/survey.lua", c.script);
        testkit::LogCapture log;
        WithDefault o;
        EXPECT_EQ(o.GetSurveyURL(), c.expected) << (c.script ? c.script : "no script");
        // A found address stays for the run: the script is read once.
        EXPECT_EQ(o.GetSurveyURL(), c.expected);
        // Reads are counted just for the rows that found an address. The 'None' row is among them,
        // so an empty address is remembered like a real one.
        if (c.script && std::string(c.expected) != "default") {
            EXPECT_EQ(files.Reads("distro/survey.lua"), 1);
        }
    }
}

// The record kinds of the keys that the program's registry holds.
std::vector<std::string> RegisteredOf(const std::vector<std::string>& keys)
{
    // The result keeps the order of the keys passed in, so it can be compared with a list written
    // in that same order. A registered kind that is not among the keys goes unnoticed.
    std::vector<std::string> held;
    for (const std::string& key : keys)
        if (hom::HOMMinigameSaveData::Instance().HasRecordKind(key))
            held.push_back(key);
    return held;
}

TEST(HOMSysOptTest, InitRegistersTheMinigameSaveKindsTheSwitchesAskFor)
{
    const std::vector<std::string> every = {
        "colordrop", "ho_normal", "ho_extgroups", "ho_pair", "ho_multipair", "ho_reverse", "ho_reverse_uiset",
        "ho_tabbed", "ho_slave", "ho_subset", "ho_sequence", "ho_inv", "timer", "traceline", "musicnotes", "password",
        "itemstates", "untangle", "pictureswap", "partswap"};
    {
        // The policy object lives only inside this block. The checks after it show that the
        // registry and the save hooks keep what Init set up once the policy is gone.
        hom::HOMSysOpt o;
        o.Init();
        EXPECT_EQ(o.GetStage(), 1);
    }
    EXPECT_EQ(hom::GetMinigameSaveRegistry(), &hom::HOMMinigameSaveData::Instance());
    EXPECT_EQ(hom::SaveHooks::Get().Owner(hom::HOMSaveBlock::MinigameData), &hom::HOMMinigameSaveData::Instance())
        << "the save store hands the minigame block to the registry";
    // Compared with the full list, ho_slave, pictureswap and partswap are missing: the slave
    // switch starts off and the base object does not save swap minigames.
    const std::vector<std::string> base = {"colordrop", "ho_normal", "ho_extgroups", "ho_pair", "ho_multipair",
                                           "ho_reverse", "ho_reverse_uiset", "ho_tabbed", "ho_subset", "ho_sequence",
                                           "ho_inv", "timer", "traceline", "musicnotes", "password", "itemstates",
                                           "untangle"};
    EXPECT_EQ(RegisteredOf(every), base);

    // The registry is a singleton that still holds the kinds from Init. Without this reset they
    // would mix with those of the second policy.
    hom::HOMMinigameSaveData::Instance().Reset();
    // Turns off the kinds outside the ho_ group that the base object saves and turns on the swap
    // kinds, so a registration that ignored one of these answers would show up in the list.
    struct Game : hom::HOMSysOpt {
        bool SavesHOMinigames() override { return true; }
        bool SavesColorDrop() override { return false; }
        bool SavesTimerMinigames() override { return false; }
        bool SavesTraceLine() override { return false; }
        bool SavesCodeMinigames() override { return false; }
        bool SavesUntangle() override { return false; }
        bool SavesSwapMinigames() override { return true; }
    } game;
    // This switch is a plain field and not a virtual answer, so it is set on the object, and
    // before the registration that reads it.
    game.saveSlaveHOMinigames = true;
    game.RegisterMinigameSaveData();
    const std::vector<std::string> slaves = {"ho_normal", "ho_extgroups", "ho_pair", "ho_multipair", "ho_reverse",
                                             "ho_reverse_uiset", "ho_tabbed", "ho_slave", "ho_subset", "ho_sequence",
                                             "ho_inv", "pictureswap", "partswap"};
    EXPECT_EQ(RegisteredOf(every), slaves);
    // The records, the block's owner and the registry pointer all outlive the test, so all three
    // are taken back for the tests that follow.
    hom::HOMMinigameSaveData::Instance().Reset();
    hom::SaveHooks::Get().SetOwner(hom::HOMSaveBlock::MinigameData, nullptr);
    hom::SetMinigameSaveRegistry(nullptr);
}

// Stands in for the real script store. It installs itself when built and removes itself when
// destroyed, so it has to stay alive around every load. A path that contains "bad" is refused and
// counted as an error.
struct RecordingStore : hom::ActionScriptStore {
    RecordingStore() { hom::SetActionScriptStore(this); }
    ~RecordingStore() override { hom::SetActionScriptStore(nullptr); }
    void Reset() override
    {
        // Clears the error count but keeps the list of loads. Without the clearing, the bad script
        // would bring the count to 2 on the second load.
        ++resets;
        errors = 0;
    }
    bool LoadFile(const std::string& path) override
    {
        // Recorded before the test for "bad", so a refused file still appears in the list.
        loads.push_back(path);
        if (path.find("bad") != std::string::npos) {
            ++errors;
            return false;
        }
        return true;
    }
    int32_t ErrorCount() const override { return errors; }
    int resets = 0;
    int32_t errors = 0;
    std::vector<std::string> loads;
};

TEST(HOMSysOptTest, ActionScriptsLoadAfreshWithASummary)
{
    testkit::MemoryScriptSource files;
    files.PutInArchive("actions/doors.txt", "x");
    files.PutInArchive("actions/bad.txt", "x");
    files.PutInArchive("actions/lamps.txt", "x");
    // Lies in the same folder but is not a .txt file, so it must be neither loaded nor counted in
    // the total.
    files.PutInArchive("actions/readme.md", "x");
    RecordingStore store;
    hom::HOMSysOpt o;
    testkit::LogCapture log;
    o.LoadActionScripts(false);
    EXPECT_EQ(store.resets, 1);
    // The failed bad.txt does not stop the run: lamps.txt is still loaded after it.
    EXPECT_EQ(store.loads, (std::vector<std::string>{"actions/doors.txt", "actions/bad.txt", "actions/lamps.txt"}));
    // Three scripts were tried and one was refused, which gives 2/3.
    EXPECT_TRUE(log.Contains("Loaded 2/3 scripts with 1 errors", util::MSG_COMMENT)) << log.All();

    // The reload writes the same summary again, so the old one has to go or the check below would
    // pass on it.
    log.Clear();
    o.ReloadActionScripts();
    EXPECT_EQ(store.resets, 2);
    EXPECT_TRUE(log.Contains("Reloading action scripts...", util::MSG_COMMENT)) << log.All();
    EXPECT_TRUE(log.Contains("Loaded 2/3 scripts with 1 errors")) << log.All();
}

TEST(HOMSysOptTest, NoScriptsGivesAnEmptySummary)
{
    testkit::MemoryScriptSource files;
    RecordingStore store;
    hom::HOMSysOpt o;
    testkit::LogCapture log;
    o.LoadActionScripts(true);
    // The summary is written even when there is nothing to load.
    EXPECT_TRUE(log.Contains("Loaded 0/0 scripts with 0 errors")) << log.All();
}

TEST(HOMSysOptTest, APrecachingPolicyReadsTheRoomLinksAndShutdownEndsTheBackgroundLoader)
{
    struct Precaching : hom::HOMSysOpt {
        bool UsesRoomPrecache() override { return true; }
        bool AllowsScriptReload() override { return false; }
    } o;
    testkit::MemoryScriptSource files;
    // The rooms are read first, so that the names in the links below belong to known rooms.
    homkit::ReadRows<hom::RoomData>(R"(Room = { { Name = "Hall" }, { Name = "Study" } })");
    files.PutInArchive("precache/room_links.lua", R"(RoomLinks = { { Name = "Hall", Exits = { { Name = "Study" } } } })");
    o.OnDataLoaded();
    // Init was not called, so the stage goes from 0 straight to 3: each step sets its own number
    // and does not count up.
    EXPECT_EQ(o.GetStage(), 3);
    EXPECT_TRUE(vfs::BackgroundLoader::Instance().IsStarted());
    EXPECT_NE(hom::HOMRoomLinkGraphs::Get().FindRoomLinks("main"), nullptr);
    // The loader and the link graphs are singletons that outlive this policy, so Shutdown has to
    // stop the one and empty the other.
    o.Shutdown();
    EXPECT_EQ(o.GetStage(), 5);
    EXPECT_FALSE(vfs::BackgroundLoader::Instance().IsStarted());
    EXPECT_EQ(hom::HOMRoomLinkGraphs::Get().FindRoomLinks("main"), nullptr);
}

} // namespace
