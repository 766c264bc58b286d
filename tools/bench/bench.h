#pragma once
// The one benchmark program. Each workload lives in its own source file and
// registers itself by name; `bench` runs them all, `bench <name>...` only
// those named. A workload prints its own figures, one line per measurement,
// beside the peer or floor it is compared with.
#include <string>
#include <vector>

namespace bench {

using WorkloadFn = int (*)(const std::vector<std::string>& args);

struct Registrar {
    Registrar(const char* name, const char* about, WorkloadFn run);
};

} // namespace bench
