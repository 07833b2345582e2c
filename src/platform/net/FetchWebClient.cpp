/*
 * Turns requests into transfers for the transport and their outcomes into replies. Each request is
 * kept with its call from begin() until advance() takes an outcome or it is aborted. The kept call
 * supplies the address and limits that error messages quote.
 */
#include "platform/net/FetchWebClient.h"

#include <algorithm>

namespace tav {

FetchTransport::~FetchTransport() = default;

FetchCall fetchCallFor(const WebRequest& request) {
    FetchCall call;
    call.method = request.method;
    call.address = requestAddress(request);
    if (request.method == WebMethod::POST) call.body = formEncode(request.fields);
    call.timeoutMs = static_cast<long>(request.timeout.count());
    call.maxReplyBytes = request.maxReplyBytes;
    return call;
}

// An empty reason marks success. A 404 gives "HTTP status 404" as the reason and its body is
// dropped, while the status is kept either way.
WebReply replyFor(const FetchCall& call, FetchOutcome outcome) {
    WebReply reply;
    reply.status = outcome.status;
    std::string reason;
    switch (outcome.kind) {
    case FetchOutcome::Kind::TooLarge:
        reason = "reply larger than " + std::to_string(call.maxReplyBytes) + " bytes";
        break;
    case FetchOutcome::Kind::TimedOut:
        reason = "timed out after " + std::to_string(call.timeoutMs) + " ms";
        break;
    case FetchOutcome::Kind::Failed:
        // Browsers give scripts one reason for every network failure, on purpose.
        reason = "the browser could not fetch it";
        if (!outcome.text.empty()) reason += " (" + outcome.text + ")";
        break;
    case FetchOutcome::Kind::Reply:
        if (outcome.status >= 400) reason = "HTTP status " + std::to_string(outcome.status);
        break;
    }
    if (reason.empty()) {
        reply.ok = true;
        reply.body = std::move(outcome.text);
    } else {
        reply.error = describeRequest(call.method, call.address) + " failed: " + reason;
    }
    return reply;
}

FetchWebClient::~FetchWebClient() {
    // Stops the transfers still running in the page, since nobody is left to take their outcomes.
    for (const Running& r : _running)
        _transport->abort(r.id);
}

void FetchWebClient::begin(RequestId id, const WebRequest& request) {
    // Recorded first, so the transport is given the same call that replyFor() reads later.
    _running.push_back(Running{id, fetchCallFor(request)});
    _transport->start(id, _running.back().call);
}

void FetchWebClient::abort(RequestId id) {
    auto it = std::find_if(_running.begin(), _running.end(), [id](const Running& r) { return r.id == id; });
    if (it == _running.end()) return;
    _transport->abort(id);
    _running.erase(it);
}

void FetchWebClient::advance() {
    // Unfinished entries move over in their old order: if 4, 5 and 6 run and only 5 has ended, 4
    // and 6 remain.
    std::vector<Running> still;
    for (Running& r : _running) {
        if (std::optional<FetchOutcome> outcome = _transport->take(r.id))
            finish(r.id, replyFor(r.call, std::move(*outcome)));
        else
            still.push_back(std::move(r));
    }
    _running = std::move(still);
}

} // namespace tav
