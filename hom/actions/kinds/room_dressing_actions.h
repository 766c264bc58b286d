#pragma once
// The kinds that dress a room: TRIGGER_SOUND plays a sound, a loop, a
// sting, music or a music set; SET_AMBIENT and CLEAR_AMBIENT switch a
// room's ambient sound set, SET_ENVIRONMENT and CLEAR_ENVIRONMENT its
// environment; CREATE_EFFECT and CREATE_EFFECT_CURSOR spawn a one-off effect
// over an item or at the cursor; ADD_ROOMFX and REMOVE_ROOMFX start and
// stop the room's full-screen effects. All are instant: what they start
// lives on in its own manager.
#include <cstdint>

#include "hom/actions/core/hom_action.h"

namespace hom {

// Var1: the sound, music, sting or sound-map entry; Var2: "event" or a
// sound type (empty: a plain sound); Var3 for the type "set": its flag.
class HOMActionTriggerSound : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// SET: Var1 the ambient set, Var2 the open room (empty: the action's
// room). CLEAR: Var1 the open room. variant: CLEAR.
class HOMActionSetAmbient : public HOMVariantAction<uint8_t> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// As the ambient kinds, for the room's environment.
class HOMActionSetEnvironment : public HOMVariantAction<uint8_t> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// ItemID: the item the effect is placed on and sized by; Var1: the effect;
// Var2: the room item it is tied to; Var3 not empty: its layer is 9999
// below the item's rather than 1, in front of everything in the room.
// variant: CREATE_EFFECT_CURSOR.
class HOMActionCreateEffect : public HOMVariantAction<uint8_t> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// Var1: the room effect; Var2: its parameters, appended in brackets.
// variant: ADD_ROOMFX.
class HOMActionRoomFX : public HOMVariantAction<uint8_t> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// Registers the keys above with the action factory.
void RegisterRoomDressingActionKinds();

} // namespace hom
