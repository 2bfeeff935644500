#pragma once
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"

namespace TestSupport {

// A real HTTP server on 127.0.0.1 with one GET handler, on its own thread; stops when destroyed.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(httplib::Server::Handler handler) {
        server.Get(".*", std::move(handler));
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackHttpServer() {
        server.stop();
        thread.join();
    }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// A TCP socket listening on 127.0.0.1 at a free port, which `address` receives.
inline int ListenOnLoopback(int backlog, sockaddr_in& address) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::listen(fd, backlog);
    return fd;
}

// A TCP listener on 127.0.0.1 that answers every connection with fixed bytes (or nothing) and
// then closes it.
class RawLoopbackServer {
public:
    explicit RawLoopbackServer(std::string reply) : reply(std::move(reply)) {
        sockaddr_in address{};
        fd = ListenOnLoopback(4, address);
        port = ntohs(address.sin_port);
        thread = std::thread([this] {
            while (!stopping) {
                int client = ::accept(fd, nullptr, nullptr);
                if (client < 0) return;
                char buffer[1024];
                (void)::recv(client, buffer, sizeof buffer, 0);
                if (!this->reply.empty()) (void)::send(client, this->reply.data(), this->reply.size(), 0);
                ::close(client);
            }
        });
    }
    ~RawLoopbackServer() {
        stopping = true;
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        thread.join();
    }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port); }

    // An address where nothing listens: a port taken and given back at once.
    static std::string RefusingOrigin() {
        RawLoopbackServer probe("");
        return probe.Origin();
    }

private:
    std::string reply;
    int fd = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

// Steps the manual clock by `dt` until the predicate holds, giving background threads real time
// between frames; false after `realSeconds` of wall time.
inline bool StepUntil(const std::function<bool()>& predicate, float dt = 0.f, double realSeconds = 10.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Engine::Runtime::Current().Step(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace TestSupport
