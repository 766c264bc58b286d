/*
 * Shows a chapter's title card and ends the chapter when the card is done. Open fills the panel
 * from the chapter's data and leaves it hidden; Tick holds it back while a cutscene is awaited or
 * a story is running, then shows it, runs the display timer and fades it out. A click cuts the
 * display short but leaves the fade to Tick. Finish closes the overlay, tells the listeners and
 * runs the chapter's end actions. Options in the chapter manager choose the kind of fade, or leave
 * the screen out altogether.
 */
#include "hom/overlays/story/hom_chapter_overlay.h"

#include <algorithm>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/math/colour.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_movie.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/stories/hom_story.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

HOMChapterManager& Manager() { return HOMChapterManager::Get(); }

bool HasPicture(const ui::UIWidget* widget)
{
    for (int32_t state = 0; state < 3; ++state)
        if (widget->HasStateImage(state))
            return true;
    return false;
}

// The text colour's own hue with the alpha.
void SetTextAlpha(ui::UIWidget* widget, float alpha)
{
    if (!widget)
        return;
    widget->Show();
    // Adding 0.5 rounds to the nearest step: alpha 0.5 gives 128, or 0x80 in the top byte, and the
    // colour bits below it stay.
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    widget->text.colour = (widget->text.colour & 0x00FFFFFFu) | (a << 24);
}

// Faded: white with the alpha; else a grey level, opaque.
void SetShade(ui::UIWidget* widget, bool faded, float alpha, float grey)
{
    if (!widget)
        return;
    widget->Show();
    if (faded)
        widget->SetColorRGBA(1.0f, 1.0f, 1.0f, alpha);
    else
        widget->SetColorRGBA(grey, grey, grey, 1.0f);
}

} // namespace

HOMChapterOverlay::HOMChapterOverlay(const std::string& chapterName) : HOMOverlay(chapterName, nullptr)
{
    type = kChapter;
    // Open restarts this with the manager's titleTime when there is a panel; without one this
    // length stands.
    displayTimer.Start(5.0f);
    HOMStory& story = HOMStory::Get();
    // The story holds a single callback, so the newest chapter overlay takes it over; the
    // destructor clears it just when it is still this one's.
    story.onStop = &OnStoryStopped;
    story.onStopData = this;
}

HOMChapterOverlay::~HOMChapterOverlay()
{
    HOMStory* story = HOMStory::Find();
    if (story && story->onStopData == this) {
        story->onStop = nullptr;
        story->onStopData = nullptr;
    }
    Unhook();
}

void HOMChapterOverlay::OnStoryStopped(void* self) { static_cast<HOMChapterOverlay*>(self)->waitingForCutscene = false; }

void HOMChapterOverlay::Unhook()
{
    // Close hides the panel without unloading it, so the background can outlive this object and
    // must not keep a pointer to it.
    if (background)
        background->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
}

void HOMChapterOverlay::OnBackgroundClick(void* self, int32_t, ui::UIWidget*)
{
    static_cast<HOMChapterOverlay*>(self)->Skip();
}

void HOMChapterOverlay::Notify(Channel channel) { Manager().overlayEvents[channel].Notify(this, chapter); }

void HOMChapterOverlay::Open(const std::string&, const std::string&)
{
    HOMOverlay::Open("", "");
    chapter = ChapterData::Get().Find(name);
    HOMChapterManager& manager = Manager();
    noScreen = manager.overlayOptions[kNoScreen];
    if (!noScreen) {
        ui::UIManager& interface = ui::UIManager::Get();
        panel = interface.FindPanel(kPanelName);
        if (!panel)
            panel = interface.LoadPanel(kLayout);
    }
    if (panel) {
        ui::UIManager& interface = ui::UIManager::Get();
        // The card goes directly under a story panel if there is one, and popups are raised after
        // that so they end up above the card.
        if (ui::UIWidget* story = interface.FindPanel("story")) {
            interface.BringToFront(panel);
            interface.PlaceBelow(panel, story);
        } else {
            interface.BringToFront(panel);
        }
        gameflow::UIPopupManager::Get().RaisePopups();
        background = panel->FindChild("bg");
        if (background) {
            for (int32_t state = 0; state < 3; ++state)
                panel->SetImage(state, "");
        } else {
            background = panel;
        }
        plainBackground = !HasPicture(background);
        title = panel->FindChild("title_text");
        description = panel->FindChild("desc_text");
        picture = panel->FindChild("image");
        mask = panel->FindChild("mask");
        video = panel->FindChildOfKind("video", ui::UIMovieWidget::kKind);
        if (title) {
            title->SetText(chapter ? chapter->Name : std::string());
            title->Hide();
        }
        if (description) {
            description->SetText(chapter ? chapter->Desc : std::string());
            description->Hide();
        }
        if (picture) {
            picture->SetImage(0, chapter ? chapter->Image : std::string());
            picture->Hide();
        }
        if (mask)
            mask->Hide();
        if (video) {
            // Setting the clip starts it from its first frame.
            static_cast<ui::UIMovieWidget*>(video)->SetClip(chapter ? chapter->Video : std::string());
            video->Hide();
        }
        if (chapter && !chapter->Sound.empty())
            HOMAudioManager::Get().PlaySoundAtVolume(chapter->Sound, 1.0f);
        displayTimer.Start(manager.titleTime);
        screenAlpha = 1.0f;
        textAlpha = 0.0f;
        // Tick keeps the card hidden until this clears, which happens when a story overlay appears
        // or the story reports its stop.
        waitingForCutscene = chapter && !chapter->Cutscene.empty();
        announce = true;
        fastFade = false;
        background->SetColorRGBA(1.0f, 1.0f, 1.0f, 1.0f);
        background->SetEventCallback(ui::kEventLmbRelease, this, &OnBackgroundClick);
        panel->Hide();
    }
    Notify(kOpened);
}

