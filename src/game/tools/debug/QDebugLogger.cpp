/*
 * Log entries enter a pending list through the listener that Init registers, and Update moves them
 * into the kept lines and rebuilds the text. Init has to run first, or nothing is collected.
 * Switch only decides where the lines show; they are gathered while hidden too.
 */
#include "game/tools/debug/QDebugLogger.h"

#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

void QDebugLogger::Init() {
    QDebugLogger* logger = Instance();
    // An id of 0 or more means already connected, so a second Init adds no duplicate listener.
    if (!logger || logger->_listener >= 0) return;
    engine::SceneManager::KeepAcrossLoads(logger->Owner());
    logger->_listener = base::Log::AddListener([logger](const base::LogEntry& entry) {
        std::lock_guard<std::mutex> lock(logger->_pendingLock);
        logger->_pending.push_back(entry);
    });
}

void QDebugLogger::HandleLog(const std::string& logString, const std::string&, base::LogLevel) {
    _log.push_back(logString);
    while (_log.size() > kMaxLines) _log.pop_front();
    Print();
}

void QDebugLogger::Print() {
    if (!_output) return;
    std::string text;
    for (const std::string& line : _log) text.append(line).append("\n");
    _output->SetText(std::move(text));
}

bool QDebugLogger::Switch(engine::UiText* output) {
    _output = engine::Ref<engine::UiText>(output);
    open = !open;
    if (output) output->Owner().SetActive(open);
    Print();
    return open;
}

void QDebugLogger::Update() {
    std::vector<base::LogEntry> entries;
    {
        std::lock_guard<std::mutex> lock(_pendingLock);
        // The swap keeps the lock short. HandleLog runs after its release, so a line logged
        // meanwhile can enter the listener without a deadlock.
        entries.swap(_pending);
    }
    for (const base::LogEntry& entry : entries) HandleLog(entry.message, entry.stack, entry.level);
}

void QDebugLogger::OnDestroy() {
    if (_listener >= 0) base::Log::RemoveListener(_listener);
    _listener = -1;
    Singleton::OnDestroy();
}

POMVALE_COMPONENT(QDebugLogger, "QDebugLogger", QComponentBase)
