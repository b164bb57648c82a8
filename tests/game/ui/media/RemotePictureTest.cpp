/*
 * These tests fetch pictures over real HTTP from a small server on the loopback interface, so wall
 * time and game frames both matter: sleeps let an answer arrive, and frames let the game take it
 * up. The requested path selects the answer, and the pictures differ in width, so the width shown
 * tells which answer won. The slow path waits 600 milliseconds, which the tests outlast with a
 * sleep of 700. The last test reads picture headers from memory and asks the server for nothing.
 */
#include "MediaFixture.h"

#include "engine/gui/UiImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/ui/pictures/CommonUtilsPictures.h"
#include "game/ui/pictures/PictureHeader.h"
#include "game/ui/resources/QNewResourceManager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace mediatest {
namespace {

// An HTTP server on 127.0.0.1 answering each connection on a thread of its own, so that a slow
// answer does not hold up a later one.
class PictureServer {
public:
    using Answer = std::function<std::string(const std::string& path)>;
    explicit PictureServer(Answer answer) : answer_(std::move(answer)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        // The port was left at zero, so the system picked a free one at bind; it is read back here
        // to build the addresses. This keeps parallel test runs from fighting over a fixed port.
        socklen_t size = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // The thread starts last, when the socket is listening and its port is known. A request
        // made before the first accept waits in the queue.
        thread_ = std::thread([this] { Serve(); });
    }
    ~PictureServer() {
        // Shutting the socket down wakes the blocked accept, which then fails and ends Serve. That
        // thread is joined before the client threads because it is the one that adds to their
        // list.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
        for (auto& client : clients_) client.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Requests() const { return requests_; }

private:
    void Serve() {
        for (;;) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            clients_.emplace_back([this, client] {
                std::string request;
                char buffer[1024];
                // The request head can arrive in several pieces, so reading goes on until the
                // blank line that ends it, or until the peer closes.
                while (request.find("\r\n\r\n") == std::string::npos) {
                    const ssize_t got = recv(client, buffer, sizeof buffer, 0);
                    if (got <= 0) break;
                    request.append(buffer, static_cast<std::size_t>(got));
                }
                // Counted before the answer is made, so a slow request shows in the count while
                // its answer is still sleeping.
                ++requests_;
                // In "GET /slow.png HTTP/1.1" the path lies between the first and second blank: it
                // starts at 4 and is 13 - 4 = 9 characters long.
                const auto start = request.find(' ') + 1;
                const std::string reply = answer_(request.substr(start, request.find(' ', start) - start));
                for (std::size_t sent = 0; sent < reply.size();) {
                    // A send may take just part of the reply, hence the loop. MSG_NOSIGNAL makes a
                    // connection closed by the client an error result instead of a signal that
                    // would end the test process.
                    const ssize_t put = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                    if (put <= 0) break;
                    sent += static_cast<std::size_t>(put);
                }
                close(client);
            });
        }
    }
    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::thread thread_;
    std::vector<std::thread> clients_;
};

std::string Png(int width, int height) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 90);
    auto bytes = image.EncodePng();
    return std::string(bytes.begin(), bytes.end());
}

