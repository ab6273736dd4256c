/*
 * Init builds the list of kinds, _page points into it counting from 1, and SetPage puts the
 * matching pooled page on screen. Opening, paging and an Init while the book shows all end in
 * SetPage, so _UI holds at most one page. Two states are kept apart: _showing is the saved state
 * of the book button, while Showing asks whether the book itself is visible. Buttons, the building
 * and the registry are listened to only between OnEnable and OnDisable.
 */
#include "game/ui/UI_Book.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MonoServices.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/Dragons.h"
#include "game/map/BookBuilding.h"
#include "game/ui/NumberText.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_Dragon.h"
#include "game/ui/UI_DragonProvider.h"

namespace Hatchvale {

Dragons* UI_Book::Registry() {
    // A failed lookup is not remembered: while the registry is missing, each call asks again.
    if (!_dragonsRegistry) _dragonsRegistry = MonoServices::Get<Dragons>();
    return _dragonsRegistry;
}

void UI_Book::Initialization() {
    _showing = _persistence.Load();
    ShowButton();
    // The level's end wipes every key; the button must outlive it.
    _onDeleted.Listen([this] { Save(); });
}

void UI_Book::OnDestroy() { _onDeleted.Stop(); }

void UI_Book::OnEnable() {
    if (_open) _open->OnPressed.Subscribe(this, &UI_Book::Open);
    if (_exit) _exit->OnPressed.Subscribe(this, &UI_Book::Close);
    if (_next) _next->OnPressed.Subscribe(this, &UI_Book::Next);
    if (_previous) _previous->OnPressed.Subscribe(this, &UI_Book::Previous);
    if (Dragons* dragons = Registry()) {
        dragons->OnAnyCountUpdated.Subscribe(this, &UI_Book::UpdateUnlockedText);
        _listening = true;
    }
    BookBuilding::OnOpened.Subscribe(this, &UI_Book::Open);
    BookBuilding::OnClosed.Subscribe(this, &UI_Book::Close);
}

void UI_Book::OnDisable() {
    if (_open) _open->OnPressed.Unsubscribe(this, &UI_Book::Open);
    if (_exit) _exit->OnPressed.Unsubscribe(this, &UI_Book::Close);
    if (_next) _next->OnPressed.Unsubscribe(this, &UI_Book::Next);
    if (_previous) _previous->OnPressed.Unsubscribe(this, &UI_Book::Previous);
    // _listening is needed because a later call may find a registry that OnEnable did not; a
    // non-null pointer alone does not prove the subscription was made.
    if (_listening) _dragonsRegistry->OnAnyCountUpdated.Unsubscribe(this, &UI_Book::UpdateUnlockedText);
    _listening = false;
    BookBuilding::OnOpened.Unsubscribe(this, &UI_Book::Open);
    BookBuilding::OnClosed.Unsubscribe(this, &UI_Book::Close);
}

void UI_Book::List(const DragonType* kind) {
    // The first listing of a kind fixes its page, so the order of the passes in Init decides the
    // order of the book. Null kinds are dropped here, which lets settings lack a baby or an adult.
    if (kind && std::find(_dragons.begin(), _dragons.end(), kind) == _dragons.end()) _dragons.push_back(kind);
}

void UI_Book::Init(const std::vector<const DragonEvolutionSettings*>& show,
                   const std::vector<const DragonEvolutionSettings*>& order) {
    _dragons.clear();
    for (const DragonEvolutionSettings* settings : order) {
        if (!settings) continue;
        List(settings->Baby);
        List(settings->Adult);
    }
    // The registry holds every kind the game knows; a kind only listed by `show` is known too.
    for (const DragonEvolutionSettings* settings : show) {
        if (!settings) continue;
        List(settings->Baby);
        List(settings->Adult);
    }
    if (Dragons* dragons = Registry())
        for (const Dragon* dragon : dragons->Current()) List(dragon->Type);
    _page = _dragons.empty() ? 0 : 1;
    for (const DragonEvolutionSettings* settings : show) {
        // Only the baby is looked up. Found at index 2 it gives page 3; a null baby was never
        // listed, so the search moves on to the next settings. If none matches, page 1 stays.
        const auto at = settings ? std::find(_dragons.begin(), _dragons.end(), settings->Baby) : _dragons.end();
        if (at == _dragons.end()) continue;
        _page = static_cast<int>(at - _dragons.begin()) + 1;
        break;
    }
    // An open book follows at once (a level is built while the book may still show).
    if (Showing()) {
        UpdateUnlockedText();
        SetPage();
    }
}

void UI_Book::ShowButton() {
    if (_open) _open->Object().SetActive(_showing);
}

void UI_Book::Open() {
    // Set first, because ShowButton and Save both read it. Close leaves it alone, so the button
    // remains after the book shuts.
    _showing = true;
    ShowButton();
    Save();
    if (_visuals) _visuals->SetActive(true);
    UpdateUnlockedText();
    SetPage();
}

void UI_Book::Close() {
    // The page stays in _UI while the book is hidden; the next SetPage returns it to its pool.
    if (_visuals) _visuals->SetActive(false);
}

bool UI_Book::Showing() const { return _visuals && _visuals->ActiveInHierarchy(); }

void UI_Book::Save() { _persistence.Save(_showing); }

void UI_Book::UpdateUnlockedText() {
    if (!_text) return;
    // A level whose book lists no kind shows an empty book counting nothing.
    const int unlocked = _dragons.empty() ? 0 : (Registry() ? _dragonsRegistry->UnlockedCount() : 0);
    _value.clear();
    NumberText::Append(_value, unlocked);
    _value += '/';
    NumberText::Append(_value, PageCount());
    _value += " Dragons Unlocked";
    if (_value != _text->Value()) _text->Value(_value);
}

void UI_Book::Page(int page) {
    const int n = PageCount();
    if (n == 0) {
        _page = 0;
        return;
    }
    // With 5 kinds, 6 becomes 1 and 0 becomes 5. Overshoot is not carried over: 8 also becomes 1,
    // not 3.
    if (page >= n + 1) page = 1;
    if (page <= 0) page = n;
    _page = std::clamp(page, 1, n);
}

void UI_Book::Next() {
    Page(_page + 1);
    SetPage();
}

void UI_Book::Previous() {
    Page(_page - 1);
    SetPage();
}

void UI_Book::SetPage() {
    // The old page goes back before any of the early returns below, so a kind without a dragon or
    // template leaves the book blank instead of showing the previous kind.
    if (_UI) {
        _UI->Return(PoolCopy::Hidden, PoolParent::Detach);
        _UI = nullptr;
    }
    // _page starts at 1 even before Init has listed anything. This turns it to 0 for an empty
    // list, and the check after it then keeps the index below in range.
    Page(_page);
    if (_page < 1) return;
    Dragons* dragons = Registry();
    Dragon* dragon = dragons ? dragons->Get(_dragons[static_cast<std::size_t>(_page - 1)]) : nullptr;
    if (!dragon || !_provider || !_parent) return;
    UI_Dragon* pageTemplate = _provider->Get(dragon->Type);
    if (!pageTemplate) return;
    _UI = pageTemplate->Poolable::Get<UI_Dragon>(&_parent->GetTransform(), PoolReset::Local, PoolCopy::Active);
    if (!_UI) return;
    _UI->Initialize(*dragon);
    _UI->Reset();
}

}  // namespace Hatchvale
