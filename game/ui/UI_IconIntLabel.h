#pragma once
// A row of icons whose first `number` are switched on. The row follows the number in length only
// while it lies strictly between the authored minimum and maximum; outside that range it keeps its
// length and the lit icons show the number (a row of three with 3 and 3 shows 0 to 3).
#include <vector>

#include "game/ui/UI_IntLabel.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class UI_Icon;

class UI_IconIntLabel : public UI_IntLabel {
public:
    // `max` is not used: the authored range decides the row's length.
    void Set(int number, int max) override;

    const std::vector<UI_Icon*>& List() const { return _list; }

    // Authored.
    void SetHolder(engine::Transform* holder) { _holder = holder; }
    // The icon template: a UI_Icon on a template's prototype.
    void SetIcon(UI_Icon* icon) { _icon = icon; }
    void SetStarting(std::vector<UI_Icon*> starting) { _starting = std::move(starting); }
    void SetMin(int min) { _min = min; }
    void SetMax(int max) { _max = max; }

protected:
    void Awake() override;

private:
    engine::Transform* _holder = nullptr;
    UI_Icon* _icon = nullptr;
    std::vector<UI_Icon*> _starting;
    int _min = 3;
    int _max = 3;
    std::vector<UI_Icon*> _list;
};

}  // namespace Hatchvale
