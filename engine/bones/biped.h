#pragma once
// A biped character playing one animation of the biped set: one runtime
// part per animation part, each with its own sprite, posed from its
// keyframes, drawn in depth order, mirrored as a whole when flipped, with
// bounds and hit tests. Embedded by value in its owners (room items, the
// dragged item), which set the public fields and call Update then Render
// every frame, on the main thread.
//
// Sources: biped.cpp (parts, animations, images, time, sorting),
// biped_render.cpp (posing, drawing, bounds), biped_hit.cpp (hit tests,
// masks, poses for owners).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/bones/biped_animation.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace bones {

struct BipedPart {
    uint32_t nameHash = 0;
    std::string name;
    // The part's own suffix; when not empty it replaces the character's.
    std::string imageSuffix;
    ui::UISprite sprite;
    float sortL = 0.0f;
    float sortR = 0.0f;
    bool visible = true; // owners hide single parts
    // The part of the current animation with the same name hash; null
    // when the animation has none.
    const BipedAnimationPart* animationPart = nullptr;
    float extraRotation = 0.0f; // degrees, turned onto the part's direction

    // Loads the image into the sprite; true when it then shows something.
    bool LoadImage(const std::string& file);
    bool HasImage() const;
};

class Biped {
public:
    // Called when the animation starts a new loop.
    using LoopCallback = void (*)(Biped* biped, const BipedAnimation* animation, void* user);

    Biped();
    ~Biped();
    Biped(const Biped&) = delete;
    Biped& operator=(const Biped&) = delete;

    // Deletes all parts and forgets the animation.
    void Clear();
    // The set's animation of the name's base name; false, changing nothing,
    // when the name is the current one (unless forced), and false when the
    // set has no such animation (the parts stay as they are).
    bool SetAnimation(const std::string& name, bool force);
    // Images, draw orders and time 0; true when more than two parts or
    // every part have images.
    bool LoadPartImages();
    void SetPartImage(const std::string& partName, const std::string& image);
    void SetPartImageSuffix(const std::string& partName, const std::string& suffix);
    // 0, or -1 when there is no such part.
    int32_t ReleasePartImage(const std::string& partName);
    void ReloadPartImages();
    // Appends the image of every part that shows one.
    void GetImageNames(std::vector<std::string>& out) const;
    BipedPart* FindPart(const std::string& name) const;

    // Advances by dt seconds at fps; false when the frame index wrapped
    // round. An animation without frames does not advance.
    bool Update(float dt);
    void ResetTime();
    float GetDuration() const;
    int32_t GetFrameCount() const;

    // Draws at position - offset.
    void Render(const math::Vec2& offset);
    void SetFlipped(bool flag);
    // The box of the parts with images, screen fractions relative to
    // position; without any, the animation's box and false.
    bool GetBounds(math::Vec2& min, math::Vec2& max) const;
    // The animation's stored box in screen fractions, unscaled and not
    // mirrored; the outputs stay as they are without an animation.
    void GetAnimationBounds(math::Vec2& min, math::Vec2& max) const;
    // The first part (in draw order) whose quad holds the point; with
    // pixel hit testing on, whose mask does too.
    BipedPart* HitTest(const math::Vec2& point, float tolerance);
    // The first part whose bone (pivot to pivot + length) passes within ten
    // pixels of the point, inside the animation's box.
    BipedPart* HitTestBones(const math::Vec2& point);
    void SetImagesLoaded(bool on, bool force);
    // The part's pivot, tip, direction and angle now, unscaled.
    bool GetPartPose(const BipedPart* part, math::Vec2& pivot, math::Vec2& tip, math::Vec2& direction,
                     float& angle) const;

    const std::vector<std::unique_ptr<BipedPart>>& Parts() const { return parts; }
    const BipedAnimation* GetAnimation() const { return animation; }
    int32_t GetFrameIndex() const { return frameIndex; }
    float GetTime() const { return time; }
    // Frames since the animation was set.
    void SetTime(float frames) { time = frames; }
    bool IsFlipped() const { return flipped; }
    const std::string& GetAnimationName() const { return animationName; }

    // --- Set by owners ---------------------------------------------------------
    math::Vec2 drawnMin{0.0f, 0.0f}; // what the last Render drew, with trackBounds
    math::Vec2 drawnMax{0.0f, 0.0f};
    bool trackBounds = false;
    math::Vec2 position{0.5f, 0.9f}; // the origin, screen fractions
    std::string imageSuffix;
    bool loop = true;
    bool pixelHitTest = false;
    void* loopUserData = nullptr;
    LoopCallback loopCallback = nullptr;
    float scale = 1.0f;
    float fps = 30.0f;
    std::string imagePrefix;
    uint32_t colour = 0xFFFFFFFFu;
    bool additive = false;

private:
    void BuildParts();
    void SortParts();
    std::string ImageFile(const BipedPart& part, const std::string& image) const;
    // Position and direction in part space; false without animation part.
    bool GetPartTransform(const BipedPart& part, math::Vec2& pivot, math::Vec2& direction) const;
    bool IsPartShown(const BipedPart& part) const;
    void RenderPart(BipedPart& part, const math::Vec2& offset);

    // Slots may be empty; after sorting the order is the draw order.
    std::vector<std::unique_ptr<BipedPart>> parts;
    const BipedAnimation* animation = nullptr;
    int32_t frameIndex = 0;
    float time = 0.0f; // frames
    std::string animationName;
    bool flipped = false;
    bool needsSort = false;
};

} // namespace bones
