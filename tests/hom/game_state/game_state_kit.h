/*
 * Stands in for the services a game state calls, so a test can compare what the state did, and in
 * which order, against plain strings. Most calls on the doubles append a line to a shared journal,
 * while their public fields are the answers a test sets before the next tick. The dumps go to the
 * log instead. The fixture owns the journal, the doubles and the state; it installs the doubles
 * for the whole process and takes them out again when the test ends. A test usually enters a room
 * through the fixture, which empties the journal, then ticks the state and reads the lines.
 */
#pragma once
// Recording doubles of what the hidden-object game state asks of rooms,
// overlays and the scene services, one journal for all of them, and a
// playable state that takes rooms from the room double.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/support/memory_script_source.h"

namespace gstest {

using Journal = std::vector<std::string>;

// A room is only ever a name to the state: the doubles hand out tokens.
inline hom::HOMRoom* Token(int index) { return reinterpret_cast<hom::HOMRoom*>(uintptr_t(0x1000 + index * 16)); }

// These words are the tail of journal lines such as "room press", "overlay press" and "editor
// press", which tests match exactly; changing one breaks those matches.
inline std::string KindName(hom::StateInput::Kind kind)
{
    using K = hom::StateInput::Kind;
    switch (kind) {
    case K::Press: return "press";
    case K::Release: return "release";
    case K::Click: return "click";
    case K::Move: return "move";
    case K::Wheel: return "wheel";
    case K::Key: return "key";
    case K::KeyHeld: return "keyheld";
    }
    // Reached only by a value outside the enumerators above.
    return "?";
}

// Maps tokens to names by position: the n-th acquired name belongs to Token(n). A token is an
// address made from a number with no room behind it, so it may be compared but never dereferenced.
class Rooms : public hom::GameStateRooms {
public:
    explicit Rooms(Journal& journal) : journal_(journal) {}

    // Every call adds an entry, even for a name already present, so the same room acquired twice
    // has two tokens. Tests also use the growth of the name list to see that a room change took
    // place.
    hom::HOMRoom* Acquire(const std::string& name, hom::HOMGameState*) override
    {
        journal_.push_back("acquire " + name);
        names.push_back(name);
        // The size is read after the push, so the first room gets Token(1), which is 0x1010, and
        // the second Token(2), 0x1020.
        return Token(int(names.size()));
    }
    void Release(hom::HOMRoom* room, hom::HOMGameState*) override { journal_.push_back("release " + Name(room)); }
    void ClearTickMarks(hom::HOMGameState*) override { journal_.push_back("clear tick marks"); }
    void TickUnticked(hom::HOMGameState*) override { journal_.push_back("tick unticked rooms"); }
    bool HasRecord(hom::HOMRoom*) override { return withRecords; }
    // Reverses Acquire by comparing tokens. Null or an unknown token gives an empty name. Released
    // rooms keep their entry, so they can still be named; clearing the list makes old tokens
    // resolve to whatever is acquired next in their place.
    std::string Name(hom::HOMRoom* room) override
    {
        for (size_t i = 0; i < names.size(); ++i)
            if (Token(int(i + 1)) == room)
                return names[i];
        return "";
    }
    std::string File(hom::HOMRoom* room) override { return "rooms/" + Name(room) + ".lua"; }
    std::string PendingRoom(hom::HOMRoom*) override { return pending; }
    void ClearPendingRoom(hom::HOMRoom*) override { pending.clear(); }
    void Tick(hom::HOMRoom* room, float dt) override
    {
        // std::to_string writes six decimals and the cut keeps four characters: 0.5 becomes
        // "0.500000" and then "0.50". The rest is dropped, not rounded.
        journal_.push_back("room tick " + Name(room) + " " + std::to_string(dt).substr(0, 4));
    }
    void Input(hom::HOMRoom*, const hom::StateInput& event) override { journal_.push_back("room " + KindName(event.kind)); }
    void ReleaseOverWidget(hom::HOMRoom*, const hom::StateInput&) override { journal_.push_back("room release over widget"); }
    void SaveState(hom::HOMRoom* room) override { journal_.push_back("save room " + Name(room)); }
    void TransitionStarted(hom::HOMRoom* room) override { journal_.push_back("transition start " + Name(room)); }
    void TransitionDone(hom::HOMRoom* room) override { journal_.push_back("transition done " + Name(room)); }
    bool IsBusy(hom::HOMRoom*) override { return busy; }
    bool FindHint(hom::HOMRoom*, int32_t) override { return hasHint; }
    void ShowHintText(hom::HOMRoom*, const std::string& text, const std::string& item, float seconds,
                      int32_t priority, int32_t mode) override
    {
        // The seconds are cut to a whole number, so 2.9 is journaled as 2.
        journal_.push_back("hint text " + text + " [" + item + "] " + std::to_string(int(seconds)) + " " +
                           std::to_string(priority) + " " + std::to_string(mode));
    }
    void RunActions(hom::HOMRoom*, const std::string& actions) override { journal_.push_back("actions " + actions); }
    void DumpDebug(hom::HOMRoom* room) override { LOG_MSG(util::MSG_COMMENT, "room") << "room dump " << Name(room); }

