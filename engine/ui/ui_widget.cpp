// The widget's identity and tree: construction and destruction, children,
// look-ups, clones and copies, events and tags.
#include "engine/ui/ui_widget.h"

#include <strings.h>

#include <algorithm>

#include "engine/console/console.h"
#include "engine/render/fonts/glyph_animation.h"
#include "engine/ui/movers/ui_mover.h"
#include "engine/ui/screen_variants.h"
#include "engine/ui/widget_host.h"
#include "engine/util/string_format.h"

namespace ui {

namespace {

bool SameName(const std::string& a, const std::string& b)
{
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// The point lies on a visible widget of the tree that passes the test.
template <typename Test> bool HitsInTree(UIWidget& widget, const math::Vec2& point, const Test& test)
{
    if (!widget.IsVisible())
        return false;
    if (test(widget) && widget.ContainsPoint(point))
        return true;
    return widget.VisitChildren(false, [&](UIWidget* child) { return HitsInTree(*child, point, test); });
}

} // namespace

UIWidget::UIWidget(UIWidget* parent, const std::string& name)
    : num::NamedList<UIWidget*>(true, true), name_(name), parent_(parent)
{
    stateFade.remaining = -1.0f;
    text.owner = this;
}

UIWidget::~UIWidget()
{
    ScreenVariants::Current().UnregisterWidget(this);
    WidgetHost::Current().OnWidgetDestroyed(this);
    // A widget deleted while still linked leaves its parent's children.
    if (parent_ && parent_->Find(name_) == this)
        parent_->Remove(name_, false);
    // Its movers may still change it as they go; the parent no longer hears.
    parent_ = nullptr;
    Clear();
    movers_.clear();
    if (ownsUserData && userData && userDataDeleter)
        userDataDeleter(userData);
    ReleaseCacheImage();
}

bool UIWidget::Init(const std::string& newName, const math::Vec2& localPos, const math::Vec2& extent)
{
    Rename(newName);
    uv1 = math::Vec2(0.0f, 0.0f);
    uv2 = math::Vec2(1.0f, 1.0f);
    SetColor(0xFFFFFFFFu);
    SetRotation(0.0f);
    text.SetFont(WidgetHost::Current().DefaultFont());
    SetTextW(u"");
    SetActive(true);
    for (int32_t i = kSpriteOff; i <= kSpriteClick; ++i) {
        stateSprites[i].uvMin = uv1;
        stateSprites[i].uvMax = uv2;
    }
    sourceFile = "unknown";
    SetSize(extent);
    SetLocalPos(localPos);
    return true;
}

void UIWidget::PostLoad()
{
    ScreenVariants::Current().RegisterWidget(this);
    VisitChildren(false, [](UIWidget* child) {
        child->PostLoad();
        return false;
    });
    if (next.empty())
        return;
    if (UIWidget* target = GetRoot()->FindChild(next))
        target->prev = name_;
}

// --- Tree --------------------------------------------------------------------------

UIWidget* UIWidget::GetRoot()
{
    UIWidget* root = this;
    while (root->parent_)
        root = root->parent_;
    return root;
}

bool UIWidget::IsAncestorOf(const UIWidget* widget) const
{
    for (const UIWidget* w = widget ? widget->parent_ : nullptr; w; w = w->parent_)
        if (w == this)
            return true;
    return false;
}

bool UIWidget::AddChild(UIWidget* child)
{
    return AddChildAt(child, false, "");
}

bool UIWidget::AddChildAt(UIWidget* child, bool atFront, const std::string& siblingName)
{
    if (!child || child->name_.empty() || Has(child->name_) || child == this || child->IsAncestorOf(this))
        return false;
    // A widget has one owner: a child of another widget leaves it first.
    if (child->parent_ && child->parent_ != this)
        child->parent_->RemoveChild(child, false);
    if (!siblingName.empty() && Has(siblingName))
        InsertBefore(child->name_.c_str(), child, siblingName.c_str());
    else if (atFront)
        AddFront(child->name_, child);
    else
        AddBack(child->name_, child);
    child->parent_ = this;
    OnChildAdded(child);
    return true;
}

bool UIWidget::RemoveChild(UIWidget* child, bool destroy)
{
    if (!child || child->name_.empty() || Find(child->name_) != child)
        return false;
    Remove(child->name_, false);
    child->parent_ = nullptr;
    if (destroy)
        EventDispatch::Destroy(child);
    OnChildRemoved();
    return true;
}

bool UIWidget::Rename(const std::string& newName)
{
    if (!parent_ || parent_->Find(name_) != this) {
        name_ = newName;
        return true;
    }
    const UIWidget* other = parent_->Find(newName);
    if (newName.empty() || (other && other != this))
        return false;
    parent_->Remove(name_, false);
    name_ = newName;
    parent_->AddBack(name_, this);
    return true;
}

UIWidget* UIWidget::FindChild(const std::string& childName)
{
    if (SameName(name_, childName))
        return this;
    UIWidget* found = nullptr;
    VisitChildren(false, [&](UIWidget* child) {
        found = child->FindChild(childName);
        return found != nullptr;
    });
    return found;
}

UIWidget* UIWidget::FindChildFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string childName = util::FormatV(format, args);
    va_end(args);
    return FindChild(childName);
}

UIWidget* UIWidget::FindChildOfKind(const std::string& childName, int32_t widgetKind)
{
    UIWidget* found = FindChild(childName);
    return found && found->kind == widgetKind ? found : nullptr;
}

UIWidget* UIWidget::FindWidgetAt(const math::Vec2& point, bool clickableOnly)
{
    if (!visible_ || !active_)
        return nullptr;
    UIWidget* found = nullptr;
    VisitChildren(true, [&](UIWidget* child) {
        found = child->FindWidgetAt(point, clickableOnly);
        return found != nullptr;
    });
    if (found)
        return found;
    return ContainsPoint(point) && (!clickableOnly || IsClickable()) ? this : nullptr;
}

bool UIWidget::HitsClickable(const math::Vec2& point)
{
    return HitsInTree(*this, point, [](const UIWidget& widget) { return widget.IsClickable(); });
}

bool UIWidget::HitsBackground(const math::Vec2& point)
{
    return HitsInTree(*this, point, [](const UIWidget& widget) { return widget.HasBackground(); });
}

void UIWidget::GetChildren(std::vector<UIWidget*>& out, bool recursive) const
{
    VisitChildren(false, [&](UIWidget* child) {
        out.push_back(child);
        if (recursive)
            child->GetChildren(out, true);
        return false;
    });
}

void UIWidget::GetBounds(math::Vec2& min, math::Vec2& max) const
{
    min = math::Vec2(std::min(min.x, pos_.x), std::min(min.y, pos_.y));
    max = math::Vec2(std::max(max.x, pos_.x + size_.x), std::max(max.y, pos_.y + size_.y));
    VisitChildren(false, [&](UIWidget* child) {
        child->GetBounds(min, max);
        return false;
    });
}

// --- Clones and copies ------------------------------------------------------------

std::string UIWidget::NextCloneName()
{
    static int32_t counter = 0;
    return util::Format("Clone_%i", counter++);
}

UIWidget* UIWidget::Clone()
{
    auto* clone = new UIWidget(nullptr, NextCloneName());
    CopyState(*clone);
    return clone;
}

UIWidget* UIWidget::CloneTree()
{
    UIWidget* clone = Clone();
    VisitChildren(false, [&](UIWidget* child) {
        UIWidget* copy = child->CloneTree();
        copy->Rename(child->name_);
        if (!clone->AddChild(copy))
            delete copy;
        return false;
    });
    return clone;
}

void UIWidget::CopyState(UIWidget& target) const
{
    target.mouseState_ = mouseState_;
    target.prevMouseState_ = prevMouseState_;
    target.text = text;
    target.text.owner = &target;
    target.tip = tip;
    target.sourceFile = sourceFile;
    target.hoverTip = hoverTip;
    target.active_ = active_;
    target.canDrag = canDrag;
    target.pos_ = pos_;
    target.size_ = size_;
    target.mirrorH = mirrorH;
    target.mirrorV = mirrorV;
    target.uv1 = uv1;
    target.uv2 = uv2;
    target.rotation = rotation;
    target.scale = scale;
    target.color = color;
    target.entered = entered;
    target.left = left;
    target.blockAll = blockAll;
    target.next = next;
    target.useMask = useMask;
    target.skinElement = skinElement ? SkinSource::Current().CreateElement(skinElement->name) : nullptr;
    target.hasFontAnims = hasFontAnims;
    for (int32_t i = 0; i < kFontAnimCount; ++i)
        target.fontAnims[i] = fontAnims[i];
    for (int32_t i = 0; i < kStateSpriteCount; ++i)
        target.stateSprites[i] = stateSprites[i];
    for (int32_t i = 0; i < kEventCount; ++i) {
        target.scriptEvents[i] = scriptEvents[i];
        target.codeCallbacks[i] = codeCallbacks[i];
    }
    target.UpdateTextRect();
}

void UIWidget::CopyFrom(const UIWidget& other, bool recursive)
{
    for (int32_t i = 0; i < kStateSpriteCount; ++i) {
        const UISprite& source = other.stateSprites[i];
        if (source.name.empty())
            stateSprites[i].Release();
        else
            stateSprites[i].Create(source.name, source.uvMin, source.uvMax, source.additive);
    }
    hasFontAnims = other.hasFontAnims;
    for (int32_t i = 0; i < kFontAnimCount; ++i)
        fontAnims[i] = other.fontAnims[i];
    uv1 = other.uv1;
    uv2 = other.uv2;
    rotation = other.rotation;
    scale = other.scale;
    SetFont(other.text.GetFontName());
    SetScreenPos(other.pos_);
    SetSize(other.size_);
    if (!recursive)
        return;
    VisitChildren(false, [&](UIWidget* child) {
        if (const UIWidget* match = other.Find(child->name_))
            child->CopyFrom(*match, true);
        return false;
    });
}

// --- Events ---------------------------------------------------------------------------

bool UIWidget::SetEventCallback(int32_t event, void* object, EventCallback::Function function)
{
    if (!ValidEvent(event))
        return false;
    codeCallbacks[event].object = object;
    codeCallbacks[event].function = function;
    return true;
}

bool UIWidget::SetEventScript(int32_t event, const std::string& script)
{
    if (!ValidEvent(event))
        return false;
    scriptEvents[event] = script;
    return true;
}

const std::string& UIWidget::GetEventScript(int32_t event) const
{
    static const std::string none;
    return ValidEvent(event) ? scriptEvents[event] : none;
}

bool UIWidget::FireEvent(int32_t event)
{
    if (!ValidEvent(event) || EventDispatch::IsCutOff(this))
        return false;
    // The callback or script may destroy this widget: it lives on until
    // the dispatch is over.
    EventDispatch scope;
    bool handled = false;
    const EventCallback callback = codeCallbacks[event];
    if (callback.IsSet()) {
        if (callback.function)
            callback.function(callback.object, event, this);
        WidgetHost::Current().OnWidgetEvent(event, this);
        handled = true;
    } else {
        // Text entry and the navigation keys have defaults of their own and
        // never run their script lines.
        switch (event) {
        case kEventTabKey:
        case kEventRightKey: handled = FocusAlong(next); break;
        case kEventLeftKey: handled = FocusAlong(prev); break;
        // Return acts as a left click at the centre.
        case kEventTextEnter: handled = OnRelease(pos_ + size_ * 0.5f, kLeftButton); break;
        default:
            if (!scriptEvents[event].empty()) {
                console::Console::Instance().Execute(scriptEvents[event]);
                handled = true;
            }
        }
    }
    StartEventAnimation(event);
    OnEvent(event, handled);
    return handled;
}

void UIWidget::StartEventAnimation(int32_t event)
{
    if (!hasFontAnims)
        return;
    const std::string* spec = nullptr;
    if (event == kEventMouseOver || event == kEventLmbRelease || event == kEventRmbRelease)
        spec = &fontAnims[kSpriteOver];
    else if (event == kEventMouseOff)
        spec = &fontAnims[kSpriteOff];
    else if (event == kEventLmbClick || event == kEventRmbClick)
        spec = &fontAnims[kSpriteClick];
    if (spec && !spec->empty() && text.FindAnimation(spec->substr(0, spec->find('['))))
        return;
    // A running animation that would end gives way; one that repeats stays.
    const FontAnimation* running = text.RunningAnimation();
    if (running && !running->Repeats())
        text.ClearAnimations(false);
    if (spec && !spec->empty())
        text.AddAnimationSpec(*spec);
}

// --- Tags -------------------------------------------------------------------------------

bool UIWidget::AddTag(const std::string& tagName, const std::string& value)
{
    if (tagName.empty() || tags.Has(tagName))
        return false;
    return tags.Add(tagName, new WIDGET_TAG{tagName, value});
}

bool UIWidget::GetTag(const std::string& tagName, std::string& value) const
{
    const WIDGET_TAG* tag = tags.Find(tagName);
    if (!tag)
        return false;
    value = tag->value;
    return true;
}

void UIWidget::CollectTagged(std::vector<UIWidget*>& out, const std::string& tagName, const std::string& value,
                             bool recursive) const
{
    VisitChildren(false, [&](UIWidget* child) {
        std::string found;
        if (child->GetTag(tagName, found) && (value.empty() || SameName(found, value)))
            out.push_back(child);
        if (recursive)
            child->CollectTagged(out, tagName, value, true);
        return false;
    });
}

// --- Movers -------------------------------------------------------------------------------

void UIWidget::AddMover(UIMover* mover)
{
    if (!mover)
        return;
    movers_.emplace_back(mover);
    moversAdded = true;
}

void UIWidget::ClearMovers()
{
    // A mover whose finish script is running is in the middle of its own
    // tick: it is only stopped here, and the next tick deletes it.
    for (auto it = movers_.begin(); it != movers_.end();) {
        if ((*it)->running) {
            (*it)->Stop();
            (*it)->done = true;
            ++it;
        } else {
            it = movers_.erase(it);
        }
    }
}

void UIWidget::StopMovers()
{
    for (const auto& mover : movers_)
        mover->Stop();
}

bool UIWidget::HasMovers() const
{
    return !movers_.empty();
}

bool UIWidget::HasActiveMover() const
{
    for (const auto& mover : movers_)
        if (mover->BlocksInput())
            return true;
    return false;
}

bool UIWidget::HasMoversInTree() const
{
    if (!visible_)
        return false;
    return !movers_.empty() || VisitChildren(false, [](UIWidget* child) { return child->HasMoversInTree(); });
}

bool UIWidget::HasTextInTree() const
{
    if (!visible_)
        return false;
    return !text.displayText.empty() ||
           VisitChildren(false, [](UIWidget* child) { return child->HasTextInTree(); });
}

} // namespace ui
