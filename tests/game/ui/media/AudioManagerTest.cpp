/*
 * Checks how the audio manager plays sounds, returns their sources, fades and chooses music, and
 * preloads clips. Many results depend on time, so the tests move it forward themselves with
 * RunSeconds and RunFrames and call the manager's Update() by hand where they follow a source back
 * to the idle pool. Some tests call the manager directly; others send events, which reach it
 * through a QAudioLogic component, and these hand the manager to QAudioLogic before creating that
 * component. The fixture's bundles hold only some of the clips, which the tests use to cover
 * missing ones.
 */
#include "MediaFixture.h"

#include "base/Preferences.h"
#include "base/Random.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/SettingEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/audio/QAudioLogic.h"
#include "game/ui/audio/QAudioManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace mediatest {
namespace {

class AudioManager : public MediaFixture {
protected:
    AudioManager() {
        // Clips are loaded through the resource manager, so it is initialised before the audio
        // manager can ask for one.
        QNewResourceManager::Instance()->Init();
        root = &engine::GameObject::Create("audio root");
        manager = std::make_unique<QAudioManager>(root->GetTransform());
    }
    ~AudioManager() override { manager.reset(); }

    // Gives 0 both for a name with no queue and for one whose queue is empty; a test that needs to
    // tell them apart counts the keys itself.
    std::size_t Playing(const std::string& name) const {
        auto found = manager->PlayingSounds().find(name);
        return found == manager->PlayingSounds().end() ? 0 : found->second.size();
    }
    // Null when no music is playing or the index is past the end, so it can be used directly in an
    // assertion.
    engine::AudioSource* Music(std::size_t i = 0) const {
        auto* list = manager->PlayingMusic();
        return list && i < list->size() ? (*list)[i].Get() : nullptr;
    }

    engine::GameObject* root = nullptr;
    std::unique_ptr<QAudioManager> manager;
};

TEST_F(AudioManager, TheSameSoundWithinSixHundredthsOfASecondPlaysOnce) {
    manager->PlayAudio("ui_button");
    manager->PlayAudio("ui_button");
    manager->PlayAudio("ui_open");
    EXPECT_EQ(Playing("ui_button"), 1u);
    EXPECT_EQ(Playing("ui_open"), 1u);
    RunSeconds(0.05);
    // 0.05 s after the first play, so still refused. The next request comes 0.07 s after that play
    // but only 0.02 s after this one, and its success shows that a refused request does not start
    // the wait again.
    manager->PlayAudio("ui_button");
    EXPECT_EQ(Playing("ui_button"), 1u);
    RunSeconds(0.02);
    manager->PlayAudio("ui_button");
    // The sum counts the first sound's source whether it is still in the queue or already idle.
    EXPECT_EQ(Playing("ui_button") + manager->IdleSourceCount(), 2u);
}

TEST_F(AudioManager, AMissingClipIsLoggedAndTriedAgainWithoutTheGuard) {
    manager->PlayAudio("ui_close");  // a row without a packed clip in the fixture
    EXPECT_TRUE(log_->Contains("[Audio]Can't load audioPath =Audios/ui_close"));
    EXPECT_EQ(Playing("ui_close"), 0u);
    manager->isPlaySound = false;
    // This name has not been played before in the test, so the repeat guard cannot be the reason
    // the request is dropped.
    manager->PlayAudio("ui_button");
    EXPECT_EQ(Playing("ui_button"), 0u) << "sound off drops requests";
}

TEST_F(AudioManager, FinishedSourcesGoBackOnePerNameAFrameAndEmptyQueuesLeave) {
    manager->PlayAudio("ui_button");
    auto* source = manager->PlayingSounds().at("ui_button").front().Get();
    EXPECT_EQ(source->Owner().Parent(), root);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f) << "the row's volume";
    RunSeconds(0.5);
    // Update() is called by hand to see its two steps. The first call takes the finished source
    // out but leaves the empty queue under its name; the second removes the queue.
    manager->Update();
    EXPECT_EQ(manager->IdleSourceCount(), 1u) << "the finished source goes back";
    EXPECT_EQ(manager->PlayingSounds().count("ui_button"), 1u) << "its empty queue leaves a frame later";
    manager->Update();
    EXPECT_EQ(Playing("ui_button"), 0u);
    EXPECT_EQ(manager->IdleSourceCount(), 1u);
    EXPECT_EQ(manager->PlayingSounds().count("ui_button"), 0u);
    EXPECT_EQ(manager->DumpInfo(), "playing count = 0\ncache count = 1\n");
}

TEST_F(AudioManager, MusicLoopsAtItsRowVolumeAndTheSwitchMutesAndRestores) {
    // With music off the track still starts, at volume 0. Switching it on therefore only has to
    // raise the volume to the row's 0.6 and does not start the track again.
    manager->isPlayMusic = false;
    manager->PlayMusics({"music_home_1", "missing_track"});
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(manager->PlayingMusic()->size(), 1u) << "a track without a clip is skipped";
    EXPECT_TRUE(Music()->Loop());
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.0f);
    manager->PauseMusic(false);
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.6f);
    // The track was started in lower case, so this also shows that case does not matter in the
    // lookup.
    EXPECT_TRUE(manager->IsMusicPlaying("MUSIC_HOME_1"));
}

