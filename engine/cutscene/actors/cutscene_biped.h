#pragma once
// A skeletal kind of cutscene element: it shows one animation of the biped animation set and follows its
// naming conventions: for a name N, N + "_idle" is played in its place when
// it exists (except while loading, which prefers N itself) and N + "_talk"
// while talking. A part named after the animation + "_lipsync" is the mouth:
// its picture's name ends in the number of mouth pictures, which are that
// name without the digit followed by 1, 2, ...; while talking the mouth
// follows the voice line now playing. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/bones/biped.h"
#include "engine/cutscene/actors/cutscene_element.h"

namespace audio {
class VOLipSync;
}

namespace cutscene {

class CutsceneBiped : public CutsceneElement {
public:
    explicit CutsceneBiped(ui::ActorCutscene* owner);
    ~CutsceneBiped() override;

    void Update(float dt) override;
    // Alpha is not applied and the size is not kept.
    void Render(const math::Vec2& origin, float viewScale) override;
    // Notes which variants of the name exist, then plays the name itself
    // when it exists, with its part pictures.
    void Load(const std::string& name) override;
    bool HitTest(const math::Vec2& point) override;
    // Plays the idle or talk variant of the name where there is one.
    void SetAnimation(const std::string& name) override;
    void Talk(bool on) override;
    bool CanTalk() const override;
    void SetPartVisible(const std::string& part, bool visible) override;
    bool IsPartVisible(const std::string& part) const override;
    // Only compares the part's name; never writes it.
    bool HitTestPart(const math::Vec2& point, std::string* part) override;
    void ReloadImages() override;

    bones::Biped biped;
    bones::BipedPart* mouthPart = nullptr; // a part of the biped, or null
    std::unique_ptr<audio::VOLipSync> lipSync;
    std::string requestedAnimation;
    std::string mouthPrefix;
    int32_t mouthFrameCount = 0;
    int32_t currentMouthFrame = -1;
    bool talking = false;
    bool hasPlain = false;
    bool hasIdleVariant = false;
    bool hasTalkVariant = false;

private:
    // Plays exactly that animation and finds its mouth.
    void Apply(const std::string& name);
    void FindMouth(const std::string& name);
    void UpdateMouth(float dt);

    bool loading_ = false;
    bool redirecting_ = false;
};

} // namespace cutscene
