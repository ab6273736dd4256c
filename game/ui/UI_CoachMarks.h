#pragma once
// Shows a new player round: the first time each thing appears (the first egg, the first key ...),
// a short caption with an arrow points at it and says what it is for. Each mark shows once per
// save: it is saved as seen the moment it shows, under "CoachMark_" + its name, and kept through
// the wipe at each level's end, so neither a restart nor a new level brings it back.
//
// A mark never blocks play: nothing of it takes a touch, so the joystick and the buttons work
// through it. It goes at a touch once it has been up for a moment, when the player does the thing
// (its own test says so), or when what it points at is gone. One mark shows at a time, the first listed whose thing is
// in view; a mark waits while its thing is off screen.
//
// The caption sits beside what it points at (above, below, left or right, the first that fits)
// inside the screen's safe area and clear of every rectangle the world's tags keep clear of: the
// counters, the buttons, the hint's caption and the player's character (WorldPanel::KeepOutRects).
// Where nothing fits it waits unseen for a frame in which something does.
#include <cstdint>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesBoolPersistence.h"

namespace engine {
class Canvas;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Hatchvale {

class UI_CoachMarks : public engine::Component {
public:
    static constexpr const char* PREFIX = "CoachMark_";

    // What a mark points at: a thing of the world (`offset` above its position) or a rectangle of
    // the screen, and what its test of the thing being done reads (the thing, and a figure as it
    // stood when the mark showed: a price still owed, the keys held).
    struct Sighting {
        engine::Ref<engine::SceneObject> world;
        engine::Vec3 offset{};
        engine::RectTransform* screen = nullptr;  // lives as long as the screen
        void* subject = nullptr;                  // lives while `world` does
        int then = 0;
    };
    // The mark's thing where it is now, or nothing; whether the player has done the thing.
    using Finder = std::function<std::optional<Sighting>()>;
    using Done = std::function<bool(const Sighting&)>;

    // Authored: the caption's panel and text and the arrow, all on `canvas`.
    void SetLook(engine::Canvas* canvas, engine::RectTransform* bubble, engine::Text* caption,
                 engine::RectTransform* arrow);
    // Marks are offered in the order added.
    void Add(std::string name, std::string caption, Finder find, Done done);
    // Counts the frames' looks at the marks (each Update is one): what several finders and done
    // checks read alike can be worked out once a look, as nothing changes while they run.
    std::uint64_t Look() const { return _looks; }

    // Raised as a mark shows, with its name.
    engine::Signal<const std::string&> OnShown;
    // The mark showing, or null.
    const std::string* Showing() const;
    bool Seen(const std::string& name) const;
    const std::string& Caption(const std::string& name) const;
    // The caption's rectangle on screen while a mark shows and fits, in pixels.
    std::optional<engine::Rect> Drawn() const;

    // A caption laid out on two lines, split at the space nearest its middle.
    static std::string TwoLines(const std::string& caption);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Mark {
        std::string name, caption, lines;
        engine::Vec2 size{};
        Finder find;
        Done done;
        std::unique_ptr<PreferencesBoolPersistence> seen;
        bool wasSeen = false;
    };
    void Show(std::size_t index, Sighting sighting);
    void Hide();
    // Where the caption goes this frame; false when it fits nowhere or its thing is out of view.
    bool Place();

    engine::Canvas* _canvas = nullptr;
    engine::RectTransform* _bubble = nullptr;
    engine::Text* _caption = nullptr;
    engine::RectTransform* _arrow = nullptr;
    std::vector<Mark> _marks;
    std::size_t _left = 0;  // marks not yet seen
    std::uint64_t _looks = 0;
    std::optional<std::size_t> _showing;
    Sighting _sighting;
    float _shownFor = 0;  // unscaled seconds
    int _side = -1;       // where the caption stood last frame
    std::optional<engine::Rect> _drawn;
    SaveWipeListener _onDeleted;
};

}  // namespace Hatchvale
