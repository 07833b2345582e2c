#pragma once
// The web-request backend of the browser: the page's fetch does the transfers; replies are picked up in
// the runtime's poll step and read as the libcurl backend reads its own.
#include "platform/net/WebClient.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tav {

/// One transfer as the page is asked to make it.
struct FetchCall {
    WebMethod method = WebMethod::GET;
    std::string address; ///< with a GET's fields already in the query
    std::string body;    ///< a POST's form-encoded fields
    long timeoutMs = 0;  ///< for the whole transfer, the reply's body included
    std::size_t maxReplyBytes = 0;
};

/// How a transfer ended in the page.
struct FetchOutcome {
    enum class Kind {
        Reply,    ///< a whole reply arrived (any status)
        TimedOut, ///< the time-out passed first
        TooLarge, ///< the reply grew past the limit and was dropped
        Failed    ///< the browser could not fetch it (network, CORS, refused address)
    };
    Kind kind = Kind::Failed;
    int status = 0;   ///< the HTTP status, when a reply's head arrived
    std::string text; ///< the body for Reply, the browser's reason for Failed
};

/// The page's side (js/fetch.js in the browser; a scripted one in tests). Nothing blocks.
class FetchTransport {
  public:
    virtual ~FetchTransport();
    virtual void start(WebClient::RequestId id, const FetchCall& call) = 0;
    /// The outcome once the transfer has ended, which the page then forgets; none while it runs.
    virtual std::optional<FetchOutcome> take(WebClient::RequestId id) = 0;
    /// Stops a running transfer; its outcome is never asked for.
    virtual void abort(WebClient::RequestId id) = 0;
};

/// The transfer the page makes for a request.
FetchCall fetchCallFor(const WebRequest& request);
/// The reply for an outcome, with the same rules and messages as the libcurl backend: ok for a whole reply
/// with a status below 400; otherwise "<METHOD> <address> failed: <reason>".
WebReply replyFor(const FetchCall& call, FetchOutcome outcome);

class FetchWebClient final : public WebClient {
  public:
    static std::shared_ptr<FetchWebClient> create(std::unique_ptr<FetchTransport> transport) {
        return std::shared_ptr<FetchWebClient>(new FetchWebClient(std::move(transport)));
    }
    ~FetchWebClient() override;

  private:
    explicit FetchWebClient(std::unique_ptr<FetchTransport> transport) : _transport(std::move(transport)) {}
    void begin(RequestId id, const WebRequest& request) override;
    void abort(RequestId id) override;
    void advance() override;

    struct Running {
        RequestId id;
        FetchCall call;
    };
    std::unique_ptr<FetchTransport> _transport;
    std::vector<Running> _running; // in the order started, so replies of one poll keep that order
};

/// The browser's client over the page's fetch (js/fetch.js), attached to the runtime. Browser build only.
std::shared_ptr<WebClient> makeFetchWebClient(Runtime& runtime);

} // namespace tav