void HOMChapterOverlay::Close(const std::string&)
{
    HOMOverlay::Close("");
    Unhook();
    if (panel)
        panel->Hide();
}

void HOMChapterOverlay::Skip()
{
    // Once the timer has run out, a further click does nothing, so kDisplayOver is not sent again.
    if (displayTimer.IsExpired())
        return;
    // Ticking past the end forces the expiry: with 2.5 left the timer advances by 3.5.
    displayTimer.Tick(displayTimer.remaining + 1.0f);
    Notify(kDisplayOver);
    fastFade = Manager().overlayOptions[kFastFadeAfterClick];
}

HOMOverlay* HOMChapterOverlay::FindStory() const { return HOMPopupManager::Get().FindOverlay("", kStory, this); }

void HOMChapterOverlay::Finish()
{
    // Closed as the stack closes an overlay: the panel hides, or its
    // invisible card would keep taking every click from the room below.
    Close("");
    // Set before the notice, so listeners see a closed overlay, and Tick's first check keeps the
    // ending from running twice.
    closed = true;
    Notify(kClosed);
    if (chapter)
        Manager().RunEndActions(*chapter);
}

void HOMChapterOverlay::Tick(float dt)
{
    if (closed)
        return;
    HOMOverlay* story = FindStory();
    if (noScreen || !panel) {
        // With no card to show, the chapter ends on the first tick that finds no story, or one
        // asked to close. A panel that failed to load falls through to the timer instead, so the
        // end actions can still run.
        if (noScreen) {
            if (waitingForCutscene && story)
                waitingForCutscene = false;
            if (!story || story->closeRequested) {
                Finish();
                HOMOverlay::Tick(dt);
                return;
            }
            HOMOverlay::Tick(dt);
            return;
        }
    } else {
        // The timer and fades do not advance on these early returns, so the card gets its full
        // time after the cutscene.
        if (waitingForCutscene && !story) {
            panel->Hide();
            HOMOverlay::Tick(dt);
            return;
        }
        if (story)
            waitingForCutscene = false;
        if (story && !story->closeRequested) {
            panel->Hide();
            HOMOverlay::Tick(dt);
            return;
        }
        panel->Show();
        if (announce) {
            announce = false;
            Notify(kShown);
        }
    }
    HOMChapterManager& manager = Manager();
    const float speed = manager.fadeRate * (fastFade ? manager.fadeFactor : 1.0f);
    // Read before the timer ticks, so the tick that runs it out still counts as display and the
    // fade-out starts on the next.
    const bool fadingOut = displayTimer.IsExpired();
    if (fadingOut) {
        screenAlpha -= dt * speed;
        // The screen fades first, then the text. The clamp below puts screenAlpha back to 0 and
        // the next subtraction takes it under 0 again, which keeps the text fading. At speed 2 and
        // dt 0.1 an alpha loses 0.2 a tick.
        if (screenAlpha < 0.0f) {
            textAlpha -= dt * speed;
            if (textAlpha < 0.0f) {
                Finish();
                HOMOverlay::Tick(dt);
                return;
            }
        }
    } else {
        displayTimer.Tick(dt);
        screenAlpha = 1.0f;
        textAlpha += dt * speed;
        if (displayTimer.IsExpired())
            Notify(kDisplayOver);
    }
    screenAlpha = std::clamp(screenAlpha, 0.0f, 1.0f);
    textAlpha = std::clamp(textAlpha, 0.0f, 1.0f);
    pictureAlpha = fadingOut && manager.overlayOptions[kPictureFollows] ? screenAlpha : textAlpha;
    // With kTextFollows the text takes the screen's alpha, so the two run out together instead of
    // one after the other.
    if (fadingOut && manager.overlayOptions[kTextFollows])
        textAlpha = screenAlpha;
    if (panel)
        ApplyColours(fadingOut);
    HOMOverlay::Tick(dt);
}

void HOMChapterOverlay::ApplyColours(bool fadingOut)
{
    // Fading in from black raises a grey level on opaque widgets; once the display is over, alpha
    // is used in either mode.
    const bool faded = fadingOut || !Manager().overlayOptions[kFadeFromBlack];
    // A background without a picture keeps its colour here; for it, Render draws a black cover
    // instead.
    if (!plainBackground && background) {
        if (faded)
            background->SetColorRGBA(1.0f, 1.0f, 1.0f, screenAlpha);
        else
            background->SetColorRGBA(textAlpha, textAlpha, textAlpha, 1.0f);
    }
    SetTextAlpha(title, textAlpha);
    SetTextAlpha(description, textAlpha);
    for (ui::UIWidget* widget : {picture, mask, video})
        SetShade(widget, faded, pictureAlpha, textAlpha);
}

void HOMChapterOverlay::Render(const math::Vec2&, float)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !plainBackground || !Manager().overlayOptions[kFadeFromBlack] || displayTimer.IsExpired())
        return;
    // The cover thins as the timer runs: a progress of 0.25 leaves alpha 0.75. After expiry it is
    // not drawn.
    const uint32_t colour = math::MakeARGB(0.0f, 0.0f, 0.0f, 1.0f - displayTimer.GetProgress());
    Graphics::BuildQuad(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), math::Vec2(0.0f, 0.0f),
                        math::Vec2(1.0f, 1.0f), colour, vertices_);
    graphics->SetTexture(0, nullptr);
    graphics->DrawArray(vertices_, Graphics::kQuadVertexCount, kPrimTriangleList);
}

} // namespace hom
