/*
 * Makes the storyboard's black fades by key and draws them; a fade's timer starts in its
 * constructor, so its time counts from creation.
 */
#include "engine/gameflow/storyboard/storyboard_transition.h"

#include <algorithm>

#include "engine/gameflow/transitions/screen_quads.h"
#include "engine/util/string_utils.h"

namespace gameflow {

namespace {

// A black screen over the page: fading away, or fading in.
class StoryboardTransitionFade : public StoryboardTransition {
public:
    explicit StoryboardTransitionFade(bool fadeIn) : fadeIn_(fadeIn) { timer.Start(kFadeDuration); }

    void Render() override
    {
        const float progress = timer.GetProgress();
        // A quarter of the way through, a fade-in has opacity 0.75 and alpha 191; the shift below
        // leaves the colour bytes zero, hence black.
        const float opacity = fadeIn_ ? 1.0f - progress : progress;
        const auto alpha = static_cast<uint32_t>(std::clamp(static_cast<int>(opacity * 255.0f), 0, 255));
        quads::Add({0.0f, 0.0f}, {1.0f, 1.0f}, alpha << 24);
        quads::Flush();
    }

private:
    bool fadeIn_;
};

} // namespace

bool StoryboardTransition::Tick(float dt)
{
    timer.Tick(dt);
    const bool done = IsDone();
    // No earlier end is remembered: OnDone runs in each Tick that finds the timer expired.
    if (done)
        OnDone();
    return done;
}

std::unique_ptr<StoryboardTransition> StoryboardTransition::Create(const std::string& key)
{
    const std::string lower = util::ToLower(key);
    if (lower == "fadein")
        return std::make_unique<StoryboardTransitionFade>(true);
    if (lower == "fadeout")
        return std::make_unique<StoryboardTransitionFade>(false);
    // Null is the normal result for "none", so callers must test for it.
    return nullptr;
}

} // namespace gameflow
