/*
 * Runs what a creature does: starting an action plays its animation set, changes the needs by the
 * row's factors and gives its keyword, and the wear kind then changes clothing as well.
 * PetActionFactory turns an action name into a row and the row's Type into an object. An action
 * without a row can still be updated and queried, but its Start does nothing.
 */
#include "engine/pet/pet_action.h"

#include "engine/pet/pet_tables.h"
#include "engine/util/log.h"

namespace pet {

namespace {

constexpr const char* kLog = "pet_action";
constexpr const char* kDefaultKind = "default";

// Gives the kinds one function signature, so the factory can keep plain function pointers. A new
// kind therefore needs a constructor that takes the pet and the row.
template <typename Kind> PetAction* Make(Pet* pet, const PetActionInfo* info) { return new Kind(pet, info); }

} // namespace

PetAction::PetAction(Pet* owner, const PetActionInfo* row) : info(row), pet(owner) {}

void PetAction::Start()
{
    if (!pet || !info)
        return;
    pet->PlayAnimationSet(info->PlayAnimation);
    const float factors[Pet::kNeedCount] = {info->Happy, info->Food, info->Loyal, info->Smart};
    // A factor is a share of the need's current value, not a fixed amount: a need at 0.5 with
    // factor 0.2 passes 0.1 to AddToNeed, and a need at 0 passes 0. The order of the array above
    // has to match the need indices.
    for (int32_t i = 0; i < Pet::kNeedCount; ++i)
        pet->AddToNeed(i, pet->GetNeed(i) * factors[i]);
    if (!info->AddKeyword.empty())
        pet->GiveKeyword(info->AddKeyword);
}

void PetAction::Update(float /*dt*/)
{
    if (IsFinished())
        NotifyFinished();
}

void PetAction::NotifyFinished()
{
    if (onFinished)
        onFinished(info, onFinishedData);
}

std::string PetAction::GetNextAction() const { return info ? info->NextAction : std::string(); }

void PetAction::SetCallback(ActionCallback function, int32_t data)
{
    onFinished = function;
    onFinishedData = data;
}

void PetActionWear::Start()
{
    if (!pet || !info)
        return;
    PetAction::Start();
    if (info->CustomInfo.empty())
        return;
    if (toggle)
        pet->RemoveClothing(info->CustomInfo);
    else
        pet->WearClothing(info->CustomInfo);
}

bool PetActionWear::IsApplied() const { return pet && info && pet->IsWearing(info->CustomInfo); }

PetActionFactory::PetActionFactory()
{
    entries_.Add(kDefaultKind, new CreatePetActionCB{kDefaultKind, &Make<PetAction>});
    entries_.Add("wear", new CreatePetActionCB{"wear", &Make<PetActionWear>});
}

PetActionFactory& PetActionFactory::Get()
{
    static PetActionFactory factory;
    return factory;
}

PetAction* PetActionFactory::Create(Pet* pet, const std::string& name)
{
    const PetActionInfo* row = PetActionInfoStore::Get().Find(name);
    const std::string type = row ? row->Type : std::string();
    const num::NamedSet<CreatePetActionCB*>& entries = Get().entries_;
    const CreatePetActionCB* entry = type.empty() ? nullptr : entries.Find(type);
    if (!entry)
        entry = entries.Find(kDefaultKind);
    if (!entry) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Cannot find default pet action!";
        return nullptr;
    }
    return entry->create(pet, row);
}

} // namespace pet
