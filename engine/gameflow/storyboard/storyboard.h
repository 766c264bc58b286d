#pragma once
// A story told as pages from a Lua file: each page shows a background that
// pans and zooms, a title and a text fitted into its box, may play a voice
// line, a sound and a music track, and is entered and left through page
// transitions. The interface is the panel "story" of "ui/story.ui". An
// owner creates it, starts it, loads a file, shows the first page by name,
// forwards the frame and the page buttons, and ends the story once it has
// finished. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gameflow/state_scene.h"
#include "engine/gameflow/storyboard/storyboard_page.h"
#include "engine/gameflow/storyboard/storyboard_transition.h"
#include "engine/math/vector.h"
#include "engine/script/state_holder.h"
#include "engine/ui/widget_refs.h"

class Image;
namespace ui { class UIWidget; }

namespace gameflow {

class Storyboard : public script::StateHolder {
public:
    static constexpr const char* kPanelName = "story";
    static constexpr const char* kPanelFile = "ui/story.ui";
    static constexpr float kDefaultZoom = 1.2f;

    // Finds the panel "story", else loads it, and the widgets under it.
    Storyboard();
    // Hides the panel.
    ~Storyboard() override;

    // Replaces the pages with those of the file; no page is current after.
    virtual void Load(const std::string& path);
    virtual void Start();
    virtual bool Tick(float dt);
    virtual bool Render();
    // An empty background and no texts.
    virtual void Reset();
    // Starts the change to the page of that name (case ignored); false when
    // there is none. While a transition runs nothing changes.
    virtual bool GoToPage(const std::string& pageName);
    virtual void Next();
    virtual void Prev();
    virtual void Finish();
    virtual void ShowCurrentPage(bool reloadScene);
    // One picture as a quad at (x, y) or over the frame widget; see
    // drawInFrame.
    virtual void DrawImage(Image* image, float x, float y, bool otherBlend);
    // The page text (a text-table key, "%PARAM%" being the player's name)
    // and the title; the text box is fitted to the text.
    virtual void SetText(const std::string& textKey, const std::string& title);
    virtual void SetViewPos(float x, float y);
    // Just before a finished transition is freed.
    virtual void OnTransitionDone(StoryboardTransition* /*transition*/) {}
    virtual std::string GetDefaultImage() const { return "ui_img/blank_Storyboard.jpg"; }

    bool IsFinished() const { return finished; }
    // A transition runs or a page waits to become current.
    bool IsChanging() const { return enterTransition || exitTransition || target; }
    const StoryboardPage* GetCurrentPage() const { return current; }
    // The current page's text key; empty without a page.
    std::string GetCurrentText() const { return current ? current->text : std::string(); }
    // The background scene; null while the page shows a single picture.
    StateScene* GetScene() const { return scene.get(); }
    const math::Vec2& GetViewPos() const { return viewPos; }
    const std::vector<std::unique_ptr<StoryboardPage>>& GetPages() const { return pages; }

    std::vector<std::unique_ptr<StoryboardPage>> pages;
    ui::UIWidget* panel = nullptr;
    ui::UIWidget* title = nullptr;
    ui::UIWidget* text = nullptr;
    ui::UIWidget* textContainer = nullptr;
    ui::UIWidget* controls = nullptr;
    ui::UIWidget* rightButton = nullptr;
    ui::UIWidget* skipButton = nullptr;
    ui::UIWidget* leftButton = nullptr;
    ui::UIWidget* frame = nullptr;
    std::unique_ptr<StoryboardTransition> enterTransition;
    std::unique_ptr<StoryboardTransition> exitTransition;
    StoryboardPage* current = nullptr;
    StoryboardPage* target = nullptr;
    // The page background: a scene when its file exists and scenes can be
    // made, else the single picture.
    std::unique_ptr<StateScene> scene;
    std::unique_ptr<Image> singleImage;
    math::Vec2 viewPos;
    float elapsed = 0.0f;
    float frontZoom = kDefaultZoom;
    float backZoom = kDefaultZoom;
    bool finished = false;
    // DrawImage repeats pictures at their own size over the frame widget.
    bool drawInFrame = false;
    int64_t voiceChannel = -1;
    int64_t soundChannel = -1;

private:
    void SetControlsActive(bool on);
    // The background becomes the picture of that name.
    void SetSingleImage(const std::string& name);
    void FitTextBox();
    void StopChannels();
    void FreeTransitions();

    ui::WidgetRefs widgetRefs_; // clears the widget pointers as widgets go
};

} // namespace gameflow
