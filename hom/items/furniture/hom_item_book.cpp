/*
 * Shows one page at a time by setting the visibility and pictures of other room items. The first
 * Tick finds the record and the page items, restores a saved page and shows it; until then, or
 * when no record is found, book is null and clicks do nothing. A click either does the page's
 * pending task or goes through NextPage or PrevPage to TurnTo, which captures the old page, calls
 * ShowPage and captures the new one before the flip starts. The item pointers in pages turn null
 * when their items are destroyed, so code that dereferences them has to check first.
 */
#include "hom/items/furniture/hom_item_book.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/input/mouse.h"
#include "engine/render/graphics.h"
#include "engine/rms/gen_string_data.h"
#include "engine/util/log.h"
#include "hom/items/furniture/book_data.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/item_effect_links.h"
#include "hom/save/hom_game_rms.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_item_book";

// The decimal page of the profile's text; 0 for a text without one.
int32_t ParsePage(const std::string& text)
{
    // strtol reports overflow only through errno, so it is cleared first. A number too large for
    // long becomes kMaxPages and one too small -1; the clamp below keeps the narrowing to int32_t
    // in range.
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno != 0)
        return value < 0 ? -1 : BookInfo::kMaxPages;
    return static_cast<int32_t>(std::clamp<long>(value, -1, BookInfo::kMaxPages));
}

} // namespace

// --- The page area ------------------------------------------------------------------------

HOMBookObj::HOMBookObj(const std::vector<HOMItem*>& pageItems) : pages(pageItems)
{
    // The corners start crossed, at 1 and 0, so that the items pull them apart: items spanning x
    // 0.2 to 0.5 and 0.5 to 0.8 give 0.2 to 0.8. Without items both corners end at 0 and the size
    // is zero.
    for (const HOMItem* item : pages) {
        if (!item)
            continue;
        const math::Vec2 p = item->GetPos(true);
        topLeft = math::Vec2(std::min(topLeft.x, p.x), std::min(topLeft.y, p.y));
        bottomRight = math::Vec2(std::max(bottomRight.x, p.x + item->size.x), std::max(bottomRight.y, p.y + item->size.y));
    }
    topLeft.x = std::min(std::max(topLeft.x, 0.0f), bottomRight.x);
    topLeft.y = std::min(std::max(topLeft.y, 0.0f), bottomRight.y);
}

void HOMBookObj::RenderPage(const math::Vec2& offset)
{
    for (HOMItem* item : pages)
        if (item && item->IsVisible())
            item->RenderBody(item->GetPos(true) - offset, math::Vec2(0.0f, 0.0f), 1.0f);
}

// --- Life -------------------------------------------------------------------------------------

HOMItemBook::HOMItemBook(HOMRoom* itemRoom) : HOMItem(itemRoom)
{
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemGone, nullptr);
}

HOMItemBook::~HOMItemBook() { HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Unsubscribe(this); }

// A destroyed item's slot is set to null, not erased, so the other items keep their index and
// RunPageEffect still starts an effect for the slot. Effects that followed the item follow the
// book instead, which owns them.
void HOMItemBook::OnItemGone(HOMItem* item, void* self, void*)
{
    auto* owner = static_cast<HOMItemBook*>(self);
    std::replace(owner->pages.begin(), owner->pages.end(), item, static_cast<HOMItem*>(nullptr));
    for (const std::unique_ptr<ItemEffect>& effect : owner->effects)
        if (effect->followedItem == item)
            effect->followedItem = owner;
}

