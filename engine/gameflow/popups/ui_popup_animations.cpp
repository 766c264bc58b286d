/*
 * Turns entries of a Lua file into queued effects on a widget. Play is the way in: Resolve maps an
 * entry key to one animation name, from the cached sets first and the script state otherwise, and
 * each step table of that animation is then read and started on the widget. The cached choices can
 * be edited at run time; an edit resolves the key first, so that it works on what the file holds.
 * Without a script state Play refuses before it touches the widget.
 */
#include "engine/gameflow/popups/ui_popup_animations.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/math/colour.h"
#include "engine/math/crt_rand.h"
#include "engine/num/hash_string.h"
#include "engine/script/lua_readers.h"
#include "engine/ui/ui_widget.h"
#include "platform/luaplus/lua_value.h"

namespace gameflow {

namespace {

// A move shorter than this in both coordinates is no move.
constexpr float kMoveEpsilon = 0.00001f;

// One step of an animation, its keys read with their defaults.
struct Step {
    float duration = 1.0f;
    std::string audio;
    math::Vec2 from;
    math::Vec2 to;
    std::string particles;
    std::string image;
    float fadeTo = -1.0f;
};

Step ReadStep(const luaplus::Value& table, const math::Vec2& current, ui::UIWidget& widget)
{
    Step step;
    step.duration = script::ReadFloat(table, "Duration", 1.0f);
    step.audio = script::ReadString(table, "Audio", "");
    // Each default builds on another: Pos falls back to where the last step ended, From to Pos,
    // and To to From. After a step ending at (100, 0), a step with only To = (0, 0) slides from
    // (100, 0) to (0, 0), and one with only Pos does not move.
    const math::Vec2 pos = script::ReadVec2(table, "Pos", current);
    step.from = script::ReadVec2(table, "From", pos);
    step.to = script::ReadVec2(table, "To", step.from);
    if (script::ToBool(script::GetField(table, "RelativePos"), false)) {
        math::Vec2 base = widget.filePos;
        if (ui::UIWidget* parent = widget.GetParent())
            base = base + parent->GetOffsetPos(true, true);
        step.from = base + step.from;
        step.to = base + step.to;
    }
    step.particles = script::ReadString(table, "PartSys", "");
    step.image = script::ReadString(table, "Anim", "");
    const luaplus::Value fade = script::GetField(table, "XFade");
    if (fade.IsTable())
        step.fadeTo = script::ToFloat(fade.Entry(1), -1.0f);
    return step;
}

} // namespace

UIPopupAnimations& UIPopupAnimations::Get()
{
    static UIPopupAnimations animations;
    return animations;
}

// A missing or broken file is logged by the holder and leaves it without
// a state: the popups then open and close without animation.
UIPopupAnimations::UIPopupAnimations() { LoadScript(kFile); }

std::string UIPopupAnimations::Pick(const AnimationSet& set)
{
    if (set.choices.empty())
        return std::string();
    // With three choices and a random 8 the index is 2. The test above keeps the divisor from
    // being zero.
    const auto index = static_cast<uint32_t>(math::CrtRand()) % static_cast<uint32_t>(set.choices.size());
    return set.choices[index].name;
}

UIPopupAnimations::AnimationSet* UIPopupAnimations::Store(const std::string& key, const std::string& choiceList)
{
    auto* set = new AnimationSet;
    set->hash = key.empty() ? -1 : static_cast<int32_t>(num::HashString(key, true));
    set->key = key;
    util::ParseHashedNameList(set->choices, choiceList);
    // The old set of this key is deleted before the new one goes in, so pointers to it end here.
    sets.Remove(key, true);
    sets.Add(key, set);
    return set;
}

std::string UIPopupAnimations::Resolve(const std::string& key)
{
    if (const AnimationSet* cached = sets.Find(key))
        return Pick(*cached);
    if (!GetState())
        return std::string();
    const luaplus::Value entry = GetObject(key);
    if (!entry.IsTable() || entry.Count() < 1)
        return std::string();
    // A table in first place means the entry is itself an animation, so it is stored as its own
    // only choice. Names are joined instead, "Drop" and "Fade" giving "Drop, Fade, ", and parsed
    // into a set. Failures are not stored and are looked up again next time.
    const luaplus::Value first = entry.Entry(1);
    if (first.IsTable()) {
        Store(key, key);
        return key;
    }
    if (!first.IsString())
        return std::string();
    std::string names;
    for (int32_t i = 1; i <= entry.Count(); ++i) {
        const luaplus::Value element = entry.Entry(i);
        if (element.IsString())
            names += element.ToString() + ", ";
    }
    return Pick(*Store(key, names));
}

bool UIPopupAnimations::Play(const std::string& key, ui::UIWidget* widget, float delay, bool hideAtEnd,
                             void* listenerObject, ui::UIMover::ListenerFunction listener)
{
    if (!widget || !GetState())
        return false;
    const std::string name = Resolve(key);
    if (name.empty())
        return false;
    const luaplus::Value animation = GetObject(name);
    widget->StopMovers();

    math::Vec2 current = widget->GetPos();
    // A resolved name that has no table in the file plays as zero steps: the answer is still true,
    // and hideAtEnd still queues the hide.
    const int32_t count = animation.IsTable() ? animation.Count() : 0;
    for (int32_t i = 1; i <= count; ++i) {
        const Step step = ReadStep(animation.Entry(i), current, *widget);
        current = step.to;
        if (i == 1)
            widget->SetLocalPos(step.from);
        if (!step.particles.empty())
            ui::UIWidget::StartPart(widget, step.particles, 0.0f, step.duration);
        if (!step.image.empty())
            ui::UIWidget::StartSetImage(widget, delay, step.image);
        // ReadStep's default of -1 means no fade; 0 is a real target and fades right out.
        if (step.fadeTo > -1.0f)
            ui::UIWidget::StartFade(widget, delay, step.duration, math::GetAlpha(widget->color), step.fadeTo);
        if (std::fabs(step.from.x - step.to.x) > kMoveEpsilon || std::fabs(step.from.y - step.to.y) > kMoveEpsilon) {
            ui::UIMover* move = ui::UIWidget::StartMove(widget, delay, step.duration, step.from, step.to);
            if (move && listener)
                move->SetListener(listenerObject, listener);
        }
        // Sounds do not wait for the queue: every step's starts now.
        if (!step.audio.empty())
            GameFlowManager::Get().GetAudio().PlaySound(step.audio, 1.0f);
    }
    if (hideAtEnd)
        ui::UIWidget::StartHide(widget);
    return true;
}

void UIPopupAnimations::ClearChoices(const std::string& key)
{
    // Resolving first brings the key's set into the cache. The emptied set stays there, so the key
    // then stands for no animation instead of being read from the file again.
    Resolve(key);
    if (AnimationSet* set = sets.Find(key))
        set->choices.clear();
}

void UIPopupAnimations::AddChoice(const std::string& key, const std::string& animationName)
{
    Resolve(key);
    // The names are copied out before Store deletes the set they come from.
    std::string names;
    if (const AnimationSet* set = sets.Find(key))
        for (const util::HashedName& choice : set->choices)
            names += choice.name + ",";
    Store(key, names + "," + animationName);
}

} // namespace gameflow
