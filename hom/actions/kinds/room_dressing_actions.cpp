/*
 * Carries out the table rows that change how a room sounds and looks, each in a single Execute
 * that sets done first and leaves nothing to follow up. Sounds go to the audio manager obtained
 * from the links, or to its layer, and effects go to the links themselves. Ambient and environment
 * rows share SwitchRoomSetting, which finds the room and calls the HOMRoom setter it was given.
 * Paired keys share a class and differ only in the variant value set at registration.
 */
#include "hom/actions/kinds/room_dressing_actions.h"

#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/actions/kinds/room_dressing_action_links.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

constexpr const char* kLog = "action";
// The event a sound-map entry is played with when TRIGGER_SOUND names it.
constexpr int32_t kNamedSoundEvent = HOMAudioManager::kOnActivate;
// How many layers in front of its item an effect is drawn.
constexpr int32_t kEffectLayerOffset = 1;
constexpr int32_t kEffectLayerOffsetTop = 9999;

// SET_ and CLEAR_ of a room's named setting ("Ambient" or "Environment"):
// the room is the open room of its name, or the action's room for an empty
// name; clearing names no setting, which gives the room its own back.
void SwitchRoomSetting(const HOMAction& action, bool clear, const char* what,
                       void (HOMRoom::*apply)(const std::string&))
{
    const ActionInfo& row = *action.row;
    // Only setting needs Var1; when clearing, an empty Var1 means the action's own room.
    if (!clear && row.Var1.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << row.Name << "Set " << what << " needs at least Var1 set!!";
        return;
    }
    // The room name sits in a different column for each direction. SET_AMBIENT with Var1 "rain"
    // and Var2 "cellar" applies "rain" to the room "cellar"; CLEAR_AMBIENT with Var1 "cellar"
    // applies an empty text to it.
    const std::string& name = clear ? row.Var1 : row.Var2;
    HOMRoom* target = action.room;
    if (!name.empty()) {
        // A named room that is not open replaces the target with null, so the action's own room is
        // not changed by mistake. Such a row logs two messages: this one and the one below.
        target = HOMRoomCache::Get().FindRoom(name);
        if (!target)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find active room '" << name << "' !!";
    }
    if (!target) {
        LOG_MSG(util::MSG_BADDATA, kLog) << row.Name << "Set " << what << " needs a valid room!!";
        return;
    }
    (target->*apply)(clear ? std::string() : row.Var1);
}

} // namespace

// --- Sounds ---------------------------------------------------------------------------------------

void HOMActionTriggerSound::Execute()
{
    done = true;
    const std::string& sound = row->Var1;
    const std::string& how = row->Var2;
    // Refused only when both texts are empty; a Var2 on its own passes, and the sound name then
    // goes on empty.
    if (Refused(how.empty() && sound.empty(), *row, " Sound need at least Var1 set!"))
        return;
    HOMAudioManager& sounds = RoomDressingActionLinks::Current().Sounds();
    audio::AudioManager& layer = sounds.GetLayer();
    // "event" is compared first, ignoring case, because it is played through the manager's sound
    // map and not as a sound type on the layer.
    if (util::EqualsNoCase(how, "event")) {
        sounds.PlayNamedEvent(sound, kNamedSoundEvent);
        return;
    }
    switch (ParseSoundPlayKind(how)) {
    case HOMAudioManager::kLoop:
        LOG_MSG(util::MSG_COMMENT, kLog)
            << "You are using TRIGGER_SOUND to start a loop -- are you sure you know what you are doing?";
        // The action is already finished and keeps no hold on the loop, hence the message above.
        layer.AcquireLoop(sound);
        break;
    case HOMAudioManager::kSting:
        layer.PlayMusic(sound);
        break;
    case HOMAudioManager::kMusic:
        layer.SetMusicMap(sound, true);
        break;
    case HOMAudioManager::kSet:
        // Any text in Var3 turns the flag on, even "0" or "no"; only an empty column leaves it
        // off.
        sounds.PlayMusicSet(sound, !row->Var3.empty());
        break;
    default:
        // Reached by the plain sound and by every other type without a case above.
        layer.PlaySound(sound, false);
        break;
    }
}

// --- Ambient sound and environment ----------------------------------------------------------------

void HOMActionSetAmbient::Execute()
{
    done = true;
    SwitchRoomSetting(*this, variant, "Ambient", &HOMRoom::SetAmbient);
}