void HOMItemBook::SetUp()
{
    // Set before the early returns, so a missing room or record is not looked up again on each
    // tick.
    setUp = true;
    if (!room || param.empty())
        return;
    book = BookData::Get().Find(param);
    if (!book) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Cannot find \"" << param << "\" in the book table " << BookData::kFile;
        return;
    }
    if (!book->DisableFlip) {
        flip.reset();
        if (!book->FlipFX.empty())
            flip = vfx::VFXBook::Create(book->FlipFX);
        // Covers both an empty FlipFX and a Create that returned null: with flipping allowed, flip
        // is set from here on.
        if (!flip)
            flip = std::make_unique<vfx::VFXBook>();
    }
    for (const util::NamedArgument& entry : book->ItemList) {
        HOMItem* item = FindItemByName(Site()->RoomItems(), entry.name);
        if (!item) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Cannot find item " << entry.name << " in the room.";
        } else if (entry.argument.empty()) {
            // Only entries without a base picture name need their original picture kept;
            // GetPageImage falls back to it on pages that name no other.
            bool isName = false;
            origImages.Add(entry.name, new OrigImage{item->GetImagePath(isName)});
        }
        pages.push_back(item);
    }
    // StartPage counts from 1, currentPage from 0. RestorePage has to come before ShowPage,
    // because ShowPage writes the page it is given to the profile and would overwrite the saved
    // one.
    currentPage = book->StartPage - 1;
    RestorePage();
    ShowPage(currentPage);
    if (flip)
        CaptureBoth();
}

void HOMItemBook::RestorePage()
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!book->SaveStatus || !store)
        return;
    std::string stored;
    if (!store->GetStringData().Get(kSaveSet, book->Name, &stored, nullptr, nullptr, GenStringData::kKeep))
        return;
    // The stored number is 0-based, as ShowPage writes it. In a book of 10 pages a stored "12"
    // gives page 9, and a negative one gives page 0.
    currentPage = std::clamp(ParsePage(stored), 0, book->PageCount - 1);
}

void HOMItemBook::Tick(float dt)
{
    if (!setUp)
        SetUp();
    HOMItem::Tick(dt);
    if (flip)
        flip->Update(dt);
    // Runs from the back, so erasing an entry moves only effects that were already ticked and none
    // is skipped.
    for (size_t i = effects.size(); i-- > 0;) {
        ItemEffect& effect = *effects[i];
        effect.Tick(dt);
        if (effect.finished) {
            effect.Stop();
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void HOMItemBook::RenderBody(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    Graphics* graphics = Graphics::Get();
    if (flip && flip->running && graphics) {
        const bool linear = graphics->linearFilter;
        graphics->SetLinearFilter(false);
        flip->Render(offset, viewScale);
        graphics->SetLinearFilter(linear);
    }
    for (const std::unique_ptr<ItemEffect>& effect : effects)
        effect->Render(offset, viewScale);
}

void HOMItemBook::OnSynced()
{
    if (book && !(flip && flip->running))
        ShowPage(currentPage);
}

// --- Pages -------------------------------------------------------------------------------------

bool HOMItemBook::IsPageEnabled(int32_t page) const
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!book || (book->KeywordShow.empty() && book->KeywordHide.empty()) || !store)
        return true;
    // Keywords count pages from 1: with the show base "diary", page 2 asks for "diary_3". Equal
    // levels leave the page open.
    const std::string number = "_" + std::to_string(page + 1);
    return store->GetKeywordLevel(book->KeywordShow + number) >= store->GetKeywordLevel(book->KeywordHide + number);
}

int32_t HOMItemBook::FindNextPage(int32_t page, bool& wrapped) const
{
    wrapped = false;
    if (!book)
        return -1;
    const int32_t count = book->PageCount;
    int32_t c = page + 1;
    if (c >= count) {
        if (!book->Looping)
            return -1;
        c = 0;
    }
    // Skips closed pages. In a looping book the search stops when it is back at the starting page,
    // which ends it when the others are all closed. With 5 pages, going on from page 4 gives 0 and
    // sets wrapped if page 0 is open; without Looping the result is -1.
    while (!IsPageEnabled(c) && !(book->Looping && c == page)) {
        if (++c >= count) {
            if (!book->Looping)
                return -1;
            c = 0;
        }
    }
    if (book->Looping && c == page)
        return -1;
    wrapped = c < page;
    return c;
}

int32_t HOMItemBook::FindPrevPage(int32_t page, bool& wrapped) const
{
    wrapped = false;
    if (!book)
        return -1;
    const int32_t last = book->PageCount - 1;
    int32_t c = page - 1;
    if (c < 0) {
        if (!book->Looping)
            return -1;
        // Mirror of FindNextPage: in a looping book of 5 pages, going back from page 0 tries page
        // 4 first, and wrapped is then set because 4 > 0.
        c = last;
    }
    while (!IsPageEnabled(c) && !(book->Looping && c == page)) {
        if (--c < 0) {
            if (!book->Looping)
                return -1;
            c = last;
        }
    }
    if (book->Looping && c == page)
        return -1;
    wrapped = c > page;
    return c;
}

const BookItem* HOMItemBook::GetPageItem(int32_t page, bool& done) const
{
    done = false;
    const BookItem* task = book ? book->GetPageTask(page) : nullptr;
    HOMGameRMS* store = HOMGameRMS::Get();
    // Without a save store done stays false, so a task counts as pending.
    if (task && store)
        done = store->TestKeywords(task->Keyword, false, room);
    return task;
}

std::string HOMItemBook::GetPageItemCursor(int32_t page) const
{
    bool done = false;
    const BookItem* task = GetPageItem(page, done);
    return task && !done ? task->Cursor : std::string();
}

bool HOMItemBook::IsItemVisibleOnPage(const std::string& itemName, int32_t page) const
{
    const BookPageItemInfo* record = BookPageItemData::Get().FindPage(book->Name, itemName, page);
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!record || (record->KeywordShow.empty() && record->KeywordHide.empty()) || !store)
        return true;
    return store->GetKeywordLevel(record->KeywordShow) >= store->GetKeywordLevel(record->KeywordHide);
}

