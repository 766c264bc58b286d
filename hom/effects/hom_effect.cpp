/*
 * Gives effects their common behaviour: the constructor takes name and duration from the record,
 * Tick moves the effect with what it follows and counts its life down, and Stop plays the closing
 * sound.
 */
#include "hom/effects/hom_effect.h"

#include "engine/input/mouse.h"
#include "engine/ui/ui_widget.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/items/hom_item.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

HOMEffect::HOMEffect(const EffectInfo* record) : record(record)
{
    life.Start(1.0f);
    layer = -1;
    if (record) {
        name = record->Name;
        duration = record->Duration;
        // The life kinds count unless they set their own.
        if (record->Duration > 0.0f)
            life.Start(record->Duration);
    }
}

HOMEffect::~HOMEffect()
{
    if (ownsRecord)
        delete record;
}

float HOMEffect::RecordDuration() const { return record && record->Duration > 0.0f ? record->Duration : 0.0f; }

void HOMEffect::Start()
{
    if (!record)
        return;
    HOMAudioManager& audio = HOMAudioManager::Get();
    audio.PlayEffectEvent(name, HOMAudioManager::kOnActivate);
    if (HasLoop())
        audio.PlayEffectEvent(name, HOMAudioManager::kActiveLoop);
}

void HOMEffect::Stop()
{
    if (!record || stopSounded_)
        return;
    // Keeps the sound single when Tick has already stopped the effect and its owner stops it once
    // more before deleting it, as DeleteEffect does.
    stopSounded_ = true;
    HOMAudioManager::Get().PlayEffectEvent(name, HOMAudioManager::kOnDeactivate);
}

void HOMEffect::Tick(float dt)
{
    if (followItem && widget) {
        position = widget->GetPos();
        size = widget->GetSize();
    } else if (followItem && followedItem) {
        followedItem->GetRect(position, &size);
    } else if (followCursor) {
        position = input::Mouse::Instance().GetCursorPos(0);
    }
    if (IgnoresLifeTime())
        return;
    life.Advance(dt);
    // Expire sets remaining to -1, so an expired effect ends on its next Tick unless its kind
    // ignores the life.
    if (life.remaining < 0.0f) {
        Stop();
        finished = true;
    }
}

} // namespace hom
