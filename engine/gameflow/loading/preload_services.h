#pragma once
// What the loading screen's preload asks of the skeletal animation
// subsystem: the biped animation pack and the soft-body cache. That
// subsystem implements it and installs itself; until then the defaults
// load nothing and the log says so once. Called from the preload worker.
#include <string>

#include "engine/ui/service_slot.h"

namespace gameflow {

class PreloadServices : public ui::ServiceSlot<PreloadServices> {
public:
    virtual ~PreloadServices() = default;
    virtual void LoadBipedPack();
    // "_default" names the program's own cache file.
    virtual void LoadSoftbodyCache(const std::string& name);
};

} // namespace gameflow
