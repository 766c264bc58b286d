/*
 * Turns a source text into a placed, drawn and animated one. SetText filters and stores the
 * source, Relayout derives the shown text from it, measures that with the font and ends in Layout,
 * which only positions the measured size. Render draws from the rectangle and alignment flags, and
 * Tick drives the first of the queued animations. The Font object is borrowed from the font
 * manager, so methods that change its scale or style set it back before they return. The laid
 * caret marks are set to -1 whenever a change makes the caret's position stale.
 */
#include "engine/ui/ui_text.h"

#include <strings.h>

#include "engine/lang/str_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/render/fonts/glyph_animation.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_host.h"
#include "engine/util/swear_filter.h"

namespace ui {

namespace {

// The index is the enum value, so the order must match HAlign and VAlign.
const char* const kHAlignNames[] = {"center", "left", "right"};
const char* const kVAlignNames[] = {"center", "top", "bottom"};

// The fallback 0 is the centre value in both enums, so an unknown or empty name centres; "RIGHT"
// gives 2.
int32_t FindAlign(const char* const (&names)[3], const std::string& alignName)
{
    for (int32_t i = 0; i < 3; ++i)
        if (strcasecmp(names[i], alignName.c_str()) == 0)
            return i;
    return 0;
}

// Flag words handed to the font as they are: a draw adds 0x02 for left
// and 0x01 for top alignment, which the caret layout leaves out.
constexpr uint32_t kLeftFlag = 0x002;
constexpr uint32_t kTopFlag = 0x001;

} // namespace

UIText::UIText()
{
    repeatTimer.duration = kRepeatPeriod;
    repeatTimer.remaining = -1.0f;
}

// Defaulted here and not in the header, where UISprite and FontAnimation are only declared:
// unique_ptr needs the complete types to delete them.
UIText::~UIText() = default;

UIText::UIText(const UIText& other)
{
    *this = other;
}

UIText& UIText::operator=(const UIText& other)
{
    // Without this test a self-assignment would clear the very animations it is about to copy.
    if (this == &other)
        return *this;
    textPos = other.textPos;
    textSize = other.textSize;
    margin = other.margin;
    vAlign = other.vAlign;
    hAlign = other.hAlign;
    rectPos = other.rectPos;
    rectSize = other.rectSize;
    drawnBounds = other.drawnBounds;
    displayText = other.displayText;
    sourceText = other.sourceText;
    fontName = other.fontName;
    // A plain pointer copy, as the font manager owns the font.
    font = other.font;
    colour = other.colour;
    scale = other.scale;
    inverseScale = other.inverseScale;
    rotation = other.rotation;
    caret = other.caret;
    selectionEnd = other.selectionEnd;
    maxLength = other.maxLength;
    caretSize = other.caretSize;
    caretPos = other.caretPos;
    caretScaledPos = other.caretScaledPos;
    repeatTimer.duration = other.repeatTimer.duration;
    repeatTimer.remaining = other.repeatTimer.remaining;
    fastRepeat = other.fastRepeat;
    localize = other.localize;
    editable = other.editable;
    multiLine = other.multiLine;
    filterSwearing = other.filterSwearing;
    underline = other.underline;
    // The copy points to the same owner as its source, so Contains asks that widget until the
    // field is set again.
    owner = other.owner;
    wraps = other.wraps;
    drawOption = other.drawOption;
    password = other.password;
    charFilter = other.charFilter;
    pixelSnap = other.pixelSnap;
    checkGlyphs = other.checkGlyphs;
    animationsPaused = other.animationsPaused;
    laidCaret_ = other.laidCaret_;
    laidEnd_ = other.laidEnd_;
    cursorSprite_.reset();
    animations_.clear();
    // Comes after displayText is copied, because AddAnimation configures each new animation with
    // that text.
    for (const auto& animation : other.animations_)
        AddAnimation(animation->kind, animation->params);
    return *this;
}

void UIText::SetRect(const math::Vec2& position, const math::Vec2& extent)
{
    rectPos = position;
    // An extent of 0.2 with a margin of 0.005 leaves 0.19. rectPos keeps the outer corner, and the
    // margin is added where the text is placed or drawn.
    rectSize = extent - margin * 2.0f;
    laidCaret_ = laidEnd_ = -1;
    // Only moves the text by its last measured size; a new measure against this rectangle takes a
    // Relayout.
    Layout();
}

void UIText::SetHAlign(const std::string& alignName)
{
    hAlign = FindAlign(kHAlignNames, alignName);
    Layout();
}

void UIText::SetVAlign(const std::string& alignName)
{
    vAlign = FindAlign(kVAlignNames, alignName);
    Layout();
}

const char* UIText::HAlignName(int32_t align)
{
    // An align outside 0 to 2 gives "center" instead of reading past the table.
    return align >= 0 && align < 3 ? kHAlignNames[align] : kHAlignNames[0];
}

const char* UIText::VAlignName(int32_t align)
{
    return align >= 0 && align < 3 ? kVAlignNames[align] : kVAlignNames[0];
}

void UIText::SetFont(const std::string& name)
{
    // Keeps the requested name even when the default font steps in, so the next Relayout looks for
    // it again.
    fontName = name;
    FontManager& fonts = FontManager::Get();
    font = fonts.Find(name);
    if (!font)
        font = fonts.GetDefaultFont();
}

void UIText::SetText(const std::u16string& text)
{
    // Filtered before it is stored, so later layouts start from the clean text and need no second
    // pass.
    sourceText = (filterSwearing && !text.empty()) ? util::SwearFilter::Instance().Filter(text) : text;
    Relayout();
    if (editable) {
        // Set after Relayout, because the caret counts characters of displayText, which is rebuilt
        // there.
        caret = selectionEnd = static_cast<int32_t>(displayText.size());
        LayoutCaret();
    }
}

void UIText::AppendText(const std::u16string& text)
{
    std::u16string shown = text;
    if (localize) {
        const std::u16string translated = lang::StrMan::Instance().GetStringW(text, u"");
        if (!translated.empty())
            shown = translated;
    }
    // The joined text becomes the new source, so a key it began with is gone: the next Relayout
    // looks up the whole joined string, not the key.
    SetText(displayText + shown);
}

void UIText::SetScale(float value)
{
    if (scale <= 0.0f)
        return;
    scale = value;
    // A scale of 2 gives 0.5; zero gives 0 and avoids the division.
    inverseScale = value != 0.0f ? 1.0f / value : 0.0f;
    // The caret was laid out for the old scale. textSize also keeps the old measure until the next
    // Relayout.
    laidCaret_ = laidEnd_ = -1;
}

void UIText::SetEditable(bool on)
{
    editable = on;
    // Both flags move together, so leaving edit mode also switches off a filter that was set on
    // its own.
    filterSwearing = on;
}

void UIText::Relayout()
{
    SetFont(fontName);
    displayText = sourceText;
    // Typed text is never translated, or an entry that happens to equal a key would be replaced
    // under the caret.
    if (localize && !editable && !sourceText.empty()) {
        const std::u16string translated = lang::StrMan::Instance().GetStringW(sourceText, u"");
        if (!translated.empty())
            displayText = translated;
    }
    // Cleared first so that an empty text, or one without a font, has zero size and no wrap.
    textSize = math::Vec2();
    wraps = false;
    if (!displayText.empty() && font) {
        font->scale = scale;
        textSize = Measure(displayText, rectSize, Font::kMeasureFlags).size;
        font->scale = 1.0f;
        // At scale 1 with a line height of 0.03 the limit is 0.057: one line of 0.03 does not
        // count as wrapped, two lines of 0.06 do.
        wraps = 1.9f * font->LineHeight() < textSize.y;
    }
    Layout();
}

void UIText::Layout()
{
    switch (vAlign) {
    case kVBottom: textPos.y = rectPos.y + rectSize.y - textSize.y - margin.y; break;
    case kVTop: textPos.y = rectPos.y + margin.y; break;
    default: textPos.y = rectPos.y + (rectSize.y - textSize.y) * 0.5f; break;
    }
    switch (hAlign) {
    case kHRight: textPos.x = rectPos.x + rectSize.x - textSize.x - margin.x; break;
    case kHLeft: textPos.x = rectPos.x + margin.x; break;
    default: textPos.x = rectPos.x + (rectSize.x - textSize.x) * 0.5f; break;
    }
}

// The zeroed result for a missing font or empty text lets callers use size and lines without a
// check of their own.
UIText::Measured UIText::Measure(const std::u16string& text, const math::Vec2& box, uint32_t flags) const
{
    Measured measured;
    if (!font || text.empty())
        return measured;
    font->MeasureTextW(text, box, measured.position, measured.size, flags, &measured.lines);
    return measured;
}

// Left and top matter only for drawing: a left, top text gives 0x440 for the caret and 0x443 for a
// draw.
uint32_t UIText::AlignFlags(bool forDrawing) const
{
    uint32_t flags = kMeasureBase;
    if (hAlign == kHCentre)
        flags |= Font::kAlignCentre;
    else if (hAlign == kHRight)
        flags |= Font::kAlignRight;
    else if (forDrawing && hAlign == kHLeft)
        flags |= kLeftFlag;
    if (vAlign == kVCentre)
        flags |= Font::kAlignMiddle;
    else if (vAlign == kVBottom)
        flags |= Font::kAlignBottom;
    else if (forDrawing && vAlign == kVTop)
        flags |= kTopFlag;
    return flags;
}

std::u16string UIText::Shown() const
{
    // One X per UTF-16 unit, so "abc" gives "XXX" and caret indices stay the same in the masked
    // text.
    return password ? std::u16string(displayText.size(), u'X') : displayText;
}

bool UIText::FitText()
{
    if (!font || displayText.empty())
        return false;
    const auto fits = [this](size_t length) {
        // An empty prefix must count as fitting, since the search below starts from it as its
        // known good end.
        if (length == 0)
            return true;
        font->scale = scale;
        const Measured measured = Measure(displayText.substr(0, length), rectSize, Font::kMeasureFlags);
        font->scale = 1.0f;
        // Several lines are limited by height, and a single line always passes there. Otherwise
        // the text must stay on one line and within the width: rectSize.x 0.19 and margin 0.005
        // allow less than 0.97 * 0.19 - 0.01 = 0.1743.
        return multiLine ? (measured.lines <= 1 || measured.size.y <= rectSize.y - margin.y)
                         : (measured.lines <= 1 && measured.size.x < 0.97f * rectSize.x - 2.0f * margin.x);
    };
    size_t low = displayText.size();
    if (fits(low))
        return false;
    // The longest prefix that fits, by halving: a long text costs a dozen
    // measures, not one per character cut.
    size_t high = low;
    low = 0;
    // Throughout, low fits and high does not. With 10 characters of which 6 fit, the middles are 5
    // (fits), 7 (too long) and 6 (fits), and low ends at 6.
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle;
    }
    displayText.resize(low);
    LayoutCaret();
    // An edited text is its own source: keep the cut when it is laid out again.
    if (editable)
        sourceText = displayText;
    return true;
}

