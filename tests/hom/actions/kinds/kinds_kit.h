#pragma once
// What the item action kind tests share: a 1366 x 768 screen, a room with
// items, the kinds registered as the program registers them at start-up,
// named action sets whose rows carry a Name, recording stand-ins for the
// subsystems the kinds reach through their narrow interfaces, and frame
// stepping.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/item_action_kinds.h"
#include "hom/actions/kinds/item_action_links.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/item_save_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"

namespace kindskit {

// Item sounds and state machines, recorded.
class RecordingItemServices : public hom::ItemServices {
public:
    class State : public hom::ItemStateMachine {
    public:
        explicit State(std::vector<std::string>* journal) : journal_(journal) {}
        void SetState(const std::string& name, bool now) override
        {
            journal_->push_back("state:" + name + (now ? ":now" : ":later"));
        }
        void OnSignal(const std::string& name) override { journal_->push_back("signal:" + name); }
        std::string GetStateName() const override { return {}; }
        std::string GetSaveText() const override { return {}; }
        void Restore(const std::string&) override {}
        void RecheckKeywords() override {}
        bool IsPassive() const override { return true; }
        bool CanHint() const override { return false; }
        bool IsHintDisabled() const override { return false; }
        bool IsClickable(int32_t) const override { return false; }
        void OnClick(const math::Vec2&, bool) override {}
        void SetRotation(float) override {}
        bool IsDragging() const override { return false; }
        void FinishWork() override {}
        void Tick(float) override {}
        void Render(const math::Vec2&, float) override {}

    private:
        std::vector<std::string>* journal_;
    };

    RecordingItemServices() { hom::SetItemServices(this); }
    ~RecordingItemServices() override { hom::SetItemServices(nullptr); }
    RecordingItemServices(const RecordingItemServices&) = delete;
    RecordingItemServices& operator=(const RecordingItemServices&) = delete;

    hom::ItemStateMachine* CreateState(hom::HOMItem*) override
    {
        return givesStates ? new State(&journal) : nullptr;
    }
    void PlayItemEvent(const hom::ItemInfo*, int32_t event, bool) override
    {
        journal.push_back("event:" + std::to_string(event));
    }

    bool givesStates = false;
    std::vector<std::string> journal;
};

// The layout, players, scroll layers, video objects and glint, scripted by
// the test.
class ScriptedActionServices : public hom::ItemActionServices {
public:
    ScriptedActionServices() { hom::ItemActionServices::Install(this); }
    ~ScriptedActionServices() override { hom::ItemActionServices::Install(nullptr); }
    ScriptedActionServices(const ScriptedActionServices&) = delete;
    ScriptedActionServices& operator=(const ScriptedActionServices&) = delete;

    struct Waypoint {
        std::string tag;
        int32_t type;
        hom::ActionWaypoint where;
    };

    bool HasLayout(hom::HOMRoom*) override { return hasLayout; }
    bool FindWaypoint(hom::HOMRoom*, const std::string& text, hom::ActionWaypoint& out) override
    {
        for (const Waypoint& w : waypoints)
            if (w.tag == text) {
                out = w.where;
                return true;
            }
        return false;
    }
    void GetWaypoints(hom::HOMRoom*, int32_t type, std::vector<hom::ActionWaypoint>& out) override
    {
        typesAsked.push_back(type);
        for (const Waypoint& w : waypoints)
            if (w.type == type)
                out.push_back(w.where);
    }
    int32_t Random() override { return nextRandom; }

    bool WatchAnimationEnd(hom::HOMItem*, hom::HOMAction* action) override
    {
        if (!hasPlayer)
            return false;
        listener = action;
        return true;
    }
    void UnwatchAnimationEnd(hom::HOMItem*, hom::HOMAction* action) override
    {
        if (listener == action)
            listener = nullptr;
    }
    float PlayVideoOnce(hom::HOMItem*) override { return hasPlayer ? videoLength : -1.0f; }
    // What the player does when its animation ends.
    void EndAnimation()
    {
        if (listener)
            listener->Finish();
    }

    bool ControlScroll(hom::HOMItem*, int32_t mode) override
    {
        scrollModes.push_back(mode);
        return true;
    }

    VideoObject SampleVideoObject(hom::HOMItem*, const std::string& object, hom::VideoObjectSample& out) override
    {
        ++samples;
        if (videoState == VideoObject::kFound && object != objectName)
            return VideoObject::kMissing;
        out = sample;
        return videoState;
    }

