#pragma once
// The page-turn effect: the change between two pictures of one screen
// rectangle shown as the page of a book being turned (its styles slide,
// sweep or fade instead). The rectangle is a two-page spread whose spine
// is the vertical line through its middle.
//
// The owner sets the rectangle up (Setup or SetRect), captures the picture
// that comes first in page order into the front image and the one after it
// into the back image, starts the turn, and then every frame updates it and
// has it draw itself over the destination picture, which the owner draws
// first. Direction true turns from front to back (the page travels from
// right to left). The running flag tells the owner when the turn is over;
// an idle book draws its end state. Both page images are render targets
// from the renderer's pool; without one the clock still runs and nothing
// is captured or drawn. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

class ImageCache;

namespace vfx {

// Something that can be drawn into a page image.
class VFXBookObj {
public:
    virtual ~VFXBookObj() = default;
    // Draws the thing so that the screen point `offset` lands on the
    // top-left corner of the image being filled.
    virtual void RenderPage(const math::Vec2& offset) = 0;
    virtual math::Vec2 GetPosition() const { return math::Vec2(0.0f, 0.0f); }
    virtual math::Vec2 GetSize() const { return math::Vec2(1.0f, 1.0f); }
};

class VFXBook {
public:
    using StyleFactory = num::MetaFactory0<VFXBook>;

    VFXBook();
    // Gives both page images back to the pool.
    virtual ~VFXBook();
    VFXBook(const VFXBook&) = delete;
    VFXBook& operator=(const VFXBook&) = delete;

    // A new book of the style ("default", "book", "swipe", "natural_swipe",
    // "sweep", "fade"; case ignored); the page curl for any other name.
    static std::unique_ptr<VFXBook> Create(const std::string& style);
    // The styles by name, built on first use.
    static StyleFactory& GetStyleFactory();

    // Advances the clock; the turn ends once its time has run out. A
    // hurried turn speeds up, and the speed falls back to normal after it.
    virtual void Update(float dt);
    // Draws the rectangle moved by -offset and scaled by zoom (a scene's
    // view position and scale); the stored rectangle stays as it is.
    virtual void Render(const math::Vec2& offset, float zoom);
    virtual void Start(float duration, bool forward);
    // Asks the turn to hurry to its end.
    virtual void Finish();
    // Ends the turn at the next Update.
    virtual void Reset();
    // Setup with the object's position and size.
    virtual void SetRect(const VFXBookObj& object);
    // Takes the rectangle and makes both page images for it (power-of-two
    // render targets cleared to the clear colour), dropping the old ones
    // with their pictures.
    virtual void Setup(const math::Vec2& rectPosition, const math::Vec2& rectSize);
    // A panel of the interface (or one of its widgets) as the front or
    // back page.
    virtual void CaptureFrontWidget(const std::string& panelName, const std::string& widgetName);
    virtual void CaptureFront(VFXBookObj& object);
    virtual void CaptureBackWidget(const std::string& panelName, const std::string& widgetName);
    virtual void CaptureBack(VFXBookObj& object);
    // The turn's progress in [0, 1]; 1 minus it when reverse.
    virtual float GetProgress(bool reverse) const;
    // Draws the pages in the current rectangle; the styles replace it.
    virtual void RenderCurl(bool forward);
    virtual float GetMaxSpeed() const { return 15.0f; }
    // Speed units per second.
    virtual float GetAcceleration() const { return 15.0f; }
    virtual float GetDeceleration() const { return 10.0f; }

    ImageCache* FrontImage() const { return front_; }
    ImageCache* BackImage() const { return back_; }

    math::Counter counter;
    float speed = 1.0f; // the factor on the frame time
    bool running = false;
    bool direction = false; // true: front to back
    bool hurry = false;
    math::Vec2 size{0.6f, 0.75f};     // width W and height H, screen fractions
    math::Vec2 position{0.1f, 0.1f};  // top-left corner X, Y
    // U, V: the share of each page image's texture the rectangle fills.
    math::Vec2 extent{0.0f, 0.0f};
    uint32_t clearColour = 0x00FFFFFFu; // transparent white

private:
    void Capture(ImageCache* target, VFXBookObj& object);
    void FreeImages();

    ImageCache* front_ = nullptr;
    ImageCache* back_ = nullptr;
};

} // namespace vfx
