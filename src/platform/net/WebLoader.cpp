#include "platform/net/WebLoader.h"

#include "platform/events/IOErrorEvent.h"

namespace tav {

WebLoader::WebLoader(const std::shared_ptr<WebClient>& client) : _given(client) {}

WebLoader::~WebLoader() {
    close();
}

void WebLoader::load(const WebRequest& request) {
    close();
    std::shared_ptr<WebClient> client = _given.lock();
    if (!client) client = sharedWebClient();
    _client = client;
    // The pending callback holds the loader when the loader is shared (fire-and-forget requests); a loader
    // owned otherwise cancels in its destructor, so the raw pointer never outlives it.
    std::shared_ptr<WebLoader> keep = weak_from_this().lock();
    WebLoader* self = this;
    _request = client->start(request, [keep, self](const WebReply& reply) { self->onReply(reply); });
}

void WebLoader::close() {
    if (_request == 0) return;
    // Cancelling drops the callback, which may hold the last reference to this loader.
    std::shared_ptr<WebLoader> keep = weak_from_this().lock();
    WebClient::RequestId id = _request;
    _request = 0;
    if (auto client = _client.lock()) client->cancel(id);
}

void WebLoader::onReply(const WebReply& reply) {
    _request = 0;
    _status = reply.status;
    if (reply.ok) {
        _data = reply.body;
        Event complete(Event::COMPLETE);
        dispatchEvent(complete);
    } else {
        _data.clear();
        IOErrorEvent failed(reply.error);
        dispatchEvent(failed);
    }
}

} // namespace tav
