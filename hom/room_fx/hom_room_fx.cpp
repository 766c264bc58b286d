/*
 * Builds room effects from text and runs them room by room. The factory splits the text into key
 * and parameters, and the list starts the effect and stores it under its room. Start order is also
 * stacking order: Tick and FirstShown go from the newest down, so an effect can hold or hide the
 * ones beneath it, while Render draws upwards. An effect that was stored is taken out of the list
 * before its OnRemove runs.
 */
#include "hom/room_fx/hom_room_fx.h"

#include <algorithm>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/room_destroyed_event.h"
#include "hom/room_fx/hom_room_fade_to_story.h"
#include "hom/room_fx/hom_room_fx_kinds.h"
#include "hom/room_fx/hom_room_page_flip.h"
#include "hom/room_fx/hom_room_water.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_room_fx";

// Gives the factory a plain function for each kind; the parameters are filled in later by Create.
template <typename Kind>
HOMRoomFX* Make(HOMRoom* room)
{
    return new Kind(room);
}

// Drops the effects of a destroyed room, whose pointer is the key they are stored under.
void RoomGone(HOMRoom* room, void* self, void* /*user*/) { static_cast<HOMRoomFXList*>(self)->Clear(room); }

// Rebuilds the text Stop compares with: key "snow" and params "a" give "snow[a]", while empty
// params give the key alone.
std::string TextOf(const HOMRoomFX& effect)
{
    return effect.params.empty() ? effect.key : effect.key + "[" + effect.params + "]";
}

} // namespace

HOMRoomFXFactory& HOMRoomFXFactory::Get()
{
    static HOMRoomFXFactory factory;
    return factory;
}

HOMRoomFXFactory::HOMRoomFXFactory()
{
    Register("water", &Make<HOMRoomWater>);
    Register("blur", &Make<HOMRoomBlur>);
    Register("lighting", &Make<HOMRoomLighting>);
    Register("alphagrid", &Make<HOMRoomAlphaGrid>);
    Register("lightscene", &Make<HOMRoomLightScene>);
    Register("pageflip", &Make<HOMRoomPageFlip>);
    Register("snow", &Make<HOMRoomSnowFX>);
    Register("fadestory", &Make<HOMRoomFadeToStory>);
    Register("shake", &Make<HOMRoomShake>);
}

std::unique_ptr<HOMRoomFX> HOMRoomFXFactory::Create(const std::string& text, HOMRoom* room) const
{
    if (text.empty())
        return nullptr;
    // The parameters run from the first "[" to the last "]", so that an
    // item name in brackets stays inside them.
    const size_t open = text.find('[');
    // Without a bracket open is npos, and substr then takes the whole text as the key.
    const std::string key = text.substr(0, open);
    std::string params;
    if (open != std::string::npos) {
        const size_t close = text.rfind(']');
        // A missing "]" is tolerated: "snow[a" gives the params "a".
        params = close != std::string::npos && close > open ? text.substr(open + 1, close - open - 1)
                                                            : text.substr(open + 1);
    }
    std::unique_ptr<HOMRoomFX> effect(creators_.Create(key, room));
    if (effect) {
        effect->key = key;
        effect->params = params;
    }
    return effect;
}

HOMRoomFXList& HOMRoomFXList::Get()
{
    // Never destroyed: rooms that outlive static destruction still clear here.
    static auto* list = [] {
        auto* made = new HOMRoomFXList;
        // Subscribed within the one-time setup, so the handler is added once, on first use.
        RoomDestroyedEvent().Subscribe(made, &RoomGone, nullptr);
        return made;
    }();
    return *list;
}

const std::vector<std::unique_ptr<HOMRoomFX>>* HOMRoomFXList::Of(const HOMRoom* room) const
{
    for (const auto& [owner, effects] : rooms_)
        if (owner == room)
            return &effects;
    return nullptr;
}

HOMRoomFX* HOMRoomFXList::Start(HOMRoom* room, const std::string& text)
{
    std::unique_ptr<HOMRoomFX> effect = HOMRoomFXFactory::Get().Create(text, room);
    if (effect)
        effect->OnStart();
    // OnStart runs before the effect is stored, so a refused one never appears in the list and is
    // deleted without OnRemove.
    if (!effect || effect->finished) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to start room effect " << text;
        return nullptr;
    }
    auto it = std::find_if(rooms_.begin(), rooms_.end(), [room](const auto& entry) { return entry.first == room; });
    if (it == rooms_.end()) {
        rooms_.emplace_back(room, std::vector<std::unique_ptr<HOMRoomFX>>());
        // Adding a room can move the storage, so the iterator is taken afresh.
        it = rooms_.end() - 1;
    }
    it->second.push_back(std::move(effect));
    // The list keeps ownership. The pointer survives growth of the vector, which moves only the
    // unique_ptrs, and ends when the effect is removed.
    return it->second.back().get();
}

bool HOMRoomFXList::Has(const std::string& key) const
{
    // An effect that has finished but still waits for Tick to drop it does not count.
    for (const auto& [owner, effects] : rooms_)
        for (const std::unique_ptr<HOMRoomFX>& effect : effects)
            if (!effect->finished && util::EqualsNoCase(effect->key, key))
                return true;
    return false;
}

