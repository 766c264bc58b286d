/*
 * Runs a creature's life: its action, its animation and the passage from one to the next. Update
 * is the hub: it advances the body, chooses what follows an ended animation, advances the action,
 * starts a pending action and updates the menu last. StartAction and SetAnimation replace what is
 * current at once, while a pending action is only a name until Update reaches it. Table rows are
 * held as plain pointers, so the tables are retained from construction to destruction.
 */
#include "engine/pet/pet.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/bass_audio.h"
#include "engine/pet/pet_action.h"
#include "engine/pet/pet_animation_store.h"
#include "engine/pet/pet_tables.h"
#include "engine/pet/pet_ui.h"
#include "engine/util/log.h"

namespace pet {

namespace {

constexpr const char* kLog = "pet";
constexpr const char* kDefaultName = "default";

} // namespace

Pet::Pet(const PetInfo* petInfo) : info(petInfo) { RetainTables(); }

Pet::~Pet()
{
    // What may still use table rows goes before the tables are released. Left to the member
    // destructors, which run after this body, it would go too late.
    menu.reset();
    action.reset();
    worn.Clear();
    ReleaseTables();
}

// --- Class registry --------------------------------------------------------------

Pet::Registry& Pet::GetRegistry()
{
    // Built on first use, so a class can register from a static initialiser in another file,
    // whatever the order in which files are initialised.
    static Registry registry;
    return registry;
}

void Pet::Register(const std::string& classKey, Creator create) { GetRegistry().Register(classKey, create); }

Pet* Pet::CreatePet(const std::string& petName)
{
    const PetInfo* row = PetInfoStore::Get().Find(petName);
    if (!row) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Illegal pet type " << petName;
        return nullptr;
    }
    return GetRegistry().Create(row->Class, row);
}

// --- Life ----------------------------------------------------------------------------

void Pet::Initialise()
{
    menu = std::make_unique<PetUI>();
    menu->SetPet(this);
    StartAction(kDefaultName, nullptr, 0, false);
    if (info) {
        // The values follow the order of the Need enum, whose constants index this array.
        needs = {info->Happy, info->Food, info->Loyal, info->Smart};
        for (float& need : needs)
            need = std::clamp(need, 0.0f, kMaxNeed);
    }
    initialised = true;
}

void Pet::SetMode(int32_t mode)
{
    if (mode == 0 && !initialised)
        Initialise();
    if (mode == 0 || mode == 1)
        PlayAnimationSet(GetDefaultSet());
}

void Pet::Render(const math::Vec2& offset, float scale)
{
    if (!info)
        return;
    body.scale = scale;
    body.Render(offset);
}

bool Pet::HitTest(const math::Vec2& point) { return body.HitTest(point, 0.0f) != nullptr; }

void Pet::Update(float dt)
{
    if (!info)
        return;
    animationEnded = !body.Update(dt);
    if (animationEnded && animationCallback) {
        // The callback speaks for the current action; true leaves the
        // choice of what follows to it.
        const bool handled =
            animation && animationCallback(action && action->info ? action->info->Name : std::string(), callbackData);
        // Three sources are tried in turn: the set named by the row's NextAnim, a follower picked
        // by the store, and the action's own next action. The first two keep the current action
        // going with a new animation; only the last one ends it.
        if (!handled) {
            if (animation && !animation->NextAnim.empty()) {
                PlayAnimationSet(animation->NextAnim);
            } else if (const PetAnimationInfo* follower =
                           PetAnimationInfoStore::Get().PickFollower(info, animation)) {
                SetAnimation(follower);
            } else {
                const std::string next = action ? action->GetNextAction() : std::string();
                if (action)
                    action->finished = true;
                // Only noted here, so that the finished action still gets its Update below before
                // StartAction destroys it.
                pendingAction = next.empty() ? kDefaultName : next;
            }
        }
    }
    if (action)
        action->Update(dt);
    if (!pendingAction.empty())
        StartAction(pendingAction, nullptr, 0, false);
    if (menu)
        menu->Update(dt);
}

// --- Needs ---------------------------------------------------------------------------

void Pet::AddToNeed(int32_t index, float delta)
{
    // A NaN would pass through std::clamp unchanged and then stay in the need for good. Finite
    // steps stop at the limits: 990 plus 50 gives 1000.
    if (index < 0 || index >= kNeedCount || !std::isfinite(delta))
        return;
    needs[static_cast<size_t>(index)] = std::clamp(needs[static_cast<size_t>(index)] + delta, 0.0f, kMaxNeed);
}

float Pet::GetNeed(int32_t index) const
{
    return index >= 0 && index < kNeedCount ? needs[static_cast<size_t>(index)] : 0.0f;
}

// --- Actions ---------------------------------------------------------------------------

void Pet::StartAction(const std::string& name, ActionCallback callback, int32_t callbackData, bool toggle)
{
    if (!info)
        return;
    // The new action is made before the old one goes, so a name the factory does not know leaves
    // the current action running.
    if (PetAction* made = PetActionFactory::Create(this, name)) {
        action.reset();
        if (callback)
            made->SetCallback(callback, callbackData);
        if (toggle && made->IsApplied())
            made->toggle = true;
        // The callback, the toggle flag and the ownership are all in place before Start, so code
        // reached from it finds the new action through GetAction.
        action.reset(made);
        made->Start();
    } else {
        LOG_MSG(util::MSG_ERROR, kLog) << "Cannot create pet action " << name << "!";
    }
    // Cleared last because name may be a reference to pendingAction, as in the call from Update.
    // Clearing it after a failure too keeps Update from trying an unknown action again every
    // frame.
    pendingAction.clear();
}

// --- Animations ---------------------------------------------------------------------

void Pet::SetAnimationCallback(AnimationCallback function, void* data)
{
    animationCallback = function;
    callbackData = data;
}

void Pet::SetAnimation(const PetAnimationInfo* animationInfo)
{
    // A null row leaves the running animation untouched.
    if (!animationInfo) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Trying to set invalid animation for pet!";
        return;
    }
    animation = animationInfo;
    body.Clear();
    body.SetAnimation(ResolveAnimationName(animationInfo->Anim), true);
    ReloadImages();
    if (!animationInfo->PlaySound.empty())
        audio::BassAudio::Get().PlaySound(animationInfo->PlaySound, 1.0f);
}

void Pet::PlayAnimationSet(const std::string& setName)
{
    const PetAnimationInfoStore& sets = PetAnimationInfoStore::Get();
    // The pet's own row of that set is preferred, then one filed under the default pet. When
    // neither exists, the current animation stays.
    const PetAnimationInfo* picked = sets.PickRandom(info ? info->Name : std::string(), setName);
    if (!picked)
        picked = sets.PickRandom(kDefaultName, setName);
    if (!picked) {
        LOG_MSG(util::MSG_ERROR, kLog) << "No valid default animations for pet!";
        return;
    }
    SetAnimation(picked);
}

} // namespace pet