bool UIText::Contains(const math::Vec2& point) const
{
    if (owner)
        return owner->ContainsPoint(point);
    return point.x >= textPos.x && point.x <= textPos.x + textSize.x && point.y >= textPos.y &&
           point.y <= textPos.y + textSize.y;
}

bool UIText::HasFocus() const
{
    return WidgetHost::Current().HasTextFocus(*this);
}

void UIText::Render(const math::Vec2& origin, float zoom)
{
    // An empty editable text goes on, because it still needs its key repeat and caret.
    if (!font || (displayText.empty() && !editable))
        return;
    TickRepeat();
    if (!displayText.empty()) {
        font->underline = underline;
        font->scale = zoom * scale;
        font->rotation = rotation;
        font->snap = pixelSnap;
        font->animation = RunningAnimation();
        // With rectPos 0.3, margin 0.005, origin 0.1 and zoom 2 the text box starts at 0.205 * 2 =
        // 0.41.
        font->DrawTextW(Shown(), (rectPos + margin - origin) * zoom, rectSize * zoom, AlignFlags(true), colour,
                        drawOption ? 1u : 0u);
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        const float w = static_cast<float>(screen.width);
        const float h = static_cast<float>(screen.height);
        // The font reports pixels; minX 480 on a screen 1920 wide becomes 0.25.
        drawnBounds = math::Vec4(font->minX / w, font->minY / h, font->maxX / w, font->maxY / h);
        font->Flush();
        // Back to the defaults, so that the next user of the same font does not inherit this
        // element's style or animation.
        font->scale = 1.0f;
        font->rotation = 0.0f;
        font->animation = nullptr;
        font->underline = false;
        font->snap = true;
    }
    if (editable && HasFocus())
        DrawCaret(origin, zoom);
}

