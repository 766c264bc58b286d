#pragma once
// The kinds that answer a piece's start, end, reveal and removal with one
// short change of the piece itself: "scale" grows and shrinks it, "fade"
// shows and hides it (item actions with the key's parameters passed on),
// "fade_correct" hides only pieces that end placed, and "rotscale" grows or
// shrinks it in one second while turning it (the parameters: whole turns).
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

// The item actions of the three action kinds.
class HOMMinigameItemAnimActions : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    bool OnStart(HOMItem* item, bool flag, int32_t value) override;
    bool OnEnd(HOMItem* item, bool flag, int32_t value) override;
    bool OnReveal(HOMItem* item, int32_t value) override;
    bool OnRemove(HOMItem* item, int32_t value) override;

protected:
    // "KIND" without parameters, else "KIND[params<suffix>]".
    std::string Compose(const char* kind, const char* bare, const char* suffix) const;
    // The action on the item; true, also without an item.
    static bool Run(HOMItem* item, const std::string& action);
    virtual std::string ShowAction() const = 0;
    virtual std::string HideAction() const = 0;
    // Empty: nothing runs at the end.
    virtual std::string EndAction(bool /*flag*/) const { return HideAction(); }
};

class HOMMinigameItemAnimGrow : public HOMMinigameItemAnimActions {
public:
    using HOMMinigameItemAnimActions::HOMMinigameItemAnimActions;

protected:
    std::string ShowAction() const override { return Compose("GROW_ITEM", "GROW_ITEM", ""); }
    std::string HideAction() const override { return Compose("SHRINK_ITEM", "SHRINK_ITEM", ""); }
};

class HOMMinigameItemAnimFade : public HOMMinigameItemAnimActions {
public:
    using HOMMinigameItemAnimActions::HOMMinigameItemAnimActions;

protected:
    std::string ShowAction() const override { return Compose("SHOW_ITEM", "SHOW_ITEM[1.0|1]", "|1"); }
    std::string HideAction() const override { return Compose("HIDE_ITEM", "HIDE_ITEM[1.0|1]", "|1"); }
};

// Hides at the end only a piece whose flag says it is placed.
class HOMMinigameItemAnimFadeCorrect : public HOMMinigameItemAnimFade {
public:
    using HOMMinigameItemAnimFade::HOMMinigameItemAnimFade;

protected:
    std::string EndAction(bool flag) const override;
};

class HOMMinigameItemAnimRotScale : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Tick(float dt) override;
    bool OnStart(HOMItem* item, bool flag, int32_t value) override;
    bool OnEnd(HOMItem* item, bool flag, int32_t value) override;
    bool OnReveal(HOMItem* item, int32_t value) override;
    bool OnRemove(HOMItem* item, int32_t value) override;
    void ForgetItem(HOMItem* item, int32_t value) override;

    struct RotScaleEntry {
        HOMItem* item = nullptr;
        math::Counter timer;
        float from = 0.0f;
        float to = 1.0f;
        int32_t turns = 1;
    };
    std::vector<RotScaleEntry> entries;

private:
    bool Begin(HOMItem* item, bool grow);
};

} // namespace hom