std::string Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class RemotePicture : public MediaFixture {
protected:
    // The answers run on the server's threads at the same time as the test, so this function
    // captures nothing and works on local values.
    RemotePicture()
        : server([](const std::string& path) {
              if (path == "/slow.png") {
                  std::this_thread::sleep_for(std::chrono::milliseconds(600));
                  return Ok(Png(3, 3));
              }
              if (path == "/fast.png") return Ok(Png(5, 5));
              if (path == "/huge.png") return Ok(Png(2100, 4));
              return std::string("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
          }) {
        QNewResourceManager::Instance()->Init();
        object = &engine::GameObject::Create("avatar");
        image = &object->AddComponent<engine::UiImage>();
    }
    // Frames until the condition holds or `seconds` of wall time passed.
    bool WaitFor(const std::function<bool()>& condition, double seconds = 5.0) {
        const auto start = std::chrono::steady_clock::now();
        // The condition is tested first, so one that already holds runs no frame. The limit is in
        // wall time because frames here pass much faster than the server answers.
        while (!condition()) {
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) return false;
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // Zero stands for no override; none of the server's pictures has that width.
    float ShownWidth() const { return image->OverrideSprite() ? image->OverrideSprite()->Size().x : 0.0f; }

    PictureServer server;
    engine::GameObject* object = nullptr;
    engine::UiImage* image = nullptr;
};

// The older request is slow and the newer one fast, so the answers come in reverse order. Waiting
// for two requests proves that the slow one really reached the server. The sleep outlasts its 600
// milliseconds, and the last frames give the late picture its chance to be wrongly applied.
TEST_F(RemotePicture, ALateAnswerNeverReplacesTheNewerPicture) {
    CommonUtils::OverrideSpriteByURL(*image, image, server.Url("/slow.png"), false);
    RunFrames(2);
    CommonUtils::OverrideSpriteByURL(*image, image, server.Url("/fast.png"), false);
    ASSERT_TRUE(WaitFor([&] { return ShownWidth() == 5.0f; }));
    ASSERT_TRUE(WaitFor([&] { return server.Requests() == 2; }));
    RunFrames(60);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    RunFrames(10);
    EXPECT_EQ(ShownWidth(), 5.0f);
}

TEST_F(RemotePicture, ACachedAddressIsShownAtOnceWithoutARequest) {
    CommonUtils::OverrideSpriteByURL(*image, image, server.Url("/fast.png"), true);
    ASSERT_TRUE(WaitFor([&] { return ShownWidth() == 5.0f; }));
    auto& other = engine::GameObject::Create("other").AddComponent<engine::UiImage>();
    CommonUtils::OverrideSpriteByURL(other, &other, server.Url("/fast.png"), true);
    // No frame has run since the call, so the cached sprite was set inside it. Both images share
    // the same sprite object, and the server has still seen one request.
    EXPECT_EQ(other.OverrideSprite(), image->OverrideSprite());
    EXPECT_EQ(server.Requests(), 1);
}

// Here the newer picture comes from the cache and sends no request of its own. It must still make
// the slow request, which is already under way, out of date for this image.
TEST_F(RemotePicture, ACachedAnswerIsNotOverwrittenByAnOlderRequest) {
    CommonUtils::OverrideSpriteByURL(*image, image, server.Url("/fast.png"), true);
    ASSERT_TRUE(WaitFor([&] { return ShownWidth() == 5.0f; }));
    auto& other = engine::GameObject::Create("other").AddComponent<engine::UiImage>();
    CommonUtils::OverrideSpriteByURL(other, &other, server.Url("/slow.png"), false);
    CommonUtils::OverrideSpriteByURL(other, &other, server.Url("/fast.png"), true);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    RunFrames(30);
    EXPECT_EQ(other.OverrideSprite(), image->OverrideSprite());
}

TEST_F(RemotePicture, OtherSchemesFailuresAndOversizedPicturesLeaveTheImageAlone) {
    auto before = std::make_shared<engine::Sprite>();
    image->SetOverrideSprite(before);
    for (const std::string address : {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/x.png"),
                                      server.Url("/missing.png"), server.Url("/huge.png")}) {
        CommonUtils::OverrideSpriteByURL(*image, image, address, true);
        RunFrames(3);
        // The condition never holds, so this simply runs frames for 0.3 seconds of wall time to
        // let an answer come in.
        WaitFor([&] { return false; }, 0.3);
        EXPECT_EQ(image->OverrideSprite(), before) << address;
    }
    // The file and ftp addresses are refused before any connection. The missing and the oversized
    // picture are both requested and then dropped, which makes two.
    EXPECT_EQ(server.Requests(), 2) << "only the http addresses were fetched";
}

TEST_F(RemotePicture, PictureHeadersGiveTheirSizeBeforeDecoding) {
    const std::string png = Png(7, 3);
    auto size = PictureHeaderSize(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, std::make_pair(7, 3));
    // After the start marker FF D8 comes a segment of length 4 that has to be skipped. The frame
    // header FF C0 follows, with length 11 and 8 bits a sample, then the height 0x0010 = 16 and
    // the width 0x0020 = 32. JPEG stores the height first, while the result gives the width first.
    const std::uint8_t jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x0B,
                                 0x08, 0x00, 0x10, 0x00, 0x20, 0x01, 0x01, 0x11, 0x00};
    size = PictureHeaderSize(jpeg, sizeof jpeg);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, std::make_pair(32, 16));
    EXPECT_FALSE(PictureHeaderSize(reinterpret_cast<const std::uint8_t*>("junk"), 4));
}

}  // namespace
}  // namespace mediatest
