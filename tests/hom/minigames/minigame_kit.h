#pragma once
// What the minigame tests share: test kinds registered with the program's
// minigame factory (a plain kind, an unbounded one), an end effect that
// ends when told, rule kinds that write what they hear into a journal,
// minigame links that stand in for the holder and the end-effect factory
// built later, the rows of the minigame table the tests read, a sprite
// registry of plain pictures and a room that writes down its hints and
// messages; and, for the piece-moving kinds, a room of sprite pieces on a
// 1366 x 768 screen, pointer scripts run through the program's drag
// sessions and the room's hover pass, a recording item animation and the
// seeded C-runtime generator.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_enddelay.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/minigame_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/picture_images.h"
#include "tests/support/test_clock.h"
#include "engine/util/frame_timer.h"

namespace minikit {

using Journal = std::vector<std::string>;

// What the test kinds and rules heard, in order.
inline Journal& Heard()
{
    static Journal journal;
    return journal;
}

constexpr const char* kMinigames = R"(
Minigames = {
  { Name = "single", Type = "test_kind", Room = "hall" },
  { Name = "three", Type = "test_kind", Room = "hall", Rounds = 3 },
  { Name = "flagged", Type = "test_kind", Parameters = "hard,speed[2.5],label['x'],pos[(1;2)]" },
  { Name = "counted", Type = "test_kind", Parameters = "hard,cells[7.9],back[-2.5],huge[99999999999],low[-99999999999]" },
  { Name = "failing", Type = "test_kind", Parameters = "fail" },
  { Name = "open_ended", Type = "test_unbounded" },
  { Name = "ruled", Type = "test_kind", Rules = "test_watch" },
  { Name = "ruled_args", Type = "test_kind", Rules = "test_picky[strict]" },
  { Name = "unknown_rule", Type = "test_kind", Rules = "no_such_rule[1]" },
  { Name = "effects", Type = "test_kind", Rounds = 3, EndDelayFX = "burst", WinRoundFX = "flash" },
  { Name = "unsaved", Type = "test_kind", DisableSaveData = 1 },
}
)";

inline void LoadMinigames() { homkit::ReadRows<hom::MinigameData>(kMinigames); }

inline const hom::MinigameInfo* Row(const std::string& name) { return hom::MinigameData::Get().Find(name); }

// Every name it knows is a 40 x 40 sprite of its own; it knows every name
// unless a kind of it says otherwise, and any other name loads nothing.
class AnySpriteRegistry : public ui::SpriteRegistry {
public:
    AnySpriteRegistry() { Install(this); }
    ~AnySpriteRegistry() override { Install(nullptr); }

    ui::SpriteInstance* FindInstance(const std::string& name) override
    {
        if (!Knows(name))
            return nullptr;
        for (auto& instance : instances)
            if (instance->name == name)
                return instance.get();
        auto instance = std::make_unique<ui::SpriteInstance>();
        instance->name = name;
        instance->file = name + ".png";
        instance->frameCount = 1;
        instance->uvMax = math::Vec2(1.0f, 1.0f);
        instances.push_back(std::move(instance));
        return instances.back().get();
    }
    void LoadPage(ui::SpriteInstance& instance) override
    {
        if (!instance.page)
            instance.page = std::make_unique<testkit::PictureImage>(instance.file,
                                                                   testkit::SolidPicture(40, 40, 0xFF808080u));
    }
    void ReleasePageData(ui::SpriteInstance&) override {}

    std::vector<std::unique_ptr<ui::SpriteInstance>> instances;

protected:
    virtual bool Knows(const std::string& /*name*/) const { return true; }
};

// Writes down the hints and messages the minigames ask for.
class HintRoom : public hom::HOMRoom {
public:
    void HintItem(hom::HOMItem* item, int32_t) override { hinted.push_back(item); }
    void HintItems(const std::vector<hom::HOMItem*>& list) override
    {
        hinted.insert(hinted.end(), list.begin(), list.end());
    }
    void ShowMessageKey(const std::string& key, float seconds, int32_t, int32_t) override
    {
        messages.push_back(key);
        messageSeconds = seconds;
    }

