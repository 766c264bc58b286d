/*
 * Keeps the creators of cutscene elements in one process-wide list, searched in order by key
 * without regard to case.
 */
#include "engine/ui/effect_entries.h"

#include "engine/util/string_utils.h"

namespace ui {

CutsceneElementKinds& CutsceneElementKinds::Get()
{
    static CutsceneElementKinds kinds;
    return kinds;
}

bool CutsceneElementKinds::Add(const std::string& key, Create create)
{
    // A taken key is refused, so the first creator added under it stays.
    if (key.empty() || !create || Find(key))
        return false;
    kinds_.emplace_back(key, create);
    return true;
}

CutsceneElementKinds::Create CutsceneElementKinds::Find(const std::string& key) const
{
    for (const auto& [name, create] : kinds_)
        if (util::EqualsNoCase(name, key))
            return create;
    return nullptr;
}

} // namespace ui
