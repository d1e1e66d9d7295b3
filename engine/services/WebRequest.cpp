#include "engine/services/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/core/World.h"

namespace eng {

namespace {

constexpr long MaxRedirects = 5;
constexpr long HttpErrorFrom = 400;
constexpr int WaitSliceMilliseconds = 100;  // longest single wait on the sockets
constexpr double MillisecondsPerSecond = 1000.0;

// libcurl reads 0 as "no time-out at all", so the shortest time-out is one millisecond.
long timeoutMilliseconds(double seconds) {
    if (!(seconds > 0.0)) return 1;
    return static_cast<long>(std::min(std::ceil(seconds * MillisecondsPerSecond), static_cast<double>(LONG_MAX)));
}

bool isWebAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    return starts("http://") || starts("https://");
}

void initCurlOnce() {
    // libcurl's process-wide set-up; it must run once before any transfer, in any thread.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Drives the World's live requests: one non-blocking curl_multi_perform per frame.
class WebRequestPump : public System {
public:
    explicit WebRequestPump(World& world) : world_(world) {
        initCurlOnce();
        multi_ = curl_multi_init();
        world_.addSystem(this);
    }
    ~WebRequestPump() override {
        world_.removeSystem(this);
        for (WebRequest* r : live_) detach(*r, "the game is closing");
        curl_multi_cleanup(multi_);
    }
    WebRequestPump(WebRequestPump&&) = delete;

    void add(WebRequest& r) {
        curl_multi_add_handle(multi_, static_cast<CURL*>(r.easy_));
        r.pump_ = this;
        live_.push_back(&r);
    }

    void detach(WebRequest& r, std::string error) {
        if (!r.easy_) return;
        curl_multi_remove_handle(multi_, static_cast<CURL*>(r.easy_));
        curl_easy_cleanup(static_cast<CURL*>(r.easy_));
        r.easy_ = nullptr;
        r.pump_ = nullptr;
        std::erase(live_, &r);
        r.finish(std::move(error));
    }

    void frameStart() override {
        if (live_.empty()) return;
        advance();
    }

    bool anyLive() const { return !live_.empty(); }

    // libcurl's time-outs end every transfer, so this returns once the last one has ended.
    void waitForAll() {
        while (!live_.empty()) {
            advance();
            if (live_.empty()) return;
            curl_multi_poll(multi_, nullptr, 0, WaitSliceMilliseconds, nullptr);
        }
    }

private:
    void advance() {
        int running = 0;
        curl_multi_perform(multi_, &running);
        collectFinished();
        for (WebRequest* r : live_) readExpectedLength(*r);
    }

    static void readExpectedLength(WebRequest& r) {
        if (r.expectedBytes_ > 0.0) return;
        curl_off_t length = -1;
        if (curl_easy_getinfo(static_cast<CURL*>(r.easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0)
            r.expectedBytes_ = static_cast<double>(length);
    }

    void collectFinished() {
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(live_.begin(), live_.end(), [&](WebRequest* r) { return r->easy_ == msg->easy_handle; });
            if (it == live_.end()) continue;
            WebRequest& r = **it;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &r.status_);
            detach(r, errorOf(r, msg->data.result));
        }
    }

    static std::string errorOf(const WebRequest& r, CURLcode result) {
        if (r.overCap_ || result == CURLE_FILESIZE_EXCEEDED) return "the download is larger than " + std::to_string(r.limits_.maxBytes) + " bytes";
        if (result != CURLE_OK) return r.curlError_[0] ? std::string(r.curlError_) : std::string(curl_easy_strerror(result));
        if (r.status_ >= HttpErrorFrom) return "HTTP " + std::to_string(r.status_);
        return {};
    }

    World& world_;
    CURLM* multi_ = nullptr;
    std::vector<WebRequest*> live_;
};

WebRequest::WebRequest(World& world, std::string url, WebRequestLimits limits)
    : world_(world), url_(std::move(url)), limits_(limits) {}

bool WebRequest::anyLive(World& world) {
    const WebRequestPump* pump = world.findState<WebRequestPump>();
    return pump && pump->anyLive();
}

void WebRequest::waitForLive(World& world) {
    if (WebRequestPump* pump = world.findState<WebRequestPump>()) pump->waitForAll();
}

std::shared_ptr<WebRequest> WebRequest::get(World& world, std::string url, WebRequestLimits limits) {
    static_assert(sizeof(curlError_) >= CURL_ERROR_SIZE);
    std::shared_ptr<WebRequest> r(new WebRequest(world, std::move(url), limits));
    if (r->url_.empty()) {
        r->finish("no address");
        return r;
    }
    if (!isWebAddress(r->url_)) {
        r->finish("only http and https addresses are fetched");
        return r;
    }
    auto& pump = world.state<WebRequestPump>();
    CURL* easy = curl_easy_init();
    if (!easy) {
        r->finish("the download could not be started");
        return r;
    }
    curl_easy_setopt(easy, CURLOPT_URL, r->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMilliseconds(limits.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r->curlError_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "YardBrawler/1.0");
    r->easy_ = easy;
    pump.add(*r);
    return r;
}

WebRequest::~WebRequest() {
    if (pump_) pump_->detach(*this, "aborted");
}

void WebRequest::abort() {
    if (pump_) pump_->detach(*this, "aborted");
}

void WebRequest::finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
    if (!error_.empty()) body_.clear();
}

float WebRequest::progress() const {
    if (done_) return 1.0f;
    if (expectedBytes_ <= 0.0) return 0.0f;
    return static_cast<float>(std::min(1.0, static_cast<double>(body_.size()) / expectedBytes_));
}

size_t WebRequest::onBody(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<WebRequest*>(self);
    const size_t n = size * count;
    if (r->body_.size() + n > r->limits_.maxBytes) {
        r->overCap_ = true;
        return 0;  // tells libcurl to stop the transfer
    }
    r->body_.append(data, n);
    return n;
}

}  // namespace eng
