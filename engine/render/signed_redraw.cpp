/*
 * Runs a picture's draws once to sign them, and a second time for real only if the signature
 * changed or the picture was lost.
 */
#include "engine/render/signed_redraw.h"

#include "engine/render/graphics.h"

bool RedrawWhenChanged(bool kept, SignedPicture& last, const std::function<void(bool real)>& draw)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !graphics->BeginDrawSignature()) {
        // No signature exists on this path, so `last` keeps its old value.
        draw(true);
        return true;
    }
    draw(false);
    const uint64_t signature = graphics->EndDrawSignature();
    if (kept && last.known && last.signature == signature)
        return false;
    last = {signature, true};
    // Drawn for real even within a signing of the whole frame.
    graphics->BeginDrawSignature(true);
    draw(true);
    graphics->EndDrawSignature();
    return true;
}
