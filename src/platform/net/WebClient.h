#pragma once
// The web-request service: starts requests, and delivers their replies on the game thread from a poller.
#include "platform/net/Completions.h"
#include "platform/net/PollerHandle.h"
#include "platform/net/WebRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tav {

class Runtime;

/// How a request ended.
struct WebReply {
    /// True for a whole reply with an HTTP status below 400.
    bool ok = false;
    /// The HTTP status of the final reply; 0 when none arrived.
    int status = 0;
    /// The reply text; empty unless ok.
    std::string body;
    /// What failed, as one line naming the method and address ("GET http://h/p failed: HTTP status 500").
    std::string error;
};

/// Starts web requests and calls back with their replies from poll(), never from inside start() or
/// cancel(). Hosts install one in Runtime::services().web and attach it to the runtime, whose tick polls
/// it (step 3). Only http and https addresses are fetched; anything else fails with one debug-log line.
/// Always owned by a std::shared_ptr (loaders keep a weak reference to it).
class WebClient : public std::enable_shared_from_this<WebClient> {
  public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const WebReply&)>;

    virtual ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    /// Starts the request; `done` is called exactly once from a later poll(), unless cancelled first.
    [[nodiscard]] RequestId start(const WebRequest& request, Callback done);
    /// Stops the request and drops its callback (nothing is called). Unknown ids are ignored.
    void cancel(RequestId id);
    /// Moves transfers on without waiting and delivers the replies that have arrived.
    void poll();
    /// Requests started and not yet called back or cancelled.
    std::size_t pendingCount() const { return _completions.pendingCount(); }

    /// Polls this client on every tick of the runtime for as long as the client lives.
    void attachTo(Runtime& runtime);

  protected:
    WebClient() = default;
    /// Begins the transfer. The backend reports its end with finish(), at once or from advance().
    virtual void begin(RequestId id, const WebRequest& request) = 0;
    /// Stops a transfer that has not been reported yet.
    virtual void abort(RequestId id) = 0;
    /// Moves running transfers on without blocking.
    virtual void advance() = 0;
    void finish(RequestId id, WebReply reply) { _completions.finish(id, std::move(reply)); }
    bool running(RequestId id) const { return _completions.running(id); }

  private:
    Completions<WebReply> _completions;
    PollerHandle _poller;
};

/// The stand-in for runs without network (tests, headless runs): it records every request and answers it
/// on the next poll from its table of replies by address (requestAddress()); an address with no entry
/// fails with "<METHOD> <address> failed: no network in this run".
class StubWebClient final : public WebClient {
  public:
    struct Answer {
        bool ok = true;
        int status = 200;
        std::string text; // the body when ok, the failure's reason otherwise
    };

    /// Answers requests for the address with the text (status 200).
    void respond(const std::string& address, std::string body, int status = 200);
    /// Fails requests for the address with an I/O error giving the reason.
    void fail(const std::string& address, std::string reason);
    /// Every request started, in order (cancelled ones included).
    const std::vector<WebRequest>& requests() const { return _requests; }

    static std::shared_ptr<StubWebClient> create() {
        return std::shared_ptr<StubWebClient>(new StubWebClient);
    }

  private:
    StubWebClient() = default;
    void begin(RequestId id, const WebRequest& request) override;
    void abort(RequestId id) override;
    void advance() override;

    std::map<std::string, Answer> _answers;
    std::vector<WebRequest> _requests;
    std::vector<std::pair<RequestId, WebRequest>> _waiting;
};

/// The real client (libcurl), attached to the runtime.
std::shared_ptr<WebClient> makeWebClient(Runtime& runtime);
/// The stand-in, attached to the runtime.
std::shared_ptr<StubWebClient> makeStubWebClient(Runtime& runtime);

/// The current runtime's web client. When the host installed none, a StubWebClient is installed and
/// attached first. Without any runtime, a stand-in that nothing polls.
std::shared_ptr<WebClient> sharedWebClient();
WebClient& webClient();

} // namespace tav
