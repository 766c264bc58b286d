#pragma once
// What the lock tests share: a room of named switch items that writes down
// the hints and messages it is asked for, a sprite registry that knows only
// the images a test names, an interface that notes the list it is given,
// script files in memory for dial files and display rows, and the locks
// made by the program's minigame factory from the rows a test reads.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/crt_rand.h"
#include "hom/items/ho_list_entry.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace lockkit {

// The names in `known` are 40 x 40 sprites; any other name loads nothing.
class KnownSprites : public minikit::AnySpriteRegistry {
public:
    std::set<std::string> known;

protected:
    bool Knows(const std::string& name) const override { return known.count(name) > 0; }
};

// Notes the done marks of the list it is given.
class RecordingUI : public hom::HOMMinigameUIBase {
public:
    explicit RecordingUI(hom::HOMRoom* room) : HOMMinigameUIBase(room, nullptr) {}
    void Init() override {}
    void Setup() override {}
    bool HasItemList() override { return true; }
    void UpdateItemList(hom::HOListEntry* entries, int32_t count, bool) override
    {
        listDone.clear();
        for (int32_t n = 0; n < count; ++n)
            listDone.push_back(entries[n].found);
    }

    std::vector<bool> listDone;
};

class LockTest : public minikit::MinigameTest {
protected:
    LockTest()
    {
        math::CrtSrand(11);
        auto& hub = hom::HOMMinigameEventHub::Get();
        hub.ItemCorrect.SubscribeEx(
            this, [](hom::HOMMinigameBase*, hom::HOMItem* item, void* self, void*) {
                static_cast<LockTest*>(self)->events.push_back("correct " + item->name);
            },
            nullptr);
        hub.ItemWrong.SubscribeEx(
            this, [](hom::HOMMinigameBase*, hom::HOMItem* item, void* self, void*) {
                static_cast<LockTest*>(self)->events.push_back("wrong " + item->name);
            },
            nullptr);
    }
    ~LockTest() override
    {
        auto& hub = hom::HOMMinigameEventHub::Get();
        hub.ItemCorrect.Unsubscribe(this);
        hub.ItemWrong.Unsubscribe(this);
    }

    // A w x h item of the name at (x, y) showing the image of the same name.
    itemkit::TestItem* Item(const std::string& name, int32_t x = 0, int32_t y = 0, int32_t w = 40, int32_t h = 40)
    {
        itemkit::TestItem* item = itemkit::AddTestItem(hintRoom, "plain", x, y, w, h);
        item->name = name;
        item->defaultImage = name;
        item->SetImage(name);
        return item;
    }
    // Reads the lists and rows, then makes the row's kind on the hint room
    // with the recording interface; opened unless told not to.
    template <typename Kind = hom::HOMMinigameCombi>
    std::unique_ptr<Kind> Make(const std::string& lists, const std::string& rows, const std::string& name,
                               bool open = true)
    {
        homkit::ReadRows<hom::ItemListData>(lists);
        homkit::ReadRows<hom::MinigameData>(rows);
        const hom::MinigameInfo* info = minikit::Row(name);
        EXPECT_NE(info, nullptr) << name;
        if (!info)
            return nullptr;
        hom::HOMMinigameBase* made = hom::HOMMinigameFactory::Instance().Create(info->Type, info, &hintRoom, nullptr);
        auto* kind = dynamic_cast<Kind*>(made);
        EXPECT_NE(kind, nullptr) << name;
        if (!kind) {
            delete made;
            return nullptr;
        }
        kind->ui = &ui;
        if (open)
            kind->Open();
        return std::unique_ptr<Kind>(kind);
    }
    // A click as the holder routes it; the release path with reverse.
    static int32_t Click(hom::HOMMinigameCombi& lock, hom::HOMItem* item, bool reverse = false)
    {
        hom::HOMGameItem click(item);
        return reverse ? lock.OnItemClickButton(2, &click) : lock.OnItemClick(&click);
    }
    hom::HOMItem* Find(const std::string& name) { return hintRoom.FindItem(name, false, nullptr); }
    static hom::CombiSwitchInfo* Switch(hom::HOMMinigameCombi& lock, size_t index)
    {
        return index < lock.switches.size() ? lock.switches[index].get() : nullptr;
    }
    static std::vector<int32_t> Variations(const hom::HOMMinigameCombi& lock)
    {
        std::vector<int32_t> out;
        for (const auto& info : lock.switches)
            out.push_back(info->current);
        return out;
    }
    // Frames of 50 ms until the test holds; false at the deadline.
    template <typename Test> static bool TickUntil(hom::HOMMinigameBase& minigame, const Test& test)
    {
        for (int frame = 0; frame < 400; ++frame) {
            if (test())
                return true;
            minigame.Tick(0.05f);
        }
        return test();
    }
    // The events heard since the last call.
    std::vector<std::string> TakeEvents()
    {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    testkit::MemoryScriptSource files;
    KnownSprites sprites;
    testkit::LogCapture log;
    minikit::HintRoom hintRoom;
    RecordingUI ui{&hintRoom};
    std::vector<std::string> events;
};

} // namespace lockkit
