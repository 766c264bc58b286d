/*
 * Turns cost texts into terms, keeps a balance for each currency they name and buys bonus entries
 * with those balances. A purchase sums the cost per currency, checks every sum, subtracts them and
 * then sets the entry's Purchase keywords. The save store holds the lasting values, while the
 * balance in each record is a cache in which a negative number means unread. Look-up by name and
 * the ordered list share the same records, so a new currency must go into both.
 */
#include "hom/bonus/hom_ce_currency.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/save/hom_game_rms.h"

namespace hom {

namespace {

// The leading decimal number of the text, as atoi reads it, but held just
// past the 32-bit range instead of overflowing: so large an amount is more
// than any balance, not the largest balance.
int64_t ReadAmount(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    // Reading stops at the first character that is no digit, so "12abc" gives 12 and "abc" gives
    // 0.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Testing after each digit keeps the value far inside 64 bits however long the text is:
        // 9999999999 passes the limit at its tenth digit and becomes 2147483648.
        if (value >= kCostBeyondAnyBalance) {
            value = kCostBeyondAnyBalance;
            break;
        }
    }
    return negative ? -value : value;
}

// For gems and 7 this gives "ceval_gems[7]", the keyword with its level in brackets.
std::string BalanceKeyword(const std::string& name, int32_t balance)
{
    char level[16];
    std::snprintf(level, sizeof(level), "[%d]", balance);
    return HOMCECurrencyManager::kKeywordPrefix + name + level;
}

} // namespace

std::vector<CECostTerm> ParseCost(const std::string& cost)
{
    std::vector<CECostTerm> terms;
    for (const std::string& piece : util::Tokenize(cost, ",;|")) {
        CECostTerm term;
        util::SplitBrackets(piece, term.currency, term.amountText, '[', ']');
        // "gems [5]" names the currency gems.
        term.currency = util::TrimRight(term.currency);
        term.amount = ReadAmount(term.amountText);
        terms.push_back(std::move(term));
    }
    return terms;
}

std::vector<CECostTerm> SumCost(const std::string& cost)
{
    std::vector<CECostTerm> sums;
    for (const CECostTerm& term : ParseCost(cost)) {
        // Terms without a positive amount cost nothing.
        if (term.amountText.empty() || term.amount <= 0)
            continue;
        // Terms must be merged before they are compared with a balance: with 5 gems,
        // "gems[3],Gems[4]" would pass term by term, but the sum of 7 does not.
        auto same = std::find_if(sums.begin(), sums.end(),
                                 [&](const CECostTerm& sum) { return util::EqualsNoCase(sum.currency, term.currency); });
        if (same == sums.end()) {
            sums.push_back(term);
            continue;
        }
        // Only the amount is summed; amountText keeps the text of the first term.
        same->amount = std::min(same->amount + term.amount, kCostBeyondAnyBalance);
    }
    return sums;
}

HOMCECurrencyManager& HOMCECurrencyManager::Get()
{
    static HOMCECurrencyManager manager;
    return manager;
}

void HOMCECurrencyManager::LoadContentTables()
{
    // Calling Get is enough, as the first call builds the table and later ones read nothing. For
    // tables not built yet, this order also decides the order of their currencies.
    SoundtrackData::Get();
    WallpaperData::Get();
    ConceptArtData::Get();
    CutsceneData::Get();
    MinigameReplayData::Get();
}

void HOMCECurrencyManager::RegisterCosts(const std::string& cost)
{
    for (const CECostTerm& term : ParseCost(cost)) {
        // The first mention fixes a currency's spelling and position. Terms without an amount
        // register too, since ParseCost keeps them.
        if (currencies_.Find(term.currency))
            continue;
        auto* currency = new CECurrencyInfo;
        currency->name = term.currency;
        currencies_.Add(term.currency, currency);
        ordered_.push_back(currency);
    }
}

void HOMCECurrencyManager::ResetBalances()
{
    // Needed after keyword levels change in the store by another way than ChangeBalance, because a
    // cached balance does not notice that.
    for (CECurrencyInfo* currency : ordered_)
        currency->balance = -1;
}

int32_t HOMCECurrencyManager::ReadBalance(CECurrencyInfo& currency)
{
    if (currency.balance < 0) {
        HOMGameRMS* store = HOMGameRMS::Get();
        // A negative level is raised to 0, as it would otherwise be taken for an unread balance.
        // Without a store the 0 is cached as well.
        currency.balance = store ? std::max(0, store->GetKeywordLevel(kKeywordPrefix + currency.name)) : 0;
    }
    return currency.balance;
}

const HOMCECurrencyManager::CECurrencyInfo* HOMCECurrencyManager::GetCurrency(int32_t index, int32_t* balanceOut)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    CECurrencyInfo* currency = ordered_[static_cast<size_t>(index)];
    if (balanceOut)
        *balanceOut = ReadBalance(*currency);
    return currency;
}

void HOMCECurrencyManager::ChangeBalance(const std::string& name, int32_t amount, bool relative)
{
    CECurrencyInfo* currency = currencies_.Find(name);
    if (!currency)
        return;
    // The sum is made in 64 bits, so adding 10 to 2147483647 is clamped instead of overflowing; 5
    // with -8 ends at 0.
    const int64_t now = ReadBalance(*currency);
    const int64_t wanted = relative ? now + amount : amount;
    currency->balance = static_cast<int32_t>(std::clamp<int64_t>(wanted, 0, std::numeric_limits<int32_t>::max()));
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->SetKeywords(BalanceKeyword(currency->name, currency->balance), false, nullptr, false);
}

bool HOMCECurrencyManager::CanAfford(const std::string& name, int64_t amount)
{
    CECurrencyInfo* currency = currencies_.Find(name);
    return currency && ReadBalance(*currency) >= amount;
}

bool HOMCECurrencyManager::CanAffordCost(const std::string& cost, std::string* missingOut)
{
    // An empty cost has no terms and is affordable. missingOut is written only on failure.
    for (const CECostTerm& price : SumCost(cost)) {
        if (CanAfford(price.currency, price.amount))
            continue;
        if (missingOut)
            *missingOut = price.currency;
        return false;
    }
    return true;
}

// Does not check the balances itself: call CanAffordCost first, because a shortfall is not refused
// here but ends at 0.
void HOMCECurrencyManager::SpendCost(const std::string& cost)
{
    // Only what the balances cover is spent, so every amount is within them.
    for (const CECostTerm& price : SumCost(cost))
        ChangeBalance(price.currency, static_cast<int32_t>(-std::min<int64_t>(price.amount, INT32_MAX)), true);
}

bool HOMCECurrencyManager::IsPurchased(const CEContentInfo* entry, bool strict)
{
    if (!entry)
        return false;
    if (entry->purchase.empty())
        return !strict;
    HOMGameRMS* store = HOMGameRMS::Get();
    return store && store->TestKeywords(entry->purchase, false, nullptr);
}

bool HOMCECurrencyManager::Purchase(const CEContentInfo* entry)
{
    if (!entry)
        return false;
    if (entry->purchase.empty())
        return true;
    HOMGameRMS* store = HOMGameRMS::Get();
    // Tested before the cost, so an entry already bought is not charged again.
    if (store && store->TestKeywords(entry->purchase, false, nullptr))
        return true;
    // The store is required before spending, since ChangeBalance lowers the cached balance even
    // when there is nowhere to save it.
    if (!CanAffordCost(entry->cost, nullptr) || !store)
        return false;
    SpendCost(entry->cost);
    store->SetKeywords(entry->purchase, HOMGameRMS::KEYWORD_NOTIFY, nullptr);
    return true;
}

} // namespace hom