    std::vector<hom::HOMItem*> hinted;
    std::vector<std::string> messages;
    float messageSeconds = 0.0f;
};

// The plain test kind: a round is complete once solved; completing it
// solves it; clicks answer what the test sets per item name.
class TestMinigame : public hom::HOMMinigameBase {
public:
    explicit TestMinigame(hom::HOMRoom* playRoom) : HOMMinigameBase(playRoom) {}
    ~TestMinigame() override { Heard().push_back("destroyed " + GetName()); }

    void ReadSettings() override
    {
        holderAtSettings = holder;
        if (data->params.GetFlag("fail", false))
            initFailed = true;
    }
    bool IsRoundComplete() override { return solved; }
    void UpdateProgress() override { ++progressUpdates; }
    void OnComplete() override
    {
        Heard().push_back("kind completes " + GetName());
        Solve();
    }
    void OnAutomatorDone() override { Heard().push_back("automator done"); }
    int32_t OnItemClick(hom::HOMGameItem* clicked) override
    {
        hom::HOMItem* item = hom::GetGameItem(clicked);
        Heard().push_back("click " + (item ? item->name : std::string("-")));
        const auto found = clickResults.find(item ? item->name : std::string());
        return found == clickResults.end() ? 1 : found->second;
    }
    void ShowUI(hom::HOMMinigameBase* removed) override
    {
        Heard().push_back("shows its interface again " + GetName() + " after " + removed->GetName());
        HOMMinigameBase::ShowUI(removed);
    }

    hom::HOMMinigameHolder* holderAtSettings = nullptr;
    int progressUpdates = 0;
    std::map<std::string, int32_t> clickResults;
};

class UnboundedMinigame : public TestMinigame {
public:
    using TestMinigame::TestMinigame;
    bool IsUnbounded() override { return true; }
};

template <typename Kind> hom::HOMMinigameBase* Make(hom::HOMRoom* room) { return new Kind(room); }

inline void RegisterKinds()
{
    hom::HOMMinigameFactory& factory = hom::HOMMinigameFactory::Instance();
    factory.Register("test_kind", &Make<TestMinigame>, false);
    factory.Register("test_unbounded", &Make<UnboundedMinigame>, false);
}

// A holder as the later holder will pass it: a distinct pointer.
inline hom::HOMMinigameHolder* Holder(int index)
{
    return reinterpret_cast<hom::HOMMinigameHolder*>(uintptr_t(0x3000 + index * 16));
}

// Active from Start until Reset; finished when forced to.
class TestEndEffect : public hom::HOMMinigameEndDelay {
public:
    TestEndEffect(hom::HOMMinigameBase* owner, std::string kind) : HOMMinigameEndDelay(owner), key(std::move(kind)) {}
    void Start() override
    {
        active = true;
        Heard().push_back("effect starts " + key);
    }
    bool Finish(bool force) override
    {
        Heard().push_back(std::string("effect finish ") + (force ? "forced " : "") + key);
        if (force)
            finished = active = true;
        return finished;
    }
    void Tick(float) override {}
    std::string key;
};

// The holder's rounds and the end-effect factory, as the later parts will
// answer them.
class TestLinks : public hom::MinigameLinks {
public:
    TestLinks() { Install(this); }
    ~TestLinks() override { Install(nullptr); }
    TestLinks(const TestLinks&) = delete;
    TestLinks& operator=(const TestLinks&) = delete;

    int32_t HolderRound(const hom::HOMMinigameHolder* holder) override
    {
        const auto found = rounds.find(holder);
        return found == rounds.end() ? 0 : found->second;
    }
    void RefreshHolderStatus(hom::HOMMinigameHolder*) override { ++statusRefreshes; }
    hom::HOMMinigameEndDelay* CreateEndEffect(const std::string& text, hom::HOMMinigameBase& minigame) override
    {
        return new TestEndEffect(&minigame, text);
    }

