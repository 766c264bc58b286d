#pragma once
// The soft bodies of background scenes: the soft-body element's body is a
// real soft body, read with the cache on. The application installs the
// maker while it lives.
#include <memory>

#include "engine/background/softbody_link.h"

namespace vfx {

class SoftbodySceneMaker : public background::SoftbodyMaker {
public:
    std::unique_ptr<background::SoftbodyBody> Create() override;
};

void InstallSoftbodyScenes();
void UninstallSoftbodyScenes();

} // namespace vfx
