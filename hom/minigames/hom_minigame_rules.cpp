/*
 * Builds a minigame's rules from text and passes its events and questions on to them. AddRule
 * parses, creates and checks a rule before it enters the list, which then owns it. Rules leave
 * through Tick once disabled, through Close, or with the list itself.
 */
#include "hom/minigames/hom_minigame_rules.h"

#include <algorithm>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_rules";

} // namespace

HOMMinigameRuleFactory& HOMMinigameRuleFactory::Instance()
{
    static HOMMinigameRuleFactory factory;
    return factory;
}

HOMMinigameRuleList::~HOMMinigameRuleList()
{
    // Unlike Close, this does not call Disable on the rules first.
    for (HOMMinigameRule* rule : rules)
        delete rule;
}

void HOMMinigameRuleList::AddRule(const std::string& text)
{
    if (text.empty())
        return;
    // The whole text is compared: a text with arguments never matches a name.
    for (const HOMMinigameRule* rule : rules)
        if (util::EqualsNoCase(rule->name, text))
            return;
    std::string name;
    std::string args;
    util::SplitBrackets(text, name, args, '[', ']');
    // The name serves twice, as the factory key and as the new rule's own name.
    HOMMinigameRule* rule = HOMMinigameRuleFactory::Instance().Create(name, name, args, owner);
    if (!rule) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Could not create rule '" << text << "' !!";
        return;
    }
    for (const HOMMinigameRule* existing : rules) {
        // Only the new rule is asked; the ones already present have no say. On refusal it is not
        // yet in the list, so it must be deleted here.
        if (!rule->IsCompatible(existing)) {
            LOG_MSG(util::MSG_WARNING, kLog) << "Could not add rule '" << text << "', not compatible with rule '"
                                             << existing->name << "' !!";
            delete rule;
            return;
        }
    }
    rules.push_back(rule);
}

// TellAll walks the vector directly, so an event handler must not add or remove rules in this
// list.
void HOMMinigameRuleList::OnOpen() { TellAll(&HOMMinigameRule::OnOpen); }

void HOMMinigameRuleList::Tick(float dt)
{
    // Counting down keeps the erase harmless: with three rules, erasing index 1 moves the already
    // ticked index 2 down, and the walk goes on at 0. A rule disabled between ticks still gets one
    // last Tick.
    for (size_t i = rules.size(); i-- > 0;) {
        HOMMinigameRule* rule = rules[i];
        rule->Tick(dt);
        if (rule->disabled) {
            rules.erase(rules.begin() + static_cast<std::ptrdiff_t>(i));
            delete rule;
        }
    }
}

void HOMMinigameRuleList::Render(const math::Vec2& position, float alpha, bool after)
{
    for (HOMMinigameRule* rule : rules)
        if (rule->DrawsAfter() == after)
            rule->Render(position, alpha);
}

void HOMMinigameRuleList::RenderTop(const math::Vec2& position, float alpha, bool after)
{
    for (HOMMinigameRule* rule : rules)
        if (rule->DrawsAfter() == after)
            rule->RenderTop(position, alpha);
}

bool HOMMinigameRuleList::AllowItemClick(HOMItem* item)
{
    // The first refusal ends the walk, so older rules may not hear of the click. An empty list
    // allows it.
    return std::all_of(rules.rbegin(), rules.rend(), [item](HOMMinigameRule* r) { return r->AllowItemClick(item); });
}

bool HOMMinigameRuleList::HandleItemClick(HOMItem* item)
{
    // The first rule to return true takes the click, and older ones never see it; with no rules it
    // stays unconsumed.
    return std::any_of(rules.rbegin(), rules.rend(), [item](HOMMinigameRule* r) { return r->HandleItemClick(item); });
}

bool HOMMinigameRuleList::AllowClose()
{
    return std::all_of(rules.rbegin(), rules.rend(), [](HOMMinigameRule* r) { return r->AllowClose(); });
}

bool HOMMinigameRuleList::IsIdle()
{
    // One rule that is not idle is enough for false; IsBusy is a separate question with its own
    // answers.
    return std::all_of(rules.rbegin(), rules.rend(), [](HOMMinigameRule* r) { return r->IsIdle(); });
}

bool HOMMinigameRuleList::IsBusy()
{
    return std::any_of(rules.rbegin(), rules.rend(), [](HOMMinigameRule* r) { return r->IsBusy(); });
}

bool HOMMinigameRuleList::BlocksItem(HOMItem* item)
{
    return std::any_of(rules.rbegin(), rules.rend(), [item](HOMMinigameRule* r) { return r->BlocksItem(item); });
}

void HOMMinigameRuleList::OnCorrect(HOMItem* item) { TellAll(&HOMMinigameRule::OnCorrect, item); }

void HOMMinigameRuleList::OnWrongItem(HOMItem* item) { TellAll(&HOMMinigameRule::OnWrongItem, item); }

void HOMMinigameRuleList::OnMisclick() { TellAll(&HOMMinigameRule::OnMisclick); }

void HOMMinigameRuleList::OnSolved() { TellAll(&HOMMinigameRule::OnSolved); }

void HOMMinigameRuleList::OnComplete() { TellAll(&HOMMinigameRule::OnComplete); }

void HOMMinigameRuleList::OnReset(const MinigameResetItem* record) { TellAll(&HOMMinigameRule::OnReset, record); }

void HOMMinigameRuleList::OnRestored() { TellAll(&HOMMinigameRule::OnRestored); }

void HOMMinigameRuleList::OnRoundSolved() { TellAll(&HOMMinigameRule::OnRoundSolved); }

void HOMMinigameRuleList::Close()
{
    while (!rules.empty()) {
        // The rule leaves the list before Disable runs, so a call back into the list from there no
        // longer reaches it.
        HOMMinigameRule* rule = rules.back();
        rules.pop_back();
        rule->Disable();
        delete rule;
    }
}

} // namespace hom
