/*
 * Splits a module text into key and argument, creates the module through the inherited factory and
 * stores the argument on it.
 */
#include "hom/minigames/flexui/flexui_module_factory.h"

#include "engine/util/tokenizer.h"
#include "hom/minigames/flexui/hom_minigame_flexui.h"

namespace hom {

HOMFlexUIModuleFactory& HOMFlexUIModuleFactory::Instance()
{
    static HOMFlexUIModuleFactory factory;
    // The registrations run once, on the first call. They receive the factory as a parameter
    // because calling Instance from within them would re-enter this initialisation.
    static const bool built = (RegisterFlexUIControlModules(factory), RegisterFlexUIHOListModules(factory),
                               RegisterFlexUIInventoryModules(factory), true);
    (void)built;
    return factory;
}

HOMFlexUIModule* HOMFlexUIModuleFactory::Create(const std::string& text, HOMMinigameFlexUI* ui) const
{
    if (text.empty())
        return nullptr;
    std::string key;
    std::string argument;
    util::SplitBrackets(text, key, argument, '[', ']');
    HOMFlexUIModule* module = MetaFactory::Create(key, ui);
    if (module)
        module->argument = argument;
    return module;
}

} // namespace hom
