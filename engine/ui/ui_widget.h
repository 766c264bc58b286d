#pragma once
// The base of every element on screen. A widget is a node of a retained
// tree and is itself the ordered list of its children, which it owns: list
// order is drawing order (the last child on top), input walks the other
// way. A plain widget is already a button or a label: ten state images, a
// text element, a tooltip, a cursor name, navigation links, tags, numbered
// events and a queue of movers. Widget kinds derive from it.
//
// Positions and sizes are screen fractions, origin top-left; a widget keeps
// its absolute position and takes local positions relative to its parent.
// Main thread only.
#include <cstdarg>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/named_list.h"
#include "engine/num/named_set.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/sprites/skin_source.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widget_event.h"

class ImageCache;

namespace luaplus {
class Value;
}
namespace script {
class WriteLua;
}

namespace ui {

class UICheckBox;
class UIMover;

class UIWidget : public num::NamedList<UIWidget*> {
public:
    // Indices of the state sprites; 3 to 8 belong to the kinds.
    enum StateSprite : int32_t { kSpriteOff = 0, kSpriteOver = 1, kSpriteClick = 2, kSpriteDisabled = 9 };
    static constexpr int32_t kStateSpriteCount = 10;
    static constexpr int32_t kFontAnimCount = 10; // off, over and click are used
    // Mouse states.
    enum MouseState : int32_t { kMouseNone = 0, kMouseOver = 1, kMousePressed = 2 };
    // Snapping inside a fitting rectangle.
    enum Snap : int32_t { kSnapNone = 0, kSnapStart = 1, kSnapCentre = 2, kSnapEnd = 3 };
    // Mouse buttons as the input service numbers them; pointer input names
    // a button, additional pointers act as the left one.
    static constexpr int32_t kLeftButton = 0;

    struct WIDGET_TAG {
        std::string name;
        std::string value; // empty when none was given
    };

    // Uses of one image name by shown and by hidden widgets.
    struct UIWidgetAssetCatalog {
        std::string name;
        int32_t shownUses = 0;
        int32_t hiddenUses = 0;
    };
    using AssetCatalog = num::NamedSet<UIWidgetAssetCatalog*>;

    // A code callback: a function with its object, called with the event
    // number and the widget. Set when either is.
    struct EventCallback {
        using Function = void (*)(void* object, int32_t event, UIWidget* widget);
        void* object = nullptr;
        Function function = nullptr;
        bool IsSet() const { return object || function; }
    };

    // Neither links the widget into its parent's children nor tells the UI
    // manager about it.
    explicit UIWidget(UIWidget* parent = nullptr, const std::string& name = "");
    // Tells the UI manager, then destroys the children, the movers and the
    // owned user data.
    ~UIWidget() override;
    UIWidget(const UIWidget&) = delete;
    UIWidget& operator=(const UIWidget&) = delete;

    // --- Virtual operations -------------------------------------------------

