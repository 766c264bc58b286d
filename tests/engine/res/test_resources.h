#pragma once
// Resource kinds for the resource tests: a text resource that keeps its
// file's bytes as text (a text starting with "bad" fails to build), and a
// surface kind whose file text "width height memorySize compressed
// uncompressed palettized" gives its memory figures.
#include <atomic>
#include <cstdio>
#include <string>

#include "engine/res/resource_file.h"
#include "engine/res/surface_memory.h"

namespace restest {

class TextResource : public res::MRWResourceFile {
public:
    TextResource() { ++live; }
    ~TextResource() override { --live; }

    bool LoadFile() override
    {
        const std::string bytes(reinterpret_cast<const char*>(Data().Data()), Data().Size());
        Data().Release();
        if (bytes.rfind("bad", 0) == 0) {
            state = res::kStateFailed;
            return false;
        }
        text = bytes;
        ++builds;
        state = res::kStateReady;
        return true;
    }
    void Release() override
    {
        text.clear();
        Data().Release();
        ++releases;
        state = res::kStateReleased;
    }

    static res::MRWResourceFile* Create() { return new TextResource; }

    std::string text;
    int builds = 0;
    int releases = 0;
    // Objects alive now, to see which ones the manager destroyed.
    static inline std::atomic<int> live{0};
};

class TestSurface : public TextResource, public res::SurfaceMemory {
public:
    TestSurface() { kind = res::kKindSurface; }

    void GetMemoryUsage(uint32_t& total, uint32_t& compressed, uint32_t& uncompressed,
                        uint32_t& palettized) override
    {
        total = compressed = uncompressed = palettized = 0;
        unsigned w, h, size, c, u, p;
        if (std::sscanf(text.c_str(), "%u %u %u %u %u %u", &w, &h, &size, &c, &u, &p) == 6) {
            compressed = c;
            uncompressed = u;
            palettized = p;
            total = c + u + p;
        }
    }
    uint32_t PixelWidth() const override { return Field(0); }
    uint32_t PixelHeight() const override { return Field(1); }
    uint32_t MemorySize() const override { return Field(2); }

    static res::MRWResourceFile* Create() { return new TestSurface; }

private:
    uint32_t Field(int index) const
    {
        unsigned v[6] = {};
        std::sscanf(text.c_str(), "%u %u %u %u %u %u", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        return v[index];
    }
};

} // namespace restest
