#include "engine/guide/guide_ui_popup.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/guide/guide_data.h"
#include "engine/guide/guide_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/tokenizer.h"

namespace guide {

namespace {

// A decimal integer as strtol reads it, held to the int range; 0 when the
// text does not start with one.
int32_t ReadIndex(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

} // namespace

GuideUIPopup::GuideUIPopup(GuideManager* manager, ui::UIWidget* panel) : GuideUI(manager, panel)
{
    for (ui::UIWidget** slot : {&title_, &image_, &caption_, &nextButton_, &prevButton_})
        hooks_.Watch(*slot);
}

void GuideUIPopup::Init()
{
    GuideUI::Init();
    title_ = Find("title");
    image_ = Find("image");
    caption_ = Find("caption");
    nextButton_ = Find("next_btn");
    prevButton_ = Find("prev_btn");
    hooks_.Hook<&GuideUIPopup::OnNextClicked>(nextButton_, this);
    hooks_.Hook<&GuideUIPopup::OnPrevClicked>(prevButton_, this);
}

bool GuideUIPopup::Fill(const std::string& argument)
{
    std::string name;
    std::string index;
    util::SplitBrackets(argument, name, index, '[', ']');
    set_ = GuideImageData::Get().FindSet(name);
    index_ = index.empty() ? 0 : ReadIndex(index);
    if (!set_)
        return false;
    Refresh();
    return true;
}

void GuideUIPopup::Refresh()
{
    if (!set_ || set_->images.empty())
        return;
    index_ = std::clamp(index_, 0, set_->Count() - 1);
    const GuideImageInfo* picture = set_->images[static_cast<size_t>(index_)];
    if (title_)
        title_->SetText(picture->image);
    if (image_)
        image_->SetImage(ui::UIWidget::kMouseNone, picture->image);
    if (caption_)
        caption_->SetText(picture->caption);
    if (manager_) {
        manager_->HighlightButton(this, nextButton_, index_ < set_->Count() - 1);
        manager_->HighlightButton(this, prevButton_, index_ > 0);
    }
}

void GuideUIPopup::Forward()
{
    if (set_ && index_ < set_->Count() - 1) {
        ++index_;
        Refresh();
    }
}

void GuideUIPopup::Back()
{
    if (set_ && index_ > 0) {
        --index_;
        Refresh();
    }
}

void GuideUIPopup::OnNextClicked(int32_t /*event*/, ui::UIWidget* /*sender*/) { Forward(); }

void GuideUIPopup::OnPrevClicked(int32_t /*event*/, ui::UIWidget* /*sender*/) { Back(); }

void GuideUIPopup::RequestClose()
{
    closeRequest_ = true;
    Hide();
}

void GuideUIPopup::Reset()
{
    set_ = nullptr;
    index_ = 0;
    closeRequest_ = false;
}

} // namespace guide
