/*
 * Lines widgets up along y or x under named rules. AddWidget wraps a widget in an axis object that
 * remembers its home, Build sorts these by home and derives the span and gaps, and Place moves the
 * visible ones using those stored numbers. Arranging again after a widget is hidden or shown
 * therefore starts from the same measurements, not from the last placement. Build has to run after
 * widgets are added and before Arrange, since Place takes span and gaps as they are. The rules
 * hold plain widget pointers, so the registry listens for destroyed widgets and drops them.
 */
#include "engine/ui/widgets/ui_auto_arrange.h"

#include <algorithm>
#include <strings.h>

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"

namespace ui {

namespace {

// The index of a word is its Method value, so the order must follow the enum: "middle" stands at
// 2, which is kMiddle. The type names below depend on Type in the same way.
const char* const kMethodNames[] = {"expand", "begin", "middle", "end"};
const char* const kTypeNames[] = {"vert", "horz"};

template <size_t N> int32_t IndexOf(const char* const (&names)[N], const std::string& name)
{
    for (size_t i = 0; i < N; ++i)
        if (strcasecmp(names[i], name.c_str()) == 0)
            return static_cast<int32_t>(i);
    // No match gives entry 0, so whatever stands first in a table is also its default.
    return 0;
}

} // namespace

// --- Objects ------------------------------------------------------------------------

void UIAutoArrangeObj::RestoreHome()
{
    widget->SetLocalPos(homePos);
}

void UIAutoArrangeObjVert::SetAxisPos(float at)
{
    widget->SetLocalPos(math::Vec2(homePos.x, at));
}

float UIAutoArrangeObjVert::GetScreenAxisPos() const { return widget->GetPos().y; }

float UIAutoArrangeObjVert::GetAxisSize() const { return widget->GetSize().y; }

void UIAutoArrangeObjHorz::SetAxisPos(float at)
{
    widget->SetLocalPos(math::Vec2(at, homePos.y));
}

float UIAutoArrangeObjHorz::GetScreenAxisPos() const { return widget->GetPos().x; }

float UIAutoArrangeObjHorz::GetAxisSize() const { return widget->GetSize().x; }

// --- Rules --------------------------------------------------------------------------

UIAutoArrange::ArrangeInfo::~ArrangeInfo()
{
    // The axis objects belong to the rule; the widgets they point to do not and are left alone.
    for (UIAutoArrangeObj* object : objects)
        delete object;
}

UIAutoArrange& UIAutoArrange::Get()
{
    static UIAutoArrange instance;
    return instance;
}

// The manager is built first, so it outlives the registry.
UIAutoArrange::UIAutoArrange()
{
    UIManager::Get().widgetEvents[0].Subscribe(this, &UIAutoArrange::OnWidgetDestroyed, nullptr);
}

UIAutoArrange::~UIAutoArrange()
{
    // Unsubscribing needs a live manager, so it is skipped once the manager reports itself
    // destroyed.
    if (!UIManager::Destroyed())
        UIManager::Get().widgetEvents[0].Unsubscribe(this);
}

void UIAutoArrange::OnWidgetDestroyed(UIWidget* widget, void* registry, void*)
{
    // The pointer passed first to Subscribe comes back here, which lets a static function reach
    // the registry.
    static_cast<UIAutoArrange*>(registry)->Forget(widget);
}

void UIAutoArrange::Forget(UIWidget* widget)
{
    std::vector<std::string> emptied;
    for (const auto item : rules_) {
        std::vector<UIAutoArrangeObj*>& objects = item.value->objects;
        // One search per rule is enough, because AddWidget refuses a widget the rule already has.
        const auto gone = std::find_if(objects.begin(), objects.end(),
                                       [&](const UIAutoArrangeObj* object) { return object->widget == widget; });
        if (gone == objects.end())
            continue;
        delete *gone;
        // The span and the neighbours' gaps keep their values from the last Build; nothing is
        // measured or moved here.
        objects.erase(gone);
        if (objects.empty())
            emptied.push_back(item.value->name);
    }
    // Emptied rules are removed after the walk, so that the set does not change while it is
    // iterated. A rule that was defined but never given a widget is not among them and stays.
    for (const std::string& name : emptied)
        rules_.Remove(name, true);
}

void UIAutoArrange::Define(const std::string& name, int32_t method, int32_t type)
{
    // The old rule's homes go with it, so its widgets have to be added again after a redefinition.
    rules_.Remove(name, true);
    auto* rule = new ArrangeInfo;
    rule->name = name;
    rule->method = method;
    rule->type = type;
    rules_.Add(name, rule);
}

void UIAutoArrange::AddWidget(const std::string& name, UIWidget* widget, bool build)
{
    ArrangeInfo* rule = rules_.Find(name);
    if (!rule || !widget)
        return;
    // A second registration keeps the first home; otherwise a widget already moved by Place would
    // have its arranged position recorded as home.
    for (const UIAutoArrangeObj* object : rule->objects)
        if (object->widget == widget)
            return;
    // The home is read at this moment, so the widget must already stand where the layout wants it.
    const math::Vec2 home = widget->GetLocalPos();
    if (rule->type == kVert)
        rule->objects.push_back(new UIAutoArrangeObjVert(widget, home));
    else if (rule->type == kHorz)
        rule->objects.push_back(new UIAutoArrangeObjHorz(widget, home));
    else
        return;
    if (build)
        Build(*rule);
}

void UIAutoArrange::AddWidgets(const std::string& name, const std::vector<UIWidget*>& widgets, bool build)
{
    for (size_t i = 0; i < widgets.size(); ++i)
        AddWidget(name, widgets[i], build && i + 1 == widgets.size());
}

void UIAutoArrange::Rebuild(const std::string& name)
{
    ArrangeInfo* rule = rules_.Find(name);
    // Build reads the first and last object, which an empty vector does not have.
    if (rule && !rule->objects.empty())
        Build(*rule);
}

void UIAutoArrange::Arrange(const std::string& name)
{
    ArrangeInfo* rule = rules_.Find(name);
    if (rule && !rule->objects.empty())
        Place(*rule);
}

void UIAutoArrange::RestoreHomes(const std::string& name)
{
    if (ArrangeInfo* rule = rules_.Find(name))
        for (UIAutoArrangeObj* object : rule->objects)
            object->RestoreHome();
}

void UIAutoArrange::Build(ArrangeInfo& rule)
{
    std::vector<UIAutoArrangeObj*>& objects = rule.objects;
    // Widgets with equal homes may end up in either order, as std::sort is not stable.
    std::sort(objects.begin(), objects.end(), [](const UIAutoArrangeObj* a, const UIAutoArrangeObj* b) {
        return a->GetHomeAxisPos() < b->GetHomeAxisPos();
    });
    rule.spanStart = objects.front()->GetHomeAxisPos();
    // With homes 10 and 40 and both sizes 20, the span runs from 10 to 60 and the gap between the
    // two is 10.
    rule.spanEnd = objects.back()->GetHomeAxisPos() + objects.back()->GetAxisSize();
    for (size_t i = 0; i < objects.size(); ++i) {
        UIAutoArrangeObj& object = *objects[i];
        const float home = object.GetHomeAxisPos();
        // Overlapping widgets give a negative gap: homes 10 and 25 with size 20 give -5, and
        // packing then keeps the overlap.
        object.gapBefore = i == 0 ? 0.0f : home - (objects[i - 1]->GetHomeAxisPos() + objects[i - 1]->GetAxisSize());
        object.gapAfter = i + 1 == objects.size() ? 0.0f : objects[i + 1]->GetHomeAxisPos() - (home + object.GetAxisSize());
    }
}

void UIAutoArrange::Place(ArrangeInfo& rule)
{
    std::vector<UIAutoArrangeObj*> shown;
    for (UIAutoArrangeObj* object : rule.objects)
        if (object->widget->IsVisible())
            shown.push_back(object);
    if (shown.empty())
        return;
    const float start = rule.spanStart;
    const float end = rule.spanEnd;
    // Advances by each shown widget's own size and gap, so a hidden one takes up no room. With
    // homes 0, 30 and 60, sizes 20 and the second hidden, packing from 0 puts the third at 30.
    auto packFrom = [&](float at) {
        for (UIAutoArrangeObj* object : shown) {
            object->SetAxisPos(at);
            at += object->GetAxisSize() + object->gapAfter;
        }
    };
    // A lone widget is centred by its size alone: size 20 in a span of 0 to 80 goes to 30. It must
    // be handled before the switch, where kExpand would divide by zero.
    if (shown.size() == 1 && (rule.method == kMiddle || rule.method == kExpand)) {
        shown[0]->SetAxisPos((start + end - shown[0]->GetAxisSize()) * 0.5f);
        return;
    }
    switch (rule.method) {
    case kBegin:
        packFrom(start);
        break;
    case kEnd: {
        float at = end;
        // Walks backwards from the span's end with gapBefore. In the example of three widgets with
        // the second hidden, the third stays at 60 and the first goes to 80 - 30 - 20 = 30.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            (*it)->SetAxisPos(at - (*it)->GetAxisSize());
            at -= (*it)->GetAxisSize() + (*it)->gapBefore;
        }
        break;
    }
    case kMiddle: {
        float packed = 0.0f;
        for (const UIAutoArrangeObj* object : shown)
            packed += object->GetAxisSize() + object->gapAfter;
        // Half of the room left over goes in front: the same example packs to 50 of 80, so the
        // group starts at 15.
        packFrom(start + ((end - start) - packed) * 0.5f);
        break;
    }
    case kExpand: {
        float sizes = 0.0f;
        for (const UIAutoArrangeObj* object : shown)
            sizes += object->GetAxisSize();
        // The outer widgets touch both ends of the span and the rest is shared between them. Sizes
        // are read now, so widgets that have outgrown the span get a negative gap and overlap.
        const float gap = ((end - start) - sizes) / static_cast<float>(shown.size() - 1);
        float at = start;
        for (UIAutoArrangeObj* object : shown) {
            object->SetAxisPos(at);
            at += object->GetAxisSize() + gap;
        }
        break;
    }
    // Define stores the method unchecked; an unknown one leaves the widgets where they are.
    default:
        break;
    }
}

const char* UIAutoArrange::MethodName(int32_t method)
{
    // The range check guards the table index. "unknown" is not in the table, so reading it back
    // gives kExpand.
    return method >= 0 && method < 4 ? kMethodNames[method] : "unknown";
}

int32_t UIAutoArrange::MethodFromName(const std::string& name) { return IndexOf(kMethodNames, name); }

const char* UIAutoArrange::TypeName(int32_t type) { return type >= 0 && type < 2 ? kTypeNames[type] : "unknown"; }

int32_t UIAutoArrange::TypeFromName(const std::string& name) { return IndexOf(kTypeNames, name); }

} // namespace ui