    // A widget built by code: local position and size, the default font,
    // empty text, active, white, unturned, full texture window.
    virtual bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent);
    // Reads the widget's keys from a layout table and creates its children
    // through the UI manager's factory; ends with the on_load event. Kinds
    // read their own keys after the base's.
    virtual bool Load(const luaplus::Value& table);
    // Once the whole panel exists: the children, then the navigation link
    // back from the widget that `next` names.
    virtual void PostLoad();
    virtual void OnChildAdded(UIWidget* /*child*/) {}
    virtual void OnChildRemoved() {}
    // Writes the widget's keys at the writer's indentation, its children in
    // a Children table; the caller writes the table around them.
    virtual void Save(script::WriteLua& writer);
    // The mover queue, the state fade, the state image's animation, the
    // text and the children. False for a hidden widget.
    virtual bool Tick(float dt);
    // Each state image's frame again (a tick of 0 s).
    virtual void UpdateSprites(bool recursive);
    // The background (state image and fade), the text and the children,
    // through the render transform. False when nothing was drawn.
    virtual bool Render(bool force);
    // The second pass after every panel drew.
    virtual void RenderPost();
    // Hook after every event fired on the widget.
    virtual void OnEvent(int32_t /*event*/, bool /*handled*/) {}
    // Every state image lets its texture data go; recursive.
    virtual void ReleaseImages();
    // Counts each state image name as used by a shown or a hidden widget.
    virtual void CollectAssets(AssetCatalog& catalog, bool hidden);
    // Hover tracking; true when a child or this widget takes the move.
    virtual bool OnMouseMove(const math::Vec2& oldPos, const math::Vec2& newPos);
    // Pointer input from the UI manager. Each does nothing for an inactive
    // or hidden widget and offers the input to the children (last to first)
    // before it handles it itself; true when the input was taken.
    // A widget that can be dragged follows the pointer.
    virtual bool OnDragMove(const math::Vec2& startPos, const math::Vec2& pos);
    // The children first; then blockAll.
    virtual bool OnDrop(const math::Vec2& startPos, const math::Vec2& pos, UIWidget* dragged);
    // Sets hoverTip on the widgets under the pointer that have a tip.
    virtual bool OnHover(const math::Vec2& pos);
    // lmb_click (and, when clicks complete at the press, lmb_release) or
    // rmb_click; a left press joins the pressed list of pointer 0.
    virtual bool OnPress(const math::Vec2& pos, int32_t button);
    virtual bool OnDoubleClick(const math::Vec2& pos, int32_t button);
    // lmb_release on a widget pressed with pointer 0, or rmb_release.
    virtual bool OnRelease(const math::Vec2& pos, int32_t button);
    // Each frame while a button is down: the pressed image of a pressed widget.
    virtual bool OnButtonHeld(const math::Vec2& pos, int32_t button);
    virtual bool OnRepeat(const math::Vec2& pos, int32_t button);
    // A long press.
    virtual bool OnHold(const math::Vec2& pos, int32_t button);
    virtual bool OnWheel(int32_t delta, const math::Vec2& pos);
    // Hands the value to the children of an active widget.
    virtual bool OnCommand(int32_t value);
    virtual void ResetInput();
    // A left press and release of an additional pointer, with its own
    // pressed list.
    virtual bool OnPointerPress(const math::Vec2& pos, int32_t pointer);
    virtual bool OnPointerRelease(const math::Vec2& pos, int32_t pointer);
    // The topmost visible widget of the tree under the pointer that is
    // clickable.
    virtual UIWidget* FindHoveredClickable();
    virtual bool IsClickable() const;
    // Inside the rectangle (edges included); with useMask on a solid pixel
    // of the state image's mask.
    virtual bool ContainsPoint(const math::Vec2& point);
    virtual bool HasStateImage(int32_t index) const;
    virtual void SetLocalPos(const math::Vec2& localPos);
    virtual void SetScreenPos(const math::Vec2& screenPos);
    virtual void SetColor(uint32_t argb);
    virtual void SetColorRGBA(float r, float g, float b, float a);
    virtual void Show();
    virtual void Hide();
    virtual bool HasBackground() const;
    virtual void SetText(const std::string& utf8);
    virtual void SetTextW(const std::u16string& text);
    virtual void AppendText(const std::string& utf8);
    virtual void AppendTextW(const std::u16string& text);
    // The text laid out again in the current language; recursive.
    virtual void Relocalise();
    // A new plain widget "Clone_%i" with this widget's state; not adopted
    // by anyone.
    virtual UIWidget* Clone();
    // Clone, then copies of the children under their own names.
    virtual UIWidget* CloneTree();
    // Images, font animations, placement and font of another widget; with
    // recursive, each child copies the other's child of the same name.
    virtual void CopyFrom(const UIWidget& other, bool recursive);
    virtual void ReloadLocalizedImages();
    virtual bool HasMovers() const;
    // The text's font looked up again; recursive.
    virtual void ApplyFont();
    virtual void OnMaskModeSet() {}
    // The state images' frames again, and each texture bound once.
    virtual void PrepareTextures();
    // Snaps into the rectangle (floating widgets: the screen rectangle)
    // and hands the rectangle down.
    virtual void FitToRect(const math::Vec2& min, const math::Vec2& max);
    // The kind's own keys, at the place Save keeps for them; the base
    // writes the tip.
    virtual bool WriteProperties(script::WriteLua& writer);
    // Which state sprite a mouse state shows.
    virtual int32_t StateToSpriteIndex(int32_t state) const;
    // The mouse state, with mouse_over for 1 and mouse_off for 0.
    virtual void SetHoverState(int32_t state);
    virtual void OnChildVisibility(UIWidget* /*child*/) {}
    // Drops a mouse capture held in the subtree of a widget now hidden.
    virtual void OnVisibilityChanged(UIWidget* widget);
    virtual void PreRender() {}
    virtual void PostRender() {}