    std::map<const hom::HOMMinigameHolder*, int32_t> rounds;
    int statusRefreshes = 0;
};

// A rule that writes what it hears.
class WatchRule : public hom::HOMMinigameRule {
public:
    using HOMMinigameRule::HOMMinigameRule;
    void OnOpen() override { Note("opens"); }
    void Tick(float) override
    {
        Note("ticks");
        if (args == "short")
            Disable();
    }
    bool AllowItemClick(hom::HOMItem*) override { return args != "refuse"; }
    bool HandleItemClick(hom::HOMItem*) override { return args == "consume"; }
    void OnComplete() override { Note("hears the completion"); }
    ~WatchRule() override { Note("deleted"); }

private:
    void Note(const std::string& what) { Heard().push_back(name + "[" + args + "] " + what); }
};

// A rule that refuses to join a list holding a rule named test_watch.
class PickyRule : public WatchRule {
public:
    using WatchRule::WatchRule;
    bool IsCompatible(const hom::HOMMinigameRule* other) override { return other->name != "test_watch"; }
};

template <typename Rule>
hom::HOMMinigameRule* MakeRule(const std::string& name, const std::string& args, hom::HOMMinigameBase* minigame)
{
    return new Rule(name, args, minigame);
}

inline void RegisterRules()
{
    hom::HOMMinigameRuleFactory& factory = hom::HOMMinigameRuleFactory::Instance();
    factory.Register("test_watch", &MakeRule<WatchRule>);
    factory.Register("test_picky", &MakeRule<PickyRule>);
}

// The screen the tests measure in, the kinds and rules registered, the rows
// read, the test links installed and the journal empty.
class MinigameTest : public ::testing::Test {
protected:
    MinigameTest()
    {
        itemkit::LoadItemTable();
        LoadMinigames();
        RegisterKinds();
        RegisterRules();
        Heard().clear();
        room.name = "hall";
    }

    // A minigame of the row's Type made by the program's factory, owned by
    // the test.
    std::unique_ptr<TestMinigame> Create(const std::string& row, hom::HOMMinigameHolder* holder = nullptr,
                                         hom::HOMRoom* on = nullptr)
    {
        const hom::MinigameInfo* info = Row(row);
        return std::unique_ptr<TestMinigame>(static_cast<TestMinigame*>(
            hom::HOMMinigameFactory::Instance().Create(info->Type, info, on ? on : &room, holder)));
    }

    itemkit::ScreenSize screen{1000, 1000};
    TestLinks links;
    hom::HOMRoom room;
};

// --- The piece-moving kinds ----------------------------------------------------------------

