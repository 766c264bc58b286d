#pragma once
// Rules: small objects that watch one minigame and may veto or take over
// what the player does in it (refuse or consume item clicks, keep it busy,
// forbid closing), react to its results and draw over it. A minigame gets
// its rules when it is set up, from the policy object's defaults and the
// Rules entry of its row, and keeps them in its rule list; rule kinds are
// made by name through the rule factory, where the game registers them.
// Events reach the rules oldest first; questions that stop at the first
// deciding answer ask the newest first. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

namespace hom {

class HOMItem;
class HOMMinigameBase;
struct MinigameResetItem;

class HOMMinigameRule {
public:
    HOMMinigameRule(std::string ruleName, std::string ruleArgs, HOMMinigameBase* owner)
        : minigame(owner), name(std::move(ruleName)), args(std::move(ruleArgs))
    {
    }
    virtual ~HOMMinigameRule() = default;
    HOMMinigameRule(const HOMMinigameRule&) = delete;
    HOMMinigameRule& operator=(const HOMMinigameRule&) = delete;

    virtual void OnOpen() = 0;
    // The rule ends itself: the list deletes it at its next tick.
    virtual void Disable() { disabled = true; }
    virtual void Tick(float /*dt*/) {}
    virtual void Render(const math::Vec2& /*position*/, float /*alpha*/) {}
    virtual void RenderTop(const math::Vec2& /*position*/, float /*alpha*/) {}
    virtual bool AllowItemClick(HOMItem* /*item*/) { return true; }
    virtual bool AllowClose() { return true; }
    virtual bool IsIdle() { return true; }
    virtual bool IsBusy() { return false; }
    virtual bool BlocksItem(HOMItem* item) { return !AllowItemClick(item); }
    // True: the rule consumed the click.
    virtual bool HandleItemClick(HOMItem* /*item*/) { return false; }
    virtual void OnCorrect(HOMItem* /*item*/) {}
    virtual void OnWrongItem(HOMItem* /*item*/) {}
    virtual void OnMisclick() {}
    virtual void OnSolved() {}
    virtual void OnComplete() {}
    virtual void OnReset(const MinigameResetItem* /*record*/) {}
    virtual void OnRestored() {}
    virtual void OnRoundSolved() {}
    // Drawn after the minigame's own content, else before it.
    virtual bool DrawsAfter() { return true; }
    // Asked about every rule already in the list when this one is added.
    virtual bool IsCompatible(const HOMMinigameRule* /*other*/) { return true; }

    HOMMinigameBase* minigame;
    std::string name;
    // The text between the square brackets of the rule's entry.
    std::string args;
    bool disabled = false;
};

// Rule kinds by name (case ignored), made with (name, args, minigame).
class HOMMinigameRuleFactory
    : public num::MetaFactory3<HOMMinigameRule, const std::string&, const std::string&, HOMMinigameBase*> {
public:
    static HOMMinigameRuleFactory& Instance();
};

class HOMMinigameRuleList {
public:
    explicit HOMMinigameRuleList(HOMMinigameBase* minigame) : owner(minigame) {}
    // Deletes every remaining rule.
    ~HOMMinigameRuleList();
    HOMMinigameRuleList(const HOMMinigameRuleList&) = delete;
    HOMMinigameRuleList& operator=(const HOMMinigameRuleList&) = delete;

    // "name" or "name[args]": made by the factory and appended unless the
    // text is empty, a rule of that very name is present, no kind has the
    // name, or the new rule is not compatible with one already present.
    void AddRule(const std::string& text);

    void OnOpen();
    // Newest first; a rule disabled by then is deleted at once.
    void Tick(float dt);
    // The rules whose DrawsAfter equals after.
    void Render(const math::Vec2& position, float alpha, bool after);
    void RenderTop(const math::Vec2& position, float alpha, bool after);
    bool AllowItemClick(HOMItem* item);
    bool HandleItemClick(HOMItem* item);
    bool AllowClose();
    bool IsIdle();
    bool IsBusy();
    bool BlocksItem(HOMItem* item);
    void OnCorrect(HOMItem* item);
    void OnWrongItem(HOMItem* item);
    void OnMisclick();
    void OnSolved();
    void OnComplete();
    void OnReset(const MinigameResetItem* record);
    void OnRestored();
    void OnRoundSolved();
    // Newest first: each rule is disabled, then deleted.
    void Close();

    HOMMinigameBase* owner;
    // Oldest first; owned.
    std::vector<HOMMinigameRule*> rules;

private:
    // The event told to every rule, oldest first.
    template <typename... Args> void TellAll(void (HOMMinigameRule::*event)(Args...), Args... args)
    {
        for (HOMMinigameRule* rule : rules)
            (rule->*event)(args...);
    }
};

} // namespace hom
