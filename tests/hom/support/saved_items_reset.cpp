// Items in these tests record themselves; without a player profile they
// record into the save data's fallback set, which lives as long as the
// program. Each test starts with that set empty and recording.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/save/item_save_data.h"

namespace {

class EmptyFallbackSaveData : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        hom::HOMItemSaveData& data = hom::HOMItemSaveData::Current();
        std::vector<std::string> keys;
        for (const auto record : data.Records())
            keys.push_back(record.value->name);
        for (const std::string& key : keys)
            data.RemoveRecord(key);
        data.SetMode(hom::HOMItemSaveData::kRecord);
    }
};

[[maybe_unused]] const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyFallbackSaveData);
    return true;
}();

} // namespace
