#pragma once

#include "game/core/base/QLogicBase.h"

#include <memory>

class QAudioManager;

// Drives the audio manager from the game's events: the sound and music switches, sounds by name,
// the music of the lobby or a level, stopping the music, and the preloading of sound groups.
class QAudioLogic : public QLogicBase {
public:
    QAudioLogic();
    ~QAudioLogic() override;

    // The manager that the logic drives; the runtime's, or in the level editor one of its own.
    QAudioManager* Manager() const { return _audioManger; }
    // The runtime hands over its manager before the logics wake.
    static void SetRuntimeManager(QAudioManager* manager);
    static QAudioManager* RuntimeManager();

protected:
    void registerEvents() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayMusic(bool isLobby);

    QAudioManager* _audioManger = nullptr;
    std::unique_ptr<QAudioManager> _ownManager;  // the level editor's
};
