/*
 * Collects facts about the machine through Linux system calls, each with a fallback, so one failed
 * query does not lose the others. Memory is read last, and its failure is reported in memoryError
 * with memoryKnown left false.
 */
#include "engine/dx9/dx9_system_info.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool NetworkUp()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool up = false;
    // Stops at the first interface that is up and not loopback; this shows that it is enabled, not
    // that a remote host can be reached.
    for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next)
        up = (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

// Fixed when the program is built: a 32-bit build reports 586 even on a 64-bit processor.
uint32_t CpuType()
{
#if defined(__x86_64__)
    return 8664;
#elif defined(__i386__)
    return 586;
#else
    return 0;
#endif
}

} // namespace

uint32_t Dx9MegabytesOf(uint64_t bytes)
{
    // The shift drops part megabytes before rounding up: 1000 gives 1008, 16.9 gives 16, and
    // anything under one megabyte gives 0.
    const uint64_t megabytes = ((bytes >> 20) + 15) & ~uint64_t(15);
    // The cap is the largest multiple of 16 that fits in 32 bits.
    return megabytes > 0xFFFFFFF0u ? 0xFFFFFFF0u : static_cast<uint32_t>(megabytes);
}

Dx9SystemInfo ReadDx9SystemInfo()
{
    Dx9SystemInfo info;
    utsname names;
    if (uname(&names) == 0) {
        info.osName = std::string(names.sysname) + " " + names.release;
        info.osDetail = names.version;
    } else {
        info.osName = "Unknown OS";
    }
    const long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf returns -1 on failure, so at least one processor is reported.
    info.cpuCount = cpus > 0 ? static_cast<uint32_t>(cpus) : 1;
    info.cpuType = CpuType();
    info.networkEnabled = NetworkUp();

    struct sysinfo memory;
    if (sysinfo(&memory) != 0) {
        info.memoryError = std::strerror(errno);
        return info;
    }
    // The counts are in units of mem_unit bytes; the 64-bit type keeps the products from wrapping
    // where long is 32 bits.
    const uint64_t unit = memory.mem_unit ? memory.mem_unit : 1;
    info.memoryKnown = true;
    info.totalPhysicalMb = Dx9MegabytesOf(memory.totalram * unit);
    info.freePhysicalMb = Dx9MegabytesOf(memory.freeram * unit);
    info.totalSwapMb = Dx9MegabytesOf(memory.totalswap * unit);
    info.freeSwapMb = Dx9MegabytesOf(memory.freeswap * unit);
    // Summed before rounding, so it can be below the two separate figures: 17 free and 17 swap
    // give 48, not 32 + 32.
    info.availableVirtualMb = Dx9MegabytesOf((memory.freeram + memory.freeswap) * unit);
    return info;
}
