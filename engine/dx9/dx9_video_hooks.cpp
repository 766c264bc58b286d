/*
 * Hands the renderer DX9Theora streams by default and keeps, in one function-local static pointer,
 * the replacement that Install sets and Current looks up on every call.
 */
#include "engine/dx9/dx9_video_hooks.h"

#include <memory>

#include "engine/dx9/dx9_theora.h"

namespace {

Dx9VideoHooks*& InstalledHooks()
{
    static Dx9VideoHooks* installed = nullptr;
    return installed;
}

} // namespace

Image* Dx9VideoHooks::LoadVideoImage(const std::string& name)
{
    auto stream = std::make_unique<DX9Theora>();
    // A failed load lets the unique_ptr delete the stream; on success release hands it over to the
    // caller.
    return stream->Load(name) ? stream.release() : nullptr;
}

TheoraStream* Dx9VideoHooks::CreateVideoImage(const std::string& name)
{
    auto* stream = new DX9Theora();
    stream->Load(name);
    return stream;
}

void Dx9VideoHooks::CloseStream(TheoraStream* stream)
{
    if (stream)
        stream->Close();
}

void Dx9VideoHooks::ReopenStream(TheoraStream* stream)
{
    if (stream)
        stream->Open();
}

Dx9VideoHooks& Dx9VideoHooks::Current()
{
    static Dx9VideoHooks fallback;
    Dx9VideoHooks* installed = InstalledHooks();
    return installed ? *installed : fallback;
}

void Dx9VideoHooks::Install(Dx9VideoHooks* hooks)
{
    InstalledHooks() = hooks;
}
