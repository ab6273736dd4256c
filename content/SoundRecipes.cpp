/*
 * Builds the sound templates, each an object with an audio source, a volume component and an Audio
 * that starts and stops it through separate play and stop components. Effects play at once as
 * one-shots, while the music loops and goes through a fader. Registration ties each template's
 * name to its builder, and other recipes then ask for a sound by that name.
 */
#include "content/SoundRecipes.h"

#include "content/ContentLibrary.h"
#include "content/RecipeParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioFader.h"
#include "game/audio/AudioPlay.h"
#include "game/audio/AudioStop.h"
#include "game/audio/AudioVolume.h"

namespace Hatchvale::Content {

using engine::SceneObject;

// `clip` both names the object and picks the clip from the library, so the object is called "Pop"
// although its template is POP_SOUND.
SceneObject& BuildSound(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const char* clip,
                        float volume) {
    SceneObject& root = scene.CreateObject(clip, parent);
    auto& source = root.AddComponent<engine::AudioSource>();
    source.Clip(content.Clip(clip));
    source.Volume(volume);
    // Without it a sound would ignore the player's mute.
    root.AddComponent<AudioVolume>();
    // Audio itself knows nothing of the source here: play and stop are each given it, and both
    // must get the same one, or a stop would not reach what was started.
    auto& audio = root.AddComponent<Audio>();
    auto& play = root.AddComponent<InstantOneShotAudioPlay>();
    play.SetSource(&source);
    auto& stop = root.AddComponent<InstantAudioStop>();
    stop.SetSource(&source);
    audio.SetPlay(&play);
    audio.SetStop(&stop);
    audio.Limit(8);
    return root;
}

// The music: one looping copy, quiet under the effects, muted with them. The loop has no silent
// start (its end runs into it), so it fades in and out rather than starting with a jolt.
SceneObject& BuildMusic(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject(MUSIC, parent);
    auto& source = root.AddComponent<engine::AudioSource>();
    source.Clip(content.Clip("Music"));
    source.Volume(0.3f);
    source.Loop(true);
    // The fader, the play and the stop share this one volume component, so fading in and fading
    // out act on the same value.
    auto& volume = root.AddComponent<AudioVolume>();
    auto& fader = root.AddComponent<AudioFader>();
    fader.SetVolume(&volume);
    auto& audio = root.AddComponent<Audio>();
    auto& play = root.AddComponent<FadeInAudioPlay>();
    play.SetSource(&source);
    play.SetFader(&fader);
    play.SetVolume(&volume);
    play.SetSettings(content.FadeCurve());
    auto& stop = root.AddComponent<FadeOutAudioStop>();
    stop.SetSource(&source);
    stop.SetFader(&fader);
    stop.SetVolume(&volume);
    stop.SetSettings(content.FadeCurve());
    audio.SetPlay(&play);
    audio.SetStop(&stop);
    // One copy at a time, where an effect may have eight: two loops over each other would be heard
    // as a muddle.
    audio.Limit(1);
    return root;
}

// The arguments after the builder are passed on to it: "Pop" and 0.6 become the clip and volume of
// POP_SOUND. UiButton looks that template up for its press sound, so it has to be registered
// before a button is built.
void RegisterSoundRecipes(ContentLibrary& content) {
    AddRecipe(content, UNLOCK_SOUND, BuildSound, "Unlock", 0.8f);
    AddRecipe(content, REPORT_SOUND, BuildSound, "Report", 0.8f);
    AddRecipe(content, FANFARE_SOUND, BuildSound, "Fanfare", 0.8f);
    AddRecipe(content, HIT_SOUND, BuildSound, "Hit", 0.7f);
    AddRecipe(content, POP_SOUND, BuildSound, "Pop", 0.6f);
    AddRecipe(content, PORTAL_SOUND, BuildSound, "Portal", 0.7f);
    AddRecipe(content, MUSIC, BuildMusic);
}

}  // namespace Hatchvale::Content
