#pragma once
// The sound templates over the generated clips: one-shot effects that any number of objects may
// play at once (up to a limit), and the looping music.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

class ContentLibrary;

// A one-shot sound of the clip `clip` at `volume`, muted with the player's sound setting.
engine::SceneObject& BuildSound(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                const char* clip, float volume);
engine::SceneObject& BuildMusic(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);

// Registers the sounds below and the music.
void RegisterSoundRecipes(ContentLibrary& content);

inline constexpr const char* UNLOCK_SOUND = "UnlockSound";    // a land, a chest or a dragon line opens
inline constexpr const char* REPORT_SOUND = "ReportSound";    // a level is finished, a reward is earned
inline constexpr const char* FANFARE_SOUND = "FanfareSound";  // the level report's cheer
inline constexpr const char* HIT_SOUND = "HitSound";          // a swing lands on a harvestable
inline constexpr const char* POP_SOUND = "PopSound";          // a button is pressed
inline constexpr const char* PORTAL_SOUND = "PortalSound";    // for the walk into a portal
inline constexpr const char* MUSIC = "Music";                 // the looping background music

}  // namespace Hatchvale::Content