// The item animation under the key "test_record": writes down what it is
// told (the item's name after the event), turns nothing and changes no
// image itself, and with holdSwaps takes exchanges and moves over until
// Land puts the items on their targets; an item it holds is busy.
class RecordingItemAnim : public hom::HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;
    static RecordingItemAnim* Of(hom::HOMMinigameBase& minigame)
    {
        return dynamic_cast<RecordingItemAnim*>(minigame.itemAnim);
    }
    static RecordingItemAnim*& Last()
    {
        static RecordingItemAnim* last = nullptr;
        return last;
    }

    void Start() override {}
    void Stop() override {}
    bool IsBusy() override { return !moves.empty(); }
    bool IsAnimatingItem(hom::HOMItem* item, int32_t) override
    {
        for (const auto& move : moves)
            if (move.first == item)
                return true;
        return false;
    }
    bool OnStart(hom::HOMItem* item, bool flag, int32_t) override { return Note("show", item, flag); }
    bool OnEnd(hom::HOMItem* item, bool flag, int32_t) override { return Note("hide", item, flag); }
    bool OnMove(hom::HOMItem* item, math::Vec2 target, hom::HOMItem*, hom::WaypointInfo*) override
    {
        Note("move", item, false);
        if (!holdSwaps)
            return false;
        moves.emplace_back(item, target);
        return true;
    }
    bool OnSwap(hom::HOMItem* a, hom::HOMItem* b, bool, bool, math::Vec2 targetA, math::Vec2 targetB, int32_t,
                int32_t) override
    {
        notes.push_back("swap " + a->name + " " + b->name);
        if (!holdSwaps)
            return false;
        moves.emplace_back(a, targetA);
        moves.emplace_back(b, targetB);
        return true;
    }
    bool OnRotate(hom::HOMItem* item, float from, float to, int32_t, int32_t, int32_t, int32_t) override
    {
        notes.push_back("turn " + item->name + " " + std::to_string(static_cast<int>(from)) + " " +
                        std::to_string(static_cast<int>(to)));
        return false;
    }
    bool OnChange(hom::HOMItem* item, const std::string& image, int32_t, int32_t) override
    {
        notes.push_back("image " + item->name + " " + image);
        return false;
    }
    bool OnCorrect(hom::HOMItem* item, int32_t) override { return Note("correct", item, false); }
    bool OnWrong(hom::HOMItem* item, int32_t) override { return Note("wrong", item, false); }
    void ForgetItem(hom::HOMItem* item, int32_t) override { Note("forget", item, false); }
    // Every held motion ends: the items stand on their targets.
    void Land()
    {
        for (const auto& move : moves)
            move.first->SetPos(move.second, false);
        moves.clear();
    }
    // The notes that begin with the word, in order.
    Journal Heard(const std::string& word) const
    {
        Journal out;
        for (const std::string& note : notes)
            if (note.rfind(word + " ", 0) == 0)
                out.push_back(note);
        return out;
    }

    Journal notes;
    std::vector<std::pair<hom::HOMItem*, math::Vec2>> moves;
    bool holdSwaps = false;

private:
    bool Note(const char* what, hom::HOMItem* item, bool flag)
    {
        notes.push_back(std::string(what) + " " + (item ? item->name : std::string("-")) + (flag ? " +" : ""));
        return false;
    }
};

inline hom::HOMMinigameItemAnim* MakeRecordingItemAnim(hom::HOMMinigameBase* minigame)
{
    auto* anim = new RecordingItemAnim(minigame);
    RecordingItemAnim::Last() = anim;
    return anim;
}

// The item animations are made by the program's factory, as the holder's
// links make them.
class PieceLinks : public TestLinks {
public:
    hom::HOMMinigameItemAnim* CreateItemAnim(const std::string& text, hom::HOMMinigameBase& minigame) override
    {
        return hom::HOMMinigameItemAnimFactory::Instance().Create(text, &minigame);
    }
};

