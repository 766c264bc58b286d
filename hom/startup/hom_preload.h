#pragma once
// What the loading screen preloads for the hidden-object layer: the
// animation sets, and the soft-body cache made for the program's screen.
// The policy object installs it before the loading screen runs.
#include <string>

#include "engine/gameflow/loading/preload_services.h"

namespace hom {

class HOMPreload : public gameflow::PreloadServices {
public:
    static HOMPreload& Get();

    void LoadBipedPack() override;
    // "_default" (case ignored) is the program's cache file; any other
    // name is the path of one.
    void LoadSoftbodyCache(const std::string& name) override;
};

} // namespace hom
