/*
 * Holds two kinds of animation that show effects for piece events. The first spawns an effect at
 * or on a piece when something happens to it, taking the effect text from a table entry or
 * building it from a name. The second keeps lists of linked pieces and one effect for each list,
 * drawn through the pieces' centres. Its links and its effects live in paths, and a path with
 * fewer than two pieces is dropped. The event handlers here return false, so they never report an
 * event as handled.
 */
#include "hom/minigames/itemanim/recipes/hom_minigame_effectsanim.h"

#include <algorithm>

#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_effect_path_params.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/itemanim/effect_anim_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

using Event = EffectAnimInfo::Event;

// The factory passes a maker nothing but the minigame, so the variant's flags are fixed as
// template arguments.
template <bool PerItem, bool Static> HOMMinigameItemAnim* MakeEffects(HOMMinigameBase* minigame)
{
    return new HOMMinigameItemAnimEffects(minigame, PerItem, Static);
}

template <bool Single> HOMMinigameItemAnim* MakePath(HOMMinigameBase* minigame)
{
    return new HOMMinigameItemAnimEffectPath(minigame, Single);
}

std::string MinigameName(const HOMMinigameBase* minigame)
{
    return minigame && minigame->data ? minigame->data->Name : std::string();
}

void AssertFailed() { LOG_MSG(util::MSG_FATAL, "effects_anim") << "--- PROGRAMMER ASSERT!!! ---"; }

} // namespace

// The registered names differ only in the flags they bind. effect_linesmove and effect_lines share
// one maker and so behave alike.
void RegisterEffectItemAnims(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("effects_item", &MakeEffects<true, false>, false);
    factory.Register("effects_game", &MakeEffects<false, false>, false);
    factory.Register("effects_game_static", &MakeEffects<false, true>, false);
    factory.Register("effect_pathmove", &MakePath<true>, false);
    factory.Register("effect_linesmove", &MakePath<false>, false);
    factory.Register("effect_lines", &MakePath<false>, false);
}

// --- Effects per item event ----------------------------------------------------------

void HOMMinigameItemAnimEffects::Start()
{
    const EffectAnimData& table = EffectAnimData::Get();
    // The parameters are tried first, then the minigame's name. Finding neither is allowed: Spawn
    // then builds effect names itself.
    entry = params.empty() ? nullptr : table.Find(params);
    if (!entry) {
        const std::string name = MinigameName(owner);
        entry = name.empty() ? nullptr : table.Find(name);
    }
}

// Returns whether an effect really appeared, which OnToggle relies on. A null piece is accepted,
// so callers can pass an absent second piece.
bool HOMMinigameItemAnimEffects::Spawn(HOMItem* item, int32_t event)
{
    if (!item)
        return false;
    std::string text;
    // An entry decides alone: an empty text in it means no effect for this event, with no fallback
    // to a built name. Without an entry, piece "gear" gives "gear_" plus the event's name.
    if (entry)
        text = entry->texts[event];
    else
        text = (perItemNames ? item->name : MinigameName(owner)) + "_" + EffectAnimInfo::kEventNames[event];
    if (text.empty())
        return false;
    std::string name;
    std::string inner;
    util::SplitBrackets(text, name, inner, '[', ']');
    // Only the part outside the brackets is looked up, while the full text goes to the spawn call.
    // Built names often have no effect, and this check ends those quietly.
    if (!EffectData::Get().PickEffect(name) || !item->room)
        return false;
    // The static variant passes just the piece's present position and size; the other hands over
    // the piece itself.
    if (isStatic)
        return item->room->SpawnEffect(text, item->GetPos(false), item->size, 1, nullptr) != nullptr;
    return item->room->SpawnEffectOnItem(text, item, item, 1) != nullptr;
}

bool HOMMinigameItemAnimEffects::OnStart(HOMItem* item, bool, int32_t)
{
    // Unlike the move, swap and toggle handlers, this one does not test active, so start effects
    // also appear while the animation is inactive.
    Spawn(item, Event::kOnStart);
    return false;
}

bool HOMMinigameItemAnimEffects::OnEnd(HOMItem* item, bool, int32_t)
{
    SpawnActive(item, Event::kOnEnd);
    return false;
}

bool HOMMinigameItemAnimEffects::OnReveal(HOMItem* item, int32_t)
{
    SpawnActive(item, Event::kOnReveal);
    return false;
}

bool HOMMinigameItemAnimEffects::OnRemove(HOMItem* item, int32_t)
{
    SpawnActive(item, Event::kOnRemove);
    return false;
}

bool HOMMinigameItemAnimEffects::OnMove(HOMItem* item, math::Vec2, HOMItem* other, WaypointInfo*)
{
    if (active) {
        Spawn(item, Event::kOnMove);
        Spawn(other, Event::kOnMove);
    }
    return false;
}

bool HOMMinigameItemAnimEffects::OnCorrect(HOMItem* item, int32_t)
{
    SpawnActive(item, Event::kOnCorrect);
    return false;
}

bool HOMMinigameItemAnimEffects::OnWrong(HOMItem* item, int32_t)
{
    SpawnActive(item, Event::kOnWrong);
    return false;
}

