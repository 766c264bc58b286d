/*
 * Holds one factory pointer for the whole process and makes save stores through it.
 */
#include "engine/app/save_store_link.h"

#include "engine/app/absent_service.h"

namespace app {

namespace {

SaveStoreLink::Factory& InstalledFactory()
{
    // Being a local static, it is ready on first use, even when called during another source
    // file's static initialisation.
    static SaveStoreLink::Factory factory = nullptr;
    return factory;
}

} // namespace

std::unique_ptr<SaveStoreLink> SaveStoreLink::Create()
{
    if (SaveStoreLink::Factory factory = InstalledFactory())
        return factory();
    NoteServiceAbsent("save store");
    return nullptr;
}

void SaveStoreLink::InstallFactory(Factory factory) { InstalledFactory() = factory; }

} // namespace app
