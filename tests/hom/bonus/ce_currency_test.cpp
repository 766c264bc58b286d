// Currencies and purchases: cost texts, balances kept as keyword levels,
// affordability of the amounts summed per currency, spending that never
// goes below nothing, and purchases that change nothing when refused.
#include <limits>

#include <gtest/gtest.h>

#include "hom/bonus/hom_ce_content_data.h"
#include "tests/hom/bonus/bonus_kit.h"

namespace bonustest {
namespace {

using CurrencyTest = BonusTest;

hom::HOMCECurrencyManager& Manager() { return hom::HOMCECurrencyManager::Get(); }

TEST(CostText, TermsSplitIntoCurrencyAndAmount)
{
    struct Case {
        const char* cost;
        const char* currency;
        const char* amountText;
        int64_t amount;
    };
    // The amount is the leading number of the bracket text: "7x" gives 7, while "x" and "a[2]"
    // give 0. amountText keeps the text as written, blanks included, whereas the currency is
    // trimmed. Amounts outside the 32-bit range become plus or minus kCostBeyondAnyBalance, which
    // is why the field has 64 bits.
    const Case cases[] = {
        {"gems[5]", "gems", "5", 5},
        {" gems[ 12 ] ", "gems", " 12 ", 12},
        {"gems", "gems", "", 0},
        {"gems[x]", "gems", "x", 0},
        {"gems[7x]", "gems", "7x", 7},
        {"gems[-3]", "gems", "-3", -3},
        {"gems [5]", "gems", "5", 5},
        {"gems[2147483647]", "gems", "2147483647", std::numeric_limits<int32_t>::max()},
        {"gems[99999999999]", "gems", "99999999999", hom::kCostBeyondAnyBalance},
        {"gems[-99999999999]", "gems", "-99999999999", -hom::kCostBeyondAnyBalance},
        {"gems[a[2]]", "gems", "a[2]", 0},
    };
    for (const Case& c : cases) {
        const std::vector<hom::CECostTerm> terms = hom::ParseCost(c.cost);
        ASSERT_EQ(terms.size(), 1u) << c.cost;
        EXPECT_EQ(terms[0].currency, c.currency) << c.cost;
        EXPECT_EQ(terms[0].amountText, c.amountText) << c.cost;
        EXPECT_EQ(terms[0].amount, c.amount) << c.cost;
    }
    // Comma, semicolon and bar all separate terms, and terms holding nothing but blanks are
    // dropped.
    EXPECT_EQ(hom::ParseCost("a[1],b[2];c[3]|d").size(), 4u);
    EXPECT_TRUE(hom::ParseCost(" ,;| ").empty());
}

TEST_F(CurrencyTest, CurrenciesRegisterOnceInFirstOrder)
{
    // The manager is shared by all tests and may already hold currencies, so everything here is
    // counted from the present number.
    const int32_t before = Manager().GetCount();
    Manager().RegisterCosts("regA[1],regB[2]");
    Manager().RegisterCosts("REGA[3];regC");
    Manager().RegisterCosts("regB [4]");
    ASSERT_EQ(Manager().GetCount(), before + 3) << "names ignore case and the blanks before the amount";
    EXPECT_EQ(Manager().GetCurrency(before + 2, nullptr)->name, "regC");
    EXPECT_EQ(Manager().GetCurrency(before + 3, nullptr), nullptr);
    EXPECT_EQ(Manager().GetCurrency(-1, nullptr), nullptr);
}

TEST_F(CurrencyTest, BalancesAreKeywordLevelsAndNeverGoBelowNothing)
{
    Manager().RegisterCosts("gems[1],coins[1]");
    // A balance is the level of the keyword "ceval_" plus the currency's name, here 12.
    SetKeyword("ceval_gems[12]");
    EXPECT_EQ(Balance("gems"), 12);
    EXPECT_EQ(Balance("coins"), 0);
    Manager().ChangeBalance("gems", 3, true);
    EXPECT_EQ(Level("ceval_gems"), 15);
    // 15 less 40 would be -25; the level stops at 0.
    Manager().ChangeBalance("gems", -40, true);
    EXPECT_EQ(Level("ceval_gems"), 0);
    Manager().ChangeBalance("gems", -4, false);
    EXPECT_EQ(Balance("gems"), 0);
    Manager().ChangeBalance("gems", std::numeric_limits<int32_t>::max(), false);
    Manager().ChangeBalance("gems", 10, true);
    EXPECT_EQ(Balance("gems"), std::numeric_limits<int32_t>::max()) << "held at the top, not wrapped";
    Manager().ChangeBalance("nosuchcurrency", 5, false);
    EXPECT_EQ(Level("ceval_nosuchcurrency"), 0);
    // CanAfford refuses an unregistered currency even for 0, unlike CanAffordCost, which lets an
    // unknown name pass as long as its amount is not above 0.
    EXPECT_FALSE(Manager().CanAfford("nosuchcurrency", 0));
}

TEST_F(CurrencyTest, CostsAreSummedPerCurrencyBeforeTheyAreTestedAndSpent)
{
    Manager().RegisterCosts("gems[1],coins[1]");
    SetKeyword("ceval_gems[5],ceval_coins[1]");
    std::string missing;
    // The 5 gems are covered, but only 1 of the 2 coins is, so missing names the coins.
    EXPECT_FALSE(Manager().CanAffordCost("gems[5],coins[2]", &missing));
    EXPECT_EQ(missing, "coins");
    EXPECT_TRUE(Manager().CanAffordCost("", &missing));
    for (const char* free : {"gems", "gems[0]", "gems[x]", "gems[-5]", "unknown"})
        EXPECT_TRUE(Manager().CanAffordCost(free, nullptr)) << free;
    EXPECT_FALSE(Manager().CanAffordCost("unknown[1]", nullptr)) << "a currency nobody registered";

    SetKeyword("ceval_gems[7]");
    // SetKeyword writes to the store and not to the manager's cache. Without the reset the manager
    // could go on using the 5 gems it read before.
    Manager().ResetBalances();
    hom::CEContentInfo twice;
    twice.purchase = "bought_twice";
    // Either term alone is covered by 7 gems; only the sum of 10 is not. The names differ in case,
    // so this also checks that they are summed as one currency.
    twice.cost = "gems[5];GEMS[5]";
    EXPECT_FALSE(Manager().CanAffordCost(twice.cost, &missing)) << "10 gems asked of 7";
    EXPECT_FALSE(Manager().Purchase(&twice));
    EXPECT_EQ(Level("ceval_gems"), 7);
    SetKeyword("ceval_gems[10]");
    Manager().ResetBalances();
    EXPECT_TRUE(Manager().Purchase(&twice));
    EXPECT_EQ(Balance("gems"), 0);

    // More than the 32-bit range holds is more than any balance.
    SetKeyword("ceval_gems[2147483647]");
    Manager().ResetBalances();
    // The sum stops at the marker value instead of wrapping. Terms come back in first-seen order,
    // so index 0 is gems.
    EXPECT_EQ(hom::SumCost("gems[2147483647],gems[9],coins[0],gems[1]")[0].amount, hom::kCostBeyondAnyBalance);
    // Beyond the range by a sum, by a single term, and by a sum whose second name has a blank. In
    // 32 bits the first would wrap to -2147483648 and look affordable.
    for (const char* dear : {"gems[2147483647];gems[1]", "gems[99999999999]", "gems[2147483647],gems [2147483647]"}) {
        hom::CEContentInfo beyond;
        beyond.purchase = "bought_beyond";
        beyond.cost = dear;
        EXPECT_FALSE(Manager().Purchase(&beyond)) << dear;
        EXPECT_EQ(Level("ceval_gems"), std::numeric_limits<int32_t>::max()) << dear;
        EXPECT_EQ(Level("bought_beyond"), 0) << dear;
    }
    hom::CEContentInfo all;
    all.purchase = "bought_all";
    // 2147483646 and 1 make exactly the balance held, the largest cost that can still be paid.
    all.cost = "gems[2147483646],gems[1]";
    EXPECT_TRUE(Manager().Purchase(&all)) << "the whole balance, to the last gem";
    EXPECT_EQ(Balance("gems"), 0);
}

TEST_F(CurrencyTest, APurchasePaysAndSetsItsKeywordsOrChangesNothing)
{
    Manager().RegisterCosts("gems[1],coins[1]");
    hom::CEContentInfo entry;
    entry.purchase = "bought_w1";
    entry.cost = "gems[5],coins[2]";
    SetKeyword("ceval_gems[5],ceval_coins[1]");
    EXPECT_FALSE(Manager().IsPurchased(&entry, true));
    EXPECT_FALSE(Manager().Purchase(&entry));
    EXPECT_EQ(Level("ceval_gems"), 5) << "a refused purchase spends nothing";
    EXPECT_FALSE(Manager().IsPurchased(&entry, false));

    SetKeyword("ceval_coins[3]");
    Manager().ResetBalances();
    EXPECT_TRUE(Manager().Purchase(&entry));
    EXPECT_TRUE(Manager().IsPurchased(&entry, true));
    EXPECT_EQ(Level("ceval_gems"), 0);
    EXPECT_EQ(Level("ceval_coins"), 1);
    // Only 1 coin is left and the cost is 2, so this succeeds only if ownership is tested before
    // the price.
    EXPECT_TRUE(Manager().Purchase(&entry)) << "bought already";
    EXPECT_EQ(Level("ceval_coins"), 1) << "paid once";

    // With no purchase keyword the second argument decides: false counts the entry as owned, true
    // asks for a real purchase. Buying it succeeds and needs no currency.
    hom::CEContentInfo notForSale;
    EXPECT_TRUE(Manager().IsPurchased(&notForSale, false));
    EXPECT_FALSE(Manager().IsPurchased(&notForSale, true));
    EXPECT_TRUE(Manager().Purchase(&notForSale));
    EXPECT_FALSE(Manager().Purchase(nullptr));
    EXPECT_FALSE(Manager().IsPurchased(nullptr, false));

    hom::CEContentInfo gift;
    gift.purchase = "got_gift";
    EXPECT_TRUE(Manager().Purchase(&gift)) << "an empty cost buys it for nothing";
    EXPECT_TRUE(Manager().IsPurchased(&gift, true));
}

TEST_F(CurrencyTest, WithoutASaveStoreNothingIsBoughtAndBalancesReadNothing)
{
    Manager().RegisterCosts("gems[1]");
    SetKeyword("ceval_gems[9]");
    store_.reset();
    Manager().ResetBalances();
    EXPECT_EQ(Balance("gems"), 0);
    hom::CEContentInfo entry;
    // The entry has no cost, so the refusal cannot come from an empty balance; it comes from
    // having no store to keep the keyword in.
    entry.purchase = "bought_x";
    EXPECT_FALSE(Manager().Purchase(&entry));
    EXPECT_FALSE(Manager().IsPurchased(&entry, false));
}

} // namespace
} // namespace bonustest