    std::vector<std::string> names;
    std::string pending;
    // While this is false a due room change swaps the rooms at once. When it is true a transition
    // or a fade starts first, and the swap follows one tick later.
    bool withRecords = false;
    bool busy = false;
    bool hasHint = false;

private:
    // Held by reference, so the journal has to outlive the double; the fixture declares it earlier
    // for that reason.
    Journal& journal_;
};

class Overlays : public hom::GameStateOverlays {
public:
    explicit Overlays(Journal& journal) : journal_(journal) {}

    void Tick(float) override { journal_.push_back("overlays tick"); }
    bool HasPending() override { return pending; }
    bool HasOpen() override { return !openKinds.empty(); }
    // Searches the kinds the test put in openKinds; the same list decides HasOpen, so the two
    // answers cannot disagree.
    bool HasOpenOfKind(int32_t kind) override
    {
        for (int32_t open : openKinds)
            if (open == kind)
                return true;
        return false;
    }
    void CloseAll(bool animated) override { journal_.push_back(animated ? "close overlays animated" : "close overlays"); }
    int32_t Hint(int32_t) override { return hint; }
    bool TopIsModal() override { return modal; }
    // Writes a line only when the event is taken. With no modal overlay the journal stays
    // untouched and the false result lets the event go on.
    bool ModalTakes(const hom::StateInput& event) override
    {
        if (modal)
            journal_.push_back("overlay " + KindName(event.kind));
        return modal;
    }
    void TickBars(float) override { journal_.push_back("bars tick"); }
    void TickItemTransitions(float) override { journal_.push_back("item transitions tick"); }
    void TickDragItem(float) override { journal_.push_back("drag item tick"); }
    void TickEffects(float, float) override { journal_.push_back("effects tick"); }
    void Dump() override { LOG_MSG(util::MSG_COMMENT, "overlays") << "overlay dump"; }

    bool pending = false;
    bool modal = false;
    int32_t hint = 0;
    std::vector<int32_t> openKinds;

private:
    Journal& journal_;
};

// A transition that ends when told to.
class Transition : public hom::StateTransition {
public:
    void Tick(float) override {}
    bool IsFinished() const override { return finished; }
    bool LetsRoomRun() const override { return letsRoomRun; }
    bool finished = false;
    bool letsRoomRun = false;
};

class Editor : public hom::StateEditor {
public:
    explicit Editor(Journal& journal) : journal_(journal) {}
    void Input(const hom::StateInput& event) override { journal_.push_back("editor " + KindName(event.kind)); }

private:
    Journal& journal_;
};

class Scene : public hom::GameStateScene {
public:
    explicit Scene(Journal& journal) : journal_(journal) {}

    void RunTriggers() override { journal_.push_back("triggers run"); }
    void TickCheckpoints(float) override { journal_.push_back("checkpoints tick"); }
    void UpdateCheckpoints() override { journal_.push_back("checkpoints update"); }
    void UpdateWatcher() override { journal_.push_back("watcher update"); }
    void TickEnvironments(float) override { journal_.push_back("environments tick"); }
    void TickAudio(float) override { journal_.push_back("audio tick"); }
    void StartChapter(const std::string& name, bool flag, bool forced) override
    {
        journal_.push_back("chapter " + name + (flag ? " flag" : "") + (forced ? " forced" : ""));
    }
    std::string CurrentChapter() override { return chapter; }
    bool HasSaveStore() override { return saveStore; }
    void Save() override { journal_.push_back("save store written"); }
    void DumpSaveStore() override { LOG_MSG(util::MSG_COMMENT, "rms") << "save store dump"; }
    void DumpActionTriggers() override { LOG_MSG(util::MSG_COMMENT, "triggers") << "trigger dump"; }
    // Journals the request before deciding the answer, so a test can tell a factory that was asked
    // and returned null from one that was never asked. The caller owns the returned object; the
    // pointer kept in made is valid only as long as the state keeps that transition.
    hom::StateTransition* CreateRoomTransition(const hom::RoomTransitionInfo&, const std::string& from,
                                               const std::string& to, hom::HOMGameState*,
                                               bool& isRoomTransition) override
    {
        // The two names are joined without a separator: "hall" and "cellar" give "room transition
        // hallcellar".
        journal_.push_back("room transition " + from + to);
        isRoomTransition = true;
        if (!makesTransitions)
            return nullptr;
        made = new Transition;
        return made;
    }
    bool StartStory(const std::string& name, bool) override
    {
        journal_.push_back("story " + name);
        storyRuns = true;
        return true;
    }
    void AdvanceStory(float) override {}
    bool StoryEnded() override { return storyEnded; }
    void ClearStory() override { journal_.push_back("story cleared"); }

