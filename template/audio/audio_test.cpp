/*
 * Checks the sound switch, the button clicks and the life of pooled sources in a booted game. Play
 * counts by clip name show what was started, and the pool's count shows which sources have come
 * back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/testing/TestGame.h"
#include "template/anim/AnimationModule.h"
#include "template/anim/AnimationSystem.h"
#include "template/audio/AudioModule.h"
#include "template/audio/ClickTones.h"
#include "template/core/Playframe.h"
#include "template/testing/HubTestContent.h"

using namespace PlayframeNamespace;
using engine::testing::TestGame;

namespace {

engine::AudioSystem& Audio() { return engine::World::Current().Get<engine::AudioSystem>(); }

}  // namespace

// With no stored preference the switch reads as on. The fallback of -1 in the later read tells a
// stored 0 from a missing key.
TEST(AudioModule, TheSwitchDefaultsOnAndIsStoredAndApplied) {
  TestGame game(template_testing::HubContent());
  ASSERT_TRUE(game.Boot());
  AudioModule* audio = Playframe::Audio();
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->AudioEnabled());
  EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
  audio->SetAudioEnabled(false);
  EXPECT_EQ(engine::Prefs::GetInt(AudioModule::AUDIO_ENABLED_KEY, -1), 0);
  EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
}

TEST(AudioModule, ClicksAreSilentWhileOffButClipsStillPlay) {
  TestGame game(template_testing::HubContent());
  ASSERT_TRUE(game.Boot());
  AudioModule* audio = Playframe::Audio();
  AssignGeneratedClickTones(*audio);
  for (const auto& clip : {audio->neutralButtonClick, audio->positiveButtonClick, audio->negativeButtonClick}) {
    EXPECT_GE(clip->Length(), 0.06f - 1e-4f);
    EXPECT_LE(clip->Length(), 0.09f + 1e-4f);
  }
  audio->PlayButtonClickAudio(AudioModule::ButtonState::Positive);
  // A value outside the enum must play nothing, so the positive click's count stays at 1.
  audio->PlayButtonClickAudio(static_cast<AudioModule::ButtonState>(7));
  EXPECT_EQ(Audio().PlayCount("ClickPositive"), 1);
  audio->SetAudioEnabled(false);
  audio->PlayButtonClickAudio(AudioModule::ButtonState::Negative);
  EXPECT_EQ(Audio().PlayCount("ClickNegative"), 0);
  // Playing the same clip directly bypasses the click's check of the switch, so a source is
  // returned and the count rises to 1.
  EXPECT_NE(audio->Play2DClip(audio->negativeButtonClick), nullptr);
  EXPECT_EQ(Audio().PlayCount("ClickNegative"), 1);
  EXPECT_EQ(audio->Play2DClip(nullptr), nullptr);
}

TEST(AudioModule, OneShotSourcesReturnAfterTheClipInRealTimeLoopsNever) {
  TestGame game(template_testing::HubContent());
  ASSERT_TRUE(game.Boot());
  AudioModule* audio = Playframe::Audio();
  engine::Time::SetTimeScale(0);
  auto clip = engine::AudioClip::Silence("TwoSeconds", 2.0f);
  engine::AudioSource* once = audio->Play3DClip(clip, {1, 2, 3});
  ASSERT_NE(once, nullptr);
  EXPECT_FLOAT_EQ(once->SpatialBlend(), 1.0f);
  EXPECT_EQ(once->rolloffMode, engine::AudioRolloffMode::Linear);
  engine::AudioSource* looping = audio->Play2DClip(clip, true);
  EXPECT_EQ(audio->audioSources->Count(), 0);
  game.StepSeconds(1.9);
  EXPECT_EQ(audio->audioSources->Count(), 0);
  game.StepSeconds(0.2);
  ASSERT_EQ(audio->audioSources->Count(), 1);
  EXPECT_EQ(audio->audioSources->Items()[0], once);
  game.StepSeconds(5);
  EXPECT_EQ(audio->audioSources->Count(), 1);
  audio->Pool(looping);
  EXPECT_EQ(audio->audioSources->Count(), 2);
}

// The 10 s clip is still playing at the scene change, so its source dies with the old scene and
// the reference turns empty. The next play must get a live source, not the dead one.
TEST(AudioModule, ASceneUnloadMakesNewSources) {
  TestGame game(template_testing::HubContent());
  ASSERT_TRUE(game.Boot());
  AudioModule* audio = Playframe::Audio();
  engine::Ref<engine::AudioSource> first = audio->Play2DClip(engine::AudioClip::Silence("Long", 10.0f));
  ASSERT_TRUE(game.LoadScene("Second"));
  game.Step();
  EXPECT_FALSE(first);
  engine::AudioSource* fresh = audio->Play2DClip(engine::AudioClip::Silence("Short", 0.1f));
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetGameObject()->Name(), AudioModule::SOURCE_NAME);
}