    // --- Tree ------------------------------------------------------------------

    const std::string& GetName() const { return name_; }
    UIWidget* GetParent() const { return parent_; }
    UIWidget* GetRoot();
    bool IsAncestorOf(const UIWidget* widget) const;
    // Appends. A child is adopted only when it is not null, has a name, no
    // sibling has that name, and it is not this widget or an ancestor; a
    // child of another widget leaves that widget first.
    bool AddChild(UIWidget* child);
    // Before the named sibling when it exists, else at the front or back.
    bool AddChildAt(UIWidget* child, bool atFront, const std::string& siblingName);
    // Unlinks the child (its parent link cleared) and destroys it on request
    // (during a dispatch, once the dispatch is over: event_dispatch.h).
    bool RemoveChild(UIWidget* child, bool destroy);
    // With a parent the widget moves to the end of its siblings. False when
    // a sibling has the name already.
    bool Rename(const std::string& newName);
    // This widget or a descendant of that name (case ignored), depth first.
    UIWidget* FindChild(const std::string& childName);
    UIWidget* FindChildFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // FindChild, answering only a widget of that kind.
    UIWidget* FindChildOfKind(const std::string& childName, int32_t widgetKind);
    UICheckBox* FindCheckBox(const std::string& childName);
    // The deepest shown widget under the point, children last to first.
    UIWidget* FindWidgetAt(const math::Vec2& point, bool clickableOnly);
    bool HitsClickable(const math::Vec2& point);
    bool HitsBackground(const math::Vec2& point);
    // The children, and with recursive each one's descendants after it.
    void GetChildren(std::vector<UIWidget*>& out, bool recursive) const;
    // Grows min..max over this widget and every descendant.
    void GetBounds(math::Vec2& min, math::Vec2& max) const;
    // Walks the children first to last (reverse: last to first) until the
    // visitor answers true, and answers that. The walk survives the visitor
    // removing or destroying any child: it goes over the children as they
    // were when it began and passes over those that left; once the tree is
    // being destroyed it ends.
    template <typename Visitor> bool VisitChildren(bool reverse, Visitor&& visit) const
    {
        return reverse ? Walk(rbegin(), rend(), visit) : Walk(begin(), end(), visit);
    }

    // --- Placement ---------------------------------------------------------------

    const math::Vec2& GetPos() const { return pos_; }
    const math::Vec2& GetSize() const { return size_; }
    math::Vec2 GetLocalPos() const;
    // filePos plus the parent's position (recursive: the parent's own offset
    // position, up to a panel loaded from a file).
    math::Vec2 GetOffsetPos(bool relative, bool recursive) const;
    // Negative components mirror that axis and are kept as their size.
    void SetSize(const math::Vec2& extent);
    // Places the widget as a layout file gives it: a negative width or
    // height mirrors that axis and moves the position back by it; the
    // result is kept as filePos and fileSize.
    void SetFileRect(const math::Vec2& localPos, const math::Vec2& extent);
    // Normalised into [0, 360); the text turns with the widget.
    void SetRotation(float degrees);
    // The transform parents and the manager hand down before each draw.
    void SetRenderTransform(const math::Vec2& offset, float zoom);

    // --- Visibility and state -------------------------------------------------------

