// Web requests against a server on 127.0.0.1 that the test starts: body and progress, HTTP
// errors, refused connections, the time-out on the World's clock, and the size cap.
#include "engine/services/WebRequest.h"

#include "engine/services/WebRequestTestServer.h"
#include "support/TestWorld.h"

using eng::WebRequest;
using testing_support::TestHttpServer;
using testing_support::TestWorld;

namespace {

class WebRequests : public TestWorld {
protected:
    // A real socket answers in real time: frames that move no game time run until the request
    // is done (polling, boundedly), so the time-out cannot strike while the server works.
    bool untilDone(const WebRequest& r) {
        for (int i = 0; i < MaxPolls && !r.isDone(); ++i) frames(1, 0.0f);
        return r.isDone();
    }
    static constexpr int MaxPolls = 5'000'000;
    TestHttpServer server;
};

TEST_F(WebRequests, DeliversTheBody) {
    server.route("/Missions.txt", {200, "{\"Version\": 3}"});
    auto r = WebRequest::get(world(), server.url("/Missions.txt"));
    EXPECT_FALSE(r->isDone());  // nothing happens before the next frame
    EXPECT_EQ(r->progress(), 0.0f);
    ASSERT_TRUE(untilDone(*r));
    EXPECT_TRUE(r->succeeded()) << r->error();
    EXPECT_EQ(r->text(), "{\"Version\": 3}");
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->progress(), 1.0f);
}

TEST_F(WebRequests, FailuresAreErrorsWithoutBody) {
    server.route("/gone", {404, "missing page"});
    server.route("/broken", {500, "oops"});
    const std::pair<std::string, std::string> cases[] = {
        {server.url("/gone"), "HTTP 404"},
        {server.url("/broken"), "HTTP 500"},
        {TestHttpServer::refusedUrl(), "Couldn't connect"},
        {"", "no address"},
        {"file:///etc/hostname", "only http and https"},
        {"ftp://127.0.0.1/x", "only http and https"},
    };
    for (const auto& [url, error] : cases) {
        auto r = WebRequest::get(world(), url);
        ASSERT_TRUE(untilDone(*r)) << url;
        EXPECT_FALSE(r->succeeded()) << url;
        EXPECT_NE(r->error().find(error), std::string::npos) << url << ": " << r->error();
        EXPECT_TRUE(r->text().empty()) << url;
    }
}

TEST_F(WebRequests, StalledServerTimesOutOnTheWorldClock) {
    server.route("/slow", {200, "", true});
    eng::WebRequestLimits limits;
    limits.timeoutSeconds = 2.0;
    auto r = WebRequest::get(world(), server.url("/slow"), limits);
    seconds(1.9f);
    EXPECT_FALSE(r->isDone());
    seconds(0.2f);
    ASSERT_TRUE(r->isDone());
    EXPECT_NE(r->error().find("timed out"), std::string::npos) << r->error();
}

TEST_F(WebRequests, BodyOverTheCapIsAnError) {
    const std::string big(eng::WebRequestLimits::DefaultMaxBytes + 1, 'x');
    server.route("/announced", {200, big});
    server.route("/streamed", {200, big, false, false});
    server.route("/exact", {200, std::string(eng::WebRequestLimits::DefaultMaxBytes, 'y'), false, false});
    for (const char* path : {"/announced", "/streamed"}) {
        auto r = WebRequest::get(world(), server.url(path));
        ASSERT_TRUE(untilDone(*r)) << path;
        EXPECT_FALSE(r->succeeded()) << path;
        EXPECT_NE(r->error().find("larger than 8388608 bytes"), std::string::npos) << path << ": " << r->error();
        EXPECT_TRUE(r->text().empty());
    }
    auto exact = WebRequest::get(world(), server.url("/exact"));
    ASSERT_TRUE(untilDone(*exact));
    EXPECT_TRUE(exact->succeeded()) << exact->error();
    EXPECT_EQ(exact->text().size(), eng::WebRequestLimits::DefaultMaxBytes);
}

TEST_F(WebRequests, AbortAndDropStopTheTransfer) {
    server.route("/slow", {200, "", true});
    auto r = WebRequest::get(world(), server.url("/slow"));
    frames(2);
    r->abort();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "aborted");
    auto dropped = WebRequest::get(world(), server.url("/slow"));
    frames(1);
    dropped.reset();  // a request let go of mid-transfer leaves nothing behind
    frames(2);
}

}  // namespace
