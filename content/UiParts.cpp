/*
 * Holds the helpers the screen recipes put their objects together with. The small ones each add
 * one component to an object the caller has made, and UiButton combines them with the press
 * animation and sound into a working button. The safe-area pair works by name: one makes the room,
 * the other finds it again under the same parent.
 */
#include "content/UiParts.h"

#include "content/ContentLibrary.h"
#include "content/SoundRecipes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScreenKeepOut.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/animation/Vector3FromTo.h"
#include "game/audio/Audio.h"
#include "game/ui/UI_ButtonVolumeResponse.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_ButtonTransformScaleAnimationResponse.h"

namespace Hatchvale::Content {

// Adds the rectangle, so it is called once for an object. With both anchors at one point `size` is
// the size itself; with anchors apart it is added to the span between them, so -80 makes the
// rectangle 80 narrower than its parent.
engine::RectTransform& UiRect(engine::SceneObject& object, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                              engine::Vec2 size, engine::Vec2 position) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Anchors(anchorMin, anchorMax);
    rect.SizeDelta(size);
    rect.AnchoredPosition(position);
    return rect;
}

engine::RectTransform& UiFill(engine::SceneObject& object) {
    auto& rect = UiRect(object, {0, 0}, {1, 1}, {0, 0});
    rect.Stretch();
    return rect;
}

engine::Image& UiPicture(engine::SceneObject& object, std::string_view sprite, engine::Rgba color, bool raycast) {
    auto& image = object.AddComponent<engine::Image>();
    // A string_view need not end in a null character, so a string is made from it here.
    image.Sprite(std::string(sprite));
    image.Color(color);
    image.RaycastTarget(raycast);
    return image;
}

engine::Text& UiLabel(engine::SceneObject& object, std::string_view value, int size, engine::Rgba color,
                      engine::TextAlignment alignment) {
    auto& text = object.AddComponent<engine::Text>();
    text.Value(value);
    text.FontSize(size);
    text.Color(color);
    text.Alignment(alignment);
    // A label lets touches through, so a press on a button's caption reaches the picture beneath
    // it.
    text.RaycastTarget(false);
    return text;
}

// The object's name is what UiSafeRoomOf searches for; change it in both places or the room is no
// longer found.
engine::SceneObject& UiSafeRoom(engine::Scene& scene, engine::SceneObject& parent) {
    engine::SceneObject& room = scene.CreateObject("SafeArea", &parent);
    UiFill(room);
    room.AddComponent<engine::SafeArea>();
    return room;
}

// Looks at the direct children and takes the first with both the name and the component, so
// another object that happens to be called "SafeArea" is passed over. With no match the parent
// itself comes back, and callers can add to the result without a check.
engine::SceneObject& UiSafeRoomOf(engine::SceneObject& parent) {
    for (engine::Transform* child : parent.GetTransform().Children())
        if (child->Object().Name() == "SafeArea" && child->Object().GetComponent<engine::SafeArea>())
            return child->Object();
    return parent;
}

engine::PanelFit& UiFitPanel(engine::SceneObject& panel, engine::Vec2 around, engine::Vec2 least, engine::Vec2 most) {
    // A finger's width of the screen shows round a panel at its largest.
    constexpr float MARGIN = 12;
    auto& fit = panel.AddComponent<engine::PanelFit>();
    fit.Around(around);
    fit.Limits(least, most);
    fit.Margin(MARGIN);
    return fit;
}

// The press runs through several parts: the UI_Button drives the response, which moves the
// percentage along the curve, and the setter turns that into a scale. The sound has a component of
// its own beside them. All sit on the button's object, so its caption, a child, shrinks and grows
// with it.
UI_Button& UiButton(ContentLibrary& content, engine::Scene& scene, engine::SceneObject& parent, const char* name,
                    engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position, std::string_view sprite,
                    engine::Rgba color, std::string_view caption, const DeltaTime* clock) {
    engine::SceneObject& object = scene.CreateObject(name, &parent);
    UiRect(object, anchor, anchor, size, position);
    // The picture must take touches, as it is the part of the button that a finger can hit.
    UiPicture(object, sprite, color, true);
    // Tags and arrows in the world keep off every button, whatever screen it is on: a button
    // counts while it shows.
    object.AddComponent<engine::ScreenKeepOut>();
    if (!caption.empty()) {
        engine::SceneObject& label = scene.CreateObject("Caption", &object);
        UiFill(label);
        UiLabel(label, caption, 34);
    }
    auto& percentage = object.AddComponent<PercentageAnimation>();
    // A null clock means the game's clock, which suits buttons pressed during play. Buttons on a
    // panel that pauses the game must pass the unscaled one.
    percentage.SetDeltaTime(clock ? clock : content.GameClock());
    auto& scale = object.AddComponent<PercentageBasedTransformScaleSetter>();
    scale.SetTransform(&object.GetTransform());
    auto& response = object.AddComponent<UI_ButtonTransformScaleAnimationResponse>();
    response.SetPercentage(&percentage);
    response.SetSetter(&scale);
    // The curve and the two scale ranges are assets looked up by name, so a change to one of them
    // alters the buttons built here together.
    response.SetCurveDuration(content.Assets().Find<DurationCurve>("ButtonPress"));
    response.SetDownSettings(content.Assets().Find<Vector3FromTo>("ButtonDown"));
    response.SetUpSettings(content.Assets().Find<Vector3FromTo>("ButtonUp"));
    auto& button = object.AddComponent<UI_Button>();
    button.SetAnimation(&response);
    // The Audio comes from the template's prototype, not from a copy made for this button, so the
    // sound recipes must be registered by now.
    object.AddComponent<UI_ButtonDownVolumeResponse>().SetAudio(
        content.Template(POP_SOUND).PrototypeComponent<Audio>());
    return button;
}

}  // namespace Hatchvale::Content
