// The browser's web client with the page's fetch replaced by a scripted one: what each request asks the
// page for, how outcomes read (the same messages as the libcurl client), and replies arriving only from
// the runtime's poll step.
#include "platform/net/FetchWebClient.h"

#include "platform/Runtime.h"

#include <gtest/gtest.h>

#include <map>

namespace tav {
namespace {

using namespace std::chrono_literals;

struct PageFetches {
    std::map<WebClient::RequestId, FetchCall> started;
    std::map<WebClient::RequestId, FetchOutcome> outcomes; // taken once, as the page forgets them
    std::vector<WebClient::RequestId> aborted;
};

class ScriptedTransport final : public FetchTransport {
  public:
    explicit ScriptedTransport(PageFetches& page) : _page(page) {}
    void start(WebClient::RequestId id, const FetchCall& call) override { _page.started[id] = call; }
    std::optional<FetchOutcome> take(WebClient::RequestId id) override {
        auto it = _page.outcomes.find(id);
        if (it == _page.outcomes.end()) return std::nullopt;
        FetchOutcome outcome = std::move(it->second);
        _page.outcomes.erase(it);
        return outcome;
    }
    void abort(WebClient::RequestId id) override { _page.aborted.push_back(id); }

  private:
    PageFetches& _page;
};

TEST(FetchCalls, CarryTheRequestAsTheNativeClientSendsIt) {
    WebRequest get("http://ads.test/settings.json?v=2");
    get.fields = {{"game", "tavirelle"}, {"zone", "a b"}};
    get.timeout = 4000ms;
    get.maxReplyBytes = 4096;
    FetchCall call = fetchCallFor(get);
    EXPECT_EQ(call.method, WebMethod::GET);
    EXPECT_EQ(call.address, "http://ads.test/settings.json?v=2&game=tavirelle&zone=a+b");
    EXPECT_EQ(call.body, "");
    EXPECT_EQ(call.timeoutMs, 4000);
    EXPECT_EQ(call.maxReplyBytes, 4096u);

    WebRequest post("https://log.test/click", WebMethod::POST);
    post.fields = {{"button", "more&games"}};
    call = fetchCallFor(post);
    EXPECT_EQ(call.address, "https://log.test/click");
    EXPECT_EQ(call.body, "button=more%26games");
    EXPECT_EQ(call.timeoutMs, 15000);
}

TEST(FetchReplies, ReadAsTheNativeClientReadsItsTransfers) {
    FetchCall call = fetchCallFor(WebRequest("http://h.test/p"));
    call.timeoutMs = 2500;
    call.maxReplyBytes = 100;
    struct Case {
        FetchOutcome outcome;
        bool ok;
        int status;
        std::string body;
        std::string error;
    };
    using K = FetchOutcome::Kind;
    const Case cases[] = {
        {{K::Reply, 200, "{}"}, true, 200, "{}", ""},
        {{K::Reply, 204, ""}, true, 204, "", ""},
        {{K::Reply, 404, "not here"}, false, 404, "", "GET http://h.test/p failed: HTTP status 404"},
        {{K::Reply, 500, ""}, false, 500, "", "GET http://h.test/p failed: HTTP status 500"},
        {{K::TimedOut, 200, ""}, false, 200, "", "GET http://h.test/p failed: timed out after 2500 ms"},
        {{K::TooLarge, 200, ""}, false, 200, "", "GET http://h.test/p failed: reply larger than 100 bytes"},
        {{K::Failed, 0, "Failed to fetch"},
         false,
         0,
         "",
         "GET http://h.test/p failed: the browser could not fetch it (Failed to fetch)"},
        {{K::Failed, 0, ""}, false, 0, "", "GET http://h.test/p failed: the browser could not fetch it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.empty() ? c.body : c.error);
        WebReply reply = replyFor(call, c.outcome);
        EXPECT_EQ(reply.ok, c.ok);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.body, c.body);
        EXPECT_EQ(reply.error, c.error);
    }
}

class FetchClientTest : public ::testing::Test {
  protected:
    FetchClientTest() : clock(30), runtime(clock) {
        client = FetchWebClient::create(std::make_unique<ScriptedTransport>(page));
        client->attachTo(runtime);
    }
    WebClient::RequestId fetch(const std::string& url) {
        return client->start(WebRequest(url), [this, url](const WebReply& r) {
            replies.push_back(url + (r.ok ? " ok " + r.body : " " + r.error));
        });
    }

    VirtualClock clock;
    Runtime runtime;
    PageFetches page;
    std::shared_ptr<FetchWebClient> client;
    std::vector<std::string> replies;
};

TEST_F(FetchClientTest, RepliesArriveInThePollStepInTheOrderStarted) {
    auto a = fetch("http://a.test/");
    auto b = fetch("http://b.test/");
    auto slow = fetch("http://slow.test/");
    ASSERT_EQ(page.started.size(), 3u);
    page.outcomes[b] = {FetchOutcome::Kind::Reply, 200, "B"};
    page.outcomes[a] = {FetchOutcome::Kind::Reply, 503, ""};
    EXPECT_TRUE(replies.empty()) << "never from inside start()";
    runtime.tick();
    EXPECT_EQ(replies, (std::vector<std::string>{"http://a.test/ GET http://a.test/ failed: HTTP status 503",
                                                 "http://b.test/ ok B"}));
    EXPECT_EQ(client->pendingCount(), 1u);
    page.outcomes[slow] = {FetchOutcome::Kind::TimedOut, 0, ""};
    runtime.tick();
    EXPECT_EQ(replies.back(), "http://slow.test/ GET http://slow.test/ failed: timed out after 15000 ms");
    EXPECT_EQ(client->pendingCount(), 0u);
    EXPECT_TRUE(page.aborted.empty());
}

TEST_F(FetchClientTest, CancelledAndLeftOverTransfersAreAbortedInThePage) {
    auto cancelled = fetch("http://a.test/");
    auto running = fetch("http://b.test/");
    client->cancel(cancelled);
    page.outcomes[cancelled] = {FetchOutcome::Kind::Reply, 200, "late"};
    runtime.tick();
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(page.aborted, std::vector<WebClient::RequestId>{cancelled});
    client.reset(); // the host replacing its services
    EXPECT_EQ(page.aborted, (std::vector<WebClient::RequestId>{cancelled, running}));
    runtime.tick();
}

TEST_F(FetchClientTest, OnlyWebAddressesReachThePage) {
    fetch("file:///etc/passwd");
    runtime.tick();
    EXPECT_TRUE(page.started.empty());
    EXPECT_EQ(replies, (std::vector<std::string>{
                           "file:///etc/passwd GET file:///etc/passwd failed: only http and https addresses "
                           "are fetched"}));
}

} // namespace
} // namespace tav
