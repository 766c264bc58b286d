#pragma once
// A picture drawn into a render target that rarely changes (a lens's
// capture, a light map): its draws are signed first and made for real only
// when they differ from the draws that last made the picture, or when the
// picture was not kept (it lost its pixels, or was never drawn). Where the
// back end cannot sign, every call draws.
#include <cstdint>
#include <functional>

struct SignedPicture {
    uint64_t signature = 0;
    bool known = false;
};

// `draw(false)` is the signing pass, `draw(true)` the real one; both must
// make the same draws. Returns true when the picture was drawn for real.
bool RedrawWhenChanged(bool kept, SignedPicture& last, const std::function<void(bool real)>& draw);
