/*
 * Covers a change of place or image with drawn copies, while the piece itself is normally changed
 * at once. A call to OnMove, OnSwap or OnToggle makes an entry holding sprites and positions, Tick
 * runs the entries down and erases the finished ones, and RenderMain draws what is left. The new
 * position or image is thus in force while the picture is still catching up. Entries keep plain
 * item pointers, and ForgetItem is how an item's entries are let go early.
 */
#include "hom/minigames/itemanim/hom_minigame_itemanim_sprites.h"

#include <algorithm>

#include "engine/ui/sprites/sprite_instance.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/itemanim/hom_itemanim_draw.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"

namespace hom {

// --- Teleport ----------------------------------------------------------------------------------

bool HOMMinigameItemAnimTeleport::Teleport(HOMItem* item, const math::Vec2& destination)
{
    // A piece already teleporting is only given a new end point; its timer and old place stay, so
    // the fade goes on without a restart.
    for (auto& entry : entries) {
        if (entry->item == item) {
            entry->destination = destination;
            item->SetPos(destination, true);
            return true;
        }
    }
    auto entry = std::make_unique<TeleportEntry>();
    // Without a picture nothing is changed: the piece stays put and no entry is kept.
    if (!ShowItemPicture(entry->sprite, item))
        return false;
    entry->item = item;
    // The old place must be read before SetPos below overwrites it.
    entry->source = item->GetPos(true);
    entry->destination = destination;
    entry->size = entry->sprite.size;
    entry->timer.Start(0.5f);
    item->SetPos(destination, true);
    // The piece is hidden so that only its fading copy shows; Tick and Stop show it again.
    item->TempInvisible = true;
    entries.push_back(std::move(entry));
    return true;
}

bool HOMMinigameItemAnimTeleport::OnMove(HOMItem* item, math::Vec2 target, HOMItem*, WaypointInfo*)
{
    return item && Teleport(item, target);
}

bool HOMMinigameItemAnimTeleport::OnSwap(HOMItem* a, HOMItem* b, bool, bool, math::Vec2 targetA,
                                         math::Vec2 targetB, int32_t, int32_t)
{
    if (!a && !b)
        return false;
    if (a)
        Teleport(a, targetA);
    if (b)
        Teleport(b, targetB);
    return true;
}

void HOMMinigameItemAnimTeleport::Stop()
{
    for (auto& entry : entries)
        entry->item->TempInvisible = false;
    entries.clear();
}

bool HOMMinigameItemAnimTeleport::IsAnimatingItem(HOMItem* item, int32_t)
{
    return std::any_of(entries.begin(), entries.end(), [item](const auto& e) { return e->item == item; });
}

void HOMMinigameItemAnimTeleport::ForgetItem(HOMItem* item, int32_t)
{
    std::erase_if(entries, [item](const auto& e) { return e->item == item; });
}

void HOMMinigameItemAnimTeleport::Tick(float dt)
{
    // Backwards, because entries are erased by index on the way.
    for (size_t at = entries.size(); at-- > 0;) {
        TeleportEntry& entry = *entries[at];
        entry.timer.Tick(dt);
        if (entry.timer.IsExpired()) {
            entry.item->TempInvisible = false;
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
}

void HOMMinigameItemAnimTeleport::RenderMain(const math::Vec2& offset, float scale)
{
    for (auto& entry : entries) {
        // The half-second timer splits at its middle: at t 0.25 the copy is half faded out at the
        // source, at t 0.75 it is half faded in at the destination.
        const float t = entry->timer.GetProgress();
        const float local = entry->phases.GetPhaseProgress(t);
        if (entry->phases.GetPhase(t) == 1)
            DrawFaded(entry->sprite, entry->source, entry->size, 1.0f - local, offset, scale);
        else
            DrawFaded(entry->sprite, entry->destination, entry->size, local, offset, scale);
    }
}

// --- Fade swap ---------------------------------------------------------------------------------

bool HOMMinigameItemAnimFadeSwap::OnSwap(HOMItem* a, HOMItem* b, bool, bool, math::Vec2 targetA,
                                         math::Vec2 targetB, int32_t, int32_t)
{
    if (!a || !b)
        return false;
    auto entry = std::make_unique<FadeSwapEntry>();
    entry->a = a;
    entry->b = b;
    ShowItemPicture(entry->spriteA, a);
    ShowItemPicture(entry->spriteB, b);
    // The pieces trade places, so each one's old place is the other's target. A's copy therefore
    // fades out over B's new position.
    entry->pointA = targetB;
    entry->pointB = targetA;
    entry->timer.Start(duration);
    entries.push_back(std::move(entry));
    // When disabled, the copies still fade, but the pieces aren't moved and the answer is false.
    if (!enabled)
        return false;
    a->SetPos(targetA, true);
    b->SetPos(targetB, true);
    return true;
}

bool HOMMinigameItemAnimFadeSwap::IsAnimatingItem(HOMItem* item, int32_t)
{
    return std::any_of(entries.begin(), entries.end(), [item](const auto& e) { return e->a == item || e->b == item; });
}

void HOMMinigameItemAnimFadeSwap::ForgetItem(HOMItem* item, int32_t)
{
    std::erase_if(entries, [item](const auto& e) { return e->a == item || e->b == item; });
}

void HOMMinigameItemAnimFadeSwap::Tick(float dt)
{
    for (auto& entry : entries)
        entry->timer.Tick(dt);
    // Erasing waits until the ticking loop is over, because it would invalidate that loop's
    // iterators.
    std::erase_if(entries, [](const auto& e) { return e->timer.IsExpired(); });
}

void HOMMinigameItemAnimFadeSwap::RenderMain(const math::Vec2& offset, float scale)
{
    for (auto& entry : entries) {
        const float alpha = 1.0f - entry->timer.GetProgress();
        DrawFaded(entry->spriteA, entry->pointA, entry->spriteA.size, alpha, offset, scale);
        DrawFaded(entry->spriteB, entry->pointB, entry->spriteB.size, alpha, offset, scale);
    }
}

// --- Toggle sprite -----------------------------------------------------------------------------

bool HOMMinigameItemAnimToggleSprite::OnToggle(HOMItem* item, const std::string& image, bool flag, int32_t,
                                               int32_t)
{
    if (!item)
        return false;
    // A piece toggled again in mid-transition starts afresh, which keeps it to one entry.
    ForgetItem(item, 0);
    // A true flag means going to off: a piece called lamp then plays lamp_to_off, otherwise
    // lamp_to_on.
    const std::string transition = item->name + (flag ? "_to_off" : "_to_on");
    ToggleEntry& entry = entries.emplace_back();
    entry.item = item;
    entry.position = item->GetPos(true);
    entry.size = item->size;
    entry.sprite.Create(transition, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    // Without an image the entry is taken back and the piece simply changes its picture; the
    // reference is dead after pop_back. A sprite of fewer than two frames is logged but keeps its
    // entry.
    if (!entry.sprite.HasImage()) {
        entries.pop_back();
    } else if (entry.sprite.instance && entry.sprite.instance->frameCount < 2) {
        LOG_MSG(util::MSG_COMMENT, "hom_itemanim") << "Sprite '" << transition << "' is not an animated sprite!!";
    }
    item->SetImage(image);
    return true;
}

bool HOMMinigameItemAnimToggleSprite::IsAnimatingItem(HOMItem* item, int32_t)
{
    return std::any_of(entries.begin(), entries.end(), [item](const ToggleEntry& e) { return e.item == item; });
}

void HOMMinigameItemAnimToggleSprite::ForgetItem(HOMItem* item, int32_t)
{
    std::erase_if(entries, [item](const ToggleEntry& e) { return e.item == item; });
}

void HOMMinigameItemAnimToggleSprite::Tick(float dt)
{
    // Tick answers false on the frame the animation ends or wraps, and at
    // once for a sprite without a sprite set.
    std::erase_if(entries, [dt](ToggleEntry& e) { return !e.sprite.Tick(dt); });
}

void HOMMinigameItemAnimToggleSprite::RenderMain(const math::Vec2& offset, float scale)
{
    for (ToggleEntry& entry : entries) {
        // The position was taken at the toggle, so the animation stays there even if the piece
        // moves meanwhile.
        entry.sprite.SetTransform((entry.position - offset) * scale, entry.size * scale, 0.0f, 0xFFFFFFFFu);
        entry.sprite.Render();
    }
}

// The factory is given functions that take the minigame alone, so the duration is a template
// argument; 250 becomes 0.25 s.
template <int32_t Milliseconds> HOMMinigameItemAnim* MakeFadeSwap(HOMMinigameBase* minigame)
{
    return new HOMMinigameItemAnimFadeSwap(minigame, static_cast<float>(Milliseconds) / 1000.0f);
}

void RegisterSpriteItemAnims(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("teleport", &MakeItemAnim<HOMMinigameItemAnimTeleport>);
    factory.Register("fadeswap", &MakeFadeSwap<1000>);
    factory.Register("fadeswap_f", &MakeFadeSwap<500>);
    factory.Register("fadeswap_f2", &MakeFadeSwap<250>);
    factory.Register("toggle_sprite", &MakeItemAnim<HOMMinigameItemAnimToggleSprite>);
}

} // namespace hom
