/*
 * Sounds and music share one path: the clip comes from the cache or the asset bundle, the source
 * from the idle pool or a template, and SetAudioClip joins the two before Play. A started sound
 * waits in a queue under its name until Update finds it finished and pools its source, so Update
 * has to keep running. Music sits in a separate list that PlayMusics and StopMusic empty through
 * DestroyMusic, which also drops the clip. Choosing a track and preloading a group both filter the
 * table rows by scene and type.
 */
#include "game/ui/audio/QAudioManager.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/ui/resources/QNewResourceManager.h"

#include <algorithm>

namespace {
// Holds the position of the rolled track in the candidate list, not its name; the second key holds
// the level it was rolled for.
constexpr std::string_view kMusicKey = "pomvale_music";
constexpr std::string_view kMusicLevelKey = "pomvale_music_level";
constexpr int kMusicType = 0;
constexpr int kSoundType = 1;
}  // namespace

QAudioManager::QAudioManager(engine::Transform& audioSourceRoot) : _audioSourceRoot(&audioSourceRoot.Owner()) {
    for (const auto& row : QTableManager::Instance().GetAudio().entries()) {
        _rowsInOrder.push_back(row);
        _audioEntries.emplace(row->Resource(), row);  // keeps the first row of a name
    }
}

QAudioManager::~QAudioManager() = default;

// Without a current world the time stays at 0, so a second play of the same name counts as too
// soon.
double QAudioManager::FrameClock() {
    return engine::World::HasCurrent() ? engine::World::Current().GetTime().TimeSinceStart() : 0.0;
}

// The path serves as cache key and in log lines; the bundle itself is asked for the bare name.
std::string QAudioManager::GetAudioClipPath(std::string_view name) { return base::Format(AUDIOPATH, name); }

// A name without a table row plays at full volume.
float QAudioManager::EntryVolume(std::string_view name) const {
    auto found = _audioEntries.find(name);
    return found != _audioEntries.end() ? found->second->Volume() : 1.0f;
}

bool QAudioManager::IsClipCached(std::string_view name) const {
    return _cacheAudioClips.count(GetAudioClipPath(name)) > 0;
}

void QAudioManager::PlayAudio(std::string_view clipName) {
    if (!isPlaySound) return;
    const double now = FrameClock();
    // A sound started at 10.00 s is dropped at 10.05 s and plays again at 10.07 s. Each name has
    // its own guard.
    if (auto last = _audioPlayTimestamps.find(clipName);
        last != _audioPlayTimestamps.end() && now - last->second < kRepeatGuardSeconds)
        return;
    const float volume = EntryVolume(clipName);
    // The clip comes before the source, so a missing clip takes no source out of the pool.
    auto clip = GetAudioClip(clipName);
    if (!clip) return;
    engine::AudioSource* source = GetAudioSource();
    if (!source) return;
    SetAudioClip(*source, clip, false, volume);
    source->Play();
    auto queue = _playingAudioSources.find(clipName);
    if (queue == _playingAudioSources.end())
        queue = _playingAudioSources.emplace(std::string(clipName), std::deque<engine::Ref<engine::AudioSource>>{}).first;
    queue->second.emplace_back(source);
    // Stored only on a real start, so a sound whose clip is missing is tried again next time.
    _audioPlayTimestamps[std::string(clipName)] = now;
}

std::shared_ptr<const engine::AudioClip> QAudioManager::GetAudioClip(std::string_view name) {
    const std::string path = GetAudioClipPath(name);
    if (auto cached = _cacheAudioClips.find(path); cached != _cacheAudioClips.end()) return cached->second;
    auto* resources = QNewResourceManager::Instance();
    auto clip = resources ? resources->LoadFromAssetBundle<engine::AudioClip>(kAudioBundle, name) : nullptr;
    // A failure is not cached: the next request tries the bundle again and logs again.
    if (!clip) {
        base::Log::Error("[Audio]Can't load audioPath =" + path);
        return nullptr;
    }
    _cacheAudioClips.emplace(path, clip);
    return clip;
}

engine::AudioSource* QAudioManager::GetAudioSource() {
    while (!_cacheAudioSources.empty()) {
        engine::AudioSource* source = _cacheAudioSources.front().Get();
        _cacheAudioSources.pop_front();
        if (source) return source;  // a source destroyed with its parent is simply forgotten
    }
    auto* resources = QNewResourceManager::Instance();
    engine::GameObject* object = resources ? resources->LoadFromResource(kSourceTemplate, true, nullptr) : nullptr;
    if (!object) return nullptr;
    auto* source = object->GetComponent<engine::AudioSource>();
    // An instance without a sound source is of no use here and would otherwise stay behind in the
    // scene.
    if (!source) engine::Destroy(*object);
    return source;
}

// Sets clip, loop and volume anew on every use, because a pooled source may last have served as
// looping music. If the root is gone, the source keeps the parent it has.
void QAudioManager::SetAudioClip(engine::AudioSource& source, std::shared_ptr<const engine::AudioClip> clip, bool loop,
                                 float volume) {
    source.SetClip(std::move(clip));
    source.SetPlayOnAwake(false);
    source.SetLoop(loop);
    source.SetVolume(volume);
    if (auto* root = _audioSourceRoot.Get()) source.Owner().SetParent(root, false);
}

