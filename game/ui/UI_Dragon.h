#pragma once
// One page of the dragon book: how many dragons of the kind the player has, kept up to date while
// the page shows, and what the kind produces.
#include <string>

#include "game/core/Poolable.h"

namespace engine {
class Text;
}

namespace Hatchvale {

class Dragon;
class UI_AccumulationHolder;

class UI_Dragon : public Poolable {
public:
    UI_Dragon() = default;

    void Initialize(Dragon& dragon);
    // Fills its parent.
    void Reset();
    Dragon* Shown() const { return _dragon; }

    // Authored.
    void SetText(engine::Text* text) { _text = text; }
    void SetHolder(UI_AccumulationHolder* holder) { _holder = holder; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetCount(int count);
    void StopFollowing();

    engine::Text* _text = nullptr;
    UI_AccumulationHolder* _holder = nullptr;
    Dragon* _dragon = nullptr;
    std::string _value;
};

}  // namespace Hatchvale
