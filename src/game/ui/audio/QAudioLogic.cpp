/*
 * Turns audio and setting events into calls on one audio manager. registerEvents picks that
 * manager before it adds the listeners, which all go through _audioManger. It reads the runtime
 * manager once, so SetRuntimeManager must run earlier to have an effect. Update drives the chosen
 * manager until OnDestroy lets go of it.
 */
#include "game/ui/audio/QAudioLogic.h"

#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/SettingEvents.h"
#include "game/ui/audio/MusicContext.h"
#include "game/ui/audio/QAudioManager.h"

POMVALE_COMPONENT(QAudioLogic, "QAudioLogic", QLogicBase)

namespace {
// One slot behind both the setter and the getter. It does not own the manager.
QAudioManager*& RuntimeAudio() {
    static QAudioManager* manager = nullptr;
    return manager;
}
}  // namespace

QAudioLogic::QAudioLogic() = default;
QAudioLogic::~QAudioLogic() = default;

void QAudioLogic::SetRuntimeManager(QAudioManager* manager) { RuntimeAudio() = manager; }
QAudioManager* QAudioLogic::RuntimeManager() { return RuntimeAudio(); }

void QAudioLogic::registerEvents() {
    _audioManger = RuntimeAudio();
    // Editor play gets its own manager even when a runtime one is set. _ownManager owns it;
    // _audioManger only points to it.
    if (!_audioManger || MusicContext::Current().EditorPlay()) {
        _ownManager = std::make_unique<QAudioManager>(transform());
        _audioManger = _ownManager.get();
    }
    auto& events = GetEventComp();
    events.Listen<QSettingEvents::SoundEnabled>([this](QSettingEvents::SoundEnabled* event) {
        if (event) _audioManger->isPlaySound = event->enabled;
    });
    events.Listen<QSettingEvents::MusicEnabled>([this](QSettingEvents::MusicEnabled* event) {
        if (!event) return;
        _audioManger->isPlayMusic = event->enabled;
        // The argument means paused, hence the negation: enabled music passes false.
        _audioManger->PauseMusic(!event->enabled);
    });
    events.Listen<GameEvents::PlayAudio>([this](GameEvents::PlayAudio* event) {
        if (event) _audioManger->PlayAudio(event->audioName);
    });
    // The event stops the music for good (fade and release); the manager's PauseMusic only mutes.
    events.Listen<GameEvents::PauseMusic>([this](GameEvents::PauseMusic*) { _audioManger->StopMusic(); });
    events.Listen<GameEvents::PlayMusic>([this](GameEvents::PlayMusic* event) {
        if (event) PlayMusic(event->isLobby);
    });
    events.Listen<GameEvents::PreLoadSound>([this](GameEvents::PreLoadSound* event) {
        if (event) StartRoutine(_audioManger->PreloadAudioAsync(event->playType, event->callback));
    });
    events.Listen<GameEvents::EditoPreLoadSound>([this](GameEvents::EditoPreLoadSound*) {
        _audioManger->PreloadAudioSync(PreloadType::Lobby);
        _audioManger->PreloadAudioSync(PreloadType::Game);
    });
    // A loaded group stays for the life of the manager.
    events.Listen<GameEvents::UnloadSound>([](GameEvents::UnloadSound*) {});
}

void QAudioLogic::PlayMusic(bool isLobby) {
    const int level = MusicContext::Current().PlayerLevel();
    std::string track = QAudioManager::ChooseMusic(isLobby, _audioManger->MusicCandidates(isLobby), level,
                                                   MusicContext::Current().EditorPlay());
    // An empty choice leaves the manager as it is.
    if (!track.empty()) _audioManger->PlayMusics({track});
}

void QAudioLogic::Update() {
    if (_audioManger) _audioManger->Update();
}

// Frees only a manager made here; a runtime manager is merely forgotten. The null pointer then
// turns Update into a no-op.
void QAudioLogic::OnDestroy() {
    _ownManager.reset();
    _audioManger = nullptr;
    QLogicBase::OnDestroy();
}