TEST_F(AudioManager, AStopFadesOverASecondAndARestartKeepsItsClip) {
    manager->PlayMusics({"music_level_1"});
    engine::AudioSource* old = Music();
    manager->StopMusic();
    // The list is gone at once although the old source is still sounding, so the test keeps its
    // own pointer to follow the fade.
    EXPECT_EQ(manager->PlayingMusic(), nullptr);
    RunSeconds(0.5);
    // Half way through the fade the volume must have dropped without reaching silence; the bounds
    // are wide enough not to fix the exact curve.
    EXPECT_GT(old->Volume(), 0.1f);
    EXPECT_LT(old->Volume(), 0.45f);
    manager->PlayMusics({"music_level_1"});
    engine::AudioSource* fresh = Music();
    // The restart needs a source of its own. If it took over the fading one, the end of that fade
    // would clear the clip of the track just started.
    ASSERT_NE(fresh, old);
    // Together with the first half second this makes 1.1 s since the stop, just past the end of
    // the fade.
    RunSeconds(0.6);
    EXPECT_EQ(old->Clip(), nullptr) << "the faded track is released";
    ASSERT_NE(fresh->Clip(), nullptr);
    EXPECT_TRUE(fresh->IsPlaying());
    EXPECT_FALSE(manager->IsClipCached("music_level_1")) << "the release took the cache entry";
}

// Only the playing track and the one fading stay decoded: a released track's data goes with it,
// while the sounds the manager keeps stay playable.
TEST_F(AudioManager, AReleasedTrackIsNoLongerDecoded) {
    manager->PlayAudio("ui_button");
    manager->PlayMusics({"music_level_1"});
    // A weak pointer watches the clip without keeping it alive, so expired() tells whether the
    // manager has let go of its data.
    std::weak_ptr<const engine::AudioClip> first = Music()->Clip();
    manager->StopMusic();
    manager->PlayMusics({"music_home_1"});
    std::weak_ptr<const engine::AudioClip> second = Music()->Clip();
    RunSeconds(0.5);
    EXPECT_FALSE(first.expired()) << "still fading";
    RunSeconds(0.6);
    EXPECT_TRUE(first.expired()) << "the faded track's data is gone";
    // No StopMusic() before this call, so the home track is replaced without a fade and its data
    // must be gone on the very next line.
    manager->PlayMusics({"music_level_1"});
    EXPECT_TRUE(second.expired()) << "a track replaced at once is gone at once";
    ASSERT_NE(Music()->Clip(), nullptr) << "a released track can be played again";
    EXPECT_TRUE(manager->IsClipCached("ui_button")) << "sounds are kept";
}

