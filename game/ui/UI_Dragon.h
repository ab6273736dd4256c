#pragma once
// One page of the dragon book: how many dragons of the kind the player has, kept up to date while
// the page shows, and what the kind produces. A kind the player has never raised is a mystery:
// its picture shows as its silhouette, its name as "???" and what it produces as "?". Once raised
// it stays known, on later levels too, as on the evolutions screen and the report.
#include <string>

#include "engine/core/Math.h"

#include "game/core/Poolable.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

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
    // The kind's name, shown once the kind is known.
    void SetName(engine::Text* name) { _name = name; }
    void SetHolder(UI_AccumulationHolder* holder) { _holder = holder; }
    // The kind's picture, drawn in its own colours once one is held and tinted `silhouette` before.
    void SetPicture(engine::Image* picture, engine::Rgba silhouette) {
        _picture = picture;
        _silhouette = silhouette;
    }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetCount(int count);
    void ShowKnown();
    void StopFollowing();

    engine::Text* _text = nullptr;
    engine::Text* _name = nullptr;
    engine::Image* _picture = nullptr;
    engine::Rgba _silhouette{};
    UI_AccumulationHolder* _holder = nullptr;
    Dragon* _dragon = nullptr;
    std::string _value;
};

}  // namespace Hatchvale
