// Web requests against a local server: replies and failures arrive as loader events from the runtime's
// poll step, and loaders that go away mid-request are never called back.
#include "platform/Runtime.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/net/WebClient.h"
#include "platform/net/WebLoader.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tav {
namespace {

using namespace std::chrono_literals;
using test::LocalHttpServer;

// What a loader dispatched, in order.
struct Recorder {
    std::vector<std::string> types;
    std::vector<std::string> texts; // the data on complete, the error text on an I/O error
    void attach(WebLoader& loader) {
        loader.addEventListener(Event::COMPLETE, Listener::make([this](Event& e) {
                                    types.push_back(e.type());
                                    texts.push_back(e.targetAs<WebLoader>()->data());
                                }));
        loader.addEventListener(IOErrorEvent::IO_ERROR, Listener::make([this](IOErrorEvent& e) {
                                    types.push_back(e.type());
                                    texts.push_back(e.text());
                                }));
    }
};

class WebLoaderTest : public ::testing::Test {
  protected:
    // Ticks the runtime (which polls the client) until `done` holds; false after about five seconds.
    template <class Done> bool tickUntil(Done done) {
        for (int i = 0; i < 1000; ++i) {
            clock.advanceFrame();
            runtime.tick();
            if (done()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
    // Ticks for about the given time, for checking that nothing arrives.
    void tickFor(std::chrono::milliseconds span) {
        auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            runtime.tick();
            std::this_thread::sleep_for(5ms);
        }
    }

    LocalHttpServer server; // first made, last gone: the client closes its kept-alive connections first
    VirtualClock clock{30};
    Runtime runtime{clock};
    std::shared_ptr<WebClient> client = makeWebClient(runtime);
};

TEST_F(WebLoaderTest, GetDeliversTheReplyTextFromThePollStepOnly) {
    server.server().Get("/settings", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"([{"timervalue":"6000"}])", "text/plain");
    });
    server.start();
    WebLoader loader(client);
    Recorder seen;
    seen.attach(loader);

    loader.load(WebRequest(server.url("/settings")));
    EXPECT_TRUE(loader.loading());
    EXPECT_TRUE(seen.types.empty()); // never from inside load()
    ASSERT_TRUE(tickUntil([&] { return !seen.types.empty(); }));

    EXPECT_EQ(seen.types, std::vector<std::string>{Event::COMPLETE});
    EXPECT_EQ(seen.texts[0], R"([{"timervalue":"6000"}])");
    EXPECT_EQ(loader.status(), 200);
    EXPECT_FALSE(loader.loading());
    EXPECT_EQ(client->pendingCount(), 0u);
}

TEST_F(WebLoaderTest, FormFieldsArriveEncodedForPostAndGet) {
    std::string body, contentType, query;
    httplib::Params postParams, getParams;
    server.server().Post("/log", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        contentType = req.get_header_value("Content-Type");
        postParams = req.params;
        res.set_content("ok", "text/plain");
    });
    server.server().Get("/q", [&](const httplib::Request& req, httplib::Response& res) {
        query = req.target;
        getParams = req.params;
        res.set_content("ok", "text/plain");
    });
    server.start();
    const std::vector<FormField> fields = {{"game_name", "tavirelle"},
                                           {"a&b=c", "x y+z"},
                                           {"zone", "simple|thumb1"},
                                           {"u", "na\xC3\xAFve \xE2\x9C\x93"},
                                           {"empty", ""}};

    WebLoader post(client), get(client);
    Recorder seenPost, seenGet;
    seenPost.attach(post);
    seenGet.attach(get);
    WebRequest p(server.url("/log"), WebMethod::POST);
    p.fields = fields;
    post.load(p);
    WebRequest g(server.url("/q?first=1"));
    g.fields = {{"a b", "&"}};
    get.load(g);
    ASSERT_TRUE(tickUntil([&] { return !seenPost.types.empty() && !seenGet.types.empty(); }));
    ASSERT_EQ(seenPost.types, std::vector<std::string>{Event::COMPLETE});
    ASSERT_EQ(seenGet.types, std::vector<std::string>{Event::COMPLETE});

    EXPECT_EQ(body,
              "game_name=tavirelle&a%26b%3Dc=x+y%2Bz&zone=simple%7Cthumb1&u=na%C3%AFve+%E2%9C%93&empty=");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    // An independent decoder (the server's) gets every field back exactly.
    ASSERT_EQ(postParams.size(), fields.size());
    for (const auto& f : fields) {
        auto it = postParams.find(f.name);
        ASSERT_NE(it, postParams.end()) << f.name;
        EXPECT_EQ(it->second, f.value) << f.name;
    }
    EXPECT_EQ(query, "/q?first=1&a+b=%26");
    EXPECT_EQ(getParams.find("a b")->second, "&");
}

