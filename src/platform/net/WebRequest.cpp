/*
 * Turns a request into the text that is sent or logged: form fields become encoded pairs, which a
 * GET carries in its address, and a failure message starts with the method and printable address.
 */
#include "platform/net/WebRequest.h"

#include "platform/net/Address.h"

namespace tav {

namespace {
void appendFormEncoded(std::string& out, const std::string& text) {
    static const char* HEX = "0123456789ABCDEF";
    for (char c : text) {
        // Bytes above 0x7F would be negative where char is signed, and u >> 4 could then index
        // outside HEX. For "/" (0x2F) the result is "%2F".
        auto u = static_cast<unsigned char>(c);
        bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '*' ||
                     u == '-' || u == '.' || u == '_';
        if (plain) {
            out += c;
        } else if (u == ' ') {
            out += '+';
        } else {
            out += '%';
            out += HEX[u >> 4];
            out += HEX[u & 0x0f];
        }
    }
}
} // namespace

std::string formEncode(const std::vector<FormField>& fields) {
    std::string out;
    for (const auto& f : fields) {
        // Every field adds at least "=", so out is empty only before the first one, even when
        // names are empty.
        if (!out.empty()) out += '&';
        appendFormEncoded(out, f.name);
        out += '=';
        appendFormEncoded(out, f.value);
    }
    return out;
}

std::string requestAddress(const WebRequest& request) {
    if (request.method != WebMethod::GET || request.fields.empty()) return request.url;
    std::string url = request.url;
    std::string fragment;
    if (auto hash = url.find('#'); hash != std::string::npos) {
        fragment = url.substr(hash);
        url.erase(hash);
    }
    url += url.find('?') == std::string::npos ? '?' : '&';
    return url + formEncode(request.fields) + fragment;
}

const char* methodName(WebMethod method) {
    return method == WebMethod::POST ? "POST" : "GET";
}

std::string describeRequest(WebMethod method, const std::string& address) {
    return std::string(methodName(method)) + " " + printableAddress(address);
}

} // namespace tav
