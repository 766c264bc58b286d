#pragma once
// One actor of a video cutscene: a named thing with a centre and size in
// screen fractions, its current state from its keys (scale, rotation,
// colour, visibility, flip, additive blending) and the one visual that
// draws it (video_vis.h). The visual reads this state and writes back the
// screen box it covered at its last drawing.
//
// This is the part of the object its visuals rely on; the video that owns
// it places every object by its object offset and scale and mirrors them
// all with its mirrored flag. Main thread only.
#include <cstdint>

#include "engine/math/vector.h"

namespace cutscene {

class VFXEntry;
class VideoVisBase;

class VidObjBase {
public:
    // Without an owner the object is placed as it stands, unmirrored.
    explicit VidObjBase(VFXEntry* owner);
    // Deletes the visual.
    virtual ~VidObjBase();
    VidObjBase(const VidObjBase&) = delete;
    VidObjBase& operator=(const VidObjBase&) = delete;

    // The position moved by the owner's object offset.
    math::Vec2 GetScreenPos() const;
    // The scale times the owner's object scale.
    math::Vec2 GetScale() const;

    VFXEntry* owner;
    math::Vec2 size{0.1f, 0.1f};    // screen fractions; visuals that know their own size set it
    math::Vec2 position{0.0f, 0.0f}; // the centre, screen fractions
    uint8_t visible = 0;
    uint8_t flipped = 0;
    uint8_t additive = 0;
    uint8_t enabled = 1; // switched off in the editor: the visual does not update
    uint32_t colour = 0xFFFFFFFFu; // ARGB, already multiplied by the owner's colour
    VideoVisBase* visual = nullptr; // owned
    float rotation = 0.0f; // degrees
    math::Vec2 scale{1.0f, 1.0f};
    math::Vec2 drawnMin{0.0f, 0.0f}; // the screen box of the last drawing
    math::Vec2 drawnMax{0.0f, 0.0f};
};

} // namespace cutscene
