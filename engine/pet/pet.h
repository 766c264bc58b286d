#pragma once
// The companion creature: a biped body whose animations come from the
// data-driven animation sets of its pet, a current action with a pending
// follow-up, clothing worn on the body's parts, four needs, a radial menu,
// a debug overlay and a save chunk. The game layer derives its companion
// class from it, registers that class under a class key and creates its
// creature by pet name. Main thread only.
//
// A creature points at rows of its tables (pet_tables.h); they stay alive
// while it lives, also when "Reload scripts" replaces the tables.
//
// Sources: pet.cpp (life, actions, animations), pet_clothing.cpp (clothing
// and part pictures), pet_save.cpp (the save chunk), pet_debug.cpp (the
// debug overlay).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/bones/biped.h"
#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"
#include "engine/num/named_set.h"
#include "engine/pet/pet_tables.h"

namespace util {
class AbstractFile;
}

namespace vfs {
class FileData;
}

namespace pet {

struct PetAnimationInfo;
class PetAction;
class PetUI;

// Told that an action has finished: its row (null for an action without
// one) and the number given with the callback.
using ActionCallback = void (*)(const PetActionInfo* info, int32_t data);

class Pet {
public:
    // The needs, in their fixed order.
    enum Need : int32_t { kHappy = 0, kFood = 1, kLoyal = 2, kSmart = 3, kNeedCount = 4 };
    static constexpr float kMaxNeed = 1000.0f;
    // The first field of the save chunk (the bytes 01 54 45 50).
    static constexpr uint32_t kSaveTag = 0x50455401u;

    // Consulted when an animation ends, with the current action's name;
    // true when it has chosen what comes next.
    using AnimationCallback = bool (*)(std::string actionName, void* data);
    // Makes a creature of a registered class.
    using Creator = Pet* (*)(const PetInfo* info);
    using Registry = num::MetaFactory1<Pet, const PetInfo*>;

    // Uninitialised, without action, animation or menu. Without info the
    // creature is inert.
    explicit Pet(const PetInfo* info);
    virtual ~Pet();
    Pet(const Pet&) = delete;
    Pet& operator=(const Pet&) = delete;

    // --- Class registry ------------------------------------------------------

    static Registry& GetRegistry();
    // The first creator registered under a key stays.
    static void Register(const std::string& classKey, Creator create);
    // A creature of the pet's Class; null for a pet missing from the table
    // (logged) and for a class nobody registered.
    static Pet* CreatePet(const std::string& petName);

    // --- Virtual operations ----------------------------------------------------

    virtual void Render(const math::Vec2& offset, float scale);
    virtual void RenderDebugInfo(const math::Vec2& offset, float scale);
    virtual void Update(float dt);
    // The action of that name becomes the current one; its callback (when
    // given) is told when it has finished. With toggle, an action whose
    // effect is applied already undoes it.
    virtual void StartAction(const std::string& name, ActionCallback callback, int32_t callbackData, bool toggle);
    virtual void SetAnimation(const PetAnimationInfo* animationInfo);
    virtual void PlayAnimationSet(const std::string& setName);
    virtual void GiveKeyword(const std::string& /*name*/) {}
    virtual bool AnimationEnded() { return animationEnded; }
    virtual void ApplyPartCategories();
    virtual void SetAnimationCallback(AnimationCallback function, void* data);
    virtual void Initialise();
    // The save chunk, field by field; false as soon as a write fails.
    virtual bool Save(util::AbstractFile& file);
    // False for a short buffer, a wrong tag or a need count other than 4;
    // what was read before a failure stays applied. Clothing worn before
    // stays worn.
    virtual bool Load(vfs::FileData& buffer);
    virtual void ReloadImages();
    virtual bool TestKeyword(const std::string& /*name*/) { return true; }
    virtual std::string ResolveAnimationName(const std::string& name) { return name; }
    virtual std::string GetDefaultSet() { return "default"; }

    // --- Other operations --------------------------------------------------------

    // True when a part of the body lies under the screen point.
    bool HitTest(const math::Vec2& point);
    // 0: initialised once, then the default set; 1: the default set.
    void SetMode(int32_t mode);
    // Clamped to 0 .. kMaxNeed; indices outside the needs are ignored.
    void AddToNeed(int32_t index, float delta);
    float GetNeed(int32_t index) const;
    // Started at the end of the next Update.
    void SetPendingAction(const std::string& name) { pendingAction = name; }
    bool IsWearing(const std::string& name) const;
    // Puts on the clothing of that name, taking off what shares its
    // category; nothing for a name the clothing table lacks.
    void WearClothing(const std::string& name);
    void RemoveClothing(const std::string& name);
    // Takes off the clothing whose picture shows under the point.
    void RemoveClothingAt(const math::Vec2& point);

    const PetInfo* GetInfo() const { return info; }
    PetAction* GetAction() const { return action.get(); }
    PetUI* GetMenu() const { return menu.get(); }
    const PetAnimationInfo* GetAnimation() const { return animation; }
    bool IsInitialised() const { return initialised; }
    const std::string& GetPendingAction() const { return pendingAction; }
    const num::NamedSet<const PetClothingInfo*>& GetWorn() const { return worn; }

    // Only the debug overlay reads it; the widgets showing the creature
    // set it to the body's position.
    math::Vec2 position{0.5f, 0.5f};
    bones::Biped body;

protected:
    const PetInfo* info;
    std::unique_ptr<PetAction> action;
    bool initialised = false;
    std::unique_ptr<PetUI> menu;
    const PetAnimationInfo* animation = nullptr;
    bool animationEnded = false;
    std::string pendingAction;
    std::array<float, kNeedCount> needs{};
    // Not owning: the rows belong to the clothing table.
    num::NamedSet<const PetClothingInfo*> worn{false, true, false};
    AnimationCallback animationCallback = nullptr;
    void* callbackData = nullptr;
};

} // namespace pet