// The caller must have taken the source out of its playing list, and may put it back only once; a
// source pooled twice would be handed to two sounds.
void QAudioManager::PutAudioSource(engine::AudioSource& source) {
    source.Stop();
    source.SetVolume(1.0f);
    source.SetClip(nullptr);
    _cacheAudioSources.emplace_back(&source);
}

void QAudioManager::DestroyMusic(engine::AudioSource& source) {
    // Taken before the source is cleared, since the clip's name is needed below to find its cache
    // entry.
    auto clip = source.Clip();
    source.Stop();
    source.SetClip(nullptr);
    PutAudioSource(source);
    // The cache lets the clip go; a source that started it again meanwhile holds its own share.
    if (!clip) return;
    _cacheAudioClips.erase(GetAudioClipPath(clip->Name()));
    // The bundle keeps every clip it decoded, so the track's data goes only with the bundle's hold
    // on it: the cached sounds and any source still playing keep their own shares, and the next
    // track opens the bundle again.
    if (auto* resources = QNewResourceManager::Existing()) resources->UnloadAssetBundle(kAudioBundle, true);
}

// Looks only at the oldest source of each name, so three finished plays of one sound take three
// calls to return. The emptied queue is found on a later call.
void QAudioManager::Update() {
    if (_playingAudioSources.empty()) return;
    std::string lastEmpty;
    bool anyEmpty = false;
    for (auto& [name, queue] : _playingAudioSources) {
        if (queue.empty()) {
            lastEmpty = name;
            anyEmpty = true;
            continue;
        }
        engine::AudioSource* oldest = queue.front().Get();
        if (!oldest) {
            queue.pop_front();
        } else if (!oldest->IsPlaying()) {
            queue.pop_front();
            PutAudioSource(*oldest);
        }
    }
    // Erased after the loop, because erasing inside it would break the iteration. One empty name
    // goes per call: with "a" and "b" both empty, "b" goes now and "a" next time.
    if (anyEmpty) _playingAudioSources.erase(lastEmpty);
}

void QAudioManager::PlayMusics(const std::vector<std::string>& names) {
    for (auto& ref : _playingMusicList)
        if (auto* source = ref.Get()) DestroyMusic(*source);
    _playingMusicList.clear();
    // Set even if no track starts, so PlayingMusic gives an empty list here and null after
    // StopMusic.
    _hasMusicList = true;
    for (const std::string& name : names) {
        const float volume = EntryVolume(name);
        auto clip = GetAudioClip(name);
        if (!clip) continue;
        engine::AudioSource* source = GetAudioSource();
        if (!source) continue;
        // With music switched off the track still runs, at volume 0, so PauseMusic(false) can make
        // it heard.
        SetAudioClip(*source, clip, true, isPlayMusic ? volume : 0.0f);
        source->Play();
        _playingMusicList.emplace_back(source);
    }
}

void QAudioManager::StopMusic() {
    for (auto& ref : _playingMusicList) {
        engine::AudioSource* source = ref.Get();
        if (!source) continue;
        // The fade holds a Ref, not the bare pointer, as the source may be destroyed before the
        // second is over.
        engine::Ref<engine::AudioSource> held(source);
        auto tween = engine::Tweens::ToFloat(
            [held] { return held ? held->Volume() : 0.0f; },
            [held](const float& volume) {
                if (held) held->SetVolume(volume);
            },
            0.0f, kStopFadeSeconds);
        tween->SetId(std::string(kStopFadeTweenId));
        // The manager lives for the process; the fade may outlast the level, not the manager.
        tween->OnComplete([this, held] {
            if (auto* faded = held.Get()) DestroyMusic(*faded);
        });
    }
    // Cleared at once, while the tracks still fade: a PlayMusics during the fade then leaves them
    // to their tweens and no source is released twice. IsMusicPlaying also stops reporting them
    // right away.
    _playingMusicList.clear();
    _hasMusicList = false;
}

// Changes only the volume; the tracks run on, and isPlayMusic, which decides the volume of later
// tracks, is left to the caller.
void QAudioManager::PauseMusic(bool pause) {
    for (auto& ref : _playingMusicList) {
        engine::AudioSource* source = ref.Get();
        if (!source) continue;
        if (pause) {
            source->SetVolume(0.0f);
        } else {
            float volume = 1.0f;
            if (source->Clip())
                for (const auto& row : _rowsInOrder)
                    if (row->Resource() == source->Clip()->Name()) {
                        volume = row->Volume();
                        break;
                    }
            source->SetVolume(volume);
        }
    }
}

// Goes by the clip a listed source holds, so silenced music counts as playing too.
bool QAudioManager::IsMusicPlaying(std::string_view name) const {
    for (const auto& ref : _playingMusicList) {
        const engine::AudioSource* source = ref.Get();
        if (source && source->Clip() && base::EqualsIgnoreCase(source->Clip()->Name(), name)) return true;
    }
    return false;
}

