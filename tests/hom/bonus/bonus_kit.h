#pragma once
// The bonus area under test: a save store with one profile, the five bonus
// tables read from the rows a test gives, and the cached balances dropped
// so that each test reads its own store.
#include <string>

#include <gtest/gtest.h>

#include "hom/bonus/hom_ce_currency.h"
#include "hom/save/hom_game_rms.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace bonustest {

class Store : public HOMGameRMS {
public:
    explicit Store(const std::string& folder);
    bool UsesChunkedLayout() const override { return true; }
};

class BonusTest : public ::testing::Test {
protected:
    BonusTest();
    ~BonusTest() override;

    void SetKeyword(const std::string& keyword) { store_->SetKeywords(keyword, false, nullptr, true); }
    int32_t Level(const std::string& keyword) { return store_->GetKeywordLevel(keyword); }
    // The balance as the store holds it, read afresh.
    int32_t Balance(const std::string& currency);

    testkit::TempDir dir_;
    std::unique_ptr<Store> store_;
    testkit::LogCapture log_;
};

} // namespace bonustest
