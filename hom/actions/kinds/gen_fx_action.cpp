/*
 * Saves the state of the chosen items, moves them all by one waveform value per tick and puts them
 * back at the end. Execute gathers the items, then the profile and the engine, and the action
 * joins the running list only when it has all three. Tick passes the result of ComputeValue to the
 * engine for each item; OnComplete restores what the engine asks for and empties the action. The
 * running list is shared between the actions, so that a second motion on an item copies the state
 * saved by the first. Registry events remove items that go away in the meantime.
 */
#include "hom/actions/kinds/gen_fx_action.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/action_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_action_genfx";
// These float constants, not the exact values: content was tuned with them.
constexpr float kHalfTurn = 3.14159f;
constexpr float kFullTurn = 6.28318f;

// The running GEN_FX actions, in the order they started.
std::vector<HOMActionGenFX*>& Running()
{
    // Holds plain pointers, so an action must leave the list before it dies; OnComplete and the
    // destructor both see to that.
    static std::vector<HOMActionGenFX*> running;
    return running;
}

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// The wave at a phase within its cycle (0..1).
float Wave(float phase, bool oneSided, bool linear)
{
    // At phase 0.25 the two-sided sine is at its peak of 1, while the one-sided one, only half a
    // turn per cycle, is at about 0.71 and peaks at 0.5.
    if (!linear)
        return std::sin(phase * (oneSided ? kHalfTurn : kFullTurn));
    if (oneSided)
        return phase < 0.5f ? Lerp(0.0f, 1.0f, 2.0f * phase) : Lerp(1.0f, 0.0f, (phase - 0.5f) * 2.0f);
    // Two-sided triangle, up to 1, down to -1 and back to 0: phase 0.1 gives 0.4, 0.5 gives 0 and
    // 0.875 gives -0.5.
    if (phase < 0.25f)
        return Lerp(0.0f, 1.0f, 4.0f * phase);
    if (phase < 0.75f)
        return Lerp(1.0f, -1.0f, (phase - 0.25f) * 2.0f);
    return Lerp(-1.0f, 0.0f, (phase - 0.75f) * 4.0f);
}

} // namespace

HOMActionGenFX::HOMActionGenFX(HOMItem* item, ActionInfo* row, HOMRoom* room) : HOMAction(item, row, room)
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    // Both events lead to the same handler, so Items keeps no pointer to an item once it is
    // reported destroyed or removed.
    registry.Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemGone, nullptr);
    registry.Event(HOMItemRegistry::kRemoved).Subscribe(this, &OnItemGone, nullptr);
}

HOMActionGenFX::~HOMActionGenFX()
{
    LeaveRunningList();
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
    registry.Event(HOMItemRegistry::kRemoved).Unsubscribe(this);
}

