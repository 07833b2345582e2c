// The page side of the fetch backend: calls into js/fetch.js (linked with --js-library). Browser build
// only.
#include "platform/net/FetchWebClient.h"

#include <array>
#include <unordered_map>

extern "C" {
void tav_fetch_start(double id, const char* method, const char* address, const char* body, double timeoutMs,
                     double maxReplyBytes);
/// -1 while running (or unknown); else the outcome's kind, with [status, text bytes] written to `out`.
int tav_fetch_poll(double id, int* out);
/// Copies the outcome's text (the body, or the browser's reason) and forgets the transfer.
void tav_fetch_take(double id, char* text, int size);
void tav_fetch_abort(double id);
}

namespace tav {

namespace {

// Request ids are a client's own; the page's table is shared by every client of the page, so each
// transfer gets a handle of its own there (a double holds every count a page can reach exactly).
double nextHandle() {
    static double last = 0;
    return ++last;
}

class PageFetchTransport final : public FetchTransport {
  public:
    void start(WebClient::RequestId id, const FetchCall& call) override {
        const double handle = nextHandle();
        _handles[id] = handle;
        tav_fetch_start(handle, methodName(call.method), call.address.c_str(), call.body.c_str(),
                        static_cast<double>(call.timeoutMs), static_cast<double>(call.maxReplyBytes));
    }

    std::optional<FetchOutcome> take(WebClient::RequestId id) override {
        auto it = _handles.find(id);
        if (it == _handles.end()) return std::nullopt;
        std::array<int, 2> out{};
        const int kind = tav_fetch_poll(it->second, out.data());
        if (kind < 0) return std::nullopt;
        FetchOutcome outcome;
        outcome.kind = static_cast<FetchOutcome::Kind>(kind);
        outcome.status = out[0];
        outcome.text.resize(static_cast<std::size_t>(std::max(0, out[1])));
        tav_fetch_take(it->second, outcome.text.data(), static_cast<int>(outcome.text.size()));
        _handles.erase(it);
        return outcome;
    }

    void abort(WebClient::RequestId id) override {
        auto it = _handles.find(id);
        if (it == _handles.end()) return;
        tav_fetch_abort(it->second);
        _handles.erase(it);
    }

  private:
    std::unordered_map<WebClient::RequestId, double> _handles;
};

} // namespace

std::shared_ptr<WebClient> makeFetchWebClient(Runtime& runtime) {
    auto client = FetchWebClient::create(std::make_unique<PageFetchTransport>());
    client->attachTo(runtime);
    return client;
}

} // namespace tav
