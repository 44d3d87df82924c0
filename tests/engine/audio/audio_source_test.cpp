/*
 * Checks when an AudioSource reports itself as playing: Play has no effect without a clip or on a
 * disabled source, and deactivating the scene object ends playback that is already running.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

class AudioSourceTest : public TestSupport::EngineTest {};

TEST_F(AudioSourceTest, PlaysOnlyWithAClipWhileEnabledAndStopsWhenSwitchedOff)
{
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->Play();
    EXPECT_FALSE(source->isPlaying());

    source->clip = DataAsset::Create<AudioClip>();
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());

    source->SetEnabled(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->sceneObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
