#pragma once
// Auto-arrange lines up a group of widgets along one axis and closes the
// gaps that hidden ones leave. A named rule remembers its widgets sorted by
// where they stood when registered, their spacing and the span they took;
// arranging places the visible ones again by the rule's method:
//   "expand" spreads them evenly over the span, "begin" packs them from its
//   start, "end" packs them against its end, "middle" centres the packed
//   group in the span.
// Positions are relative to each widget's parent. A rule forgets a widget
// that is destroyed, and a rule left without widgets goes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"

namespace ui {

class UIWidget;

// One registered widget; the two forms work along y and along x.
class UIAutoArrangeObj {
public:
    UIAutoArrangeObj(UIWidget* target, const math::Vec2& home) : widget(target), homePos(home) {}
    virtual ~UIAutoArrangeObj() = default;

    // Places the widget at that coordinate along the axis, at its home on
    // the other.
    virtual void SetAxisPos(float at) = 0;
    virtual float GetScreenAxisPos() const = 0;
    virtual float GetAxisSize() const = 0;
    virtual float GetHomeAxisPos() const = 0;
    void RestoreHome();

    float gapBefore = 0.0f; // from the previous widget's end to this home
    float gapAfter = 0.0f;  // from this widget's end to the next home
    UIWidget* widget;       // not owned
    math::Vec2 homePos;     // local position when registered
};

class UIAutoArrangeObjVert : public UIAutoArrangeObj {
public:
    using UIAutoArrangeObj::UIAutoArrangeObj;
    void SetAxisPos(float at) override;
    float GetScreenAxisPos() const override;
    float GetAxisSize() const override;
    float GetHomeAxisPos() const override { return homePos.y; }
};

class UIAutoArrangeObjHorz : public UIAutoArrangeObj {
public:
    using UIAutoArrangeObj::UIAutoArrangeObj;
    void SetAxisPos(float at) override;
    float GetScreenAxisPos() const override;
    float GetAxisSize() const override;
    float GetHomeAxisPos() const override { return homePos.x; }
};

class UIAutoArrange {
public:
    enum Method : int32_t { kExpand = 0, kBegin = 1, kMiddle = 2, kEnd = 3 };
    enum Type : int32_t { kVert = 0, kHorz = 1 };

    struct ArrangeInfo {
        ~ArrangeInfo();
        std::string name;
        int32_t method = kExpand;
        int32_t type = kVert;
        float spanStart = 0.0f;
        float spanEnd = 0.0f;
        std::vector<UIAutoArrangeObj*> objects; // owned, sorted by home
    };

    // Built at first use, destroyed at exit.
    static UIAutoArrange& Get();

    // A new empty rule, replacing one of that name.
    void Define(const std::string& name, int32_t method, int32_t type);
    // Registers the widget at its current local position, once per rule;
    // nothing for an unknown rule or a type other than vert and horz.
    void AddWidget(const std::string& name, UIWidget* widget, bool build);
    // Builds once, after the last widget, when build is set.
    void AddWidgets(const std::string& name, const std::vector<UIWidget*>& widgets, bool build);
    // The rule's order, span and gaps again from the widgets' homes and sizes.
    void Rebuild(const std::string& name);
    // Places the visible widgets; hidden ones are skipped and stay put.
    void Arrange(const std::string& name);
    // Puts every widget of the rule back where it was registered.
    void RestoreHomes(const std::string& name);
    const ArrangeInfo* Find(const std::string& name) const { return rules_.Find(name); }

    static const char* MethodName(int32_t method);
    // Case ignored; an unknown name is "expand".
    static int32_t MethodFromName(const std::string& name);
    static const char* TypeName(int32_t type);
    // Case ignored; an unknown name is "vert".
    static int32_t TypeFromName(const std::string& name);

    UIAutoArrange(const UIAutoArrange&) = delete;
    UIAutoArrange& operator=(const UIAutoArrange&) = delete;

private:
    UIAutoArrange();
    ~UIAutoArrange();

    static void Build(ArrangeInfo& rule);
    static void Place(ArrangeInfo& rule);
    // The UI manager's notice: the widget leaves every rule.
    static void OnWidgetDestroyed(UIWidget* widget, void* registry, void* user);
    void Forget(UIWidget* widget);

    num::NamedSet<ArrangeInfo*> rules_{true, true, false};
};

} // namespace ui
