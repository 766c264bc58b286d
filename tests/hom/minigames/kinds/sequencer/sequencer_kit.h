#pragma once
// What the sequencer tests share: a room of named test items that notes
// its hints, the item lists and rows they read, links that keep one save
// record per row and make item animations through the program's factory,
// an item animation that takes reveals and removals, and a fixture that
// makes a kind through the program's minigame factory.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_sequencer.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"

namespace seqkit {

// One record per row, of the row's own kind, as a profile keeps them.
class SaveLinks : public minikit::PieceLinks {
public:
    bool HasSaveRecordKind(const hom::MinigameInfo&) override { return true; }
    hom::AbstractMinigameSave* GetSaveRecord(const hom::MinigameInfo& row) override
    {
        std::unique_ptr<hom::AbstractMinigameSave>& record = records[row.Name];
        if (!record) {
            const auto* kind = hom::minigame_save::FindRecordKind(row.Type);
            if (!kind)
                return nullptr;
            hom::HOMMinigameSaveData::MINIGAME_SAVE entry{row.Type, kind->create, kind->read, kind->write};
            record.reset(kind->create(entry, kind->read, kind->write));
            record->empty = true;
        }
        return record.get();
    }
    std::map<std::string, std::unique_ptr<hom::AbstractMinigameSave>> records;
};

// Takes reveals and removals (noting them) besides what the recording
// animation notes.
class RevealAnim : public minikit::RecordingItemAnim {
public:
    using RecordingItemAnim::RecordingItemAnim;
    bool OnReveal(hom::HOMItem* item, int32_t) override
    {
        notes.push_back("reveal " + item->name);
        return true;
    }
    bool OnRemove(hom::HOMItem* item, int32_t) override
    {
        notes.push_back("remove " + item->name);
        return true;
    }
    static hom::HOMMinigameItemAnim* Make(hom::HOMMinigameBase* minigame) { return new RevealAnim(minigame); }
};

class SequencerTest : public ::testing::Test {
protected:
    SequencerTest()
    {
        itemkit::LoadItemTable();
        hom::HOMMinigameItemAnimFactory::Instance().Register("test_reveal", &RevealAnim::Make, true);
    }
    ~SequencerTest() override { minigames.clear(); }

    static void Tables(const std::string& lists, const std::string& rows)
    {
        homkit::ReadRows<hom::ItemListData>(lists);
        homkit::ReadRows<hom::MinigameData>(rows);
    }
    itemkit::TestItem* Item(const std::string& name, int32_t x = -1, int32_t y = 0, int32_t w = 8, int32_t h = 8)
    {
        itemkit::TestItem* item =
            itemkit::AddTestItem(room, "plain", x < 0 ? 10 * int32_t(room.items.size()) : x, y, w, h);
        item->name = name;
        item->SetImage(name);
        return item;
    }
    void Items(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            Item(name);
    }
    template <typename Kind> Kind* Make(const std::string& rowName, bool open = true)
    {
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find(rowName);
        EXPECT_NE(row, nullptr) << rowName;
        hom::HOMMinigameBase* made =
            row ? hom::HOMMinigameFactory::Instance().Create(row->Type, row, &room, nullptr) : nullptr;
        EXPECT_NE(made, nullptr) << rowName;
        if (!made)
            return nullptr;
        minigames.emplace_back(made);
        if (open)
            made->Open();
        return dynamic_cast<Kind*>(made);
    }
    // The minigame goes as a closed holder lets it go, its round stored.
    void Store(hom::HOMMinigameBase* minigame)
    {
        ASSERT_TRUE(minigame->SaveState(minigame->data));
        minigame->Close();
    }
    static int32_t Press(hom::HOMMinigameBase* minigame, hom::HOMItem* item)
    {
        hom::HOMGameItem record(item);
        return minigame->OnItemClick(&record);
    }
    int32_t Press(hom::HOMMinigameBase* minigame, const std::string& name) { return Press(minigame, Find(name)); }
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

    itemkit::ScreenSize screen{1000, 1000};
    SaveLinks links;
    minikit::HintRoom room;
    testkit::LogCapture log;
    std::vector<std::unique_ptr<hom::HOMMinigameBase>> minigames;
};

} // namespace seqkit