struct FailureCase {
    const char* name;
    const char* path; // on the local server
    int timeoutMs;
    std::size_t maxBytes;
    const char* errorPart; // expected in the event's text
    int status;            // expected loader.status() afterwards
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class WebFailureTest : public WebLoaderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebFailureTest, EndsInOneIOErrorNamingWhatFailed) {
    const FailureCase& c = GetParam();
    server.server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        server.waitAtGate(3s);
        res.set_content("late", "text/plain");
    });
    server.server().Get("/500", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("server error page", "text/plain");
    });
    server.server().Get("/404", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(2000, 'x'), "text/plain");
    });
    server.server().Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            std::string part(500, 'y');
            for (int i = 0; i < 4; ++i)
                sink.write(part.data(), part.size());
            sink.done();
            return true;
        });
    });
    server.start();
    WebLoader loader(client);
    Recorder seen;
    seen.attach(loader);
    WebRequest request(server.url(c.path));
    request.timeout = std::chrono::milliseconds(c.timeoutMs);
    request.maxReplyBytes = c.maxBytes;

    loader.load(request);
    ASSERT_TRUE(tickUntil([&] { return !seen.types.empty(); }));
    tickFor(50ms); // and nothing after it

    ASSERT_EQ(seen.types, std::vector<std::string>{IOErrorEvent::IO_ERROR});
    EXPECT_NE(seen.texts[0].find(c.errorPart), std::string::npos) << seen.texts[0];
    EXPECT_NE(seen.texts[0].find("GET " + server.url(c.path)), std::string::npos) << seen.texts[0];
    EXPECT_EQ(loader.data(), "");
    EXPECT_EQ(loader.status(), c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, WebFailureTest,
    ::testing::Values(
        FailureCase{"TimeOut", "/slow", 300, 1 << 20, "timed out after 300 ms", 0},
        FailureCase{"ServerError", "/500", 5000, 1 << 20, "HTTP status 500", 500},
        FailureCase{"NotFound", "/404", 5000, 1 << 20, "HTTP status 404", 404},
        FailureCase{"OverBoundWithLength", "/big", 5000, 1000, "reply larger than 1000 bytes", 200},
        FailureCase{"OverBoundChunked", "/big-chunked", 5000, 1000, "reply larger than 1000 bytes", 200}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WebLoaderTest, RefusedConnectionAndCutShortReplyAreIOErrors) {
    test::RawReplyServer cutShort(
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly part");
    struct {
        std::string url;
        const char* part;
    } cases[] = {{"http://127.0.0.1:" + std::to_string(test::unusedPort()) + "/x", "Couldn't connect"},
                 {cutShort.url("/short"), "reply cut short"}};
    for (const auto& c : cases) {
        WebLoader loader(client);
        Recorder seen;
        seen.attach(loader);
        WebRequest request(c.url);
        request.timeout = 3000ms;
        loader.load(request);
        ASSERT_TRUE(tickUntil([&] { return !seen.types.empty(); })) << c.url;
        ASSERT_EQ(seen.types, std::vector<std::string>{IOErrorEvent::IO_ERROR}) << c.url;
        EXPECT_NE(seen.texts[0].find(c.part), std::string::npos) << seen.texts[0];
        EXPECT_EQ(loader.data(), "");
    }
}

TEST_F(WebLoaderTest, OnlyHttpAndHttpsAreFetched) {
    test::LogCapture log;
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "no-scheme", ""}) {
        WebLoader loader(client);
        Recorder seen;
        seen.attach(loader);
        loader.load(WebRequest(url));
        EXPECT_TRUE(seen.types.empty());
        ASSERT_TRUE(tickUntil([&] { return !seen.types.empty(); })) << url;
        ASSERT_EQ(seen.types, std::vector<std::string>{IOErrorEvent::IO_ERROR}) << url;
        EXPECT_NE(seen.texts[0].find("only http and https addresses are fetched"), std::string::npos);
    }
    EXPECT_EQ(log.count("web: GET "), 5u);
}

TEST_F(WebLoaderTest, ClosedLoaderIsNeverCalledBackAndCanLoadAgain) {
    std::atomic<int> arrived{0};
    server.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        ++arrived;
        server.waitAtGate(3s);
        res.set_content("late", "text/plain");
    });
    server.server().Get("/fast", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("fast", "text/plain");
    });
    server.start();

    Recorder seen;
    auto loader = std::make_shared<WebLoader>(client);
    seen.attach(*loader);
    loader->load(WebRequest(server.url("/slow")));
    EXPECT_EQ(loader.use_count(), 2); // the request in flight holds it
    ASSERT_TRUE(tickUntil([&] { return arrived == 1; }));
    loader->close();
    EXPECT_EQ(loader.use_count(), 1);
    EXPECT_EQ(client->pendingCount(), 0u);
    server.openGate();
    tickFor(100ms);
    EXPECT_TRUE(seen.types.empty());

    loader->load(WebRequest(server.url("/fast")));
    ASSERT_TRUE(tickUntil([&] { return !seen.types.empty(); }));
    EXPECT_EQ(seen.texts, std::vector<std::string>{"fast"});
}

