/*
 * Drives clips, sources and the listener through a booted TestGame and checks what the audio
 * system exposes: the voices now playing and the ordered event record. Each test boots its own
 * game first, because creating objects and calling System() both need a current world. Voices
 * advance in the late phase of a frame, so a test steps the game to move playback on.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

// Clears playOnAwake so that the voices and events a test counts come from its own Play calls.
AudioSource* QuietSource(const char* name) {
  auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
  source->playOnAwake = false;
  return source;
}

// Looks the system up through the current world on each call, so no test holds on to another
// game's system.
AudioSystem& System() { return World::Current().Get<AudioSystem>(); }

TEST(AudioClip, TonesHaveTheirLengthAndBadInputGivesAnEmptyClip) {
  TestGame game;
  game.Boot();
  auto tone = AudioClip::Tone("Beep", 440, 0.25f, 0.5f, 8000);
  EXPECT_FLOAT_EQ(tone->Length(), 0.25f);
  // 0.25 s at 8000 frames per second gives 2000 frames.
  EXPECT_EQ(tone->SampleFrames(), 2000);
  float peak = 0;
  for (float s : tone->Samples()) peak = std::max(peak, std::fabs(s));
  // A 440 Hz period spans about 18.2 samples at this rate, so no sample need land exactly on the
  // crest; hence the tolerance.
  EXPECT_NEAR(peak, 0.5f, 0.01f);
  // A negative, NaN or huge length still yields a clip object, so callers can read its zero length
  // without a null check.
  for (float seconds : {-1.0f, std::nanf(""), 1e9f}) {
    auto bad = AudioClip::Tone("Bad", 440, seconds);
    EXPECT_FLOAT_EQ(bad->Length(), 0.0f);
  }
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "invalid pitch, length or volume"));
}

TEST(AudioSource, PlaysForTheClipsLengthOrLoopsAndRecordsWhatHappened) {
  TestGame game;
  game.Boot();
  AudioSource* source = QuietSource("Speaker");
  source->clip = AudioClip::Tone("Click", 880, 0.5f);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  game.StepSeconds(0.4);
  EXPECT_TRUE(source->IsPlaying());
  // 0.4 s + 0.2 s passes the clip's 0.5 s, so the voice runs out by itself and the record gets
  // Finish, not Stop.
  game.StepSeconds(0.2);
  EXPECT_FALSE(source->IsPlaying());
  ASSERT_EQ(System().Record().size(), 2u);
  EXPECT_EQ(System().Record()[0].kind, AudioEvent::Kind::Play);
  EXPECT_EQ(System().Record()[0].clip, "Click");
  EXPECT_EQ(System().Record()[0].source, "Speaker");
  EXPECT_EQ(System().Record()[1].kind, AudioEvent::Kind::Finish);

  source->loop = true;
  source->Play();
  // Two seconds are four rounds of the clip, so Time() has to wrap to stay below 0.5.
  game.StepSeconds(2.0);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_LT(source->Time(), 0.5f);
  // Playback runs on real time: a stopped clock of the game does not hold it.
  Time::SetTimeScale(0);
  game.Step(2);
  EXPECT_GT(source->Time(), 0.0f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(System().Record().back().kind, AudioEvent::Kind::Stop);
}

TEST(AudioSource, OneShotsPlayOnTopAndNeedAClip) {
  TestGame game;
  game.Boot();
  AudioSource* source = QuietSource("Fx");
  auto whoosh = AudioClip::Tone("Whoosh", 300, 0.2f);
  source->PlayOneShot(whoosh, 0.5f);
  source->PlayOneShot(whoosh);
  source->PlayOneShot(nullptr);
  source->Play();  // no clip: nothing
  EXPECT_FALSE(source->IsPlaying()) << "one-shots are not the main clip";
  EXPECT_EQ(System().Voices().size(), 2u);
  // The null one-shot and the Play without a clip add neither a voice nor an event.
  EXPECT_EQ(System().PlayCount("Whoosh"), 2);
  EXPECT_FLOAT_EQ(System().Record()[0].volume, 0.5f);
  game.StepSeconds(0.3);
  EXPECT_TRUE(System().Voices().empty());
}

TEST(AudioSource, PlaysOnAwakeAndStopsWhenSwitchedOffOrItsSceneUnloads) {
  Content content;
  content.AddScene("Level", [](Scene&) {
    // The clip is set after AddComponent, so the scene relies on play-on-awake starting later than
    // that call.
    auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
    source->clip = AudioClip::Tone("Theme", 220, 1.0f);
    source->loop = true;
  });
  content.AddScene("Next", [](Scene&) {});
  TestGame game(content);
  game.Boot("Level");
  auto* music = GameObject::Find("Music")->GetComponent<AudioSource>();
  EXPECT_TRUE(music->IsPlaying());
  music->GetGameObject()->SetActive(false);
  EXPECT_FALSE(music->IsPlaying());
  // Switching the object on again restarts the music without a call to Play.
  music->GetGameObject()->SetActive(true);
  EXPECT_TRUE(music->IsPlaying());
  game.LoadScene("Next");
  EXPECT_TRUE(System().Voices().empty());
  EXPECT_EQ(GameObject::Find("Music"), nullptr);
}

TEST(AudioListener, VolumeMutesEverythingAndPositionedSourcesRollOffLinearly) {
  TestGame game;
  game.Boot();
  GameObject::Create("Ears")->AddComponent<AudioListener>();
  AudioSource* source = QuietSource("Horn");
  source->rolloffMode = AudioRolloffMode::Linear;
  source->SetMinDistance(1);
  source->SetMaxDistance(11);
  source->SetSpatialBlend(1);
  struct Case {
    float distance;
    float volume;
  };
  // The listener stays at the origin, so x is the distance. Between 1 and 11 the volume falls
  // linearly: at 6 it is (11 - 6) / (11 - 1) = 0.5. Nearer than the minimum it stays 1, beyond the
  // maximum 0.
  for (const Case& c : {Case{0.5f, 1.0f}, Case{6.0f, 0.5f}, Case{11.0f, 0.0f}, Case{50.0f, 0.0f}}) {
    source->GetTransform()->SetPosition({c.distance, 0, 0});
    EXPECT_NEAR(source->EffectiveVolume(), c.volume, 1e-5f) << c.distance;
  }
  source->SetSpatialBlend(0);
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 1.0f) << "a flat sound ignores distance";

  AudioListener::SetVolume(0);
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);
  // NaN is rejected and the earlier volume, 0, stays; the finite 3 below is clamped to 1 instead.
  AudioListener::SetVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "non-finite volume"));
  AudioListener::SetVolume(3);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
  source->SetVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

}  // namespace