TEST_F(AudioManager, TheMusicChoiceFollowsTheLevel) {
    const std::vector<std::string> game = {"g1", "g2", "g3"}, lobby = {"h1", "h2"};
    struct Case {
        bool isLobby;
        int level;
        std::string expected;
    };
    // The game levels here stay at twenty or below, where the choice depends on the level alone
    // and no roll or stored pick comes in.
    const Case cases[] = {
        {false, 1, "g3"}, {false, 5, "g1"}, {false, 12, "g2"}, {false, 16, "g3"},
        {true, 5, "h1"},  {true, 20, "h1"}, {true, 30, "h2"},  {true, 35, "h1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QAudioManager::ChooseMusic(c.isLobby, c.isLobby ? lobby : game, c.level, false), c.expected)
            << (c.isLobby ? "lobby " : "game ") << c.level;
    EXPECT_EQ(QAudioManager::ChooseMusic(false, {"only"}, 1, false), "only") << "L = 1 with one track";
    // Level 16 gave "g3" in the table above; the last argument, true, overrides that with the
    // first track.
    EXPECT_EQ(QAudioManager::ChooseMusic(false, game, 16, true), "g1") << "the editor plays the first";
    // Level 30 asks for the second lobby track, as the table above shows, and this list has only
    // one.
    EXPECT_EQ(QAudioManager::ChooseMusic(true, {"h1"}, 30, false), "") << "an empty position chooses nothing";
}

TEST_F(AudioManager, AboveTwentyTheLevelTrackIsRolledEveryThirdLevelAndStored) {
    const std::vector<std::string> game = {"g1", "g2", "g3"};
    auto& preferences = base::Preferences::Shared();
    // A fixed seed makes the roll the same on each run.
    base::Random::Shared().Seed(7);
    const std::string at24 = QAudioManager::ChooseMusic(false, game, 24, false);
    EXPECT_EQ(preferences.GetInt("pomvale_music_level"), 24);
    // What is stored is an index into the track list, not a name, so it depends on the order of
    // the list.
    const int rolled = preferences.GetInt("pomvale_music");
    EXPECT_EQ(at24, game[static_cast<std::size_t>(rolled)]);
    // Asking again at 24, then at 25 and 26, must reuse the stored pick; the stored level staying
    // at 24 shows that nothing was rolled.
    for (int level : {24, 25, 26}) EXPECT_EQ(QAudioManager::ChooseMusic(false, game, level, false), at24) << level;
    EXPECT_EQ(preferences.GetInt("pomvale_music_level"), 24);
    // 27 rolls again. Only the stored level is checked, since a new roll may land on the same
    // track.
    QAudioManager::ChooseMusic(false, game, 27, false);
    EXPECT_EQ(preferences.GetInt("pomvale_music_level"), 27);
    // Three tracks have indices 0 to 2. Level 28 does not roll, so it reads this 9 and has to fall
    // back to the first track.
    preferences.SetInt("pomvale_music", 9);
    EXPECT_EQ(QAudioManager::ChooseMusic(false, game, 28, false), "g1") << "a stored pick out of range falls back";
}

TEST_F(AudioManager, ASecondLobbyRequestAtThirtyKeepsTheTrackPlaying) {
    QAudioLogic::SetRuntimeManager(manager.get());
    auto record = std::make_shared<QUserData>();
    record->SetLevel(30);
    // The music event carries no level, so the choice takes it from the runtime's record; at 30
    // the lobby gets its second track.
    QGameRuntime::Instance()->SetUserData(record);
    engine::GameObject::Create("QAudioLogic").AddComponent<QAudioLogic>();
    auto* events = QEventManager::Instance();
    events->Send(GameEvents::PlayMusic::Create(true));
    ASSERT_NE(Music(), nullptr);
    engine::AudioSource* first = Music();
    EXPECT_EQ(first->Clip()->Name(), "music_home_2");
    events->Send(GameEvents::PlayMusic::Create(true));
    // The same source is still there, so the second request neither restarted nor replaced the
    // track.
    EXPECT_EQ(Music(), first);
    events->Send(GameEvents::PauseMusic::Create());
    EXPECT_EQ(manager->PlayingMusic(), nullptr) << "the event stops the music, it does not mute it";
}

TEST_F(AudioManager, TheSettingsSwitchesReachTheManager) {
    QAudioLogic::SetRuntimeManager(manager.get());
    engine::GameObject::Create("QAudioLogic").AddComponent<QAudioLogic>();
    manager->PlayMusics({"music_home_1"});
    auto* events = QEventManager::Instance();
    events->Send(QSettingEvents::MusicEnabled::Create(false));
    EXPECT_FALSE(manager->isPlayMusic);
    // Music() still finds a source: the switch silences the track and leaves it in the list,
    // unlike the PauseMusic event.
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.0f);
    events->Send(QSettingEvents::MusicEnabled::Create(true));
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.6f);
    events->Send(QSettingEvents::SoundEnabled::Create(false));
    events->Send(GameEvents::PlayAudio::Create(ButtonSound::Open));
    EXPECT_EQ(Playing("ui_open"), 0u);
    events->Send(QSettingEvents::SoundEnabled::Create(true));
    // No time has passed since the dropped request, so this one succeeds only because a request
    // made with sound off does not start the repeat guard.
    events->Send(GameEvents::PlayAudio::Create(ButtonSound::Open));
    EXPECT_EQ(Playing("ui_open"), 1u);
}

TEST_F(AudioManager, APreloadPausesAFrameAfterEverySecondClipAndOnlyOnce) {
    // The audio source serves merely as a component on which the routine can be started.
    auto& owner = engine::GameObject::Create("owner").AddComponent<engine::AudioSource>();
    int calls = 0;
    owner.StartRoutine(manager->PreloadAudioAsync(PreloadType::Lobby, [&] { ++calls; }));
    // Six common sounds and the two of the jigsaw on home (those without a clip in the fixture count
    // too): four pauses.
    EXPECT_EQ(calls, 0);
    // The eight clips pause after the 2nd, 4th, 6th and 8th. Starting the routine runs it to the
    // first pause and three frames bring it to the fourth, so the callback comes only in the
    // fourth frame.
    RunFrames(3);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager->IsClipCached("ui_button"));
    EXPECT_FALSE(manager->IsClipCached("music_home_1")) << "music is never preloaded";
    owner.StartRoutine(manager->PreloadAudioAsync(PreloadType::Lobby, [&] { ++calls; }));
    EXPECT_EQ(calls, 2) << "a group already loaded calls back on the first step";
    manager->PreloadAudioSync(PreloadType::Game);
    // Lobby was asked for twice and Game once, so a group is listed once however often it is
    // requested.
    EXPECT_EQ(manager->PreloadedTypes().size(), 2u);
}

}  // namespace
}  // namespace mediatest
