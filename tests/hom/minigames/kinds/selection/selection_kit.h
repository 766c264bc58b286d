#pragma once
// What the selection-family tests share: a room of named test items, the
// item lists and minigame rows they read, an interface that notes the
// messages and lists it is given, and a fixture that makes a kind through
// the program's minigame factory and ticks it frame by frame.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/utf.h"
#include "hom/items/ho_list_entry.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/kinds/selection/hom_minigame_selection_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"

namespace selkit {

// Notes the messages and item lists the minigame hands over.
class RecordingUI : public hom::HOMMinigameUIBase {
public:
    explicit RecordingUI(hom::HOMRoom* room) : HOMMinigameUIBase(room, nullptr) {}
    void Init() override {}
    void Setup() override {}
    bool ShowsMessages() override { return true; }
    bool HasItemList() override { return listed; }
    void ShowMessage(const std::u16string& text, const std::u16string&) override
    {
        messages.push_back(util::WideToUtf8(text));
    }
    void UpdateItemList(hom::HOListEntry* entries, int32_t count, bool) override
    {
        listDone.clear();
        for (int32_t n = 0; n < count; ++n)
            listDone.push_back(entries[n].found);
    }

    bool listed = false;
    std::vector<std::string> messages;
    std::vector<bool> listDone;
};

class SelectionTest : public ::testing::Test {
protected:
    using Entry = hom::HOMMinigameSelectionBase::Entry;

    SelectionTest() { itemkit::LoadItemTable(); }
    ~SelectionTest() override
    {
        minigames.clear();
        hom::HOMMinigameEventHub::Get().ItemCorrect.Unsubscribe(this);
        hom::HOMMinigameEventHub::Get().ItemWrong.Unsubscribe(this);
    }

    static void Tables(const std::string& lists, const std::string& rows)
    {
        homkit::ReadRows<hom::ItemListData>(lists);
        homkit::ReadRows<hom::MinigameData>(rows);
    }
    itemkit::TestItem* Item(const std::string& name, int32_t layer = 0)
    {
        itemkit::TestItem* item = itemkit::AddTestItem(room, "plain", 10 * int32_t(room.items.size()), 0, 8, 8, layer);
        item->name = name;
        item->SetImage(name);
        return item;
    }
    void Items(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            Item(name);
    }
    // The kind of the row, made by the program's factory, with the
    // recording interface; opened when asked.
    template <typename Kind = hom::HOMMinigameSelectionBase> Kind* Make(const std::string& rowName, bool open = true)
    {
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find(rowName);
        EXPECT_NE(row, nullptr) << rowName;
        hom::HOMMinigameBase* made =
            row ? hom::HOMMinigameFactory::Instance().Create(row->Type, row, &room, nullptr) : nullptr;
        EXPECT_NE(made, nullptr) << rowName;
        if (!made)
            return nullptr;
        minigames.emplace_back(made);
        made->ui = &ui;
        if (open)
            made->Open();
        return dynamic_cast<Kind*>(made);
    }
    static int32_t Press(hom::HOMMinigameBase* minigame, hom::HOMItem* item)
    {
        hom::HOMGameItem record(item);
        return minigame->OnItemClick(&record);
    }
    hom::HOMItem* Find(const std::string& name) { return room.FindItem(name, false, nullptr); }
    // Frames of 50 ms until the test holds; false at the deadline.
    template <typename Test> static bool TickUntil(hom::HOMMinigameBase* minigame, const Test& test)
    {
        for (int frame = 0; frame < 400; ++frame) {
            if (test())
                return true;
            minigame->Tick(0.05f);
        }
        return test();
    }
    static std::vector<std::string> Names(const std::vector<Entry*>& list)
    {
        std::vector<std::string> names;
        for (const Entry* entry : list)
            names.push_back(entry->item->name);
        return names;
    }
    // Counts the correct and wrong reports of every minigame.
    void CountResults()
    {
        auto& hub = hom::HOMMinigameEventHub::Get();
        hub.ItemCorrect.SubscribeEx(
            this, [](hom::HOMMinigameBase*, hom::HOMItem* item, void* self, void*) {
                static_cast<SelectionTest*>(self)->corrects.push_back(item->name);
            },
            nullptr);
        hub.ItemWrong.SubscribeEx(
            this, [](hom::HOMMinigameBase*, hom::HOMItem* item, void* self, void*) {
                static_cast<SelectionTest*>(self)->wrongs.push_back(item->name);
            },
            nullptr);
    }

    hom::HOMRoom room;
    RecordingUI ui{&room};
    std::vector<std::unique_ptr<hom::HOMMinigameBase>> minigames;
    std::vector<std::string> corrects;
    std::vector<std::string> wrongs;
};

} // namespace selkit