    bool IsVisible() const { return visible_; }
    bool IsActive() const { return active_; }
    void SetVisible(bool visible);
    void SetActive(bool active);
    // The widget and every ancestor are active and visible.
    bool IsShown() const;
    bool IsVisibleInTree() const;
    int32_t GetMouseState() const { return mouseState_; }
    int32_t GetPrevMouseState() const { return prevMouseState_; }
    // Starts, reverses or cancels the state fade.
    void SetMouseState(int32_t state);
    // Hover against the pointer; with onlySelected only selected widgets
    // keep it. Recursive; true when a blocking widget is under the pointer.
    bool UpdateMouseOver(bool onlySelected);
    void SetSelected(bool on);
    int32_t GetKind() const { return kind; }
    const std::string& GetCursorName() const { return cursor; }
    // Empty without a skin element.
    const std::string& GetSkinElementName() const;
    // After a pointer move: mouse_off on the widgets of the tree that the
    // pointer left. True when one of them handled it; a child subtree that
    // did ends the walk over its siblings.
    bool FireLeaving();
    // After a pointer move: mouse_over (with the over sound) on the widgets
    // of the tree that the pointer entered, and the tip of a shown widget
    // under the pointer into tipText. True when one of them handled it or
    // has an over image; such a child subtree ends the walk over its siblings.
    bool FireEntering(std::string& tipText);

    // --- Images ------------------------------------------------------------------------

    // Loads into the sprite of a mouse state (the plain mapping).
    void SetImage(int32_t state, const std::string& imageName);
    // Loads into a sprite, with its mask when useMask; cancels a state fade.
    void SetStateImageAt(int32_t index, const std::string& imageName);
    // Pixel-precise hit tests from now on.
    void SetMaskMode();
    void SetAdditive(bool on);
    bool IsAdditive() const;

    // --- Text ----------------------------------------------------------------------------

    // The text as it was set (a key of the text table when localised);
    // GetDisplayText is the text shown.
    const std::u16string& GetTextW() const { return text.sourceText; }
    std::string GetText() const;
    std::string GetDisplayText() const;
    void SetTextFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    const std::string& GetFontName() const { return text.GetFontName(); }
    float GetFontScale() const { return text.scale; }
    const math::Vec2& GetBorderSize() const { return text.margin; }
    bool IsTextEditable() const { return text.editable; }
    void SetFont(const std::string& fontName);
    void SetFontScale(float value);
    void SetTextColor(float r, float g, float b, float a);
    void SetTextColorARGB(uint32_t argb);
    void SetHJust(const std::string& alignName);
    void SetVJust(const std::string& alignName);
    void SetTextEditable(bool on);
    void SetMultiline(bool on);
    void SelectAllText();
    void ClearHoverTip() { hoverTip = false; }
    // Width (or height) to the measured text plus twice the border.
    void FitToText(bool vertical);
    // Shrinks the font scale until the text fits, not below minScale; the
    // scale applied.
    float ShrinkTextToFit(float minScale);

    // --- Events --------------------------------------------------------------------------

    // False for an event number outside 0..32.
    bool SetEventCallback(int32_t event, void* object, EventCallback::Function function);
    // A member function of the object as the callback.
    template <auto Method, typename T> bool SetEventCallback(int32_t event, T* object)
    {
        return SetEventCallback(event, object, [](void* o, int32_t e, UIWidget* w) {
            if (o)
                (static_cast<T*>(o)->*Method)(e, w);
        });
    }
    bool SetEventScript(int32_t event, const std::string& script);
    const std::string& GetEventScript(int32_t event) const;
    // The callback (then the manager's notice), else the script line;
    // then the text animation of the event and OnEvent. Whether it was
    // handled. A widget whose tree is being destroyed fires nothing.
    bool FireEvent(int32_t event);

    // --- Tags --------------------------------------------------------------------------

    // False when the widget has a tag of that name already.
    bool AddTag(const std::string& tagName, const std::string& value);
    bool GetTag(const std::string& tagName, std::string& value) const;
    // The children carrying the tag (with that value when one is given).
    void CollectTagged(std::vector<UIWidget*>& out, const std::string& tagName, const std::string& value,
                       bool recursive) const;

    // --- Movers ------------------------------------------------------------------------

