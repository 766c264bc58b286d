/*
 * Takes a file-backed image from released through cached to ready and back. LoadFile picks its
 * step by the current state, InitTexture builds the texture from the file's bytes, and DropData
 * returns to released.
 */
#include "engine/render/surface.h"

#include "engine/util/log.h"

Surface::Surface()
{
    kind = res::kKindSurface;
}

bool Surface::LoadFile()
{
    switch (state.load()) {
    case res::kStateReleased:
        return Load();
    case res::kStateCached:
        if (Data().Size() == 0) {
            // Load reads the file and comes back here to build the texture.
            Load();
            return state == res::kStateReady;
        }
        InitTexture();
        // Freed only after InitTexture has used the bytes; a later rebuild reads the file again.
        Data().Release();
        return state == res::kStateReady;
    default:
        LOG_MSG(util::MSG_WARNING, "surface") << "Surface " << Name() << " not yet loaded!";
        return false;
    }
}

void Surface::Release()
{
    memorySize = 0;
    if (persistent)
        return;
    DropData();
}

void Surface::DropData()
{
    memorySize = 0;
    Data().Release();
    state = res::kStateReleased;
}

AlphaMask* Surface::CreateAlphaMask(uint32_t, uint32_t)
{
    return BuildAlphaMask();
}

bool Surface::SaveToFile(const std::string&, const std::string&)
{
    LOG_MSG(util::MSG_ERROR, "surface") << "Save texture functionality not yet implemented on this platform";
    return false;
}
