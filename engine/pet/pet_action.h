#pragma once
// What a companion creature does: an action plays an animation set and
// changes the needs when it starts, and stays current until another one
// starts. Kinds are made by the row's Type through the action factory:
// "default" (PetAction) and "wear" (PetActionWear, which puts on or takes
// off the clothing its row names).
#include <cstdint>
#include <string>

#include "engine/num/named_set.h"
#include "engine/pet/pet.h"

namespace pet {

class PetAction {
public:
    // The row may be null: an action started under a name no row has.
    PetAction(Pet* pet, const PetActionInfo* info);
    virtual ~PetAction() = default;
    PetAction(const PetAction&) = delete;
    PetAction& operator=(const PetAction&) = delete;

    // The row's animation set, its need factors and its keyword.
    virtual void Start();
    // Once finished, the callback is told on every update while the action
    // stays current.
    virtual void Update(float dt);
    virtual void NotifyFinished();
    virtual bool IsFinished() const { return finished; }
    // Whether the action's effect is in place already (a toggle undoes it).
    virtual bool IsApplied() const { return false; }
    // The row's NextAction; "" without a row.
    virtual std::string GetNextAction() const;
    virtual void SetCallback(ActionCallback function, int32_t data);

    const PetActionInfo* info;
    Pet* pet;
    bool finished = false;
    bool toggle = false;
    ActionCallback onFinished = nullptr;
    int32_t onFinishedData = 0;
};

class PetActionWear : public PetAction {
public:
    using PetAction::PetAction;

    // Then takes off the row's clothing when toggled, else puts it on.
    void Start() override;
    // The creature wears the row's clothing.
    bool IsApplied() const override;
};

// Action kinds by name (case ignored), built once on first use.
class PetActionFactory {
public:
    using CreateFunction = PetAction* (*)(Pet* pet, const PetActionInfo* info);

    struct CreatePetActionCB {
        std::string name;
        CreateFunction create;
    };

    static PetActionFactory& Get();

    // A new action for the row of that name (which may be missing), of the
    // row's Type, else "default"; null (logged) when neither is known.
    static PetAction* Create(Pet* pet, const std::string& name);

private:
    PetActionFactory();

    num::NamedSet<CreatePetActionCB*> entries_{true, true, false};
};

} // namespace pet
