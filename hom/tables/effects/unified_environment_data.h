#pragma once
// The unified environment's gust cycles ("infos/unified_environment.lua",
// "UnifiedEnvironment"): every row adds one gust entry to the environment
// of its Name, so rows of one name (case ignored) form one environment
// whose entries play in file order. Built on first use; the hidden-object
// layer hands an environment to vfx::VFXUnifiedEnvironment by name.
#include "engine/vfx/env/uni_env_set.h"
#include "hom/tables/design_table.h"

namespace vfx {

class VFXUniEnvData : public hom::DesignTable<VFXUniEnvSet, VFXUniEnvData> {
public:
    static constexpr const char* kFile = "infos/unified_environment.lua";
    static constexpr const char* kTable = "UnifiedEnvironment";

    VFXUniEnvData();

protected:
    // A row without a Name is skipped; a Name whose key is taken by another
    // name is a duplicate: logged, the row dropped, the first environment
    // kept. A key of the wrong type takes its default with a log line.
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace vfx
