/*
 * Runs the part of a web request that does not depend on the backend: ids, the scheme check,
 * cancelling and delivery. A reply goes through finish() into _completions and reaches its
 * callback when poll() calls deliver(), after advance() has let the backend move on. The stub
 * backend queues requests in begin() and settles them from its table in advance().
 */
#include "platform/net/WebClient.h"

#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"
#include "platform/net/Address.h"

namespace tav {

WebClient::~WebClient() = default;

WebClient::RequestId WebClient::start(const WebRequest& request, Callback done) {
    // Registered before the scheme check, so a refused address also gets an id and reports its
    // failure through the callback from poll().
    RequestId id = _completions.add(std::move(done));
    std::string scheme = schemeOf(request.url);
    if (scheme != "http" && scheme != "https") {
        std::string text = describeRequest(request.method, request.url) +
                           " failed: only http and https addresses are fetched";
        reportFailure(Severity::Warning, "web", text);
        finish(id, WebReply{false, 0, {}, text});
        return id;
    }
    begin(id, request);
    return id;
}

void WebClient::cancel(RequestId id) {
    // A request whose reply is finished but not yet delivered has no transfer to abort; only its
    // callback is dropped.
    if (_completions.running(id)) abort(id);
    _completions.cancel(id);
}

void WebClient::poll() {
    // A callback may drop the last owner of this client (a host replacing its services); stay alive.
    auto self = weak_from_this().lock();
    if (_completions.pendingCount() == 0) return;
    advance();
    _completions.deliver();
}

void WebClient::attachTo(Runtime& runtime) {
    std::weak_ptr<WebClient> weak = weak_from_this();
    _poller = PollerHandle(runtime, [weak] {
        if (auto client = weak.lock()) client->poll();
    });
}

void StubWebClient::respond(const std::string& address, std::string body, int status) {
    // Status 404, for example, makes ok false, and advance() then reports "HTTP status 404"
    // without the body text.
    _answers[address] = Answer{status < 400, status, std::move(body)};
}

void StubWebClient::fail(const std::string& address, std::string reason) {
    // Status 0 means no HTTP reply, which leads advance() to its last branch, where the text is
    // the reason.
    _answers[address] = Answer{false, 0, std::move(reason)};
}

void StubWebClient::begin(RequestId id, const WebRequest& request) {
    _requests.push_back(request);
    _waiting.emplace_back(id, request);
}

void StubWebClient::abort(RequestId id) {
    std::erase_if(_waiting, [id](const auto& w) { return w.first == id; });
}

void StubWebClient::advance() {
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& [id, request] : waiting) {
        std::string address = requestAddress(request);
        std::string what = describeRequest(request.method, address) + " failed: ";
        auto it = _answers.find(address);
        if (it == _answers.end()) {
            finish(id, WebReply{false, 0, {}, what + "no network in this run"});
        } else if (it->second.ok) {
            finish(id, WebReply{true, it->second.status, it->second.text, {}});
        } else if (it->second.status >= 400) {
            finish(id, WebReply{false,
                                it->second.status,
                                {},
                                what + "HTTP status " + std::to_string(it->second.status)});
        } else {
            finish(id, WebReply{false, 0, {}, what + it->second.text});
        }
    }
}

std::shared_ptr<StubWebClient> makeStubWebClient(Runtime& runtime) {
    auto client = StubWebClient::create();
    client->attachTo(runtime);
    return client;
}

std::shared_ptr<WebClient> sharedWebClient() {
    return serviceOrStandIn(&Services::web, [](Runtime* runtime) -> std::shared_ptr<WebClient> {
        return runtime ? makeStubWebClient(*runtime) : StubWebClient::create();
    });
}

WebClient& webClient() {
    return *sharedWebClient();
}

} // namespace tav
