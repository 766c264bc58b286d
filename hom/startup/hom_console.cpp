/*
 * Runs typed developer commands against the running game. The constructor fills a table of names
 * and functions; Execute splits a line, finds the record, checks developer mode and calls the
 * function with the argument text. Commands that need a room get it through CurrentGameState and
 * ActiveRoom and do nothing when there is none. The story, video, stream and dialog commands only
 * build an action text and go through RunAction. The engine console hands over no lines before
 * AttachToConsole.
 */
#include "hom/startup/hom_console.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/background/bg_animated.h"
#include "engine/console/console.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/ui/widgets/ui_notifications.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/actions/core/action_debug.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

namespace {

#define CONSOLE_LOG(level) LOG_MSG((level), "hom_console")

constexpr const char* kOkButton = "OK";

// The hidden-object state while it is the flow's current state; null otherwise.
HOMGameState* CurrentGameState()
{
    HOMGameState* state = HOMGameState::GetActive();
    // An active game state is not enough: while another state is the flow's current one, commands
    // that change the game must leave it alone.
    if (!state || gameflow::GameFlowManager::Get().GetCurrentState() != state)
        return nullptr;
    return state;
}

// Takes a null state and passes it on as a null room, so callers can chain it with
// CurrentGameState and test only the room.
HOMRoom* ActiveRoom(HOMGameState* state) { return state ? HOMRoomCache::Get().GetActiveRoom(state) : nullptr; }

void RunAction(const std::string& text, void* /*user*/)
{
    if (text.empty())
        return;
    if (HOMRoom* room = ActiveRoom(CurrentGameState()))
        room->RunNamedActions(text, nullptr);
}

void OpenMinigame(const std::string& name, void* /*user*/)
{
    HOMRoom* room = ActiveRoom(CurrentGameState());
    if (name.empty() || !room)
        return;
    // Looked up before the new overlay is made and pushed, so that it is the one already there, if
    // there is one.
    HOMMinigameOverlay* current = FindMinigameOverlay(static_cast<HOMRoom*>(nullptr));
    auto* overlay = new HOMMinigameOverlay(room, false);
    // An overlay that cannot open the minigame has not reached the popup manager yet, so it is
    // deleted here.
    if (!overlay->OpenMinigame(name, false)) {
        delete overlay;
        return;
    }
    // Links the old holder to the new one before the push; with no minigame up there is nothing to
    // change over from.
    if (current)
        HOMMinigameHolder::ApplyMinigameTransition(current->holder, overlay->holder);
    HOMPopupManager::Get().PushOverlay(overlay, true, "", "", "");
}

void ChangeRoom(const std::string& name, void* /*user*/)
{
    HOMGameState* state = CurrentGameState();
    // A name without a room record is dropped here, before the state is asked to change rooms.
    if (name.empty() || !state || !RoomData::Get().Find(name))
        return;
    state->SetNextRoom(name, -1.0f, false);
}

// "name[count]": the count is the number in the brackets, 1 when it is
// missing, no number, zero or negative.
void GiveItem(const std::string& argument, void* /*user*/)
{
    if (argument.empty())
        return;
    std::string name = argument;
    int32_t count = 1;
    const size_t open = argument.find('[');
    if (open != std::string::npos) {
        name = argument.substr(0, open);
        // The closing bracket may be missing: "key[3" gives 3 just as "key[3]" does.
        const size_t close = argument.find(']', open + 1);
        const std::string digits = argument.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        int64_t value = 0;
        const char* first = digits.data();
        const char* last = first + digits.size();
        // std::from_chars does not skip leading blanks, so "key[ 3]" would otherwise count as no
        // number.
        while (first < last && (*first == ' ' || *first == '\t'))
            ++first;
        const auto parsed = std::from_chars(first, last, value);
        // Out of range, from_chars leaves value untouched, so the sign decides: a huge positive
        // number becomes the largest int32_t, a huge negative one 0, which leaves the count at 1.
        if (parsed.ec == std::errc::result_out_of_range)
            value = (first < last && *first == '-') ? 0 : std::numeric_limits<int32_t>::max();
        // The text is read as 64 bits and limited here: 3000000000 becomes 2147483647 instead of
        // wrapping to a negative count.
        if (value > 0)
            count = static_cast<int32_t>(value > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                                     : value);
    }
    const ItemInfo* record = ItemData::Get().Find(name);
    if (!record || !HOMInventory::HasCurrent())
        return;
    // Tried first when a room is active. Once the transition has started, the direct add below is
    // skipped, so the two ways never both run for one command.
    if (HOMGameState* state = CurrentGameState())
        if (HOMRoom* room = ActiveRoom(state))
            if (StartGoInvTransition(room, record, "", count))
                return;
    HOMInventory::Current().AddItem(name, true, count);
}

// The head brings its own opening bracket and the last closing one is added here: "intro" with the
// tail "[video]" becomes "START_STORY[intro[video]]".
void RunWrapped(const std::string& head, const std::string& name, const std::string& tail)
{
    if (!name.empty())
        RunAction(head + name + tail + "]", nullptr);
}

void StartStory(const std::string& name, void*) { RunWrapped("START_STORY[", name, ""); }
void StartVideo(const std::string& name, void*) { RunWrapped("START_STORY[", name, "[video]"); }
void StartStream(const std::string& name, void*) { RunWrapped("START_STORY[", name, "[stream]"); }
void StartDialog(const std::string& name, void*) { RunWrapped("START_DIALOG[", name, ""); }

void StartChapter(const std::string& name, void* /*user*/)
{
    // The chapter manager is not handed the state; the test only keeps a chapter from starting
    // while another flow state is current.
    if (!name.empty() && CurrentGameState())
        HOMChapterManager::Get().StartChapter(name, false, false);
}

void ToggleDebug(const std::string& argument, void* /*user*/)
{
    if (argument.empty())
        return;
    // Takes the active state even when it is not the flow's current one, unlike the commands that
    // change the game. The biped and action switches are global and work with no state at all.
    HOMGameState* state = HOMGameState::GetActive();
    if (util::EqualsNoCase(argument, "fps")) {
        if (state)
            state->showFrameRate = !state->showFrameRate;
    } else if (util::EqualsNoCase(argument, "mouse")) {
        if (state)
            state->showMouse = !state->showMouse;
    } else if (util::EqualsNoCase(argument, "biped")) {
        background::DrawBipedBounds = !background::DrawBipedBounds;
    } else if (util::EqualsNoCase(argument, "action") || util::EqualsNoCase(argument, "actions")) {
        ToggleActionDebugging();
    } else {
        CONSOLE_LOG(util::MSG_COMMENT) << "Unrecognized debug console command parameter '" << argument << "'";
    }
}

void RestartTutorial(const std::string& name, void* /*user*/)
{
    HOMGameState* state = HOMGameState::GetActive();
    if (name.empty() || !state)
        return;
    // Whatever tutorial is running is stopped before the named one starts, even when the two are
    // the same.
    state->StopTutorial();
    state->StartTutorial(name);
}

void SwitchNotifications(const std::string& argument, void* /*user*/)
{
    if (argument.empty())
        return;
    ui::UINotifications& notifications = ui::UINotifications::Get();
    if (util::EqualsNoCase(argument, "on") || argument == "1")
        notifications.CreatePanel();
    else if (util::EqualsNoCase(argument, "off") || argument == "0")
        notifications.Stop();
    else
        CONSOLE_LOG(util::MSG_COMMENT) << "Unrecognized notify console command parameter '" << argument
                                       << "', expected 'on' or 'off'";
}

void EvaluateLogic(const std::string& expression, void* /*user*/)
{
    // An empty expression gets its prompt even with no room. Any other needs the active room to be
    // evaluated in, and without one nothing is shown.
    if (expression.empty()) {
        ShowPrompt("", "bad command", kOkButton, {}, false, true);
        return;
    }
    HOMRoom* room = ActiveRoom(CurrentGameState());
    if (!room)
        return;
    const bool holds = HOMActionComplexLogic::Evaluate(expression, room);
    ShowPrompt("", holds ? "TRUE" : "FALSE", kOkButton, {}, false, true);
}

// "name,second": the first two pieces; anything else is the music's name.
void PlayMusic(const std::string& argument, void* /*user*/)
{
    // The shortest pair is three characters long, such as "a,b"; a shorter text goes whole to the
    // call at the end.
    if (argument.size() > 2 && argument.find(',') != std::string::npos) {
        std::vector<std::string> pieces;
        size_t start = 0;
        // Cuts at each comma and adds the rest as the last piece: "theme,calm,x" gives "theme",
        // "calm" and "x", of which the third is ignored. Blanks around a comma stay in the pieces.
        for (size_t comma = argument.find(','); ; comma = argument.find(',', start)) {
            pieces.push_back(argument.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        if (pieces.size() >= 2) {
            HOMAudioManager::Get().PlayMusic(pieces[0], pieces[1]);
            return;
        }
    }
    HOMAudioManager::Get().PlayMusic(argument, "");
}

void PlaySound(const std::string& name, void* /*user*/)
{
    if (!name.empty())
        HOMAudioManager::Get().PlaySoundAtVolume(name, 1.0f);
}

// The cast relies on AttachToConsole passing the HOMConsole itself as the user pointer.
bool ConsoleHandler(const std::string& line, void* user) { return static_cast<HOMConsole*>(user)->Execute(line); }

} // namespace

HOMConsole::HOMConsole()
{
    RegisterCommand("action", &RunAction, this, true);
    RegisterCommand("game", &OpenMinigame, this, true);
    RegisterCommand("room", &ChangeRoom, this, true);
    RegisterCommand("item", &GiveItem, this, true);
    RegisterCommand("story", &StartStory, this, true);
    RegisterCommand("video", &StartVideo, this, true);
    RegisterCommand("stream", &StartStream, this, true);
    RegisterCommand("dialog", &StartDialog, this, true);
    RegisterCommand("chapter", &StartChapter, this, true);
    RegisterCommand("debug", &ToggleDebug, this, false);
    RegisterCommand("tutorial", &RestartTutorial, this, true);
    RegisterCommand("notify", &SwitchNotifications, this, false);
    RegisterCommand("logic", &EvaluateLogic, this, true);
    RegisterCommand("music", &PlayMusic, this, true);
    RegisterCommand("sound", &PlaySound, this, true);
}

HOMConsole::~HOMConsole()
{
    if (attached_)
        DetachFromConsole();
}

void HOMConsole::RegisterCommand(const std::string& name, Command function, void* user, bool needsDeveloperMode)
{
    if (!function) {
        commands_.Remove(name, true);
        return;
    }
    ConsoleCmdInfo* record = commands_.Find(name);
    // A known name keeps its record and gets new contents, so a pointer from FindCommand shows the
    // new function after a second registration.
    if (!record) {
        record = new ConsoleCmdInfo;
        commands_.Add(name, record);
    }
    record->function = function;
    record->user = user;
    record->needsDeveloperMode = needsDeveloperMode;
}

bool HOMConsole::Execute(const std::string& line)
{
    if (line.empty() || line[0] != ':')
        return false;
    // The search starts after the colon, and only the first blank splits: ":item old key[2]" gives
    // the name "item" and the argument "old key[2]".
    const size_t blank = line.find(' ', 1);
    const std::string name = line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
    const std::string argument = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    // A blank right after the colon leaves the name empty, as in ": item".
    if (name.empty())
        return false;
    const ConsoleCmdInfo* record = commands_.Find(name);
    if (!record || !record->function)
        return false;
    if (record->needsDeveloperMode) {
        HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
        // With no policy object the answer is the same as with developer mode off.
        if (!policy || !policy->IsDeveloperMode())
            return true;
    }
    record->function(argument, record->user);
    return true;
}

void HOMConsole::AttachToConsole()
{
    // The first argument is the key that RemoveHandler uses later; the last comes back to
    // ConsoleHandler as its user pointer.
    console::Console::Instance().AddHandler(this, &ConsoleHandler, this);
    attached_ = true;
}

void HOMConsole::DetachFromConsole()
{
    console::Console::Instance().RemoveHandler(this);
    attached_ = false;
}

} // namespace hom
