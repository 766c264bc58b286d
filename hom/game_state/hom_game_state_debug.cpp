// The hidden-object game state's save-level keys, developer menu, state dump
// and screenshots.
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/console/console.h"
#include "engine/dd/debug_menu.h"
#include "engine/gameflow/ui_state.h"
#include "engine/input/modifier_keys.h"
#include "engine/render/graphics.h"
#include "engine/res/res_man.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_version_replacer.h"
#include "engine/util/log.h"
#include "hom/actions/core/action_debug.h"
#include "hom/dev_tests/hom_asset_check.h"
#include "hom/dev_tests/hom_cheat_hotkey.h"
#include "hom/dev_tests/hom_keywords_check.h"
#include "hom/dev_tests/hom_room_test.h"
#include "hom/dev_tests/hom_soundmap_crawler.h"
#include "hom/dev_tests/screen_emulation_data.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/sys_opt/save_level.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/sys_opt/factory_policy.h"

namespace hom {

namespace {

constexpr const char* kLogTag = "hom_game_state";
constexpr const char* kRoomWalkTest = "runallrooms";
// These bounds are character codes as well as array limits: 54 - 49 + 1 gives six keys, one for
// each entry of kSaveLevelMessages. Widening the range without adding a message would let
// HandleSaveLevelKey read past the table.
constexpr int32_t kFirstSaveLevelKey = 49; // '1'
constexpr int32_t kLastSaveLevelKey = 54;  // '6'

// Where the search for a free screenshot number starts: after the last shot.
int32_t g_screenshotNumber = 0;

// Indexed by the save level itself, so the order of the texts must follow the numeric levels,
// starting at 0.
const char* const kSaveLevelMessages[] = {
    "Save level set to default",
    "Save level set to per main room load",
    "Save level set to per room load",
    "Save level set to minigame completion mode",
    "Save level set to per inventory mode",
    "Save level set to paranoid mode",
};

// The categories that RemoveDebugMenu takes out by name. A category newly used in kMenuEntries has
// to be listed here too, or its entries would stay in the menu holding a pointer to a state that
// may be gone.
const char* const kMenuCategories[] = {"System",     "Render Debug", "Goals and hints", "Data Tests",
                                       "Achievements", "SysInfo",    "Room Debugging"};

// Without a policy object the answer is false, so developer entries and the save-level keys stay
// off.
bool DeveloperMode()
{
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    return policy && policy->IsDeveloperMode();
}

// The menu carries plain integers, so AddDebugMenu passes the state's address as one and this
// turns it back. The result is only valid while that state lives, which is why the entries must be
// removed before it is destroyed.
HOMGameState* StateOf(uintptr_t argument) { return reinterpret_cast<HOMGameState*>(argument); }

std::string OnOff(bool on) { return on ? "ENABLED" : "DISABLED"; }

// --- Menu entries ------------------------------------------------------------

void SaveGame(uintptr_t, uintptr_t) { GameStateScene::Current().Save(); }
void SaveSnapshot(uintptr_t, uintptr_t)
{
    GameStateScene::Current().SaveCopy();
    GameStateScene::Current().Save();
}
// One callback serves two menu entries; the entry's argument2, 0 or 1, decides whether the user
// interface is hidden for the shot.
void TakeScreenshot(uintptr_t state, uintptr_t hideUI) { StateOf(state)->RequestScreenshot(hideUI != 0); }
void ToggleProfiler(uintptr_t state, uintptr_t) { StateOf(state)->SetShowProfile(!StateOf(state)->showProfile); }
void ToggleActions(uintptr_t, uintptr_t) { ToggleActionDebugging(); }
std::string ActionsLabel(const dd::DebugMenuItem&, uintptr_t) { return OnOff(IsActionDebugging()); }
void OutputLog(uintptr_t state, uintptr_t) { StateOf(state)->DumpState(); }
void OutputMemLog(uintptr_t state, uintptr_t) { StateOf(state)->MemReport(); }
void ToggleConsole(uintptr_t, uintptr_t)
{
    console::Console& console = console::Console::Instance();
    // Closing works at any time, but opening is refused while the console is disabled: a closed,
    // disabled console stays closed.
    console.open = !console.open && !console.IsDisabled();
}
void ToggleFrameRate(uintptr_t state, uintptr_t) { StateOf(state)->showFrameRate = !StateOf(state)->showFrameRate; }
void ToggleMemoryProfile(uintptr_t, uintptr_t)
{
    gameflow::UIState::SetShowMemoryStats(!gameflow::UIState::IsShowingMemoryStats());
}
void ToggleDebugDraw(uintptr_t state, uintptr_t) { StateOf(state)->SetDebugDraw(!StateOf(state)->debugDraw); }
void ToggleGuideLines(uintptr_t state, uintptr_t) { StateOf(state)->guideLines = !StateOf(state)->guideLines; }
std::string GuideLinesLabel(const dd::DebugMenuItem&, uintptr_t state)
{
    // FORCED takes precedence over the state's own switch. The toggle still flips guideLines
    // underneath, and that value shows again once the state stops forcing the lines.
    return StateOf(state)->ForcesGuideLines() ? "FORCED" : OnOff(StateOf(state)->guideLines);
}
// Pushes the hint sequence one step on by making the current record's exclusions true and then
// advancing the index. Nothing happens without a save store.
void ForceGlobalHint(uintptr_t, uintptr_t)
{
    GameStateHints& hints = GameStateHints::Current();
    if (!GameStateScene::Current().HasSaveStore())
        return;
    const int32_t current = hints.CurrentIndex();
    // A missing record only skips the keywords; the index below can still advance. Expressions
    // that already hold are left alone, so only the outstanding ones are set.
    if (const GlobalHintView* record = hints.Record(current))
        for (const std::string& expression : record->excludeKeywords)
            if (!hints.KeywordHolds(expression))
                hints.SetKeyword(expression);
    // The index stays within the list: with 5 hints, index 3 moves to 4, while index 4 is the last
    // and stays put, although its keywords have been set.
    if (current + 1 < hints.Count())
        hints.SetCurrentIndex(current + 1);
}
void ToggleHintDebug(uintptr_t state, uintptr_t)
{
    StateOf(state)->globalHintDebug = !StateOf(state)->globalHintDebug;
}
std::string HintDebugLabel(const dd::DebugMenuItem&, uintptr_t state) { return OnOff(StateOf(state)->globalHintDebug); }
// The data checks run whole in their constructors; each object lives for
// one menu command.
void TestAssets(uintptr_t, uintptr_t)
{
    HOMAssetCheck check;
    if (check.ReportErrors(false) > 0)
        LOG_MSG(util::MSG_BADDATA, kLogTag) << "Asset check found errors; check log";
}
void TestKeywords(uintptr_t, uintptr_t)
{
    HOMKeywordsCheck check;
    if (check.ReportErrors(false) > 0)
        LOG_MSG(util::MSG_BADDATA, kLogTag) << "Keywords check found errors; check log";
}
void RebuildSoundMap(uintptr_t, uintptr_t)
{
    HOMSoundMapCrawler crawler;
    if (!crawler.WriteCSV(HOMSoundMapCrawler::kFileName, -1))
        LOG_MSG(util::MSG_BADDATA, kLogTag) << "Failed to write CSV file!!";
}
// The data test, made once by the policy object and kept until the program exits.
void RunRoomTest(uintptr_t, uintptr_t)
{
    // The pointer stays null when there is no policy or the policy makes no test, so a later menu
    // command tries again. Once made, the same object is run each time.
    static std::unique_ptr<HOMRoomTest> test;
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    if (!test && policy)
        test.reset(policy->CreateRoomTest());
    if (test)
        test->Run();
    else
        LOG_MSG(util::MSG_ERROR, kLogTag) << "No data test in this build";
}
void RefitUI(uintptr_t, uintptr_t) { ui::UIManager::Get().FitPanelsToScreen(false, nullptr); }
// The application's test: the walk through every room and minigame.
void WalkAllRooms(uintptr_t, uintptr_t)
{
    if (GameApp* app = GameApp::Get())
        app->StartTest(kRoomWalkTest);
}
void ReloadActions(uintptr_t, uintptr_t)
{
    if (HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get())
        policy->ReloadActionScripts();
}
void GrantAchievements(uintptr_t, uintptr_t)
{
    // The menu entry was offered because achievements existed when the menu was built. The
    // callback runs later, so it checks the application and its achievements again.
    if (GameApp* app = GameApp::Get(); app && app->achievements)
        app->achievements->ForceAllTriggers();
}
void ClearAchievements(uintptr_t, uintptr_t)
{
    if (GameApp* app = GameApp::Get(); app && app->achievements)
        app->achievements->ClearAll();
}
std::string VersionsLabel(const dd::DebugMenuItem&, uintptr_t) { return UIVersionReplacer::Get().GetTagsText(); }
// Follows the current room to the innermost room inside it, so the label and both reset commands
// act on the same room. Null when no room is loaded, which each caller has to handle.
HOMRoom* InnermostRoom(uintptr_t state)
{
    HOMRoom* room = StateOf(state)->currentRoom;
    return room ? GameStateRooms::Current().Innermost(room) : nullptr;
}
std::string RoomLabel(const dd::DebugMenuItem&, uintptr_t state)
{
    HOMRoom* room = InnermostRoom(state);
    return room ? GameStateRooms::Current().Name(room) : "not loaded";
}
void ResetRoom(uintptr_t state, uintptr_t)
{
    if (HOMRoom* room = InnermostRoom(state))
        GameStateRooms::Current().Reset(room);
}
void ResetPositions(uintptr_t state, uintptr_t)
{
    if (HOMRoom* room = InnermostRoom(state))
        GameStateRooms::Current().ResetPositions(room);
}

// One row of the developer menu. A null callback makes a row that only displays its label, such as
// "Current Room"; a null label means the row shows no value. The two flags are tested once, in
// AddDebugMenu, when the menu is built.
struct MenuEntry {
    const char* category;
    const char* name;
    dd::MenuCallback callback;
    uintptr_t argument2;
    dd::MenuValueCallback label;
    bool developerOnly;
    bool needsAchievements;
};

// A row's position fixes its number: the first is kFirstMenuId, 9001, and the last of the 28 is
// 9028. Inserting a row in the middle renumbers everything after it, so new rows go at the end
// whatever their category.
const MenuEntry kMenuEntries[] = {
    {"System", "Save Game", &SaveGame, 0, nullptr, false, false},
    {"System", "Save Snapshot", &SaveSnapshot, 0, nullptr, false, false},
    {"System", "Take Screenshot", &TakeScreenshot, 0, nullptr, false, false},
    {"System", "Take Screenshot (No UI)", &TakeScreenshot, 1, nullptr, false, false},
    {"System", "Toggle Profiler", &ToggleProfiler, 0, nullptr, false, false},
    {"System", "Toggle Action Debugging", &ToggleActions, 0, &ActionsLabel, false, false},
    {"System", "Output Log", &OutputLog, 0, nullptr, false, false},
    {"System", "Output MemLog", &OutputMemLog, 0, nullptr, false, false},
    {"System", "Console", &ToggleConsole, 0, nullptr, false, false},
    {"Render Debug", "Toggle FPS", &ToggleFrameRate, 0, nullptr, false, false},
    {"Render Debug", "Toggle Memory Profile", &ToggleMemoryProfile, 0, nullptr, false, false},
    {"Render Debug", "Toggle Debug Rendering", &ToggleDebugDraw, 0, nullptr, false, false},
    {"Render Debug", "Render Guide Lines", &ToggleGuideLines, 0, &GuideLinesLabel, false, false},
    {"Goals and hints", "Force update global hint", &ForceGlobalHint, 0, nullptr, false, false},
    {"Goals and hints", "Toggle global/teleport hint debug", &ToggleHintDebug, 0, &HintDebugLabel, true, false},
    {"Data Tests", "Test data", &RunRoomTest, 0, nullptr, true, false},
    {"Data Tests", "Test assets", &TestAssets, 0, nullptr, true, false},
    {"Data Tests", "Test keywords", &TestKeywords, 0, nullptr, true, false},
    {"Data Tests", "Rebuild sound map", &RebuildSoundMap, 0, nullptr, true, false},
    {"Data Tests", "Refresh UI alignment", &RefitUI, 0, nullptr, true, false},
    {"Data Tests", "Reload action scripts", &ReloadActions, 0, nullptr, true, false},
    {"Achievements", "Add all achievements", &GrantAchievements, 0, nullptr, true, true},
    {"Achievements", "Clear all achievements", &ClearAchievements, 0, nullptr, true, true},
    {"SysInfo", "Registered versions", nullptr, 0, &VersionsLabel, false, false},
    {"Room Debugging", "Current Room", nullptr, 0, &RoomLabel, true, false},
    {"Room Debugging", "Reset Room", &ResetRoom, 0, nullptr, true, false},
    {"Room Debugging", "Reset Positions", &ResetPositions, 0, nullptr, true, false},
    // Last, so that the entries above keep their numbers.
    {"Data Tests", "Walk all rooms", &WalkAllRooms, 0, nullptr, true, false},
};

// --- Developer hotkeys -----------------------------------------------------------

HOMGameState* OwnerState(void* owner) { return static_cast<HOMGameState*>(owner); }
void CheatDumpState(int32_t, void* owner) { OwnerState(owner)->DumpState(); }
void CheatRestartTutorial(int32_t, void* owner) { OwnerState(owner)->StartTutorial(""); }
// The digit keys run the current room's lists "test_cheat0" to "test_cheat9".
void CheatRoomList(int32_t digit, void* owner)
{
    if (HOMRoom* room = OwnerState(owner)->currentRoom)
        GameStateRooms::Current().RunActions(room, "test_cheat" + std::to_string(digit));
}

// The argument is handed to the callback unchanged. The digit keys use it to pick a room list, so
// '7' carries 7 and runs "test_cheat7"; the letter callbacks ignore it.
struct CheatKey {
    int32_t key;
    HOMCheatHotkey::Callback callback;
    int32_t argument;
};

const CheatKey kCheatKeys[] = {
    {'K', &CheatDumpState, 0},     {'T', &CheatRestartTutorial, 0}, {'0', &CheatRoomList, 0},
    {'1', &CheatRoomList, 1},      {'2', &CheatRoomList, 2},        {'3', &CheatRoomList, 3},
    {'4', &CheatRoomList, 4},      {'5', &CheatRoomList, 5},        {'6', &CheatRoomList, 6},
    {'7', &CheatRoomList, 7},      {'8', &CheatRoomList, 8},        {'9', &CheatRoomList, 9},
};

void LogLine(const std::string& text) { LOG_MSG(util::MSG_COMMENT, kLogTag) << text; }

// Frames the given line in a box 80 characters wide: the blank rows are one plus sign, 78 spaces
// and another plus sign. The middle line is logged as it stands, so the caller pads it to the same
// width.
void LogBanner(const char* middle)
{
    const std::string edge(80, '+');
    const std::string blank = "+" + std::string(78, ' ') + "+";
    LogLine(edge);
    LogLine(blank);
    LogLine(middle);
    LogLine(blank);
    LogLine(edge);
}

void LogGap()
{
    LogLine(" ");
    LogLine(" ");
}

} // namespace

bool HOMGameState::HandleSaveLevelKey(int32_t key)
{
    // All conditions must hold: a key in range, developer mode, and both Ctrl and Alt down.
    // Answering false leaves the key free for the caller's other uses.
    if (key < kFirstSaveLevelKey || key > kLastSaveLevelKey || !DeveloperMode() || !input::IsCtrlDown() ||
        !input::IsAltDown())
        return false;
    // The key's distance from '1' is the level: '3' is 51, and 51 - 49 gives level 2, reported as
    // "Save level set to per room load". The message is looked up from GetSaveLevel, so it names
    // the level now in force.
    SetSaveLevel(key - kFirstSaveLevelKey);
    LOG_MSG(util::MSG_COMMENT, kLogTag) << kSaveLevelMessages[GetSaveLevel()];
    return true;
}

void HOMGameState::AddDebugMenu()
{
    dd::DebugMenu& menu = dd::DebugMenu::Instance();
    const bool developer = DeveloperMode();
    GameApp* app = GameApp::Get();
    const bool achievements = app && app->achievements;
    const auto self = reinterpret_cast<uintptr_t>(this);
    int32_t id = kFirstMenuId;
    for (const MenuEntry& entry : kMenuEntries) {
        // The number is taken before the filter below, so skipped rows use theirs up as well.
        // Without developer mode 9015 is missing, yet "Registered versions" is still 9024.
        const int32_t order = id++;
        if ((entry.developerOnly && !developer) || (entry.needsAchievements && !achievements))
            continue;
        // The state is passed twice: first as the callback's first argument, and last as the
        // argument of the label function.
        menu.AddItem(entry.name, entry.category, order, true, entry.callback, self, entry.argument2, entry.label,
                     self);
    }
    // By now id is one past the last row, 9029, so the screen emulation entries number on from
    // there without clashing.
    ScreenEmulationData::Get().AddDebugMenuEntries(id);
}

// Undoes AddDebugMenu. The screen emulation entries were added through their own object, so they
// are removed through it as well.
void HOMGameState::RemoveDebugMenu()
{
    dd::DebugMenu& menu = dd::DebugMenu::Instance();
    for (const char* category : kMenuCategories)
        menu.RemoveCategory(category);
    ScreenEmulationData::Get().RemoveDebugMenuEntries();
}

void HOMGameState::AddCheatHotkeys()
{
    // RemoveCheatHotkeys asks the same question, so a derived state must give the same answer on
    // entering and on leaving. If it changed to false in between, the hotkeys would stay
    // registered with a pointer to this state.
    if (!UsesCheatHotkeys())
        return;
    HOMCheatHotkey& hotkeys = HOMCheatHotkey::Get();
    for (const CheatKey& cheat : kCheatKeys)
        hotkeys.Register(cheat.key, cheat.callback, false, false, false, stateName, cheat.argument, this);
}

void HOMGameState::RemoveCheatHotkeys()
{
    if (!UsesCheatHotkeys())
        return;
    HOMCheatHotkey& hotkeys = HOMCheatHotkey::Get();
    // The key, the three flags and stateName must match what AddCheatHotkeys registered, since
    // they are all that identifies the hotkey here.
    for (const CheatKey& cheat : kCheatKeys)
        hotkeys.Remove(cheat.key, false, false, false, stateName);
}

// Keeps the switch on the state and passes it to the items of the current room only. With no room
// loaded, just the flag changes.
void HOMGameState::SetDebugDraw(bool on)
{
    debugDraw = on;
    if (currentRoom)
        GameStateRooms::Current().SetItemsDebugDraw(currentRoom, on);
}

void HOMGameState::DumpState()
{
    LogBanner("+ START DEBUG LOG OUTPUT                                                       +");
    LogGap();
    LogLine("CURRENT STATE: " + stateName);
    LogLine("STATE TYPE:    " + GetName());
    GameStateScene& scene = GameStateScene::Current();
    const std::string chapter = scene.CurrentChapter();
    if (!chapter.empty())
        LogLine("CHAPTER:       " + chapter);
    GameStateRooms& rooms = GameStateRooms::Current();
    // The name, file and dump are asked for only when the room has a record; otherwise the room
    // section is left out and the rest of the dump goes on.
    if (currentRoom && rooms.HasRecord(currentRoom)) {
        LogLine("CURRENT ROOM:  " + rooms.Name(currentRoom));
        LogLine("ROOM FILE:     " + rooms.File(currentRoom));
        LogLine(" ");
        rooms.DumpDebug(currentRoom);
    }
    LogGap();
    GameStateOverlays::Current().Dump();
    LogGap();
    if (scene.HasSaveStore())
        scene.DumpSaveStore();
    LogGap();
    scene.DumpActionTriggers();
    LogGap();
    // The derived state's own lines come last but still inside the banners, so one dump reads as a
    // single block.
    DumpStateExtra();
    LogBanner("+ END DEBUG LOG OUTPUT                                                         +");
}

void HOMGameState::MemReport()
{
    LogBanner("+ START MEMREPORT OUTPUT                                                       +");
    res::ResMan::Get().ReportResourceStates();
    LogBanner("+ END MEMREPORT OUTPUT                                                         +");
}

// --- Screenshots ---------------------------------------------------------------------

void HOMGameState::RequestScreenshot(bool hideUI)
{
    screenshotState = kShotRequested;
    screenshotNoUI = hideUI;
    screenshotFolderFailureLogged = false;
    if (hideUI)
        ui::UIManager::Get().enabled = false;
}

// Screenshots belong in the user's folder, never in the program's.
std::string HOMGameState::ScreenshotFolder()
{
    // An empty result means there is no window handler or no user folder, and TickScreenshot
    // treats it like a folder that could not be made.
    WindowHandler* handler = WindowHandler::Get();
    const std::string user = handler ? handler->GetUserDataFolder() : std::string();
    return user.empty() ? std::string() : user + "/" + kScreenshotFolder;
}

// Drives the screenshot steps. A request becomes kShotSaving once the renderer has it,
// OnScreenshotTaken turns that into kShotSaved, and a later call finishes up and returns to
// kShotNone. While saving, this does nothing but wait.
void HOMGameState::TickScreenshot()
{
    if (screenshotState == kShotRequested) {
        const std::string folder = ScreenshotFolder();
        std::error_code error;
        if (!folder.empty())
            std::filesystem::create_directories(folder, error);
        // The directory test decides, not the result of creating it, because an existing folder is
        // fine too. On failure the step stays kShotRequested, so the next call tries again, while
        // std::exchange lets the message out only the first time.
        if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
            if (!std::exchange(screenshotFolderFailureLogged, true))
                LOG_MSG(util::MSG_ERROR, kLogTag)
                    << "Failed to create folder '" << (folder.empty() ? kScreenshotFolder : folder) << "' !!";
            return;
        }
        std::string base;
        // Numbers already on disk are passed over. If screenshot_0.jpg and screenshot_1.jpg exist
        // and the counter is 0, this settles on screenshot_2 and leaves the counter at 3 for the
        // next shot. The counter starts at 0 in each run of the program, so earlier runs' files
        // are skipped the same way.
        do
            base = folder + "/screenshot_" + std::to_string(g_screenshotNumber++);
        while (std::filesystem::exists(base + ".jpg", error));
        screenshotPath = base + ".jpg";
        // Set before the renderer gets the request, because OnScreenshotTaken ignores a shot whose
        // state is not kShotSaving. The path is also ready by then for BeforeScreenshot and the
        // callback.
        screenshotState = kShotSaving;
        BeforeScreenshot(screenshotPath);
        // The renderer receives the name without its extension, while screenshotPath keeps the
        // full name for the hooks and the log. The raw this pointer in the request is the reason
        // CancelScreenshot exists.
        if (Graphics* graphics = Graphics::Get())
            graphics->RequestScreenshot(base, ScreenshotRequest::kJpeg, &HOMGameState::OnScreenshotTaken, this);
        else
            screenshotState = kShotSaved; // nothing draws: no frame to save
        return;
    }
    // Reached after a failed write as well as a good one, so the user interface comes back and
    // AfterScreenshot runs in both cases. OnScreenshotSaved is the hook that tells success.
    if (screenshotState == kShotSaved) {
        if (screenshotNoUI)
            ui::UIManager::Get().enabled = true;
        AfterScreenshot();
        screenshotState = kShotNone;
        screenshotNoUI = false;
    }
}

