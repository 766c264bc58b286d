#pragma once
// What the adapter probe writes about the machine: the operating system,
// the processors, whether a network is up, and memory in megabytes.
#include <cstdint>
#include <string>

struct Dx9SystemInfo {
    std::string osName;    // the kernel's name and release
    std::string osDetail;  // the kernel's build text
    uint32_t cpuCount = 0;
    uint32_t cpuType = 0;  // 8664 for x86-64, 586 for 32-bit x86, else 0
    bool networkEnabled = false;
    bool memoryKnown = false;
    std::string memoryError; // why memory could not be read
    uint32_t totalPhysicalMb = 0;
    uint32_t freePhysicalMb = 0;
    uint32_t totalSwapMb = 0;
    uint32_t freeSwapMb = 0;
    uint32_t availableVirtualMb = 0; // free memory and free swap together
};

Dx9SystemInfo ReadDx9SystemInfo();

// Megabytes rounded up to a multiple of 16.
uint32_t Dx9MegabytesOf(uint64_t bytes);