bool HOMMinigameItemAnimEffects::OnSwap(HOMItem* a, HOMItem* b, bool, bool, math::Vec2, math::Vec2, int32_t, int32_t)
{
    if (active) {
        Spawn(a, Event::kOnSwap);
        Spawn(b, Event::kOnSwap);
    }
    return false;
}

bool HOMMinigameItemAnimEffects::OnChange(HOMItem* item, const std::string&, int32_t, int32_t)
{
    SpawnActive(item, Event::kOnChange);
    return false;
}

bool HOMMinigameItemAnimEffects::OnToggle(HOMItem* item, const std::string& image, bool, int32_t valueA,
                                          int32_t valueB)
{
    // A toggle without an effect of its own falls back to the change effect, so a table needs to
    // fill in only the change text to cover both.
    if (active && !Spawn(item, Event::kOnToggle))
        OnChange(item, image, valueA, valueB);
    return false;
}

bool HOMMinigameItemAnimEffects::OnRotate(HOMItem* item, float, float, int32_t, int32_t, int32_t, int32_t)
{
    SpawnActive(item, Event::kOnRotate);
    return false;
}

// --- Effects along linked pieces -----------------------------------------------------

HOMMinigameItemAnimEffectPath::~HOMMinigameItemAnimEffectPath() { Stop(); }

void HOMMinigameItemAnimEffectPath::Start()
{
    const EffectData& effects = EffectData::Get();
    record = params.empty() ? nullptr : effects.PickEffect(params);
    // If neither name is known, record stays null and OnLink ignores every link.
    if (!record) {
        const std::string name = MinigameName(owner);
        record = name.empty() ? nullptr : effects.PickEffect(name);
    }
}

void HOMMinigameItemAnimEffectPath::Stop()
{
    // The effects must be removed before the list is cleared, as the paths hold the pointers
    // needed to do it. The destructor comes here too, and a second call finds an empty list.
    for (Path& path : paths)
        if (path.effect)
            HOMEffectManager::Get().Remove(path.effect, true);
    paths.clear();
}

std::string HOMMinigameItemAnimEffectPath::PathParams(const std::string& defaults, const std::vector<HOMItem*>& items)
{
    std::vector<math::Vec2> centres;
    for (HOMItem* item : items) {
        if (!item) {
            AssertFailed();
            continue;
        }
        // Half the scaled size leads to the centre: position 0.2, size 0.1 and scale 2 give 0.3.
        centres.push_back(item->GetPos(false) + item->size * (0.5f * item->scale));
    }
    return defaults + EffectPathParams(centres);
}

void HOMMinigameItemAnimEffectPath::Build(Path& path)
{
    // Overwrites path.effect without removing what was there, so a caller must have taken the old
    // effect away first.
    path.effect = HOMEffectManager::Get().CreateFromData(record, {0.0f, 0.0f}, {0.0f, 0.0f},
                                                         PathParams(record->DefaultParams, path.items), true, -1,
                                                         nullptr, false);
}

bool HOMMinigameItemAnimEffectPath::OnLink(HOMItem* a, HOMItem* b)
{
    if (!record || !a || !b)
        return false;
    // Without singlePath each link gets a path and an effect of its own, so linking A-B and B-C
    // makes two separate lines.
    if (!singlePath) {
        paths.push_back({{a, b}, nullptr});
    } else if (paths.empty()) {
        paths.push_back({{a, b}, nullptr});
    } else {
        Path& first = paths.front();
        // The points are handed over when an effect is created, so a longer path needs a new
        // effect and the old one has to go first.
        if (first.effect)
            HOMEffectManager::Get().Remove(first.effect, true);
        first.effect = nullptr;
        // Only b is added, on the understanding that a already ends the path: A-B followed by B-C
        // gives A, B, C.
        first.items.push_back(b);
        if (paths.size() != 1) {
            AssertFailed();
            return false;
        }
    }
    Build(singlePath ? paths.front() : paths.back());
    return false;
}

bool HOMMinigameItemAnimEffectPath::OnUnlink(HOMItem*, HOMItem* b)
{
    for (Path& path : paths) {
        // Searches from the back, so in A, B, C, B the last B is the one removed. A reverse
        // iterator's base lies one element further on, hence the std::next before base() to hit
        // the found element itself.
        const auto last = std::find(path.items.rbegin(), path.items.rend(), b);
        if (last != path.items.rend())
            path.items.erase(std::next(last).base());
    }
    DropShortPaths();
    return false;
}

void HOMMinigameItemAnimEffectPath::ForgetItem(HOMItem* item, int32_t)
{
    for (Path& path : paths)
        std::erase(path.items, item);
    DropShortPaths();
}

void HOMMinigameItemAnimEffectPath::DropShortPaths()
{
    // Goes from the back so that erasing does not skip a path. A single remaining piece has no
    // line to show, so its effect is removed along with the path.
    for (size_t at = paths.size(); at-- > 0;) {
        Path& path = paths[at];
        if (path.items.size() >= 2)
            continue;
        if (path.effect)
            HOMEffectManager::Get().Remove(path.effect, true);
        paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

} // namespace hom
