#pragma once
// What panels need of the cutscene effects they play when they are shown or
// hidden (entries of the type "uianim"): an entry of a file taken from the
// caches and given back, started, advanced, drawn, and asked how far it
// has got. The cutscene subsystem implements the source and installs it;
// until then it provides no entries, and panels show and hide at once.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace ui {

class EffectEntry {
public:
    virtual ~EffectEntry() = default;

    virtual void Start() = 0;
    virtual void Advance(float dt) = 0;
    // Through the render transform of the panel that plays it.
    virtual void Draw(const math::Vec2& offset, float scale) = 0;
    virtual int32_t FrameCount() const = 0;
    // The elapsed time over the frame time, rounded up.
    virtual int32_t CurrentFrame() const = 0;
    // The elapsed time over the entry's length, 0 to 1.
    virtual float Progress() const = 0;
};

class EffectEntrySource : public ServiceSlot<EffectEntrySource> {
public:
    static constexpr const char* kPanelAnimType = "uianim";

    virtual ~EffectEntrySource() = default;

    // An entry of that type for the file; null when none can be made.
    virtual EffectEntry* Acquire(const std::string& /*type*/, const std::string& /*file*/) { return nullptr; }
    // Back to the cache of its file.
    virtual void Release(EffectEntry* /*entry*/) {}
};

} // namespace ui