// Leaving out playing tracks shifts the positions that ChooseMusic picks by: with A, B and C in
// the table and A playing, position 0 is B. After StopMusic nothing is left out.
std::vector<std::string> QAudioManager::MusicCandidates(bool isLobby) const {
    const int scenes = isLobby ? static_cast<int>(PreloadType::Lobby) : static_cast<int>(PreloadType::Game);
    std::vector<std::string> names;
    for (const auto& row : _rowsInOrder)
        if (row->Scenes() == scenes && row->Type() == kMusicType && !IsMusicPlaying(row->Resource()))
            names.push_back(row->Resource());
    return names;
}

std::string QAudioManager::ChooseMusic(bool isLobby, const std::vector<std::string>& candidates, int level, bool isEditor) {
    const int count = static_cast<int>(candidates.size());
    // A position outside the list gives an empty name, meaning no track.
    auto at = [&](int index) { return index >= 0 && index < count ? candidates[static_cast<std::size_t>(index)] : std::string(); };
    if (isEditor) return at(0);
    if (isLobby) {
        if (level <= 20 && count > 0) return at(0);
        // Alternates every five levels: level 21 gives (4 + 1) % 2 = 1, the second track, and
        // level 25 gives (5 + 1) % 2 = 0, the first.
        return at((level / 5 + 1) % 2);
    }
    if (level == 1 && count >= 3) return at(2);
    if (level <= 9 && count >= 1) return at(0);
    if (level >= 10 && level <= 15 && count >= 2) return at(1);
    // Levels 10 to 15 have already returned if there are three tracks, so this serves 16 to 20.
    // With too few tracks, these levels fall through to the stored pick.
    if (level >= 10 && level <= 20 && count >= 3) return at(2);
    auto& preferences = base::Preferences::Shared();
    const int storedLevel = preferences.GetInt(kMusicLevelKey, 0);
    int pick = 0;
    // C++ keeps the sign of the dividend, as the rule means: levels below 21 can roll too.
    if ((level - 21) % 3 == 0 && level != storedLevel && count > 0) {
        pick = base::Random::Shared().Range(0, count);
        preferences.SetInt(kMusicKey, pick);
        preferences.SetInt(kMusicLevelKey, level);
    } else {
        pick = preferences.GetInt(kMusicKey, 0);
    }
    // The stored pick may come from a longer list, so it is checked against this one.
    if (pick >= 0 && pick < count) return at(pick);
    return at(0);
}

std::vector<std::shared_ptr<const QAudioManager::AudioEntry>> QAudioManager::PreloadRows(PreloadType type) const {
    std::vector<std::shared_ptr<const AudioEntry>> rows;
    // Scene value 0 puts a sound in both groups.
    for (const auto& row : _rowsInOrder)
        if (row->Type() == kSoundType && (row->Scenes() == 0 || row->Scenes() == static_cast<int>(type)))
            rows.push_back(row);
    return rows;
}

// Loads without looking in the cache first; both callers check that themselves.
bool QAudioManager::LoadForPreload(const AudioEntry& row) {
    const std::string path = GetAudioClipPath(row.Resource());
    auto* resources = QNewResourceManager::Instance();
    auto clip = resources ? resources->LoadFromAssetBundle<engine::AudioClip>(kAudioBundle, row.Resource()) : nullptr;
    if (clip)
        _cacheAudioClips.emplace(path, clip);
    else
        base::Log::Error("[Audio]PreloadAudio Failed,audioPath = " + path);
    return clip != nullptr;
}

void QAudioManager::PreloadAudioSync(PreloadType type) {
    if (std::find(_preLoadTypes.begin(), _preLoadTypes.end(), type) != _preLoadTypes.end()) return;
    // Marked before loading, so a clip that fails here is not preloaded again, but GetAudioClip
    // still tries it on demand.
    _preLoadTypes.push_back(type);
    for (const auto& row : PreloadRows(type))
        if (!IsClipCached(row->Resource())) LoadForPreload(*row);
}

engine::Routine QAudioManager::PreloadAudioAsync(PreloadType type, std::function<void()> callback) {
    if (std::find(_preLoadTypes.begin(), _preLoadTypes.end(), type) != _preLoadTypes.end()) {
        if (callback) callback();
        co_return;
    }
    // Marked before the first wait, so a second call during the loading does not start the group
    // again; it calls back at once.
    _preLoadTypes.push_back(type);
    int counter = 1;
    for (const auto& row : PreloadRows(type)) {
        if (IsClipCached(row->Resource())) continue;
        LoadForPreload(*row);
        // Cached clips do not count: five clips to load give 1, 2, wait, 3, 4, wait, 5, then the
        // callback.
        if (counter % 2 == 0) co_await engine::WaitNextFrame();
        ++counter;
    }
    if (callback) callback();
}

std::string QAudioManager::DumpInfo() const {
    // The first number counts sound names with a queue, not sources, and includes emptied queues
    // not yet erased; the second counts idle sources, not clips.
    return "playing count = " + std::to_string(_playingAudioSources.size()) + "\n" +
           "cache count = " + std::to_string(_cacheAudioSources.size()) + "\n";
}