    // Takes the mover; only the first of the queue runs.
    void AddMover(UIMover* mover);
    // Each makes a mover of its kind and queues it on the widget; null for
    // a null widget. Positions are relative to the widget's parent; the
    // fade keeps the widget's red, green and blue.
    static UIMover* StartSetImage(UIWidget* widget, float delay, const std::string& imageName);
    static UIMover* StartFade(UIWidget* widget, float delay, float duration, float fromAlpha, float toAlpha);
    static UIMover* StartHide(UIWidget* widget);
    static UIMover* StartMove(UIWidget* widget, float delay, float duration, const math::Vec2& from,
                              const math::Vec2& to);
    static UIMover* StartPart(UIWidget* widget, const std::string& particleSystemName, float delay, float duration);
    // A zoom-out started here hides the widget once it is over.
    static UIMover* StartPartZoom(UIWidget* widget, float delay, float duration, bool zoomIn,
                                  const std::string& particleSystemName);
    void ClearMovers();
    void StopMovers();
    bool HasActiveMover() const;
    bool HasMoversInTree() const;
    bool HasTextInTree() const;

    // Copies the state of this widget into another (kinds' Clone use it).
    void CopyState(UIWidget& target) const;

    // --- Render cache ----------------------------------------------------------------
    // A widget may be drawn through a texture of its own, showing only the
    // part cacheMin..cacheMax (fractions of its own size): a scroll list
    // clips its items at its edges this way, text and children included.

    // The texture goes back to the pool at the next tick once this is off.
    void SetRenderToTexture(bool on) { renderToTexture = on; }
    // Clamped into 0..1, max not below min; a part narrower or lower than
    // 0.00001 draws nothing (points on it still hit).
    void SetCacheRect(const math::Vec2& min, const math::Vec2& max);
    // This widget or an ancestor is drawing itself into its cache.
    bool IsRenderingToCache() const;
    // Draws the widget into its texture, taking one from the pool first.
    void RenderToCache();
    // Draws the visible part of the texture.
    void DrawCache();
    // release: the texture goes back to the pool; else its device memory is
    // freed and rebuilt at the next draw into it. Recursive.
    virtual void InvalidateCache(bool release);
    // Draws this widget's current state image at a position with its size,
    // clipped to clipMin..clipMax, through the render transform.
    virtual void RenderBackgroundFor(const math::Vec2& at, const math::Vec2& clipMin, const math::Vec2& clipMax);

    // --- Data ---------------------------------------------------------------------------

    // An attachment for code, deleted with the widget when owned.
    template <typename T> void AdoptUserData(T* data)
    {
        userData = data;
        ownsUserData = true;
        userDataDeleter = [](void* p) { delete static_cast<T*>(p); };
    }

    int32_t kind = 0;
    std::string sourceFile = "unknown"; // the .ui file a panel came from
    void* userData = nullptr;
    bool ownsUserData = true;
    void (*userDataDeleter)(void*) = nullptr; // without one nothing is deleted
    bool isTopLevel = false;
    bool loadedAsPanel = false;

    bool mirrorH = false;
    bool mirrorV = false;
    math::Vec2 filePos;
    math::Vec2 fileSize;
    math::Vec2 uv1{0.0f, 0.0f};
    math::Vec2 uv2{1.0f, 1.0f};
    float rotation = 0.0f;
    float scale = 1.0f;
    math::Vec2 renderOffset;
    float renderScale = 1.0f;
    int32_t snapH = kSnapNone;
    int32_t snapV = kSnapNone;
    bool floating = false;

    bool entered = false; // the pointer entered or left the widget this frame
    bool left = false;
    bool hoverTip = false;
    bool selected = false;
    bool canDrag = false;
    bool blockAll = false;
    bool pausesBelow = false;

    UISprite stateSprites[kStateSpriteCount];
    uint32_t color = 0xFFFFFFFFu;
    bool useMask = false;
    bool tiled = false;
    float stateFadeTime = -1.0f;
    math::Counter stateFade;
    std::string fontAnims[kFontAnimCount];
    bool hasFontAnims = false;
    UIText text;
    bool fitText = false;

    bool playSoundEvent = true;
    bool disableOverSound = false;
    bool disableClickSound = false;
    std::string clickSound;
    std::string overSound;
    std::string cursor;
    std::string tip;
    std::string next;
    std::string prev;

