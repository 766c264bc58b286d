#pragma once
// The in-game currencies with which bonus entries are bought. A balance is
// the level of the save store's keyword "ceval_" + currency name, so
// whatever sets keyword levels sets balances; nothing here adds currency.
// Currencies become known as the bonus tables read their Cost texts; their
// registration order is the order the purchase popup shows them in.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace hom {

struct CEContentInfo;

// More of a currency than any balance holds: an amount, or a sum of
// amounts, past the 32-bit range is held here and can never be paid.
constexpr int64_t kCostBeyondAnyBalance = int64_t{INT32_MAX} + 1;

// One term of a Cost text "gems[5],coins[2]": the currency (without the
// blanks around it), the text in its brackets and that text's leading
// decimal value (0 when it is none; held at kCostBeyondAnyBalance either
// way).
struct CECostTerm {
    std::string currency;
    std::string amountText;
    int64_t amount = 0;
};

// The terms of a Cost text, cut at ",", ";" and "|".
std::vector<CECostTerm> ParseCost(const std::string& cost);
// What the cost takes of each currency: the positive amounts of its terms
// summed per currency (case ignored; held at kCostBeyondAnyBalance), in the
// order of first mention. A term without an amount, or with 0 or less,
// costs nothing.
std::vector<CECostTerm> SumCost(const std::string& cost);

class HOMCECurrencyManager {
public:
    static constexpr const char* kKeywordPrefix = "ceval_";

    struct CECurrencyInfo {
        std::string name;
        int32_t balance = -1; // -1: not read from the save store yet
    };

    static HOMCECurrencyManager& Get();

    // Reads the five bonus tables, which registers their currencies.
    void LoadContentTables();
    // Registers every currency the cost names that is not known yet.
    void RegisterCosts(const std::string& cost);
    // Balances are read again from the save store on next use.
    void ResetBalances();
    int32_t GetCount() const { return static_cast<int32_t>(ordered_.size()); }
    // The currency at that registration position, or null; its balance is
    // read into balanceOut when given.
    const CECurrencyInfo* GetCurrency(int32_t index, int32_t* balanceOut);
    // Sets the balance to amount, or adds amount with relative; never below
    // 0. Stored in the save store when there is one; unknown names are
    // ignored.
    void ChangeBalance(const std::string& name, int32_t amount, bool relative);
    bool CanAfford(const std::string& name, int64_t amount);
    // Whether every currency covers its summed amount; else the first that
    // falls short goes to missingOut.
    bool CanAffordCost(const std::string& cost, std::string* missingOut);
    // Takes the summed amounts.
    void SpendCost(const std::string& cost);
    // Whether the entry's Purchase holds; an entry not for sale counts as
    // bought unless strict.
    bool IsPurchased(const CEContentInfo* entry, bool strict);
    // Buys the entry: pays its Cost and sets its Purchase keywords (the
    // keyword listeners hear of it). True when it is bought now or was
    // already; false, with nothing changed, when it cannot be paid for or
    // there is no save store.
    bool Purchase(const CEContentInfo* entry);

private:
    HOMCECurrencyManager() = default;
    int32_t ReadBalance(CECurrencyInfo& currency);

    num::NamedSet<CECurrencyInfo*> currencies_{true, true, false};
    std::vector<CECurrencyInfo*> ordered_;
};

} // namespace hom
