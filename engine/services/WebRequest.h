#pragma once
// WebRequest: a plain GET download that never blocks a frame. Every live request is advanced
// once per frame, at the start of the World's frame; callers look at isDone() and progress()
// between frames. Transfers verify TLS certificates, accept http and https only, give up after
// a time-out in wall-clock seconds (libcurl's own, whatever the World's clock does), and stop
// with an error at a size cap.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class World;
class WebRequestPump;

struct WebRequestLimits {
    static constexpr double DefaultTimeoutSeconds = 8.0;
    static constexpr size_t DefaultMaxBytes = 8u * 1024u * 1024u;  // 8 MiB
    double timeoutSeconds = DefaultTimeoutSeconds;  // wall-clock seconds, from the start of the request
    size_t maxBytes = DefaultMaxBytes;
};

class WebRequest {
public:
    // Starts the request; an empty address or one that is not http(s) is done at once, failed.
    static std::shared_ptr<WebRequest> get(World& world, std::string url, WebRequestLimits limits = {});
    // Whether any request of the World is still running.
    static bool anyLive(World& world);
    // Waits on the network until every live request of the World has ended, each bounded by
    // its own time-out. A runner whose frames take no wall time calls it before each frame so
    // that it never outruns a download.
    static void waitForLive(World& world);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    bool succeeded() const { return done_ && error_.empty(); }
    // What went wrong ("" while running and on success): libcurl's own account of a network
    // error (the resolver's, the connection's, the time-out's), "HTTP " and the status for 400
    // and above, and the size cap.
    const std::string& error() const { return error_; }
    // 0..1 of the body, when the server announced its length; 1 once done.
    float progress() const;
    const std::string& text() const { return body_; }
    long responseCode() const { return status_; }
    // Stops the transfer; the request is then done with the error "aborted".
    void abort();

private:
    friend class WebRequestPump;
    WebRequest(World& world, std::string url, WebRequestLimits limits);
    void finish(std::string error);
    static size_t onBody(char* data, size_t size, size_t count, void* self);

    World& world_;
    std::string url_;
    WebRequestLimits limits_;
    void* easy_ = nullptr;  // the transfer while it runs
    WebRequestPump* pump_ = nullptr;
    std::string body_;
    std::string error_;
    long status_ = 0;
    double expectedBytes_ = -1.0;
    bool overCap_ = false;
    bool done_ = false;
    char curlError_[256] = {};  // libcurl writes its detailed message here
};

}  // namespace eng
