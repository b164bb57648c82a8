/*
 * Runs one HTTP GET per object on its own thread through libcurl, for a caller that polls. Get
 * checks the scheme and starts the worker; Run then blocks in the transfer while libcurl calls
 * Receive with body bytes and Progress to ask about cancelling. The worker fills body_, error_ and
 * status_ without a lock, and the release store to done_ publishes them to whoever sees IsDone
 * return true. Nothing may write those fields after that store.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {
namespace {

void InitCurlOnce() {
    // libcurl's global setup has to finish before the first handle is made; call_once makes
    // concurrent callers wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The scheme before "://", in lower case; empty when there is none.
std::string SchemeOf(std::string_view url) {
    const auto end = url.find("://");
    if (end == std::string_view::npos) return {};
    std::string scheme(url.substr(0, end));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Get(std::move(url), Options{}); }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Options options) {
    // The constructor is private, out of make_shared's reach, hence the plain new.
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), options));
    const std::string scheme = SchemeOf(request->url_);
    if (scheme != "http" && scheme != "https") {
        request->error_ = fmt::format("refused: only http and https addresses are fetched ({})", request->url_);
        // A refused request is complete without a worker, which is why the destructor tests
        // joinable.
        request->done_.store(true, std::memory_order_release);
        return request;
    }
    InitCurlOnce();
    // The worker gets a raw pointer: a shared one could make it the last owner, and the destructor
    // would then join its own thread. The pointer stays valid because the destructor waits for Run
    // to return.
    request->worker_ = std::thread([raw = request.get()] { raw->Run(); });
    return request;
}

WebRequest::WebRequest(std::string url, Options options) : url_(std::move(url)), options_(options) {}

WebRequest::~WebRequest() {
    // Set before the join, so that Progress can end the transfer early instead of the join lasting
    // until it completes or times out.
    cancelled_.store(true);
    if (worker_.joinable()) worker_.join();
}

std::size_t WebRequest::Receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    // Counts the bytes that really arrive, whatever length was announced; a body of exactly
    // maxBytes still passes.
    if (request->body_.size() + bytes > request->options_.maxBytes) {
        request->tooLarge_ = true;
        return 0;  // a short count makes the transfer fail
    }
    request->body_.append(data, bytes);
    return bytes;
}

int WebRequest::Progress(void* self, long long, long long, long long, long long) {
    return static_cast<WebRequest*>(self)->cancelled_.load() ? 1 : 0;
}

void WebRequest::Run() {
    CURL* curl = curl_easy_init();
    if (!curl) {
        error_ = "no transfer handle";
        done_.store(true, std::memory_order_release);
        return;
    }
    char message[CURL_ERROR_SIZE] = {};
    const auto timeoutMs = static_cast<long>(options_.timeoutSeconds * 1000.0);
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, options_.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBytes));
    // Keeps libcurl from using signals for its timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WebRequest::Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // Progress is called only while this option is off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WebRequest::Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status_);
    curl_easy_cleanup(curl);

    // Tested first, because the short count from Receive comes back as a general write error that
    // would hide the real reason.
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        error_ = fmt::format("the answer is larger than {} bytes", options_.maxBytes);
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        error_ = fmt::format("timed out after {} s", options_.timeoutSeconds);
    } else if (result != CURLE_OK) {
        error_ = message[0] ? message : curl_easy_strerror(result);
    } else if (status_ >= 400) {
        // libcurl counts a 404 as a completed transfer, so the status needs its own test.
        error_ = fmt::format("HTTP status {}", status_);
    }
    // Drops a partial body or a server's error page; status_ keeps its value.
    if (!error_.empty()) body_.clear();
    done_.store(true, std::memory_order_release);
}

}  // namespace engine
