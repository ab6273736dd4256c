/*
 * Checks the components that tie interface widgets to sound. The first test binds a toggle to the
 * mute flag through a response and follows a change both ways: flag to widget when the panel is
 * built, widget to flag and store when it is flipped. The second raises a button's press signals
 * and counts mixer voices to see which signal starts the sound. Both build inside a BuildScope, so
 * that references are set before the components wake.
 */
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "game/audio/Volume.h"
#include "game/ui/UI_ButtonVolumeResponse.h"
#include "game/ui/UI_VolumeToggleResponse.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_Toggle.h"
#include "tests/game/audio/AudioScene.h"

using namespace Hatchvale;
using namespace AudioTests;

namespace {

class VolumeUiTest : public AudioScene {};

TEST_F(VolumeUiTest, TheSoundSwitchShowsAndSetsTheOppositeOfTheMute) {
    for (bool muted : {true, false}) {
        Volume::Muted(muted);
        engine::Toggle* shown = nullptr;
        {
            engine::Scene::BuildScope build(engine.GetScene());
            engine::SceneObject& panel = engine.GetScene().CreateObject("sound switch");
            shown = &panel.AddComponent<engine::Toggle>();
            auto& response = panel.AddComponent<UI_VolumeToggleResponse>();
            response.SetToggle(shown);
            auto& toggle = panel.AddComponent<UI_Toggle>();
            toggle.SetToggleResponse(&response);
            // The switch reaches the flag by this route: OnValueChanged calls UI_Toggle::Toggle,
            // which works through the response set above.
            shown->OnValueChanged.Subscribe(&toggle, &UI_Toggle::Toggle);
        }
        EXPECT_EQ(shown->IsOn(), !muted);
        EXPECT_EQ(Volume::Muted(), muted) << "showing the state changes nothing";

        // The switch shows !muted, so setting it to muted is always a change. With muted true it
        // goes from off to on, the flag becomes false and 0 is stored.
        shown->IsOn(muted);  // the player flips it
        EXPECT_EQ(Volume::Muted(), !muted);
        EXPECT_EQ(store.GetInt("Volume_Muted", -1), muted ? 0 : 1);
    }
}

TEST_F(VolumeUiTest, ButtonSoundsPlayOnTheirOwnPressEventWhileEnabled) {
    engine::Template& click = SoundTemplate(PlayKind::OneShot, StopKind::Instant);
    for (bool down : {true, false}) {
        engine::SceneObject& holder = engine.GetScene().CreateObject("button");
        UI_ButtonVolumeResponse* response = nullptr;
        UI_Button* button = nullptr;
        {
            engine::Scene::BuildScope build(engine.GetScene());
            button = &holder.AddComponent<UI_Button>();
            if (down)
                response = &holder.AddComponent<UI_ButtonDownVolumeResponse>();
            else
                response = &holder.AddComponent<UI_ButtonUpVolumeResponse>();
            response->SetAudio(click.PrototypeComponent<Audio>());
        }
        // The down response must answer OnDown alone and the up response OnUp alone, so the two
        // signals swap roles between the rounds.
        engine::Signal<>& own = down ? button->OnDown : button->OnUp;
        engine::Signal<>& other = down ? button->OnUp : button->OnDown;
        // Counted afresh each round, because voices started in the round before may still be
        // there.
        const std::size_t before = mixer.VoiceCount();
        other.Raise();
        EXPECT_EQ(mixer.VoiceCount(), before) << (down ? "down" : "up");
        own.Raise();
        EXPECT_EQ(mixer.VoiceCount(), before + 1) << (down ? "down" : "up");
        response->Enabled(false);
        own.Raise();
        EXPECT_EQ(mixer.VoiceCount(), before + 1) << (down ? "down" : "up");
    }
}

}  // namespace
