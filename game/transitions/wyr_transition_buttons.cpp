// The flights of a found item to a HUD button: the map, the locket and the
// journal.
#include "engine/input/mouse.h"
#include "game/transitions/wyr_item_transitions.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/items/hom_item.h"
#include "hom/sys_opt/icon_policy.h"

namespace {

std::string IconOf(const hom::ItemInfo* record)
{
    // Gives an empty name when there is no policy or no record.
    hom::HOMIconPolicy* policy = hom::HOMIconPolicy::Get();
    return policy && record ? policy->GetIconForInfo(record) : std::string();
}

} // namespace

// --- The map and the locket ------------------------------------------------------------------

void WyrItemTransitionGoButton::OnStart()
{
    if (!item || !item->room)
        return;
    // The fallback stands unless the subclass finds its button, which fails when there is no HUD
    // or the HUD gives no position.
    math::Vec2 end = FallbackTarget();
    math::Vec2 centre;
    if (FindButton(centre))
        end = centre;
    // The flight starts at the item's middle, so half its size is added to its position.
    Setup(IconOf(item->info), item->GetPos(true) + item->size * 0.5f, end, kHoldSeconds, kFlightSeconds);
    HideItem();
}

bool WyrItemTransitionGoMap::FindButton(math::Vec2& centre)
{
    const WyrGameUI* hud = WyrGameUI::Get();
    return hud && hud->GetMapButtonPos(true, centre);
}

bool WyrItemTransitionGoLocket::FindButton(math::Vec2& centre)
{
    const WyrGameUI* hud = WyrGameUI::Get();
    return hud && hud->GetLocketButtonPos(true, centre);
}

// --- The journal -----------------------------------------------------------------------------

WyrItemTransitionGoToJournal::WyrItemTransitionGoToJournal(hom::HOMItem* item, hom::HOMRoom* room, bool hides)
    : HOMItemTransitionGenSprite(item, room), hides(hides)
{
}

WyrItemTransitionGoToJournal::WyrItemTransitionGoToJournal(const hom::ItemInfo* info, hom::HOMRoom* room,
                                                           bool hides)
    : HOMItemTransitionGenSprite(info, room), hides(hides)
{
}

// The effect is still held here if the transition is destroyed before OnComplete, which deletes it
// and clears the pointer.
WyrItemTransitionGoToJournal::~WyrItemTransitionGoToJournal() { delete effect; }

void WyrItemTransitionGoToJournal::OnStart()
{
    std::string image;
    math::Vec2 from;
    if (item) {
        image = IconOf(item->info);
        from = item->GetCenter(true);
        // This is the one difference between "go_to_journal", which hides the item, and
        // "add_to_journal", which leaves it shown.
        if (hides)
            item->RunAction("HIDE_ITEM");
    } else {
        image = IconOf(info);
        // A record alone has no place in the room, so the flight starts at the cursor.
        from = input::Mouse::Instance().GetCursorPos(0);
    }
    // Low in the middle of the screen, used when the journal button cannot be located.
    math::Vec2 end{0.5f, 0.9f};
    const WyrGameUI* hud = WyrGameUI::Get();
    math::Vec2 centre;
    if (hud && hud->GetJournalButtonPos(true, centre))
        end = centre;
    // Setup has to precede the effect, which is created with the size of the sprite.
    Setup(image, from, end, WyrItemTransitionGoButton::kHoldSeconds, WyrItemTransitionGoButton::kFlightSeconds);
    effect = hom::HOMEffectManager::Get().CreateByName(kEffect, from, sprite.size, false, 1, item, nullptr);
    if (effect)
        effect->Start();
}

void WyrItemTransitionGoToJournal::Tick(float dt)
{
    HOMItemTransitionGenSprite::Tick(dt);
    if (!effect)
        return;
    // Outside the flight the progress counts as 0, which keeps the effect at the start. From x 0.2
    // to 0.6 at half progress its centre is at 0.4; half its size is then taken off because
    // position is its corner.
    const float p = InFlight() ? timer.GetProgress() : 0.0f;
    effect->position = start + (target - start) * p - effect->size * 0.5f;
    effect->Tick(dt);
}

void WyrItemTransitionGoToJournal::Render(const math::Vec2& offset, float scale)
{
    HOMItemTransitionGenSprite::Render(offset, scale);
    if (effect)
        effect->Render(offset, scale);
}

void WyrItemTransitionGoToJournal::OnComplete()
{
    if (effect) {
        effect->Stop();
        delete effect;
        effect = nullptr;
    }
    HOMItemTransitionGenSprite::OnComplete();
}
