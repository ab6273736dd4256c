/*
 * Keeps a row of pooled icons and lights the first `number` of them. Set first fits the length of
 * the row, then switches each icon on or off in one pass.
 */
#include "game/ui/UI_IconIntLabel.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/ui/UI_Icon.h"

namespace Hatchvale {

void UI_IconIntLabel::Awake() {
    _list = _starting;
    // A negative maximum would become a huge unsigned size, so it is raised to 0 first.
    _list.reserve(static_cast<std::size_t>(std::max(_max, 0)) + _starting.size());
}

void UI_IconIntLabel::Set(int number, int /*max*/) {
    const int count = static_cast<int>(_list.size());
    // With minimum 1, maximum 5 and three icons, 4 adds one and 2 returns one, while 5 and 1 leave
    // three.
    if (count < number && number < _max) {
        if (!_icon || !_holder) {
            Debugger::Logger<WarningLogger>().Log(
                "UI_IconIntLabel :: " + Object().Name() + " needs an icon template and a holder to grow. Must Fix.",
                &Object());
        } else {
            for (int i = count; i < number; ++i) {
                UI_Icon* icon = _icon->Get<UI_Icon>(_holder, PoolReset::Position);
                if (!icon) break;  // the pool has said why
                _list.push_back(icon);
            }
        }
    } else if (count > number && number > _min) {
        const auto removed = static_cast<std::size_t>(count - number);
        for (std::size_t i = 0; i < removed; ++i) _list[i]->Return();
        _list.erase(_list.begin(), _list.begin() + static_cast<std::ptrdiff_t>(removed));
    }
    for (std::size_t i = 0; i < _list.size(); ++i) {
        if (static_cast<int>(i) < number)
            _list[i]->Activate();
        else
            _list[i]->Deactivate();
    }
}

}  // namespace Hatchvale
