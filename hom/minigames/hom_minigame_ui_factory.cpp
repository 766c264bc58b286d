/*
 * Maps type keys to creation functions and makes interfaces from them. The built-in kinds are
 * registered on the first call of Instance, before any caller can look up or replace a key. A
 * column helper for list widgets stands beside the factory.
 */
#include "hom/minigames/hom_minigame_ui_factory.h"

#include "engine/ui/lists/ui_list.h"
#include "engine/util/tokenizer.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/ui/hom_minigame_ui_kinds.h"

namespace hom {

HOMMinigameUIFactory& HOMMinigameUIFactory::Instance()
{
    static HOMMinigameUIFactory factory;
    // The static flag makes registration run once. The factory is passed in because a call to
    // Instance from inside the registration would re-enter this unfinished initialisation.
    static const bool built = (RegisterClassicMinigameUIs(factory), true);
    (void)built;
    return factory;
}

HOMMinigameUIFactory::MINIGAMEUI_FUNC* HOMMinigameUIFactory::Register(const std::string& key, CreateFunction create,
                                                                      bool replace)
{
    if (key.empty())
        return nullptr;
    if (MINIGAMEUI_FUNC* entry = entries_.Find(key)) {
        // The entry is changed in place, so pointers returned by earlier calls see the new
        // function.
        if (replace)
            entry->create = create;
        return entry;
    }
    auto* entry = new MINIGAMEUI_FUNC{key, create};
    entries_.Add(key, entry);
    return entry;
}

HOMMinigameUIBase* HOMMinigameUIFactory::Create(const std::string& type, HOMRoom* room, ui::UIWidget* panel,
                                                bool initNow) const
{
    if (type.empty())
        return nullptr;
    std::string name;
    std::string args;
    util::SplitBrackets(type, name, args, '[', ']');
    const MINIGAMEUI_FUNC* entry = entries_.Find(name);
    if (!entry || !entry->create)
        return nullptr;
    HOMMinigameUIBase* made = entry->create(room, panel);
    if (!made)
        return nullptr;
    // Name and arguments are set before Init so that it can read them; the constructor runs too
    // early for that. Without initNow the caller has to run Init.
    made->typeName = name;
    made->typeArgs = args;
    if (initNow)
        made->Init();
    return made;
}

void SetListColumnCount(ui::UIListWidget* list, int32_t n)
{
    if (!list)
        return;
    // The count is read once, so at most one loop runs: from 5 columns to 3 the first removes two,
    // from 1 to 3 the second adds two.
    const int32_t count = list->GetColumnCount();
    for (int32_t i = n; i < count; ++i)
        list->RemoveColumn(-1);
    for (int32_t i = count; i < n; ++i)
        list->AddColumn("");
}

} // namespace hom
