#pragma once
// Makes flex-interface modules from the keys written in the data, "key" or
// "key[argument]"; keys ignore case. Each family of modules registers its
// own keys when the factory is built; a game adds keys (its skip button)
// and may replace the function of an existing one. Main thread only.
#include <string>

#include "engine/num/meta_factory.h"

namespace hom {

class HOMFlexUIModule;
class HOMMinigameFlexUI;

class HOMFlexUIModuleFactory : public num::MetaFactory<HOMFlexUIModule, HOMMinigameFlexUI*> {
public:
    static HOMFlexUIModuleFactory& Instance();

    // A new module owned by the caller, its argument set; null for an empty
    // text, an unknown key or a function that made nothing.
    HOMFlexUIModule* Create(const std::string& text, HOMMinigameFlexUI* ui) const;

private:
    HOMFlexUIModuleFactory() = default;
};

// A module of the kind for the interface.
template <typename Module> HOMFlexUIModule* MakeFlexUIModule(HOMMinigameFlexUI* ui) { return new Module(ui); }

// The framework's keys, family by family.
void RegisterFlexUIControlModules(HOMFlexUIModuleFactory& factory);
void RegisterFlexUIHOListModules(HOMFlexUIModuleFactory& factory);
void RegisterFlexUIInventoryModules(HOMFlexUIModuleFactory& factory);

} // namespace hom
