#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/config/tables/QTableAudio.h"
#include "game/core/types/PreloadType.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

// Plays the game's sounds and music on pooled sound sources: a sound at most once per 0.06 s of
// the frame clock, music looping at its row's volume, faded out over a second when it stops and
// silent while music is switched off, and the sounds of a scene group loaded ahead of need.
// Clips are shared, so a track released while another source plays it keeps playing.
class QAudioManager {
public:
    using PreloadType = ::PreloadType;
    using AudioEntry = QTableAudio::Entry;

    static constexpr std::string_view AUDIOPATH = "Audios/{0}";
    static constexpr float kRepeatGuardSeconds = 0.06f;
    static constexpr float kStopFadeSeconds = 1.0f;
    static constexpr std::string_view kStopFadeTweenId = "audio_stop_fade_tween";
    static constexpr std::string_view kAudioBundle = "audios";
    static constexpr std::string_view kSourceTemplate = "Templates/Audio/BaseAudio";

    // The rows of the audio table by resource name (the first row of a name wins).
    explicit QAudioManager(engine::Transform& audioSourceRoot);
    QAudioManager(const QAudioManager&) = delete;
    QAudioManager& operator=(const QAudioManager&) = delete;
    ~QAudioManager();

    // Plays a sound once; dropped while sound is off or when it started less than 0.06 s ago.
    void PlayAudio(std::string_view clipName);
    // Replaces the music by these tracks, looping.
    void PlayMusics(const std::vector<std::string>& names);
    // Fades the music out over 1 s, then releases it.
    void StopMusic();
    // Silences the playing music, or gives each track its row's volume back.
    void PauseMusic(bool pause);
    bool IsMusicPlaying(std::string_view name) const;

    void PreloadAudioSync(PreloadType type);
    // Loads a group over frames (a frame's pause after every second clip it had to load), then
    // calls back; run it as a routine of a component.
    engine::Routine PreloadAudioAsync(PreloadType type, std::function<void()> callback);

    // Returns finished sound sources to the pool: at most one per sound name a frame.
    void Update();

    std::shared_ptr<const engine::AudioClip> GetAudioClip(std::string_view name);
    engine::AudioSource* GetAudioSource();
    void SetAudioClip(engine::AudioSource& source, std::shared_ptr<const engine::AudioClip> clip, bool loop, float volume);
    void PutAudioSource(engine::AudioSource& source);
    void DestroyMusic(engine::AudioSource& source);
    static std::string GetAudioClipPath(std::string_view name);

    // "playing count = N\ncache count = M\n" for the developer panel.
    std::string DumpInfo() const;

    // Chooses the music track for the lobby or a level from the candidates (the unplayed music rows
    // of that group, in table order) and the player's level; empty for none. May roll and store
    // the level track in the preferences.
    static std::string ChooseMusic(bool isLobby, const std::vector<std::string>& candidates, int level, bool isEditor);
    // The unplayed music rows of a group, in table order.
    std::vector<std::string> MusicCandidates(bool isLobby) const;

    bool isPlayMusic = true;
    bool isPlaySound = true;

    // For tests and the developer panel.
    std::size_t IdleSourceCount() const { return _cacheAudioSources.size(); }
    std::size_t CachedClipCount() const { return _cacheAudioClips.size(); }
    bool IsClipCached(std::string_view name) const;
    const std::vector<engine::Ref<engine::AudioSource>>* PlayingMusic() const {
        return _hasMusicList ? &_playingMusicList : nullptr;
    }
    const std::map<std::string, std::deque<engine::Ref<engine::AudioSource>>, std::less<>>& PlayingSounds() const {
        return _playingAudioSources;
    }
    const std::vector<PreloadType>& PreloadedTypes() const { return _preLoadTypes; }

private:
    float EntryVolume(std::string_view name) const;
    std::vector<std::shared_ptr<const AudioEntry>> PreloadRows(PreloadType type) const;
    bool LoadForPreload(const AudioEntry& row);
    static double FrameClock();

    engine::Ref<engine::GameObject> _audioSourceRoot;
    std::map<std::string, std::shared_ptr<const AudioEntry>, std::less<>> _audioEntries;
    std::vector<std::shared_ptr<const AudioEntry>> _rowsInOrder;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> _cacheAudioClips;
    std::deque<engine::Ref<engine::AudioSource>> _cacheAudioSources;
    std::map<std::string, std::deque<engine::Ref<engine::AudioSource>>, std::less<>> _playingAudioSources;
    std::map<std::string, double, std::less<>> _audioPlayTimestamps;
    std::vector<engine::Ref<engine::AudioSource>> _playingMusicList;
    bool _hasMusicList = false;
    std::vector<PreloadType> _preLoadTypes;
};