// A room of sprite pieces on the game's 1366 x 768 screen, a hand-driven
// clock behind the frame timer, the pointer at rest and the generator
// seeded. Frames run as the program runs them: the pointer moves, the
// room's hover pass finds the item under it, the minigame ticks.
class PieceTest : public MinigameTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    PieceTest() : clockScope_(clock_)
    {
        hom::HOMMinigameItemAnimFactory::Instance().Register("test_record", &MakeRecordingItemAnim, true);
        RecordingItemAnim::Last() = nullptr;
        ResetPointer();
        util::FrameTimer::Instance();
        Advance(1.0f);
        math::CrtSrand(7);
    }
    // The room's items go while the sprites they show still exist.
    ~PieceTest() override
    {
        room.Clear();
        ResetPointer();
    }

    static void ResetPointer()
    {
        for (input::PointerState& p : input::Mouse::Instance().pointers)
            p = input::PointerState();
    }
    void Advance(float seconds)
    {
        clock_.Advance(seconds);
        util::FrameTimer::Instance().Update();
    }

    // A square sprite piece of the side in pixels, its top-left corner at
    // (x, y): the room layout's position, where the item stands now.
    hom::HOMItem* AddPiece(const std::string& name, int32_t x, int32_t y, int32_t side, int32_t layer = 10)
    {
        hom::HOMItem* item = itemkit::AddSpriteItem(room, name, name, x, y, side, layer);
        item->SetActive(true);
        return item;
    }
    // Pieces name_1 .. name_(columns * rows), row by row, side pixels apart.
    std::vector<hom::HOMItem*> AddGrid(const std::string& name, int32_t columns, int32_t rows, int32_t x, int32_t y,
                                       int32_t side)
    {
        std::vector<hom::HOMItem*> out;
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < columns; ++c)
                out.push_back(AddPiece(name + "_" + std::to_string(r * columns + c + 1), x + c * side, y + r * side,
                                       side));
        return out;
    }
    // The row's kind made by the program's factory on the test room, owned by the test.
    template <typename Kind> std::unique_ptr<Kind> MakeKind(const std::string& rows, const std::string& name)
    {
        homkit::ReadRows<hom::MinigameData>(rows);
        const hom::MinigameInfo* info = Row(name);
        EXPECT_NE(info, nullptr) << name;
        if (!info)
            return nullptr;
        hom::HOMMinigameBase* made = hom::HOMMinigameFactory::Instance().Create(info->Type, info, &room, nullptr);
        auto* kind = dynamic_cast<Kind*>(made);
        EXPECT_NE(kind, nullptr) << info->Type;
        if (!kind)
            delete made;
        return std::unique_ptr<Kind>(kind);
    }

    static math::Vec2 CentreOf(const hom::HOMItem* item) { return item->pos + item->size * 0.5f; }

    // One frame: the pointer at the point with the button as asked, the
    // room's hover pass, the minigame's tick.
    enum Button { Keep, Down, Up };
    void Frame(hom::HOMMinigameBase& game, const math::Vec2& point, Button button = Keep, float seconds = kFrame)
    {
        Advance(seconds);
        input::Mouse& mouse = input::Mouse::Instance();
        mouse.Move(point);
        if (button == Down)
            mouse.ButtonDown(0);
        else if (button == Up)
            mouse.ButtonUp(0);
        room.HoverPass(true);
        game.Tick(seconds);
    }
    // A drag through the program's session: over the piece, press, move to
    // the point in steps, release there.
    void Drag(hom::HOMMinigameBase& game, const hom::HOMItem* piece, const math::Vec2& to, int32_t steps = 6)
    {
        const math::Vec2 from = CentreOf(piece);
        Frame(game, from, Up);
        Frame(game, from, Down);
        for (int32_t i = 1; i <= steps; ++i)
            Frame(game, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Frame(game, to, Up);
        Frame(game, to);
    }
    // A press and a release on the piece without moving.
    void Tap(hom::HOMMinigameBase& game, const hom::HOMItem* piece)
    {
        const math::Vec2 at = CentreOf(piece);
        Frame(game, at, Up);
        Frame(game, at, Down);
        Frame(game, at, Up);
        Frame(game, at);
    }
    // A click as the holder routes it.
    static int32_t Click(hom::HOMMinigameBase& game, hom::HOMItem* item)
    {
        hom::HOMGameItem click(item);
        return game.OnItemClick(&click);
    }
    // Frames with the pointer at rest until the condition holds; false
    // when it has not within the frames.
    template <typename Condition>
    bool FramesUntil(hom::HOMMinigameBase& game, Condition condition, int32_t frames = 600)
    {
        for (int32_t i = 0; i < frames; ++i) {
            if (condition())
                return true;
            Frame(game, input::Mouse::Instance().GetCursorPos(0));
        }
        return condition();
    }

    itemkit::ScreenSize gameScreen{1366, 768};
    PieceLinks pieceLinks;
    AnySpriteRegistry sprites;
    testkit::TestClock clock_;
    testkit::ScopedProcessClock clockScope_;
};

} // namespace minikit
