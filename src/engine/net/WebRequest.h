#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

// One web GET (remote profile pictures and the like) fetched on a worker thread and polled once a
// frame. Only http and https are spoken, TLS certificates and host names are verified, and the
// body is capped in size and the whole request in time, so a slow or hostile peer costs little.
class WebRequest {
public:
    struct Options {
        std::size_t maxBytes = 8 * 1024 * 1024;
        double timeoutSeconds = 20.0;
        int maxRedirects = 3;
    };

    // Starts the request at once; an address of another scheme fails without a connection.
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url, Options options);
    // Cancels a request still running and waits for its worker.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return url_; }
    // True once the answer, or the failure, is in; read the rest only then.
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // Empty on success: a transfer error, a refusal, or an HTTP status of 400 or more.
    const std::string& Error() const { return error_; }
    bool Succeeded() const { return IsDone() && error_.empty(); }
    long Status() const { return status_; }
    const std::string& Body() const { return body_; }

private:
    WebRequest(std::string url, Options options);
    void Run();
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self);
    static int Progress(void* self, long long, long long, long long, long long);

    std::string url_;
    Options options_;
    std::string body_;
    std::string error_;
    long status_ = 0;
    bool tooLarge_ = false;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> done_{false};
    std::thread worker_;
};

}  // namespace engine
