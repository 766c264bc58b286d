/*
 * Keeps one generator per tag name for the credit line parser; Register turns down a null
 * generator or a taken name before it allocates an entry.
 */
#include "engine/gameflow/credit_tag_manager.h"

namespace gameflow {

CreditTagManager& CreditTagManager::Get()
{
    static CreditTagManager instance;
    return instance;
}

bool CreditTagManager::Register(const std::string& name, Generator generator, void* user)
{
    if (!generator || tags_.Has(name))
        return false;
    return tags_.Add(name, new CreditTagInfo{name, generator, user});
}

void CreditTagManager::Unregister(const std::string& name) { tags_.Remove(name, true); }

} // namespace gameflow