void HOMActionSetEnvironment::Execute()
{
    done = true;
    SwitchRoomSetting(*this, variant, "Environment", &HOMRoom::SetEnvironment);
}

// --- Effects --------------------------------------------------------------------------------------

void HOMActionCreateEffect::Execute()
{
    done = true;
    // The cursor variant needs the item too, because it supplies the effect's size and layer.
    if (Refused(!item, *row, " Create effect needs a valid item!"))
        return;
    if (Refused(!room, *row, " Create effect needs a valid room!"))
        return;
    if (!HasVar1(*row, " Create effect need at least Var1 set!"))
        return;
    // A name that is not found gives null without a report, and the effect is then made untied.
    HOMItem* tied = row->Var2.empty() ? nullptr : FindItemByName(room->items, row->Var2);
    // Lower layers are drawn in front. For an item on layer 20 the result is 19, or -9979 when
    // Var3 has any text.
    const int32_t layer = item->layer - (row->Var3.empty() ? kEffectLayerOffset : kEffectLayerOffsetTop);
    RoomDressingActionLinks& links = RoomDressingActionLinks::Current();
    bool made = false;
    if (variant) {
        // Half the item's size is taken off so that the effect is centred on the cursor: a cursor
        // at (0.5, 0.4) with size (0.2, 0.1) gives the position (0.4, 0.35).
        const math::Vec2 centre = input::Mouse::Instance().GetCursorPos(0);
        made = links.SpawnEffect(room, row->Var1, centre - item->size * 0.5f, item->size, layer, tied);
    } else {
        made = links.SpawnEffectOnItem(room, row->Var1, item, layer, tied);
    }
    if (!made)
        LOG_MSG(util::MSG_BADDATA, kLog) << row->Name << " Create effect failed, " << row->Var1
                                         << " does not exist!!!";
}

void HOMActionRoomFX::Execute()
{
    done = true;
    if (Refused(!room, *row, " Room effect needs a valid room!"))
        return;
    if (!HasVar1(*row, " Room effect need at least Var1 set!"))
        return;
    // Starting and stopping use the name together with its parameters, so a removing row must
    // carry the same Var2 as the row that added the effect.
    const std::string text = WithParameters(row->Var1, row->Var2);
    RoomDressingActionLinks& links = RoomDressingActionLinks::Current();
    if (!variant) {
        links.StopRoomEffects(room, text);
        return;
    }
    // This test uses the bare name, so an effect already running with other parameters also blocks
    // a new one.
    if (links.HasRoomEffect(row->Var1)) {
        LOG_MSG(util::MSG_COMMENT, kLog) << "Room effect " << row->Var1 << " already exists!!!";
        return;
    }
    links.StartRoomEffect(room, text);
}

void RegisterRoomDressingActionKinds()
{
    // The variant value has no common meaning across classes: 1 means the cursor for effects,
    // adding for room effects, but clearing for ambient and environment.
    HOMActionFactory& factory = HOMActionFactory::Get();
    factory.RegisterAction("CREATE_EFFECT", &MakeKind<HOMActionCreateEffect, uint8_t{0}>, true);
    factory.RegisterAction("CREATE_EFFECT_CURSOR", &MakeKind<HOMActionCreateEffect, uint8_t{1}>, true);
    factory.RegisterAction("ADD_ROOMFX", &MakeKind<HOMActionRoomFX, uint8_t{1}>, true);
    factory.RegisterAction("REMOVE_ROOMFX", &MakeKind<HOMActionRoomFX, uint8_t{0}>, true);
    factory.RegisterAction("TRIGGER_SOUND", &MakeKind<HOMActionTriggerSound>, true);
    factory.RegisterAction("SET_AMBIENT", &MakeKind<HOMActionSetAmbient, uint8_t{0}>, true);
    factory.RegisterAction("CLEAR_AMBIENT", &MakeKind<HOMActionSetAmbient, uint8_t{1}>, true);
    factory.RegisterAction("SET_ENVIRONMENT", &MakeKind<HOMActionSetEnvironment, uint8_t{0}>, true);
    factory.RegisterAction("CLEAR_ENVIRONMENT", &MakeKind<HOMActionSetEnvironment, uint8_t{1}>, true);
}

} // namespace hom
