/*
 * Downloads over libcurl without blocking the frame. get() checks the address, sets up a transfer
 * and gives it to the World's WebRequestPump, which advances its live transfers in frameStart().
 * Body data arrives through onBody(). Once libcurl reports an end, the pump records the status,
 * unhooks the request and calls finish(), which settles what callers see. The pump holds plain
 * pointers, so a request unhooks itself when it is destroyed.
 */
#include "engine/services/WebRequest.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/CurlLibrary.h"

namespace eng {

namespace {

constexpr long MaxRedirects = 5;
constexpr long HttpErrorFrom = 400;
constexpr int WaitSliceMilliseconds = 100;  // longest single wait on the sockets
constexpr double MillisecondsPerSecond = 1000.0;

// libcurl reads 0 as "no time-out at all", so the shortest time-out is one millisecond.
long timeoutMilliseconds(double seconds) {
    // Written as a negation so that NaN lands here too. Fractions round up: 0.0004 s becomes 1 ms
    // and 1.2345 s becomes 1235 ms.
    if (!(seconds > 0.0)) return 1;
    return static_cast<long>(std::min(std::ceil(seconds * MillisecondsPerSecond), static_cast<double>(LONG_MAX)));
}

bool isWebAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    return starts("http://") || starts("https://");
}

}  // namespace

// Drives the World's live requests: one non-blocking curl_multi_perform per frame.
class WebRequestPump : public System {
public:
    // Made by the first request, once the library has loaded.
    explicit WebRequestPump(World& world) : world_(world), curl_(loadedLibrary()) {
        multi_ = curl_.multiInit();
        world_.addSystem(this);
    }
    ~WebRequestPump() override {
        world_.removeSystem(this);
        for (WebRequest* r : live_) detach(*r, "the game is closing");
        curl_.multiCleanup(multi_);
    }
    WebRequestPump(WebRequestPump&&) = delete;

    void add(WebRequest& r) {
        curl_.multiAddHandle(multi_, static_cast<CURL*>(r.easy_));
        r.pump_ = this;
        live_.push_back(&r);
    }

    // Ends a request for whatever reason. The handle must leave the multi handle before it is
    // cleaned up. easy_ and pump_ are cleared, so a second detach() or a later abort() does
    // nothing.
    void detach(WebRequest& r, std::string error) {
        if (!r.easy_) return;
        curl_.multiRemoveHandle(multi_, static_cast<CURL*>(r.easy_));
        curl_.easyCleanup(static_cast<CURL*>(r.easy_));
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
            // The step above may have ended the last transfer; polling then would only wait out
            // the slice.
            if (live_.empty()) return;
            curl_.multiPoll(multi_, nullptr, 0, WaitSliceMilliseconds, nullptr);
        }
    }

private:
    void advance() {
        int running = 0;
        curl_.multiPerform(multi_, &running);
        collectFinished();
        // Comes after collectFinished(), so the requests left in live_ still have a handle to ask.
        for (WebRequest* r : live_) readExpectedLength(*r);
    }

    void readExpectedLength(WebRequest& r) const {
        if (r.expectedBytes_ > 0.0) return;
        curl_off_t length = -1;
        // libcurl gives -1 for an unannounced length. Zero is passed over as well, so progress()
        // never divides by it.
        if (curl_.easyGetinfo(static_cast<CURL*>(r.easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0)
            r.expectedBytes_ = static_cast<double>(length);
    }

    void collectFinished() {
        int queued = 0;
        while (CURLMsg* msg = curl_.multiInfoRead(multi_, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(live_.begin(), live_.end(), [&](WebRequest* r) { return r->easy_ == msg->easy_handle; });
            if (it == live_.end()) continue;
            WebRequest& r = **it;
            // Must be read before detach() frees the handle.
            curl_.easyGetinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &r.status_);
            // msg is invalid once its handle is removed; its result is read here, as an argument,
            // before detach() runs.
            detach(r, errorOf(r, msg->data.result));
        }
    }

    std::string errorOf(const WebRequest& r, CURLcode result) const {
        // Comes first because a transfer stopped by onBody() ends as a write error, which would
        // hide the real reason.
        if (r.overCap_ || result == CURLE_FILESIZE_EXCEEDED) return "the download is larger than " + std::to_string(r.limits_.maxBytes) + " bytes";
        if (result != CURLE_OK) return r.curlError_[0] ? std::string(r.curlError_) : std::string(curl_.easyStrerror(result));
        if (r.status_ >= HttpErrorFrom) return "HTTP " + std::to_string(r.status_);
        return {};
    }

    static const CurlLibrary& loadedLibrary() {
        std::string why;
        // get() asks for the pump only after load() has given it a library.
        return *CurlLibrary::load(why);
    }

    World& world_;
    const CurlLibrary& curl_;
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

// Always returns a request: one that cannot start is already done and carries its error, so
// callers need no null check.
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
    std::string why;
    const CurlLibrary* curl = CurlLibrary::load(why);
    if (!curl) {
        r->finish(why);
        return r;
    }
    auto& pump = world.state<WebRequestPump>();
    CURL* easy = curl->easyInit();
    if (!easy) {
        r->finish("the download could not be started");
        return r;
    }
    curl->easySetopt(easy, CURLOPT_URL, r->url_.c_str());
    curl->easySetopt(easy, CURLOPT_HTTPGET, 1L);
    curl->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, and this keeps them from leading to another scheme such as file.
    curl->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easySetopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl->easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Stops a download whose announced size is too large; onBody() catches those that announce
    // nothing.
    curl->easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl->easySetopt(easy, CURLOPT_TIMEOUT_MS, timeoutMilliseconds(limits.timeoutSeconds));
    // libcurl keeps this pointer and the one for the body data. Both point into the request, which
    // therefore must stay at its address until it is detached.
    curl->easySetopt(easy, CURLOPT_ERRORBUFFER, r->curlError_);
    curl->easySetopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::onBody);
    curl->easySetopt(easy, CURLOPT_WRITEDATA, r.get());
    curl->easySetopt(easy, CURLOPT_USERAGENT, "YardBrawler/1.0");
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
    // A failed request keeps no partial text. That includes the page sent with an HTTP error,
    // while responseCode() still holds the status.
    if (!error_.empty()) body_.clear();
}

float WebRequest::progress() const {
    if (done_) return 1.0f;
    if (expectedBytes_ <= 0.0) return 0.0f;
    // Having 512 of 2048 bytes gives 0.25; the cap holds if more arrives than was announced.
    return static_cast<float>(std::min(1.0, static_cast<double>(body_.size()) / expectedBytes_));
}

size_t WebRequest::onBody(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<WebRequest*>(self);
    const size_t n = size * count;
    // A body of exactly maxBytes passes. A piece that would cross the cap is dropped whole: with a
    // cap of 1000 and 900 stored, a piece of 101 ends the transfer.
    if (r->body_.size() + n > r->limits_.maxBytes) {
        r->overCap_ = true;
        return 0;  // tells libcurl to stop the transfer
    }
    r->body_.append(data, n);
    return n;
}

}  // namespace eng