std::string HOMItemBook::GetPageImage(const std::string& itemName, int32_t page) const
{
    const util::NamedArgument* entry = util::FindNamedArgument(book->ItemList, itemName);
    const std::string base = entry ? entry->argument : std::string();
    HOMGameRMS* store = HOMGameRMS::Get();
    // The first picture in the list whose keywords pass wins over the numbered and the original
    // picture. An entry without keywords is passed over.
    if (const BookPageItemInfo* record = BookPageItemData::Get().FindPage(book->Name, itemName, page); record && store)
        for (const util::NamedArgument& image : record->ImageSet)
            if (!image.argument.empty() && store->TestKeywords(image.argument, false, room))
                return image.name;
    if (!base.empty()) {
        char number[16];
        // Page 4 with the base "diary" gives "diary005", and "diary005_empty" once the page's task
        // is done. Both the number and GetPageItem count from 1, hence page + 1.
        std::snprintf(number, sizeof(number), "%.3d", page + 1);
        bool done = false;
        const bool hasTask = GetPageItem(page + 1, done) != nullptr;
        return base + number + (hasTask && done ? "_empty" : "");
    }
    const OrigImage* original = origImages.Find(itemName);
    return original ? original->path : std::string();
}

void HOMItemBook::ShowPage(int32_t page)
{
    if (!book)
        return;
    HOMGameRMS* store = HOMGameRMS::Get();
    // Saves the page but leaves currentPage alone; callers that change the page set currentPage
    // themselves.
    if (book->SaveStatus && store)
        store->GetStringData().Set(kSaveSet, book->Name, std::to_string(page), {});
    for (HOMItem* item : pages) {
        if (!item)
            continue;
        item->TempInvisible = !IsItemVisibleOnPage(item->name, page);
        item->RefreshVisibility(false);
        const std::string picture = GetPageImage(item->name, page);
        if (!picture.empty())
            item->SetImage(picture);
    }
}

void HOMItemBook::CaptureBoth()
{
    HOMBookObj area(pages);
    flip->SetRect(area);
    flip->CaptureFront(area);
    flip->CaptureBack(area);
}

// --- Turning -----------------------------------------------------------------------------------

void HOMItemBook::OnClicked(const math::Vec2& point)
{
    if (!book)
        return;
    bool done = false;
    const BookItem* task = GetPageItem(currentPage + 1, done);
    if (task && !done) {
        // Setting the task's keywords is what makes it done, so the next click can turn the page.
        // ShowPage must follow it, since pictures and visibility depend on keywords.
        RunAction(task->Action);
        if (HOMGameRMS* store = HOMGameRMS::Get())
            store->SetKeywords(task->Keyword, 0u, room);
        RunPageEffect(book->Effect, book->SingleEffectOnly);
        ShowPage(currentPage);
        // Ends other effects only if Effect is empty. Otherwise the call above has already done
        // so, and a second round would finish the effects it just started.
        RunPageEffect(book->PostEffect, book->SingleEffectOnly && book->Effect.empty());
        if (flip && !flip->running)
            CaptureBoth();
        return;
    }
    const math::Vec2 at = room ? ToRoomSpace(point) : point;
    if (GetCenter(true).x < at.x)
        NextPage();
    else
        PrevPage();
}