void HOMGameState::CancelScreenshot()
{
    Graphics* graphics = Graphics::Get();
    // The pending request is dropped only when its userData is this state, so a shot asked for by
    // someone else survives.
    if (screenshotState == kShotSaving && graphics && graphics->screenshot && graphics->screenshot->userData == this)
        graphics->screenshot.reset();
    // Cancelling skips the last step of TickScreenshot, so the hidden user interface has to be
    // switched on again here.
    if (screenshotNoUI)
        ui::UIManager::Get().enabled = true;
    screenshotState = kShotNone;
    screenshotNoUI = false;
}

// The renderer's callback, static because the request carries the state as plain user data. A
// result that arrives when the state is no longer saving is ignored.
void HOMGameState::OnScreenshotTaken(ScreenshotRequest* request)
{
    auto* state = static_cast<HOMGameState*>(request->userData);
    if (!state || state->screenshotState != kShotSaving)
        return;
    if (request->succeeded)
        state->OnScreenshotSaved(state->screenshotPath);
    else
        LOG_MSG(util::MSG_ERROR, kLogTag) << "Screenshot " << state->screenshotPath << " was not written";
    // Failure also ends in kShotSaved, otherwise the state would wait forever in kShotSaving. The
    // clean-up is left to TickScreenshot rather than done inside the renderer's call.
    state->screenshotState = kShotSaved;
}

} // namespace hom
