/*
 * Gathers the benchmark's workloads into one list and runs the chosen ones in turn. Registrar
 * objects at namespace scope fill the list before main starts. Main then sorts the command line
 * into names and arguments, checks the names, and exits with 0 when the runs succeed, 1 when one
 * fails and 2 for an unknown name.
 */
#include "tools/bench/bench.h"

#include <cstdio>
#include <cstring>

namespace bench {
namespace {

struct Workload {
    const char* name;
    const char* about;
    WorkloadFn run;
};

std::vector<Workload>& Workloads()
{
    // Built on first call, so a registrar in another source file can add to it whatever order the
    // files are initialised in.
    static std::vector<Workload> all;
    return all;
}

} // namespace

Registrar::Registrar(const char* name, const char* about, WorkloadFn run)
{
    Workloads().push_back({name, about, run});
}

} // namespace bench

int main(int argc, char** argv)
{
    using bench::Workloads;
    std::vector<std::string> names;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        // `bench dialog -- a b` gives names {dialog} and args {a, b}.
        if (std::strcmp(argv[i], "--") == 0) {
            args.assign(argv + i + 1, argv + argc);
            break;
        }
        names.emplace_back(argv[i]);
    }
    if (names.size() == 1 && (names[0] == "-h" || names[0] == "--help")) {
        std::puts("usage: bench [workload ...] [-- workload arguments]");
        for (const auto& w : Workloads())
            std::printf("  %-10s %s\n", w.name, w.about);
        return 0;
    }
    int failures = 0;
    // All names are checked before the first run, so a mistyped last name does not cost a long
    // benchmark.
    for (const auto& name : names) {
        bool known = false;
        for (const auto& w : Workloads())
            known = known || name == w.name;
        if (!known) {
            std::fprintf(stderr, "bench: no workload named %s\n", name.c_str());
            return 2;
        }
    }
    // Runs follow the list's order, and a name given twice still runs once.
    for (const auto& w : Workloads()) {
        bool chosen = names.empty();
        for (const auto& name : names)
            chosen = chosen || name == w.name;
        if (chosen && w.run(args) != 0) {
            std::fprintf(stderr, "bench: workload %s failed\n", w.name);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