    std::string chapter;
    bool saveStore = false;
    // Left false, the factory returns null and the state falls back to its own fade.
    bool makesTransitions = false;
    Transition* made = nullptr; // the last transition made, owned by the state
    bool storyRuns = false;
    bool storyEnded = false;

private:
    Journal& journal_;
};

// The global hints table as records held in the test.
class Hints : public hom::GameStateHints {
public:
    int32_t Count() override { return int32_t(records.size()); }
    // Gives null outside 0 to Count() - 1. The pointer leads into the vector, so adding or
    // removing records may invalidate one handed out earlier.
    const hom::GlobalHintView* Record(int32_t index) override
    {
        return index >= 0 && index < Count() ? &records[size_t(index)] : nullptr;
    }
    int32_t CurrentIndex() override { return current; }
    void SetCurrentIndex(int32_t index) override { current = index; }
    // Presence in the map decides, not the stored value: an entry set to false would still hold.
    bool KeywordHolds(const std::string& expression) override { return keywords.count(expression) != 0; }
    void SetKeyword(const std::string& expression) override { keywords[expression] = true; }

    std::vector<hom::GlobalHintView> records;
    int32_t current = 0;
    std::map<std::string, bool> keywords;
};

// Takes rooms through the room double, as a game's play state does.
class PlayState : public hom::HOMGameState {
public:
    PlayState(Journal& journal) : HOMGameState("play", nullptr, ""), journal_(journal) {}
    // SwapRoom ends up in the room double's Acquire, which is how a completed change becomes
    // visible to the tests.
    bool GoToRoom(const std::string& name) override { return SwapRoom(name); }
    void OnTick(float dt, bool) override { journal_.push_back("on tick " + std::to_string(dt).substr(0, 4)); }

private:
    Journal& journal_;
};

// The room transition table holds one pair: from "hall" to "cellar".
inline constexpr const char* kTransitionTable = R"lua(Transitions = { { RoomFrom = "hall", RoomTo = "cellar" } })lua";

// Installs the doubles and a policy object for one test.
// Options with the developer menu in use; developer mode on unless a test
// turns it off.
class MenuPolicy : public hom::HOMSysOpt {
public:
    bool UsesDebugMenu() override { return true; }
    bool IsDeveloperMode() override { return developer; }
    bool developer = true;
};

// Member order carries the setup: the journal comes before the doubles that refer to it, and the
// state comes last because it is built with the journal.
class GameStateTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the first state is constructed while no
    // double is installed yet. It must not be entered before this point.
    GameStateTest()
    {
        files.Put(hom::RoomTransitionData::kFile, kTransitionTable);
        hom::GameStateRooms::Install(&rooms);
        hom::GameStateOverlays::Install(&overlays);
        hom::GameStateScene::Install(&scene);
        hom::GameStateHints::Install(&hints);
    }
    ~GameStateTest() override
    {
        // The state has to go while the doubles are still installed, since leaving or destroying
        // it may call them. Left to the member destructors, it would go only after the services
        // had been set to null.
        state.reset();
        hom::GameStateRooms::Install(nullptr);
        hom::GameStateOverlays::Install(nullptr);
        hom::GameStateScene::Install(nullptr);
        hom::GameStateHints::Install(nullptr);
    }

    // Entered in the named room, with the journal cleared afterwards.
    void EnterIn(const std::string& room)
    {
        // The room is named before entering, so that OnEnter itself takes it and currentRoom is
        // set without a tick. Clearing the journal last keeps the lines of the entry out of what a
        // test compares.
        state->SetNextRoom(room, 0.0f, false);
        state->OnEnter();
        journal.clear();
    }

    testkit::MemoryScriptSource files;
    Journal journal;
    hom::HOMSysOpt policy;
    Rooms rooms{journal};
    Overlays overlays{journal};
    Scene scene{journal};
    Hints hints;
    std::unique_ptr<PlayState> state = std::make_unique<PlayState>(journal);
};

} // namespace gstest