TEST_F(WebLoaderTest, ClientGoingAwayFreesDroppedLoadersWithoutCallingThem) {
    server.server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        server.waitAtGate(3s);
        res.set_content("late", "text/plain");
    });
    server.start();
    std::weak_ptr<WebLoader> watch;
    {
        auto loader = std::make_shared<WebLoader>(client);
        watch = loader;
        loader->addEventListener(Event::COMPLETE,
                                 Listener::make([](Event&) { ADD_FAILURE() << "called back"; }));
        loader->load(WebRequest(server.url("/slow")));
    }
    runtime.tick();
    ASSERT_FALSE(watch.expired());
    client.reset(); // as when the runtime and its services end
    EXPECT_TRUE(watch.expired());
    runtime.tick();
}

TEST_F(WebLoaderTest, LoaderOwnedElsewhereCancelsInItsDestructor) {
    server.server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        server.waitAtGate(3s);
        res.set_content("late", "text/plain");
    });
    server.start();
    int calls = 0;
    {
        WebLoader onStack(client);
        onStack.addEventListener(Event::COMPLETE, Listener::make([&](Event&) { ++calls; }));
        onStack.load(WebRequest(server.url("/slow")));
        runtime.tick();
        EXPECT_EQ(client->pendingCount(), 1u);
    }
    EXPECT_EQ(client->pendingCount(), 0u);
    server.openGate();
    tickFor(100ms);
    EXPECT_EQ(calls, 0);
}

TEST_F(WebLoaderTest, DroppedSharedLoaderStillCompletesAndMayLoadAgainFromItsHandler) {
    server.server().Get(
        "/one", [](const httplib::Request&, httplib::Response& res) { res.set_content("1", "text/plain"); });
    server.server().Get(
        "/two", [](const httplib::Request&, httplib::Response& res) { res.set_content("2", "text/plain"); });
    server.start();
    std::vector<std::string> replies;
    std::weak_ptr<WebLoader> watch;
    {
        auto loader = std::make_shared<WebLoader>(client);
        watch = loader;
        std::string second = server.url("/two");
        loader->addEventListener(Event::COMPLETE, Listener::make([&replies, second](Event& e) {
                                     auto* l = e.targetAs<WebLoader>();
                                     replies.push_back(l->data());
                                     if (replies.size() == 1) l->load(WebRequest(second));
                                 }));
        loader->load(WebRequest(server.url("/one")));
    } // the game's reference is gone
    ASSERT_FALSE(watch.expired());
    ASSERT_TRUE(tickUntil([&] { return replies.size() == 2; }));
    EXPECT_EQ(replies, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(watch.expired()); // freed once nothing is in flight
}

TEST(WebClientStandIn, RuntimeWithoutHostGetsStubThatAnswersFromItsTable) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    ASSERT_EQ(runtime.services().web, nullptr);
    auto stub = std::dynamic_pointer_cast<StubWebClient>(sharedWebClient());
    ASSERT_NE(stub, nullptr);
    EXPECT_EQ(runtime.services().web, stub);
    stub->respond("http://ads.test/s?appid=x", "[1]");
    stub->respond("http://ads.test/down", "gone", 503);

    std::vector<std::string> seen;
    auto listen = [&](WebLoader& l) {
        l.addEventListener(Event::COMPLETE, Listener::make([&](Event& e) {
                               seen.push_back("ok " + e.targetAs<WebLoader>()->data());
                           }));
        l.addEventListener(IOErrorEvent::IO_ERROR,
                           Listener::make([&](IOErrorEvent& e) { seen.push_back("err " + e.text()); }));
    };
    WebLoader a, b, c;
    listen(a);
    listen(b);
    listen(c);
    WebRequest withQuery("http://ads.test/s");
    withQuery.fields = {{"appid", "x"}};
    a.load(withQuery);
    b.load(WebRequest("http://ads.test/down"));
    c.load(WebRequest("http://elsewhere.test/", WebMethod::POST));
    EXPECT_TRUE(seen.empty());
    runtime.tick();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"ok [1]", "err GET http://ads.test/down failed: HTTP status 503",
                                        "err POST http://elsewhere.test/ failed: no network in this run"}));
    ASSERT_EQ(stub->requests().size(), 3u);
    EXPECT_EQ(stub->requests()[2].method, WebMethod::POST);
}

} // namespace
} // namespace tav
