/*
 * Runs WebRequest against a small HTTP server inside the test process, so no outside network is
 * needed. Server() starts it on first use and all tests share it; its thread takes one connection
 * at a time, picks the answer by path and closes. The tests start a request, poll it with Wait()
 * as a game loop would, and then check status, body and error text. They cover plain answers, the
 * size cap, the time-out and the refusal of other schemes.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

using namespace engine;

namespace {

// A one-thread HTTP server on 127.0.0.1 and an ephemeral port, answering each request by its path.
class LoopbackServer {
public:
    using Answer = std::function<std::string(const std::string& path)>;

    explicit LoopbackServer(Answer answer) : answer_(std::move(answer)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port; getsockname() below reads back which one, for
        // Url() to use.
        address.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        socklen_t size = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // Started last, because Serve() uses the listening socket at once.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stopping_ = true;
        // Wakes the thread out of a blocking accept(), which then fails and ends Serve(); without
        // it join() could wait forever.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Requests() const { return requests_; }

private:
    void Serve() {
        while (!stopping_) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[1024];
            // Reads up to the blank line that ends the headers, which may arrive in several
            // pieces. A GET has no body to read after it.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            // Counted before the answer is made, so a slow answer does not change the count later.
            ++requests_;
            // In "GET /hello HTTP/1.1" the spaces are at 3 and 10, so start is 4 and the path is
            // the 6 characters "/hello". With no space at all, npos + 1 wraps to 0.
            const auto start = request.find(' ') + 1;
            const std::string reply = answer_(request.substr(start, request.find(' ', start) - start));
            for (std::size_t sent = 0; sent < reply.size();) {
                // send() may take only part of a large reply, hence the loop. A client that hits
                // its size cap or time-out hangs up early; MSG_NOSIGNAL makes that an error return
                // instead of a SIGPIPE that would kill the test process.
                const ssize_t put = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (put <= 0) break;
                sent += static_cast<std::size_t>(put);
            }
            close(client);
        }
    }

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// Without a length, only the closing of the connection marks the end of the body. Text in extra
// must be whole header lines, each with its own line ending.
std::string Reply(const std::string& status, const std::string& body, bool withLength = true, const std::string& extra = "") {
    std::string reply = "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + extra;
    if (withLength) reply += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return reply + "\r\n" + body;
}

// Polls once a "frame" until the request is done; the seconds it took.
double Wait(const WebRequest& request, double limit = 10.0) {
    const auto start = std::chrono::steady_clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    while (!request.IsDone() && seconds() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    // Also reached when the limit runs out, so only IsDone() tells whether the request finished.
    return seconds();
}

LoopbackServer& Server() {
    static LoopbackServer server([](const std::string& path) {
        if (path == "/hello") return Reply("200 OK", "hello, world");
        if (path == "/big") return Reply("200 OK", std::string(100000, 'x'));
        if (path == "/big-unsized") return Reply("200 OK", std::string(100000, 'x'), false);
        if (path == "/slow") {
            // Holds up the server's only thread, so a request made meanwhile waits for the rest of
            // the 1.5 s.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            return Reply("200 OK", "late");
        }
        if (path == "/to-file") return Reply("302 Found", "", true, "Location: file:///etc/passwd\r\n");
        return Reply("404 Not Found", "nothing here");
    });
    return server;
}

}  // namespace

TEST(Net, GetsFromALoopbackServerPolledPerFrame) {
    auto request = WebRequest::Get(Server().Url("/hello"));
    Wait(*request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), "hello, world");

    auto missing = WebRequest::Get(Server().Url("/nothing"));
    Wait(*missing);
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_EQ(missing->Status(), 404);
    // The server did send "nothing here", but a failed request hands out no body.
    EXPECT_TRUE(missing->Body().empty());
}

TEST(Net, TheSizeCapStopsALargeAnswer) {
    // The first path announces its 100000 bytes in Content-Length; the second gives no size, so
    // the cap must also hold for bytes as they arrive.
    for (const char* path : {"/big", "/big-unsized"}) {
        SCOPED_TRACE(path);
        WebRequest::Options options;
        options.maxBytes = 1000;
        auto request = WebRequest::Get(Server().Url(path), options);
        Wait(*request);
        ASSERT_TRUE(request->IsDone());
        EXPECT_FALSE(request->Succeeded());
        EXPECT_NE(request->Error().find("larger than 1000 bytes"), std::string::npos) << request->Error();
        EXPECT_TRUE(request->Body().empty());
    }
}

TEST(Net, ATimeOutEndsAHangingRequest) {
    WebRequest::Options options;
    options.timeoutSeconds = 0.3;
    auto request = WebRequest::Get(Server().Url("/slow"), options);
    const double took = Wait(*request);
    ASSERT_TRUE(request->IsDone());
    // The bound lies between the 0.3 s time-out and the 1.5 s answer, so waiting for the answer
    // would fail here.
    EXPECT_LT(took, 1.2);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

TEST(Net, OnlyHttpAndHttpsAreFetched) {
    // The count runs on across tests, so only the difference matters.
    const int before = Server().Requests();
    for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "127.0.0.1/hello", ""}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        // Checked without Wait(): the refusal has to be there when Get() returns.
        EXPECT_TRUE(request->IsDone()) << "refused at once";
        EXPECT_NE(request->Error().find("refused"), std::string::npos);
    }
    EXPECT_EQ(Server().Requests(), before);

    auto redirected = WebRequest::Get(Server().Url("/to-file"));
    Wait(*redirected);
    EXPECT_FALSE(redirected->Succeeded()) << "a redirect cannot leave http either";
    EXPECT_TRUE(redirected->Body().empty());
}
