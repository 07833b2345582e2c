#pragma once
// The game's handle on one web request at a time: load(), then a "complete" or an I/O-error event.
#include "platform/events/EventDispatcher.h"
#include "platform/net/WebClient.h"
#include "platform/net/WebRequest.h"

#include <memory>
#include <string>

namespace tav {

/// Loads one request at a time through a WebClient. When the reply arrives (on the game thread, from the
/// runtime's poll step) it dispatches Event::COMPLETE, with the reply text in data(), or an IOErrorEvent
/// whose text says what failed: no connection, time-out, HTTP status 400 or above, a reply cut short or
/// larger than the request's bound, an address that is not http or https.
///
/// A loader owned by a std::shared_ptr stays alive while its request is in flight, so a request whose
/// loader the game dropped still completes and calls its listeners. Destroying or closing a loader cancels
/// its request: no event is dispatched afterwards.
class WebLoader : public EventDispatcher, public std::enable_shared_from_this<WebLoader> {
  public:
    /// Uses `client` (held weakly: its owner, normally the runtime's services, keeps it), or the current
    /// runtime's (sharedWebClient()) when none is given or it is gone.
    explicit WebLoader(const std::shared_ptr<WebClient>& client = nullptr);
    ~WebLoader() override;

    /// Starts the request, cancelling one still in flight.
    void load(const WebRequest& request);
    /// Cancels the request in flight, if any.
    void close();

    bool loading() const { return _request != 0; }
    /// The text of the last complete reply; empty after a failure.
    const std::string& data() const { return _data; }
    /// The HTTP status of the last reply; 0 when none arrived.
    int status() const { return _status; }

  private:
    void onReply(const WebReply& reply);

    std::weak_ptr<WebClient> _given;
    std::weak_ptr<WebClient> _client;
    WebClient::RequestId _request = 0;
    std::string _data;
    int _status = 0;
};

} // namespace tav