void UIText::DrawCaret(const math::Vec2& origin, float zoom)
{
    // Created at the first draw. The sprite is kept even if the second image fails too, so loading
    // is not tried again each frame.
    if (!cursorSprite_) {
        cursorSprite_ = std::make_unique<UISprite>();
        const math::Vec2 uv0(0.0f, 0.0f), uv1(1.0f, 1.0f);
        if (!cursorSprite_->Create("ui_img/cursor.png", uv0, uv1, false) || !cursorSprite_->HasImage())
            cursorSprite_->Create("framework/blue.png", uv0, uv1, false);
    }
    const bool scaled = scale != 1.0f;
    const math::Vec2 at = scaled ? caretScaledPos : caretPos;
    const math::Vec2 extent = caretSize * (scaled ? zoom * scale : zoom);
    cursorSprite_->SetTransform((rectPos + margin + at - origin) * zoom, extent, rotation, 0xFFFFFFFFu);
    if (rotation != 0.0f)
        cursorSprite_->RenderRotatedAbout((rectPos + rectSize * 0.5f - origin) * zoom, true, false, 0.0f);
    else
        cursorSprite_->Render();
}

// The queue owns the animation. The returned pointer survives growth of the vector, which holds
// pointers, but not the animation's removal from the queue.
FontAnimation* UIText::AddAnimation(const std::string& key, const std::string& parameters)
{
    std::unique_ptr<FontAnimation> animation(GetFontAnimationFactory().Create(key, parameters));
    if (!animation)
        return nullptr;
    // FindAnimation and the copy assignment identify an animation by this key.
    animation->kind = key;
    // Configured at once so that its parameters are known while it waits;
    // the first of the queue starts with it.
    animation->SetText(displayText);
    animation->Configure();
    animations_.push_back(std::move(animation));
    return animations_.back().get();
}

