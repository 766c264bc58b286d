/*
 * Gives each bonus test its own save store with one selected profile, and reads balances through
 * the shared currency manager. A global test environment first loads an empty keyword table from
 * memory. The manager caches balances, so they are dropped when a test starts, when it ends and
 * before each reading.
 */
#include "tests/hom/bonus/bonus_kit.h"

#include "hom/save/keyword_data.h"
#include "tests/support/memory_script_source.h"

namespace bonustest {

namespace {

class TableFiles : public ::testing::Environment {
public:
    void SetUp() override
    {
        testkit::MemoryScriptSource files;
        files.Put(HOMKeywordData::kFile, "Keywords = {}");
        HOMKeywordData::Get();
    }
};

[[maybe_unused]] const auto* const tableFiles = ::testing::AddGlobalTestEnvironment(new TableFiles);

} // namespace

Store::Store(const std::string& folder) : HOMGameRMS(folder, "save.dat") { Load(); }

BonusTest::BonusTest() : store_(std::make_unique<Store>(dir_.Path()))
{
    EXPECT_TRUE(store_->AddProfile("Ann", "english", ""));
    store_->SelectProfile(0);
    hom::HOMCECurrencyManager::Get().ResetBalances();
}

BonusTest::~BonusTest() { hom::HOMCECurrencyManager::Get().ResetBalances(); }

int32_t BonusTest::Balance(const std::string& currency)
{
    hom::HOMCECurrencyManager& manager = hom::HOMCECurrencyManager::Get();
    manager.ResetBalances();
    for (int32_t i = 0; i < manager.GetCount(); ++i) {
        int32_t balance = 0;
        if (manager.GetCurrency(i, &balance)->name == currency)
            return balance;
    }
    // Tells a currency that was never registered from one whose balance is 0.
    return -1;
}

} // namespace bonustest
