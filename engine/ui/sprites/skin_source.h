#pragma once
// A widget's skin: the element named by its layout's "SkinElement" that
// draws its background in place of its state images, and the source that
// makes elements by name. The skin registry implements the source and
// installs itself; until then, and for a name it does not know, an element
// keeps its name, leaves sizes as they are asked and draws nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace ui {

class SkinElement {
public:
    explicit SkinElement(std::string elementName) : name(std::move(elementName)) {}
    virtual ~SkinElement() = default;

    // The element of a mouse state (0 off, 1 over, 2 pressed) over the rectangle.
    virtual void Draw(int32_t /*state*/, const math::Vec2& /*pos*/, const math::Vec2& /*size*/,
                      uint32_t /*argb*/) {}
    // The size a skinned widget takes for a requested size.
    virtual math::Vec2 ClampSize(const math::Vec2& requested) const { return requested; }

    const std::string name;
};

class SkinSource : public ServiceSlot<SkinSource> {
public:
    virtual ~SkinSource() = default;

    virtual std::unique_ptr<SkinElement> CreateElement(const std::string& name)
    {
        return std::make_unique<SkinElement>(name);
    }
};

} // namespace ui
