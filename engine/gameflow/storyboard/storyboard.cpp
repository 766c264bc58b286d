/*
 * Plays illustrated story pages read from a script, panning and zooming each page's picture while
 * its text, voice and sound run. A page change is spread over several frames: GoToPage only picks
 * the target and builds the transitions, and Tick then runs the exit transition, swaps the page
 * and runs the enter transition. The background is either a tiled scene or a single image, and
 * Render draws the transition over it. Load leaves no page current, so GoToPage must follow before
 * anything but the default image shows.
 */
#include "engine/gameflow/storyboard/storyboard.h"

#include <algorithm>

#include "engine/app/game_application.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_manager.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/rms/game_rms.h"
#include "engine/script/script_file_source.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_params.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "platform/luaplus/lua_value.h"

namespace gameflow {

namespace {

#define STORY_LOG(level) LOG_MSG((level), "storyboard")

constexpr const char* kParam = "%PARAM%";
// Tall enough for any text the box is fitted to.
constexpr float kMeasureHeight = 100.0f;

// Elapsed over a duration, clamped to 0..1; a duration of 0 or less counts
// as one second.
float Fraction(float elapsed, float duration)
{
    // With a duration of 2, an elapsed 0.5 gives 0.25 and an elapsed 3 gives 1.
    return std::clamp(elapsed / (duration > 0.0f ? duration : 1.0f), 0.0f, 1.0f);
}

std::u16string PageText(const std::string& key)
{
    const GameRMS* store = GameApp::GetRMS();
    const std::u16string player = util::Utf8ToWide(store ? store->GetCurrentProfileName() : std::string());
    std::u16string text = util::GetTextParams(key, {});
    const std::u16string param = util::Utf8ToWide(kParam);
    // The search resumes behind the inserted name, so a profile name that itself contains the
    // marker can't make this loop endless.
    for (size_t at = text.find(param); at != std::u16string::npos; at = text.find(param, at + player.size()))
        text.replace(at, param.size(), player);
    return text;
}

void Show(ui::UIWidget* widget, bool visible)
{
    // Accepts null, since the panel may lack some of its widgets, and calls SetVisible only on a
    // real change.
    if (widget && widget->IsVisible() != visible)
        widget->SetVisible(visible);
}

} // namespace

Storyboard::Storyboard()
{
    ui::UIManager& manager = ui::UIManager::Get();
    // A panel left by an earlier storyboard is used again, as the destructor only hides it.
    panel = manager.FindWidget(kPanelName);
    if (!panel)
        panel = manager.LoadPanel(kPanelFile);
    if (!panel)
        return;
    // A missing parent gives a null child, so a panel without its controls group simply leaves the
    // three buttons null.
    auto child = [](ui::UIWidget* parent, const char* name) { return parent ? parent->FindChild(name) : nullptr; };
    textContainer = child(panel, "story_text_container");
    text = child(panel, "story_text");
    title = child(panel, "story_title");
    controls = child(panel, "story_controls");
    frame = child(panel, "story_frame");
    leftButton = child(controls, "btn_left");
    skipButton = child(controls, "btn_skip");
    rightButton = child(controls, "btn_right");
    for (ui::UIWidget** slot :
         {&panel, &title, &text, &textContainer, &controls, &rightButton, &skipButton, &leftButton, &frame})
        widgetRefs_.Watch(slot);
}

Storyboard::~Storyboard() { Show(panel, false); }

void Storyboard::Load(const std::string& path)
{
    // If the script can't be loaded, the pages of an earlier load stay in the list.
    if (LoadScript(path)) {
        const luaplus::Value table = GetObject("Storyboard");
        if (!table.IsTable()) {
            STORY_LOG(util::MSG_ERROR) << "unable to load Storyboard objects from " << path;
            ReleaseState();
            return;
        }
        pages.clear();
        for (int32_t index = 1;; ++index) {
            // Entries count from 1 and the first nil ends the list, so pages behind a gap are not
            // read; an entry that isn't a table is skipped.
            const luaplus::Value entry = table.Entry(index);
            if (entry.IsNil())
                break;
            if (entry.IsTable())
                pages.push_back(StoryboardPage::Read(entry));
        }
    }
    if (pages.empty())
        STORY_LOG(util::MSG_ERROR) << "Storyboard object file empty (" << path;
    // Both point into the page list, whose old pages are gone after a successful read.
    current = nullptr;
    target = nullptr;
    Reset();
    ShowCurrentPage(true);
    FreeTransitions();
    ReleaseState();
}

void Storyboard::Start()
{
    Reset();
    // Reset has dropped the scene, so the current page must load its background again.
    ShowCurrentPage(true);
    SetControlsActive(true);
}

bool Storyboard::Tick(float dt)
{
    elapsed += dt;
    if (current) {
        // Pan and zoom run on their own durations from the same clock. Panning from 0 to 100 over
        // 4 seconds stands at 25 after one second.
        const float t = Fraction(elapsed, current->panDuration);
        SetViewPos(current->fromX + t * (current->toX - current->fromX),
                   current->fromY + t * (current->toY - current->fromY));
        const float u = Fraction(elapsed, current->scaleDuration);
        frontZoom = backZoom = current->scaleFrom + u * (current->scaleTo - current->scaleFrom);
        // Only once: asked again while the change runs, it would start the
        // page's exit transition over and over.
        if (current->autoAdvance != 0 && t >= 1.0f && u >= 1.0f && !IsChanging())
            Next();
    }
    if (scene)
        scene->Tick(dt);

    // One branch runs per frame, in the order of a page change. Both transitions may exist from
    // the start, but the enter transition isn't ticked until the exit is done and the target has
    // been taken.
    if (exitTransition) {
        SetControlsActive(false);
        Show(textContainer, false);
        if (exitTransition->Tick(dt)) {
            // The callback gets the raw pointer, so the transition is freed only afterwards.
            OnTransitionDone(exitTransition.get());
            exitTransition.reset();
        }
    } else if (target) {
        // The new page's pan, zoom and automatic advance are timed from here.
        elapsed = 0.0f;
        // Compared before current is overwritten. Pages sharing a background keep the loaded
        // scene, and the view isn't set back at the swap.
        const bool reload = !current || target->bgScene != current->bgScene;
        current = target;
        ShowCurrentPage(reload);
        // Must come before the channel numbers are replaced, or the old page's sounds could no
        // longer be stopped.
        StopChannels();
        audio::Audio& audio = GameFlowManager::Get().GetAudio();
        voiceChannel = current->voiceover.empty() ? -1 : audio.PlaySound(current->voiceover, 1.0f);
        soundChannel = current->sound.empty() ? -1 : audio.PlaySound(current->sound, 1.0f);
        // A page that names no music leaves the music as it is.
        if (!current->music.empty())
            audio::AudioManager::Get().SetMusicMap(current->music, true);
        // Clearing the target lets the next frame go on to the enter transition.
        target = nullptr;
    } else if (enterTransition) {
        if (enterTransition->Tick(dt)) {
            SetControlsActive(true);
            OnTransitionDone(enterTransition.get());
            enterTransition.reset();
        }
    } else {
        SetControlsActive(true);
    }

    if (panel) {
        // While the scene editor is open the panel is hidden and inactive.
        const bool edited = scene && scene->IsEditorOpen();
        Show(panel, !edited);
        panel->SetActive(!edited);
        if (!edited && current && !current->showUI)
            Show(frame, false);
    }
    return true;
}

bool Storyboard::Render()
{
    // The editor gets the scene at zoom 1, without the page's zoom or a transition over it.
    if (scene && scene->IsEditorOpen()) {
        scene->RenderBack(1.0f);
        scene->RenderFront(1.0f);
        return true;
    }
    if (scene) {
        scene->RenderBack(backZoom);
        scene->RenderFront(frontZoom);
    } else {
        DrawImage(singleImage.get(), -viewPos.x, -viewPos.y, false);
    }
    // The exit transition goes first because the enter transition already exists while it runs.
    if (exitTransition)
        exitTransition->Render();
    else if (enterTransition)
        enterTransition->Render();
    return true;
}

void Storyboard::Reset()
{
    // This also drops the scene, so the view position set next reaches no old scene.
    SetSingleImage(GetDefaultImage());
    SetViewPos(0.0f, 0.0f);
    SetText("", "");
}

bool Storyboard::GoToPage(const std::string& pageName)
{
    // A request during a transition is ignored yet returns true; false means only that no page has
    // that name.
    if (enterTransition || exitTransition)
        return true;
    const std::string wanted = util::ToLower(pageName);
    const auto found = std::find_if(pages.begin(), pages.end(),
                                    [&wanted](const auto& page) { return util::ToLower(page->name) == wanted; });
    if (found == pages.end())
        return false;
    target = found->get();
    FreeTransitions();
    // The first page has nothing to leave, and going to the page already shown skips the exit too.
    if (current && current != target)
        exitTransition = StoryboardTransition::Create(current->exitEffect);
    enterTransition = StoryboardTransition::Create(target->enterEffect);
    if (!controls)
        return true;
    SetControlsActive(target->autoAdvance != 1);
    Show(leftButton, !target->prev.empty());
    return true;
}

void Storyboard::Next()
{
    // The name "end" in any case finishes the story, as does having no current page. An unknown
    // name leaves the current page standing.
    if (!current || util::ToLower(current->next) == "end")
        Finish();
    else
        GoToPage(current->next);
}

void Storyboard::Prev()
{
    if (current && !current->prev.empty())
        GoToPage(current->prev);
}

void Storyboard::Finish()
{
    SetControlsActive(false);
    StopChannels();
    // Only sets the flag; the page and its picture stay in place.
    finished = true;
}

void Storyboard::ShowCurrentPage(bool reloadScene)
{
    if (!current)
        return;
    SetText(current->text, current->title);
    if (reloadScene) {
        const std::string file = "storyboard/" + current->bgScene + ".lua";
        scene.reset();
        // Checked before a maker is asked, so a page with a plain picture creates no scene.
        if (script::GetScriptFileSource().Exists(file))
            scene = SceneMaker::Current().Create();
        // Without a scene, or when its file can't be read, the same name is loaded as an image,
        // which also discards a scene that failed to load.
        if (scene && scene->Load(file))
            singleImage.reset();
        else
            SetSingleImage(current->bgScene);
        // Set after loading, because the view position is passed on only to a scene that exists.
        SetViewPos(current->fromX, current->fromY);
    }
    // A step of zero time, so the scene is updated without its animation moving on.
    if (scene)
        scene->Tick(0.0f);
}

void Storyboard::DrawImage(Image* image, float x, float y, bool otherBlend)
{
    Graphics* graphics = Graphics::Get();
    if (!image || !graphics)
        return;
    math::Vec2 position(x, y);
    math::Vec2 size(1.0f, 1.0f);
    // The frame widget's position replaces the one passed in; x and y count only when there is no
    // frame.
    if (frame) {
        position = frame->GetPos();
        size = frame->GetSize();
    }
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    math::Vec2 uvMax;
    // Sizes are fractions of the screen: a quad 0.5 wide on a 1024 pixel screen shows a 256 pixel
    // image 0.5 / 0.25 = 2 times across.
    if (drawInFrame) {
        // The picture repeats at its own size over the quad.
        uvMax = math::Vec2(size.x / (image->width * screen.invWidth), size.y / (image->height * screen.invHeight));
        otherBlend = false;
    } else {
        // The whole image width is used, but only a part of its height matching the screen: 0.75
        // on a 4:3 screen.
        uvMax = math::Vec2(1.0f, screen.heightOverWidth);
        size = math::Vec2(1.0f, 1.0f);
    }
    ScreenVertex* quad = Graphics::GetQuadVertices();
    Graphics::BuildQuad(position, size, math::Vec2(0.0f, 0.0f), uvMax, 0xFFFFFFFFu, quad);
    graphics->SetTexture(0, image);
    if (otherBlend) {
        graphics->SetRenderState(kRsSrcBlend, kBlendSrcAlpha);
        graphics->SetRenderState(kRsDestBlend, kBlendOne);
    }
    graphics->DrawArray(quad, Graphics::kQuadVertexCount, kPrimTriangleList);
    // Puts ordinary alpha blending back, so that later drawing isn't added to the picture.
    if (otherBlend) {
        graphics->SetRenderState(kRsSrcBlend, kBlendSrcAlpha);
        graphics->SetRenderState(kRsDestBlend, kBlendInvSrcAlpha);
    }
}

void Storyboard::SetText(const std::string& textKey, const std::string& titleText)
{
    if (!text)
        return;
    // The body text is looked up as a key and gets the player's name, whereas the title is shown
    // as passed.
    text->SetTextW(PageText(textKey));
    if (title) {
        if (titleText.empty()) {
            Show(title, false);
        } else {
            title->SetText(titleText);
            Show(title, true);
        }
    }
    FitTextBox();
}

void Storyboard::SetViewPos(float x, float y)
{
    viewPos = math::Vec2(x, y);
    if (scene)
        scene->SetViewPos(viewPos);
}

void Storyboard::SetControlsActive(bool on)
{
    if (controls)
        controls->SetActive(on);
}

void Storyboard::SetSingleImage(const std::string& name)
{
    // Scene and single image exclude each other, because Render prefers a scene whenever there is
    // one.
    scene.reset();
    Graphics* graphics = Graphics::Get();
    singleImage.reset(graphics && !name.empty() ? graphics->LoadImage(name) : nullptr);
}

void Storyboard::FitTextBox()
{
    // Relies on the text widget being present, which SetText has checked.
    if (!textContainer)
        return;
    const std::u16string shown = text->GetTextW();
    if (shown.empty()) {
        Show(textContainer, false);
        return;
    }
    Show(textContainer, true);
    Font* font = text->text.GetFont();
    if (!font)
        return;
    const math::Vec2 margin = text->GetBorderSize();
    const math::Vec2 textSize = text->GetSize();
    const math::Vec2 containerSize = textContainer->GetSize();
    math::Vec2 position, measured;
    // Wraps within the text width less the margin on both sides.
    font->MeasureTextW(shown, math::Vec2(textSize.x - 2.0f * margin.x, kMeasureHeight), position, measured,
                       Font::kMeasureFlags);
    const float textHeight = measured.y + 2.0f * margin.y;
    text->SetSize(math::Vec2(textSize.x, textHeight));
    // Keeps the container's extra height around the text. With a text 40 high in a container of
    // 60, a new text height of 100 gives a container of 120.
    textContainer->SetSize(math::Vec2(containerSize.x, textHeight + (containerSize.y - textSize.y)));
    // Laid out again in the new size.
    text->SetTextW(shown);
}

void Storyboard::StopChannels()
{
    audio::Audio& audio = GameFlowManager::Get().GetAudio();
    // -1 stands for a sound the page didn't have.
    if (voiceChannel != -1)
        audio.StopChannel(static_cast<uint32_t>(voiceChannel));
    if (soundChannel != -1)
        audio.StopChannel(static_cast<uint32_t>(soundChannel));
}

void Storyboard::FreeTransitions()
{
    enterTransition.reset();
    exitTransition.reset();
}

} // namespace gameflow
