#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/scene/Ref.h"
#include "game/core/base/Singleton.h"

namespace engine {
class UiText;
}

// Keeps the newest lines of the game's log for an on-screen text. Lines logged on other threads
// wait under a lock and join in the next frame, so the kept lines and the text change only on the
// main thread.
class QDebugLogger : public Singleton<QDebugLogger> {
public:
    static constexpr std::size_t kMaxLines = 60;

    // Creates the buffer and connects it to the game's log.
    static void Init();

    void HandleLog(const std::string& logString, const std::string& stackTrace, base::LogLevel type);
    // Shows every kept line, oldest first, in the output text when there is one.
    void Print();
    // Makes `output` the text that shows the lines and flips whether it is shown; answers that.
    bool Switch(engine::UiText* output);

    bool open = false;
    const std::deque<std::string>& log() const { return _log; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::UiText> _output;
    std::deque<std::string> _log;
    int _listener = -1;
    std::mutex _pendingLock;
    std::vector<base::LogEntry> _pending;
};
