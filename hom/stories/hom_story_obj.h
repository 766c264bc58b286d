#pragma once
// The story objects the story manager plays: one per story, of the kind
// the story's reference names. "storyboard" plays the pages of
// "infos/cutscene.lua" with the slideshow player, "video" the cutscene-video
// pages of "infos/video_storyboard.lua" and "stream" the video-stream pages
// of "infos/stream_storyboard.lua"; any other kind plays as a storyboard.
// Each kind owns its player; an object whose player is missing logs the
// programmer assertion at every operation that needs it and does nothing.
// Main thread only.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

namespace cutscene {
class CutsceneStoryboard;
}
namespace gameflow {
class StateScene;
class Storyboard;
} // namespace gameflow
namespace ui {
class UIWidget;
}

namespace hom {

class HOMStory;

class HOMStoryObj {
public:
    explicit HOMStoryObj(HOMStory* owner) : manager(owner) {}
    virtual ~HOMStoryObj() = default;
    HOMStoryObj(const HOMStoryObj&) = delete;
    HOMStoryObj& operator=(const HOMStoryObj&) = delete;

    // Makes the player.
    virtual void Init() = 0;
    virtual void Start(const std::string& name) = 0;
    virtual void Stop() = 0;
    virtual void Update(float dt) = 0;
    virtual void Render(const math::Vec2& pos, float alpha) = 0;
    virtual void RenderDebug(const math::Vec2& /*pos*/, float /*alpha*/) {}
    virtual void OnWidgetsRefreshed() {}
    virtual void Skip() = 0;
    virtual void PrevPage() = 0;
    virtual void NextPage() = 0;
    virtual bool IsFinished() const = 0;
    virtual bool WasSkipped() const = 0;
    virtual bool IsTransitioning() const = 0;
    virtual bool ShowsUI() const = 0;
    virtual bool AutoAdvances() const = 0;
    virtual void SetZeroTick(bool /*zeroTick*/) {}
    // The new value of the debug flag.
    virtual bool ToggleDebug()
    {
        debug = !debug;
        return debug;
    }
    virtual std::string GetText() const = 0;
    // The page's background scene while it has one (storyboards only).
    virtual gameflow::StateScene* GetScene() const { return nullptr; }
    // The panel the player binds itself; null when it uses the manager's.
    virtual ui::UIWidget* GetPanel() const { return nullptr; }

    HOMStory* manager; // not owned
    bool debug = false;

protected:
    // Logs the programmer assertion when the player is missing.
    static bool HasPlayer(const void* player);
};

// The slideshow pages of "infos/cutscene.lua".
class HOMStoryboardObj : public HOMStoryObj {
public:
    static constexpr const char* kPageFile = "infos/cutscene.lua";

    using HOMStoryObj::HOMStoryObj;
    ~HOMStoryboardObj() override;

    void Init() override;
    // The player goes to the page of that name.
    void Start(const std::string& name) override;
    void Stop() override;
    void Update(float dt) override;
    void Render(const math::Vec2& pos, float alpha) override;
    void Skip() override;
    void PrevPage() override;
    void NextPage() override;
    bool IsFinished() const override;
    bool WasSkipped() const override { return skipped; }
    // A page change or fade is still under way.
    bool IsTransitioning() const override;
    bool ShowsUI() const override;
    bool AutoAdvances() const override;
    std::string GetText() const override;
    gameflow::StateScene* GetScene() const override;

    std::unique_ptr<gameflow::Storyboard> player;
    bool skipped = false;
};

// The pages of a cutscene storyboard: the video and stream kinds.
class HOMCutsceneStoryObj : public HOMStoryObj {
public:
    using HOMStoryObj::HOMStoryObj;
    // The panel hides, then the player goes.
    ~HOMCutsceneStoryObj() override;

    // The player starts the storyboard and shows its panel.
    void Start(const std::string& name) override;
    // The player skips to its end and hides its panel.
    void Stop() override;
    void Update(float dt) override;
    void Render(const math::Vec2& pos, float alpha) override;
    void RenderDebug(const math::Vec2& pos, float alpha) override;
    void Skip() override;
    void PrevPage() override;
    void NextPage() override;
    bool IsFinished() const override;
    bool WasSkipped() const override;
    bool IsTransitioning() const override { return false; }
    bool ShowsUI() const override;
    void SetZeroTick(bool zeroTick) override;
    ui::UIWidget* GetPanel() const override;

    std::unique_ptr<cutscene::CutsceneStoryboard> player;
};

// The cutscene-video pages of "infos/video_storyboard.lua".
class HOMVideoStoryObj : public HOMCutsceneStoryObj {
public:
    using HOMCutsceneStoryObj::HOMCutsceneStoryObj;
    void Init() override;
    bool AutoAdvances() const override;
    // The page's text.
    std::string GetText() const override;
};

// The video-stream pages of "infos/stream_storyboard.lua".
class HOMStreamStoryObj : public HOMCutsceneStoryObj {
public:
    using HOMCutsceneStoryObj::HOMCutsceneStoryObj;
    void Init() override;
    bool AutoAdvances() const override { return true; }
    // The subtitle line shown, else the page's text.
    std::string GetText() const override;
};

// The kinds by name: "storyboard", "video" and "stream".
class HOMStoryObjFactory : public num::MetaFactory1<HOMStoryObj, HOMStory*> {
public:
    // Made at first use with the three kinds (a kind already registered
    // is kept).
    static HOMStoryObjFactory& Get();
    // The kind's object, else a storyboard; initialised either way.
    HOMStoryObj* Create(const std::string& kind, HOMStory* manager) const;

private:
    HOMStoryObjFactory();
};

} // namespace hom
