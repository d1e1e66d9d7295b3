/*
 * Connections are served one at a time: the thread polls the listening socket, accepts, reads up
 * to the blank line that ends the headers, looks up the path, replies and closes. The constructor
 * binds and listens before it starts the thread, so url() works as soon as the object exists.
 * Tests call route() and hits() from their own thread, so the routes and hit counts are guarded by
 * a mutex. Stalled connections are kept open until the destructor, which stops and joins the
 * thread before it closes them.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for download tests: it answers GET requests on a thread with
// the reply set for each path, or holds the connection open without answering (a stalled
// server). Nothing leaves the machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class TestHttpServer {
public:
    // Tests fill this with positional braces such as {200, "", true}, so the order of the fields
    // matters.
    struct Reply {
        int status = 200;
        std::string body;
        bool stall = false;           // read the request, never answer
        bool announceLength = true;   // false: no Content-Length, the body ends when the connection closes
    };

    TestHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so servers running side by side do not collide.
        // getsockname reads the chosen number back below.
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, because serve() uses the listening socket and the other members at once.
        thread_ = std::thread([this] { serve(); });
    }

    ~TestHttpServer() {
        // The flag must be set before the join, or serve() would never return. Both waiting loops
        // look at it at least every 20 ms while idle.
        stop_ = true;
        thread_.join();
        for (int fd : held_) ::close(fd);
        ::close(listener_);
    }

    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void route(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(reply);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Requests for paths without a route are counted too. A path never asked for gives 0.
    int hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = hitCount_.find(path);
        return it == hitCount_.end() ? 0 : it->second;
    }

    // An address on which nothing listens: connections to it are refused.
    static std::string refusedUrl() {
        // Binding to port 0 reserves a free port without listen() being called on it. Closing the
        // socket then leaves a port number that was free a moment ago.
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/nothing";
    }

private:
    static constexpr int PollMilliseconds = 20;

    void serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // 0 is a time-out and a negative value an error. Both go back to check the stop flag,
            // so accept is called only when a connection is waiting.
            if (::poll(&p, 1, PollMilliseconds) <= 0) continue;
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd >= 0) answer(fd);
        }
    }

    void answer(int fd) {
        std::string request;
        char buf[4096];
        // The headers may arrive in several pieces, so reading goes on until the blank line, a
        // hang-up or the stop flag.
        while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, PollMilliseconds) <= 0) continue;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        // "GET /gone HTTP/1.1" becomes "/gone HTTP/1.1" here and "/gone" on the next line. Without
        // a space, npos + 1 wraps to 0 and the whole text is kept, so an empty request gives an
        // empty path.
        std::string path = request.substr(request.find(' ') + 1);
        path = path.substr(0, path.find(' '));
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            ++hitCount_[path];
            auto it = routes_.find(path);
            // The reply is copied under the lock, so a slow send does not block route() or hits().
            reply = it == routes_.end() ? Reply{404, "not here"} : it->second;
        }
        if (reply.stall) {
            held_.push_back(fd);
            return;
        }
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + (reply.status < 400 ? " OK" : " Error") + "\r\n";
        if (reply.announceLength) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        // The body is sent only if the head went out whole. The result is not needed, as the
        // connection is closed either way.
        sendAll(fd, head) && sendAll(fd, reply.body);
        ::close(fd);
    }

    static bool sendAll(int fd, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            // MSG_NOSIGNAL turns a closed connection into an error return. Without it SIGPIPE
            // would end the whole test process. send may also take only part of the data, hence
            // the loop.
            ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;  // the client hung up (e.g. it stopped at its size cap)
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::map<std::string, int> hitCount_;
    // Touched only by the server thread until the destructor has joined it, so it needs no lock.
    std::vector<int> held_;
};

}  // namespace testing_support
