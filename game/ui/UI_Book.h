#pragma once
// The dragon book: one page per dragon kind the game knows, each kind once, paged with next and
// previous (wrapping both ways). Its counter reads the kinds held now over every kind, the same
// figures as every other dragon counter, so the book reads alike on every level and after a
// restart. It opens when the player walks up to the book building; once opened, a book button
// stays on screen for good, across restarts and the wipe that ends a level.
#include <string>
#include <vector>

#include "game/core/MonoService.h"
#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesBoolPersistence.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Hatchvale {

class DragonEvolutionSettings;
class DragonType;
class Dragons;
class UI_Button;
class UI_Dragon;
class UI_DragonProvider;

class UI_Book : public MonoService {
public:
    static constexpr const char* PATH = "Book_Button_Showing";

    UI_Book() : _persistence(PATH, false) {}

    // Lists every kind of the registry once: first the lines of `order` (the levels' books in
    // play order), baby then adult, then any kind no level lists. Turns to the first kind of
    // `show`, the level being built, so the book opens on a dragon of this level.
    void Init(const std::vector<const DragonEvolutionSettings*>& show,
              const std::vector<const DragonEvolutionSettings*>& order = {});
    void Open();
    void Close();
    void Next();
    void Previous();
    void UpdateUnlockedText();

    // 1-based; 0 only while the book lists no kind.
    int Page() const { return _page; }
    // Wraps: past the last page is the first, before the first is the last.
    void Page(int page);
    int PageCount() const { return static_cast<int>(_dragons.size()); }
    const std::vector<const DragonType*>& Kinds() const { return _dragons; }
    UI_Dragon* Shown() const { return _UI; }
    bool Showing() const;
    bool ButtonShowing() const { return _showing; }

    // Authored.
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    void SetExit(UI_Button* exit) { _exit = exit; }
    void SetOpen(UI_Button* open) { _open = open; }
    void SetNext(UI_Button* next) { _next = next; }
    void SetPrevious(UI_Button* previous) { _previous = previous; }
    void SetParent(engine::RectTransform* parent) { _parent = parent; }
    void SetText(engine::Text* text) { _text = text; }
    void SetProvider(const UI_DragonProvider* provider) { _provider = provider; }
    UI_Button* ExitButton() const { return _exit; }
    UI_Button* OpenButton() const { return _open; }
    UI_Button* NextButton() const { return _next; }
    UI_Button* PreviousButton() const { return _previous; }

protected:
    void Initialization() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetPage();
    void List(const DragonType* kind);
    void Save();
    void ShowButton();
    Dragons* Registry();

    engine::SceneObject* _visuals = nullptr;
    UI_Button* _exit = nullptr;
    UI_Button* _open = nullptr;
    UI_Button* _next = nullptr;
    UI_Button* _previous = nullptr;
    engine::RectTransform* _parent = nullptr;
    engine::Text* _text = nullptr;
    const UI_DragonProvider* _provider = nullptr;
    std::vector<const DragonType*> _dragons;
    UI_Dragon* _UI = nullptr;
    int _page = 1;
    bool _showing = false;
    PreferencesBoolPersistence _persistence;
    SaveWipeListener _onDeleted;
    Dragons* _dragonsRegistry = nullptr;
    bool _listening = false;
    std::string _value;
};

}  // namespace Hatchvale