void HOMItemBook::NextPage()
{
    if (!book || pages.empty() || (flip && flip->running))
        return;
    bool wrapped = false;
    const int32_t next = FindNextPage(currentPage, wrapped);
    if (next < 0) {
        if (!book->ActionLast.empty())
            RunAction(book->ActionLast);
        return;
    }
    // Going round from the last page to the first brings in a lower page, so the turn then runs
    // backward although the reader went on.
    TurnTo(next, !wrapped, book->FlipRightSound);
}

void HOMItemBook::PrevPage()
{
    if (!book || pages.empty() || (flip && flip->running))
        return;
    bool wrapped = false;
    const int32_t previous = FindPrevPage(currentPage, wrapped);
    if (previous < 0) {
        if (!book->ActionFirst.empty())
            RunAction(book->ActionFirst);
        return;
    }
    TurnTo(previous, wrapped, book->FlipLeftSound);
}

void HOMItemBook::TurnTo(int32_t page, bool forward, const std::string& sound)
{
    currentPage = page;
    HOMBookObj area(pages);
    if (flip) {
        flip->SetRect(area);
        // The front picture holds the lower page and the back one the higher. Going forward from 2
        // to 3, the front takes page 2 here and the back takes page 3 after ShowPage. Each capture
        // draws the items as they are at that moment, so neither may move across ShowPage. The box
        // of area is measured once and serves both.
        if (forward)
            flip->CaptureFront(area);
        else
            flip->CaptureBack(area);
    }
    RunPageEffect(book->Effect, book->SingleEffectOnly);
    ShowPage(page);
    RunPageEffect(book->PostEffect, book->SingleEffectOnly && book->Effect.empty());
    if (flip) {
        if (forward)
            flip->CaptureBack(area);
        else
            flip->CaptureFront(area);
        flip->Start(book->Duration, forward);
    }
    if (!sound.empty())
        GetItemServices().PlaySound(sound);
}

// --- Effects and cursor ------------------------------------------------------------------------

void HOMItemBook::RunPageEffect(const std::string& effectName, bool endOthers)
{
    // Only the first slot may end the running effects; if later ones did, they would finish those
    // just started for the slots before them.
    for (size_t i = 0; i < pages.size(); ++i)
        StartEffect(effectName, pages[i], endOthers && i == 0);
}

void HOMItemBook::StartEffect(const std::string& effectName, HOMItem* item, bool endOthers)
{
    if (effectName.empty())
        return;
    ItemEffect* made = ItemEffectLinks::Current().CreateEffect(effectName, GetPos(true), size, layer, this);
    if (!made)
        return;
    made->followedItem = item ? item : this;
    made->followItem = true;
    made->Start();
    // The new effect joins the list only after this loop, so it does not finish itself.
    if (endOthers)
        for (const std::unique_ptr<ItemEffect>& running : effects)
            running->Finish();
    effects.emplace_back(made);
}

std::string HOMItemBook::GetPageCursor()
{
    if (!book)
        return HOMItem::GetCursor();
    // A pending task's cursor comes first, as OnClicked does the task before any turn. The side
    // test below matches the one in OnClicked, so the cursor shows which way a click would turn.
    const std::string taskCursor = GetPageItemCursor(currentPage + 1);
    if (!taskCursor.empty())
        return taskCursor;
    if (book->NextCursor.empty() && book->PrevCursor.empty() && book->DisabledCursor.empty())
        return HOMItem::GetCursor();
    const math::Vec2 mouse = room ? ToRoomSpace(input::Mouse::Instance().GetCursorPos(0))
                                  : input::Mouse::Instance().GetCursorPos(0);
    bool wrapped = false;
    const bool right = GetCenter(true).x < mouse.x;
    const int32_t page = right ? FindNextPage(currentPage, wrapped) : FindPrevPage(currentPage, wrapped);
    const std::string& candidate = page < 0 ? book->DisabledCursor : (right ? book->NextCursor : book->PrevCursor);
    return candidate.empty() ? HOMItem::GetCursor() : candidate;
}

} // namespace hom