void HOMRoomFXList::Stop(HOMRoom* room, const std::string& text)
{
    // Stop only asks: a kind that fades out stays in the list until a later Tick finds it
    // finished.
    if (const auto* effects = Of(room))
        for (const std::unique_ptr<HOMRoomFX>& effect : *effects)
            if (util::EqualsNoCase(TextOf(*effect), text) || util::EqualsNoCase(effect->key, text))
                effect->Stop();
}

void HOMRoomFXList::Remove(HOMRoom* room, const HOMRoomFX* effect)
{
    for (auto& [owner, effects] : rooms_) {
        if (owner != room)
            continue;
        for (auto it = effects.begin(); it != effects.end(); ++it) {
            if (it->get() != effect)
                continue;
            // Moved out and erased first, so OnRemove sees a list without this effect. The return
            // is needed because the erase invalidates the iterator. The pointer passed in is only
            // compared, so one that is no longer listed does nothing.
            std::unique_ptr<HOMRoomFX> gone = std::move(*it);
            effects.erase(it);
            gone->OnRemove();
            return;
        }
    }
}

void HOMRoomFXList::Clear(HOMRoom* room)
{
    auto it = std::find_if(rooms_.begin(), rooms_.end(), [room](const auto& entry) { return entry.first == room; });
    if (it == rooms_.end())
        return;
    // The whole entry is detached first; a nested Clear for the same room would find nothing.
    std::vector<std::unique_ptr<HOMRoomFX>> effects = std::move(it->second);
    rooms_.erase(it);
    for (const std::unique_ptr<HOMRoomFX>& effect : effects)
        effect->OnRemove();
}

void HOMRoomFXList::Leave(HOMRoom* room)
{
    auto it = std::find_if(rooms_.begin(), rooms_.end(), [room](const auto& entry) { return entry.first == room; });
    if (it == rooms_.end())
        return;
    std::vector<std::unique_ptr<HOMRoomFX>> gone;
    std::vector<std::unique_ptr<HOMRoomFX>>& effects = it->second;
    for (std::unique_ptr<HOMRoomFX>& effect : effects)
        if (!effect->StaysWithRoom())
            gone.push_back(std::move(effect));
    // Moving effects out left nulls behind. Removing them keeps the order of the rest: if only B
    // of A, B, C stays, the list goes from null, B, null to B.
    effects.erase(std::remove(effects.begin(), effects.end(), nullptr), effects.end());
    for (const std::unique_ptr<HOMRoomFX>& effect : gone)
        effect->OnRemove();
}

bool HOMRoomFXList::Tick(HOMRoom* room, float dt)
{
    auto it = std::find_if(rooms_.begin(), rooms_.end(), [room](const auto& entry) { return entry.first == room; });
    if (it == rooms_.end())
        return false;
    bool pauses = false;
    bool below = true;
    std::vector<std::unique_ptr<HOMRoomFX>>& effects = it->second;
    // Counts down with an unsigned index, and erasing at i leaves the lower positions still to be
    // visited unchanged.
    for (size_t i = effects.size(); i-- > 0;) {
        HOMRoomFX* effect = effects[i].get();
        // An effect held by one above it is not ticked, yet it is still dropped below if it has
        // been told to stop.
        if (below && !effect->finished)
            effect->Tick(dt);
        if (effect->finished) {
            std::unique_ptr<HOMRoomFX> gone = std::move(effects[i]);
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
            gone->OnRemove();
            continue;
        }
        // Reached only by effects that go on, so one that finished in this tick no longer holds
        // those beneath it or pauses the room.
        below = below && effect->ShowsEffectsBelow();
        pauses = pauses || effect->PausesRoom();
    }
    return pauses;
}

// Finds the lowest effect to draw. With three visible effects of which the middle one hides those
// below, the result is 1, so 1 and 2 are drawn. Invisible effects neither hide anything nor affect
// the items. showItems is only ever set to false, so the caller starts it at true.
size_t HOMRoomFXList::FirstShown(const std::vector<std::unique_ptr<HOMRoomFX>>& effects, bool* showItems) const
{
    size_t first = 0;
    for (size_t i = effects.size(); i-- > 0;) {
        const HOMRoomFX& effect = *effects[i];
        if (!effect.visible)
            continue;
        first = i;
        if (showItems && !effect.ShowsRoomItems())
            *showItems = false;
        if (!effect.ShowsEffectsBelow())
            break;
    }
    // Also 0 when nothing is visible, which is why Render checks visible again.
    return first;
}

bool HOMRoomFXList::ShowsItems(HOMRoom* room) const
{
    // A room without effects shows its items.
    bool show = true;
    if (const auto* effects = Of(room))
        FirstShown(*effects, &show);
    return show;
}

void HOMRoomFXList::Render(HOMRoom* room, const math::Vec2& position, float scale) const
{
    const auto* effects = Of(room);
    if (!effects)
        return;
    for (size_t i = FirstShown(*effects, nullptr); i < effects->size(); ++i)
        if ((*effects)[i]->visible)
            (*effects)[i]->Render(position, scale);
}

} // namespace hom
