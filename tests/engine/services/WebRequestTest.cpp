// Web requests against a server on 127.0.0.1 that the test starts: body and progress, HTTP
// errors, refused connections and unknown hosts, the time-out in wall-clock seconds, and the
// size cap.
#include "engine/services/WebRequest.h"

#include "engine/services/WebRequestTestServer.h"
#include "support/TestWorld.h"

using eng::WebRequest;
using testing_support::TestHttpServer;
using testing_support::TestWorld;

namespace {

class WebRequests : public TestWorld {
protected:
    // Waits on the sockets (each request bounded by its own time-out), as the headless runner does.
    bool untilDone(const WebRequest& r) {
        WebRequest::waitForLive(world());
        return r.isDone();
    }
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
        {TestHttpServer::refusedUrl(), "Failed to connect to 127.0.0.1"},
        {"http://missions.yard-brawler.invalid/Missions.txt", "Could not resolve host: missions.yard-brawler.invalid"},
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

// However fast the frames run, the time-out is wall-clock time: game seconds do not end a
// transfer, and waiting on it ends at the time-out with libcurl's own account.
TEST_F(WebRequests, StalledServerTimesOutInWallClockSeconds) {
    server.route("/slow", {200, "", true});
    eng::WebRequestLimits limits;
    limits.timeoutSeconds = 0.5;
    auto r = WebRequest::get(world(), server.url("/slow"), limits);
    seconds(10.0f);
    EXPECT_FALSE(r->isDone());
    EXPECT_TRUE(WebRequest::anyLive(world()));
    ASSERT_TRUE(untilDone(*r));
    EXPECT_FALSE(WebRequest::anyLive(world()));
    EXPECT_NE(r->error().find("timed out after"), std::string::npos) << r->error();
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
