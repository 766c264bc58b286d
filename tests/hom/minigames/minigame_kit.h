#pragma once
// What the minigame tests share: test kinds registered with the program's
// minigame factory (a plain kind, an unbounded one), an end effect that
// ends when told, rule kinds that write what they hear into a journal,
// minigame links that stand in for the holder and the end-effect factory
// built later, the rows of the minigame table the tests read, a sprite
// registry of plain pictures and a room that writes down its hints and
// messages.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_enddelay.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/minigame_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/picture_images.h"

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

} // namespace minikit
