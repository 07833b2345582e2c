// The libcurl backend of WebClient: one multi handle, driven without blocking from the runtime's poller.
#include "platform/net/WebClient.h"

#include "platform/io/DebugLog.h"

#include <curl/curl.h>

#include <mutex>
#include <unordered_map>

namespace tav {

namespace {

void initCurlOnce() {
    // The setup is process-wide, so it runs once however many clients are made, and before the
    // first multi handle exists.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One request in flight. curl holds raw pointers to this object, its error buffer and its post
// data, so it lives on the heap and must neither move nor die before release().
struct Transfer {
    WebClient::RequestId id = 0;
    CURL* easy = nullptr;
    std::string what; // "GET http://..." for messages
    std::string body;
    std::string postData;
    std::size_t limit = 0;
    bool overLimit = false;
    long timeoutMs = 0;
    char errorText[CURL_ERROR_SIZE] = {};
};

size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // The body never grows past the limit, so this cannot wrap below zero. With a limit of 10, 8
    // bytes held and 5 arriving, room is 2: two bytes are kept and the transfer is stopped. A
    // piece that fits exactly is accepted.
    size_t room = t->limit - t->body.size();
    if (n > room) {
        t->body.append(data, room);
        t->overLimit = true;
        return 0; // makes curl stop with CURLE_WRITE_ERROR
    }
    t->body.append(data, n);
    return n;
}

class CurlWebClient final : public WebClient {
  public:
    CurlWebClient() {
        initCurlOnce();
        _multi = curl_multi_init();
    }
    ~CurlWebClient() override {
        // Easy handles must leave the multi handle before it is cleaned up. Transfers still
        // running end here without a reply.
        for (auto& [id, t] : _transfers)
            release(*t);
        _transfers.clear();
        if (_multi) curl_multi_cleanup(_multi);
    }

  private:
    void begin(RequestId id, const WebRequest& request) override {
        auto t = std::make_unique<Transfer>();
        t->id = id;
        std::string address = requestAddress(request);
        t->what = describeRequest(request.method, address);
        t->limit = request.maxReplyBytes;
        t->timeoutMs = static_cast<long>(request.timeout.count());
        if (!_multi || !(t->easy = curl_easy_init())) {
            finish(id, WebReply{false, 0, {}, t->what + " failed: the web client could not be set up"});
            return;
        }
        CURL* e = t->easy;
        // curl copies string options such as this one, so the local address may go out of scope.
        curl_easy_setopt(e, CURLOPT_URL, address.c_str());
#if CURL_AT_LEAST_VERSION(7, 85, 0)
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(e, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // This bounds the whole transfer, redirects included. The connect phase has a default
        // limit of its own in libcurl, so it is set to the same value to keep a longer time-out
        // from being cut short.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->timeoutMs);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t->timeoutMs);
        // This refuses a reply whose announced size is too large; collectBody() catches those that
        // announce none or grow when decoded.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->limit));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING,
                         ""); // every encoding curl can decode; the limit counts decoded bytes
        curl_easy_setopt(e, CURLOPT_USERAGENT, "tavirelle");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collectBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        // The way back from a finished easy handle to its Transfer, read in advance().
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (request.method == WebMethod::POST) {
            t->postData = formEncode(request.fields);
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postData.size()));
            // curl does not copy these bytes, which is why they are kept in the Transfer. The
            // explicit size spares curl from looking for a terminating zero.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postData.c_str());
        }
        // A handle that was refused never joined the multi handle, so it is cleaned up directly,
        // and the transfer never enters the table.
        if (curl_multi_add_handle(_multi, e) != CURLM_OK) {
            std::string what = t->what;
            curl_easy_cleanup(e);
            finish(id, WebReply{false, 0, {}, what + " failed: the request could not be started"});
            return;
        }
        _transfers.emplace(id, std::move(t));
    }

    // Drops the transfer without reporting a reply; an id that has already ended or never started
    // is ignored.
    void abort(RequestId id) override {
        auto it = _transfers.find(id);
        if (it == _transfers.end()) return;
        release(*it->second);
        _transfers.erase(it);
    }

    void advance() override {
        if (_transfers.empty()) return;
        int running = 0;
        // Does whatever work is possible now and returns without waiting; transfers that ended are
        // then read from the message queue.
        curl_multi_perform(_multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(_multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            // The order matters. The reply needs the easy handle and the error text, and the
            // message itself is invalid once the handle is removed. The id is copied because
            // erasing destroys the Transfer.
            WebReply reply = replyOf(*t, msg->data.result);
            RequestId id = t->id;
            release(*t);
            _transfers.erase(id);
            finish(id, std::move(reply));
        }
    }

    void release(Transfer& t) {
        // The null handle left behind makes a second call do nothing.
        if (!t.easy) return;
        curl_multi_remove_handle(_multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }

    static WebReply replyOf(Transfer& t, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        WebReply reply;
        reply.status = static_cast<int>(status);
        std::string reason;
        // Tested first, because a stop by collectBody() arrives as a plain write error that would
        // hide the real reason.
        if (t.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
            reason = "reply larger than " + std::to_string(t.limit) + " bytes";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            reason = "timed out after " + std::to_string(t.timeoutMs) + " ms";
        } else if (code == CURLE_PARTIAL_FILE) {
            reason = "reply cut short: the connection closed before the whole reply arrived";
        } else if (code != CURLE_OK) {
            reason = curl_easy_strerror(code);
            if (t.errorText[0]) reason += std::string(" (") + t.errorText + ")";
        } else if (status >= 400) {
            // To curl a 404 is a successful transfer, so the status is judged here.
            reason = "HTTP status " + std::to_string(status);
        }
        // An empty reason means success. A failed reply carries no body but keeps its status,
        // which is 0 when no response arrived.
        if (reason.empty()) {
            reply.ok = true;
            reply.body = std::move(t.body);
        } else {
            reply.error = t.what + " failed: " + reason;
        }
        return reply;
    }

    CURLM* _multi = nullptr;
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> _transfers;
};

} // namespace

std::shared_ptr<WebClient> makeWebClient(Runtime& runtime) {
    auto client = std::make_shared<CurlWebClient>();
    client->attachTo(runtime);
    return client;
}

} // namespace tav