FontAnimation* UIText::AddAnimationSpec(const std::string& spec)
{
    const size_t open = spec.find('[');
    if (open == std::string::npos)
        return AddAnimation(spec, "");
    const size_t close = spec.find(']', open);
    // For "wave[2,5]" open is 4 and close is 8, so 3 characters, "2,5", are taken. Without a
    // closing bracket the rest of the string is the parameters.
    const size_t length = close == std::string::npos ? std::string::npos : close - open - 1;
    return AddAnimation(spec.substr(0, open), spec.substr(open + 1, length));
}

FontAnimation* UIText::FindAnimation(const std::string& key) const
{
    // With several of one kind, the one nearest the front is returned.
    for (const auto& animation : animations_)
        if (strcasecmp(animation->kind.c_str(), key.c_str()) == 0)
            return animation.get();
    return nullptr;
}

void UIText::ClearAnimations(bool all)
{
    if (animations_.empty())
        return;
    if (all) {
        animations_.clear();
        return;
    }
    // Dropping the running animation promotes the next one, which has to be started on the current
    // text.
    animations_.erase(animations_.begin());
    StartFirstAnimation();
}

FontAnimation* UIText::RunningAnimation() const
{
    return animations_.empty() ? nullptr : animations_.front().get();
}

bool UIText::HasFiniteAnimation() const
{
    // Looks through the whole queue, so a waiting animation counts as well as the running one.
    for (const auto& animation : animations_)
        if (!animation->Repeats())
            return true;
    return false;
}

void UIText::StartFirstAnimation()
{
    if (animations_.empty())
        return;
    FontAnimation& first = *animations_.front();
    first.SetText(displayText);
    // Configured again although AddAnimation did so, because the text may have changed while it
    // waited.
    first.Configure();
}

void UIText::Tick(float dt)
{
    if (animations_.empty())
        return;
    FontAnimation& first = *animations_.front();
    first.SetText(displayText);
    // A pause passes zero time but does not skip the call, so the animation still receives the
    // current text.
    first.Tick(animationsPaused ? 0.0f : dt);
    if (!first.finished)
        return;
    // This destroys the object behind first, which must not be used from here on. The next
    // animation starts now and gets its first time step in the next Tick.
    animations_.erase(animations_.begin());
    StartFirstAnimation();
}

} // namespace ui