    std::unique_ptr<SkinElement> skinElement; // draws the background in place of the state images
    std::string scriptEvents[kEventCount];
    EventCallback codeCallbacks[kEventCount];
    num::NamedSet<WIDGET_TAG*> tags{true, true, false};
    bool moversAdded = false;
    bool loading = false; // Load or an image change runs: plain state mapping

    bool renderToTexture = false;
    bool cacheRectValid = true;
    math::Vec2 cacheMin;
    math::Vec2 cacheMax;
    ImageCache* cacheImage = nullptr; // from the renderer's pool
    bool renderingToCache = false;

protected:
    // "Clone_%i" with the next number of the clone counter.
    static std::string NextCloneName();
    // Draws a state sprite with the widget's size at a position, through
    // the render transform: mirrored, turned and tiled as the widget says,
    // and clipped to a rectangle when one is given.
    void DrawStateSprite(UISprite& sprite, uint32_t argb, const math::Vec2& at, const math::Vec2* clipMin = nullptr,
                         const math::Vec2* clipMax = nullptr);
    // The same with a size of its own (a slider's knob, a drop-down's button).
    void DrawStateSprite(UISprite& sprite, uint32_t argb, const math::Vec2& at, const math::Vec2& extent,
                         const math::Vec2* clipMin = nullptr, const math::Vec2* clipMax = nullptr);
    // The steps of Render that kinds replace: the background (the state
    // image and its fade) and the text over it.
    virtual void DrawBackground();
    virtual void DrawText();
    // The text element takes the widget's rectangle.
    void UpdateTextRect();

private:
    // The walk of VisitChildren, inside a dispatch scope so that no child
    // it has still to pass is deleted under it.
    template <typename It, typename Visitor> bool Walk(It it, It last, Visitor& visit) const
    {
        EventDispatch scope;
        constexpr uint32_t kInline = 16;
        UIWidget* inlineChildren[kInline];
        std::vector<UIWidget*> more;
        UIWidget** children = inlineChildren;
        if (Count() > kInline) {
            more.resize(Count());
            children = more.data();
        }
        uint32_t count = 0;
        for (; it != last; ++it)
            children[count++] = *it;
        for (uint32_t i = 0; i < count; ++i) {
            if (children[i]->parent_ != this)
                continue; // left during the walk
            if (visit(children[i]))
                return true;
            if (EventDispatch::IsCutOff(this))
                return false;
        }
        return false;
    }

    // The sprite a state shows, falling back to sprite 0.
    UISprite& CurrentSprite();
    // The current state image and the fade over it.
    void RenderBackground(const math::Vec2& at, const math::Vec2* clipMin, const math::Vec2* clipMax);
    void ReleaseCacheImage();
    void TickMovers(float dt);
    // The left-button part of a press and a release, with a pointer's pressed list.
    bool PressWith(const math::Vec2& pos, int32_t pointer);
    bool ReleaseWith(int32_t pointer);
    // The default of the navigation events: the widget of that name (from
    // the root) takes the navigation and text focus. Handled whenever a
    // name is given.
    bool FocusAlong(const std::string& targetName);
    void PlayClickSound() const;
    void PlayOverSound() const;
    // Layout reading and writing steps.
    void LoadStateImages(const luaplus::Value& table);
    void LoadText(const luaplus::Value& table);
    void LoadTags(const std::string& list);
    void LoadChildren(const luaplus::Value& table);
    void SaveFlags(script::WriteLua& writer) const;
    void SaveImages(script::WriteLua& writer) const;
    // The text animation that goes with an event.
    void StartEventAnimation(int32_t event);
    bool ValidEvent(int32_t event) const { return event >= 0 && event < kEventCount; }

    std::string name_;
    UIWidget* parent_ = nullptr;
    math::Vec2 pos_;
    math::Vec2 size_;
    bool active_ = true;
    bool visible_ = true;
    int32_t mouseState_ = kMouseNone;
    int32_t prevMouseState_ = kMouseNone;
    std::vector<std::unique_ptr<UIMover>> movers_;
};

} // namespace ui
