#pragma once
// One web request: where it goes, GET or POST, the form fields it carries, and its limits.
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace tav {

enum class WebMethod { GET, POST };

/// One name=value pair of a form.
struct FormField {
    std::string name;
    std::string value;
};

/// What to fetch. Only http and https addresses are fetched; anything else fails with an I/O error.
struct WebRequest {
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{15000};
    static constexpr std::size_t DEFAULT_MAX_REPLY_BYTES = 1u << 20;

    std::string url;
    WebMethod method = WebMethod::GET;
    /// Form fields, in this order: the form-encoded body of a POST, or appended to the query of a GET.
    std::vector<FormField> fields;
    /// The whole request, connecting included, must end within this time.
    std::chrono::milliseconds timeout = DEFAULT_TIMEOUT;
    /// A longer reply is cut off there and the request fails.
    std::size_t maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;

    WebRequest() = default;
    explicit WebRequest(std::string address, WebMethod m = WebMethod::GET)
        : url(std::move(address)), method(m) {}
};

/// The fields as application/x-www-form-urlencoded text: "name=value" joined by "&", each byte other
/// than ALPHA, DIGIT, "*", "-", ".", "_" written as %XX (upper-case hex) and a space as "+".
std::string formEncode(const std::vector<FormField>& fields);

/// The address the request goes to: for a GET with fields, the url plus "?" (or "&" when it already has a
/// query) and the encoded fields; otherwise the url as given.
std::string requestAddress(const WebRequest& request);

const char* methodName(WebMethod method);

/// "GET http://..." (the address as printableAddress() shows it), the start of a failed request's message.
std::string describeRequest(WebMethod method, const std::string& address);

} // namespace tav