void HOMActionGenFX::LeaveRunningList()
{
    std::vector<HOMActionGenFX*>& running = Running();
    running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

void HOMActionGenFX::OnItemGone(HOMItem* gone, void* self, void* /*user*/)
{
    std::vector<FXItemState>& items = static_cast<HOMActionGenFX*>(self)->Items;
    // Goes from the back, so that an erase does not shift the entries still to be checked.
    for (size_t i = items.size(); i-- > 0;)
        if (items[i].Item == gone)
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
}

const FXItemState* HOMActionGenFX::FindRunningState(const HOMItem* target)
{
    for (const HOMActionGenFX* action : Running())
        for (const FXItemState& state : action->Items)
            if (state.Item == target)
                return &state;
    return nullptr;
}

void HOMActionGenFX::AddItem(HOMItem* target)
{
    FXItemState state;
    // An item in motion is off its resting place, so its present values must not be saved. If it
    // rested at rotation 0 and has now swung away, the copied state still says 0.
    if (const FXItemState* moving = FindRunningState(target)) {
        state = *moving;
    } else {
        state.Item = target;
        state.Position = target->GetPos(false);
        state.Rotation = target->rotation;
        state.Scale = target->scale;
        state.Alpha = target->alpha;
        state.Active = target->Active;
    }
    Items.push_back(state);
    // Must come after the flag was saved, or the restore would leave the item inactive.
    target->SetActive(false);
}

void HOMActionGenFX::TakeItems()
{
    // Applies even when the action has its own item. Items then stays empty, which makes Execute
    // end the action.
    if (!room) {
        LOG_MSG(util::MSG_BADDATA, kLog) << row->Name << " GenFX action requires a valid room!!";
        return;
    }
    if (!row->Var1.empty()) {
        for (const std::string& name : util::Tokenize(row->Var1, ",;|")) {
            if (HOMItem* found = room->FindItem(name, false, nullptr))
                AddItem(found);
            else
                LOG_MSG(util::MSG_BADDATA, kLog) << row->Name << " could not find item '" << name << "' in room!!";
        }
    } else if (item) {
        AddItem(item);
    } else {
        LOG_MSG(util::MSG_BADDATA, kLog) << row->Name << " GenFX action requires VAR1 or Item to be set!!";
    }
}

void HOMActionGenFX::Execute()
{
    // Neither an engine nor a profile has an empty name.
    if (row->Var2.empty() || row->Var3.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << row->Name << " GenFX action needs valid VAR2 and VAR3!!";
        done = true;
        return;
    }
    TakeItems();
    Profile = ActionEffectData::Get().Find(row->Var3);
    if (Profile) {
        durationTimer.Start(Profile->Duration);
        ItemServices& sounds = GetItemServices();
        for (const FXItemState& state : Items) {
            // The two flags are independent: with both set, each item plays both sounds.
            if (Profile->TriggerCorrect)
                sounds.PlayItemEvent(state.Item->info, HOMAudioManager::kOnCorrect, true);
            if (Profile->TriggerWrong)
                sounds.PlayItemEvent(state.Item->info, HOMAudioManager::kOnWrong, true);
        }
        Engine.reset(GetEngineFactory().Create(row->Var2, Profile));
        if (!Engine)
            LOG_MSG(util::MSG_BADDATA, kLog) << row->Name << " could not create effect type '" << row->Var2 << "' !!";
    } else {
        LOG_MSG(util::MSG_BADDATA, kLog) << row->Name << " could not find data '" << row->Var3 << "' !!";
    }
    // Items taken above are already inactive at this point. OnComplete gives them their flags back
    // even when there is no engine.
    if (Items.empty() || !Engine || !Profile) {
        done = true;
        return;
    }
    Running().push_back(this);
}

float HOMActionGenFX::ComputeValue()
{
    if (!Profile || !Engine)
        return 0.0f;
    float value = 0.0f;
    // An engine that supplies its own value bypasses the cycles, the damping and the magnitude.
    if (Engine->OverrideValue(value, durationTimer))
        return value;
    const int32_t cycles = Engine->IsSingleCycle() ? 1 : Profile->CycleCount;
    float phase = durationTimer.GetProgress() * static_cast<float>(cycles);
    const float damping = Profile->DampingFactor;
    // Normal damping starts at full strength and shrinks; reversed damping starts at one damping
    // step and grows by one with each cycle.
    float amplitude = Profile->ReverseDamping ? damping : 1.0f;
    // Each whole cycle done changes the amplitude once; a phase of exactly a
    // whole number above 1 ends at 1.
    if (phase > 1.0f) {
        // With 3 cycles at progress 0.5 the phase is 1.5, so whole is 1 and the phase becomes 0.5.
        // A damping of 0.2 then gives an amplitude of 0.8, or 0.2 + 0.2 = 0.4 when reversed. A
        // phase of 2 gives whole 1 and phase 1, the end of the second cycle and not the start of a
        // third.
        const float whole = std::ceil(phase) - 1.0f;
        phase -= whole;
        if (damping > 0.0f)
            amplitude = Profile->ReverseDamping ? amplitude + damping * whole
                                                : amplitude * std::pow(1.0f - damping, whole);
    }
    const bool oneSided = Profile->NonZeroSum || Engine->IsOneSided();
    const bool linear = Profile->IsLinear || Engine->ForcesLinear();
    return Profile->Magnitude * amplitude * Wave(phase, oneSided, linear);
}

void HOMActionGenFX::Tick(float dt)
{
    if (done)
        return;
    HOMAction::Tick(dt);
    // The delay counts as over only below zero; at exactly zero the items still wait.
    if (delayTimer.remaining >= 0.0f || !Engine)
        return;
    const float value = ComputeValue();
    for (FXItemState& state : Items)
        Engine->Apply(state, value, dt);
}

bool HOMActionGenFX::IsFinished() const
{
    // A busy engine holds the action open even after done is set or the duration has run out.
    if (Engine && Engine->IsBusy())
        return false;
    return done || durationTimer.IsExpired();
}

bool HOMActionGenFX::OnComplete()
{
    // Leaves first, so that a later GEN_FX reads the restored item itself and not this action's
    // saved state.
    LeaveRunningList();
    for (const FXItemState& state : Items) {
        HOMItem* moved = state.Item;
        if (Engine) {
            if (Engine->RestoresPosition())
                moved->SetPos(state.Position, false);
            if (Engine->RestoresRotation())
                moved->SetRotation(state.Rotation, false);
            if (Engine->RestoresAlpha())
                moved->alpha = state.Alpha;
            if (Engine->RestoresScale())
                moved->scale = state.Scale;
        }
        moved->SetActive(state.Active);
    }
    // With no items left, a second call restores nothing and cannot overwrite later changes to
    // them.
    Items.clear();
    Engine.reset();
    done = true;
    return true;
}

void RegisterGenFXAction() { HOMActionFactory::Get().RegisterAction("GEN_FX", &MakeKind<HOMActionGenFX>, false); }

} // namespace hom