    bool GlintEnabled() override { return glint; }
    void StartGlint(hom::HOMRoom*, hom::HOMItem* item) override { effects.push_back("glint:" + item->name); }
    void StopItemEffect(hom::HOMRoom*, const std::string& effect, hom::HOMItem* item) override
    {
        effects.push_back("stop:" + effect + ":" + item->name);
    }

    bool hasLayout = true;
    std::vector<Waypoint> waypoints;
    std::vector<int32_t> typesAsked;
    int32_t nextRandom = 0;
    bool hasPlayer = true;
    float videoLength = 2.0f;
    hom::HOMAction* listener = nullptr;
    std::vector<int32_t> scrollModes;
    VideoObject videoState = VideoObject::kNoEntry;
    std::string objectName = "ball";
    hom::VideoObjectSample sample;
    int samples = 0;
    bool glint = false;
    std::vector<std::string> effects;
};

// A test item whose kind name the test chooses.
class KindItem : public itemkit::TestItem {
public:
    KindItem(hom::HOMRoom* room, std::string kind) : TestItem(room), kind_(std::move(kind)) {}
    std::string GetKindName() const override { return kind_; }

private:
    std::string kind_;
};

class KindsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        itemkit::LoadItemTable();
        hom::RegisterItemActionKinds();
        hom::HOMActionFactory::Get().SetItemFinder(&hom::FindActionTarget);
        room.name = "hall";
    }
    void TearDown() override { hom::HOMActionFactory::Get().SetItemFinder(nullptr); }

    // An item of the item table's record "plain" unless named otherwise,
    // 100 x 50 pixels at (200, 100), in the fixture's room unless another
    // is given.
    itemkit::TestItem* AddItem(const std::string& name, const std::string& kind = "test", int32_t layer = 4,
                               hom::HOMRoom* where = nullptr)
    {
        hom::HOMRoom& owner = where ? *where : room;
        auto* item = new KindItem(&owner, kind);
        item->Init(name, "", 200, 100, 100, 50, layer, "");
        owner.AddItem(item);
        return item;
    }

    // A named set of one row.
    void Row(const std::string& name, const std::string& key, const std::string& itemID, const std::string& var1 = "",
             const std::string& var2 = "", const std::string& var3 = "")
    {
        kit.rows.Add({name, key, itemID, -1.0f, var1, var2, var3});
    }

    // One row of a table of cases and the calls it is to make.
    struct KeyCase {
        const char* key;
        const char* itemID;
        const char* var1;
        const char* var2;
        const char* var3;
        std::vector<std::string> calls;
    };

    // A set of the one row, named "set<n>" in the order the sets are made,
    // run in the room as its action list runs it.
    void RunRow(hom::HOMRoom& where, const std::string& key, const std::string& itemID, const std::string& var1 = "",
                const std::string& var2 = "", const std::string& var3 = "")
    {
        const std::string set = "set" + std::to_string(++sets_);
        Row(set, key, itemID, var1, var2, var3);
        where.RunNamedActions(set, nullptr);
    }

    // The item's record in the player's item save data, or null.
    static const hom::ItemSave* Saved(const std::string& item)
    {
        return hom::HOMItemSaveData::Current().FindRecord("hall", item);
    }

    // Frames of dt seconds: the item's own per-frame step.
    static void Frames(hom::HOMItem* item, float dt, int count)
    {
        for (int i = 0; i < count; ++i)
            item->Tick(dt);
    }

    // Whether a line of that level says exactly the message (the log
    // writes "source(line)> message  [LEVEL]").
    static bool Logged(const testkit::LogCapture& log, const std::string& message, int32_t level)
    {
        const std::string exact = "> " + message + "  [";
        return std::any_of(log.Lines().begin(), log.Lines().end(), [&](const testkit::LogCapture::Line& line) {
            return line.level == level && line.text.find(exact) != std::string::npos;
        });
    }

    itemkit::ScreenSize screen{1366, 768};
    actionkit::Kit kit;
    RecordingItemServices itemServices;
    ScriptedActionServices links;
    int sets_ = 0;
    // Last, so that its items and their actions go while the stand-ins live.
    hom::HOMRoom room;
};

} // namespace kindskit
