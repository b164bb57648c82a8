#include "sdk/backend/Backend.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/scene/World.h"
#include "sdk/service/AnswerQueue.h"

namespace sdk {

namespace {

std::unique_ptr<Backend>& Installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

double GameSeconds() {
    return engine::World::HasCurrent() ? engine::World::Current().GetTime().TimeSinceStart() : 0.0;
}

// One upload's answer: the first of the service's answer and the watchdog wins, the other is
// dropped. Lives as long as either still holds it.
struct PendingUpload {
    Backend::UploadCallback callback;
    bool answered = false;
    double deadline = 0.0;

    void Answer(bool ok) {
        if (answered) return;
        answered = true;
        auto call = std::move(callback);
        if (call) call(ok);
    }
};

// Looks once a frame whether the upload is still unanswered past its deadline.
void WatchUpload(std::shared_ptr<PendingUpload> pending) {
    AnswerQueue::Post([pending] {
        if (pending->answered) return;
        if (GameSeconds() >= pending->deadline) {
            base::Log::Warning("[backend] upload got no answer in time");
            pending->Answer(false);
            return;
        }
        WatchUpload(pending);
    });
}

}  // namespace

void Backend::SendUserData(const std::string& userId, std::string bytes, UploadCallback callback) {
    auto pending = std::make_shared<PendingUpload>();
    pending->callback = std::move(callback);
    pending->deadline = GameSeconds() + kUploadWatchdogSeconds;
    WatchUpload(pending);
    try {
        // The service may answer on another thread; the answer is moved to the main thread first.
        StartUpload(userId, std::move(bytes),
                    [pending](bool ok) { AnswerQueue::Post([pending, ok] { pending->Answer(ok); }); });
    } catch (const std::exception& error) {
        base::Log::Error(std::string("[backend] upload could not start: ") + error.what());
        AnswerQueue::Post([pending] { pending->Answer(false); });
    }
}

void Backend::RequestUserData(const std::string& userId, DownloadCallback callback) {
    auto answered = std::make_shared<bool>(false);
    auto shared = std::make_shared<DownloadCallback>(std::move(callback));
    auto answer = [answered, shared](bool ok, std::optional<std::string> bytes) {
        AnswerQueue::Post([answered, shared, ok, bytes = std::move(bytes)]() mutable {
            if (*answered) return;
            *answered = true;
            if (*shared) (*shared)(ok, std::move(bytes));
        });
    };
    try {
        StartDownload(userId, answer);
    } catch (const std::exception& error) {
        base::Log::Error(std::string("[backend] download could not start: ") + error.what());
        answer(false, std::nullopt);
    }
}

Backend& BackendService::Get() {
    if (!Installed()) throw std::logic_error("no backend service installed");
    return *Installed();
}

bool BackendService::IsInstalled() { return Installed() != nullptr; }

void BackendService::Install(std::unique_ptr<Backend> backend) { Installed() = std::move(backend); }

}  // namespace sdk
