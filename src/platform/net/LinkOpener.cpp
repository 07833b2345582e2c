/*
 * Splits opening an address into one shared check and a backend step. open() tests the address and
 * calls either launch() or refused(), so a backend's launch() gets only addresses that passed. The
 * recording backend stores both outcomes in one list, while the desktop backend starts a child
 * process per address and keeps it until poll() finds it ended.
 */
#include "platform/net/LinkOpener.h"

#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Subprocess.h"
#include "platform/net/Address.h"

#include <cerrno>
#include <cstring>

namespace tav {

LinkOpener::~LinkOpener() = default;

bool LinkOpener::open(const std::string& url, const std::string& window) {
    if (!isWebAddress(url)) {
        reportFailure(Severity::Warning, "links",
                      "refused to open " + inQuotes(printableAddress(url)) +
                          ": only http and https addresses are opened");
        refused(url, window);
        return false;
    }
    return launch(url, window);
}

std::vector<std::string> RecordingLinkOpener::opened() const {
    std::vector<std::string> out;
    for (const auto& r : _requests)
        if (r.accepted) out.push_back(r.url);
    return out;
}

bool RecordingLinkOpener::launch(const std::string& url, const std::string& window) {
    _requests.push_back(Request{url, window, true});
    trace("links: open " + printableAddress(url) + " in window " + printableAddress(window));
    return true;
}

void RecordingLinkOpener::refused(const std::string& url, const std::string& window) {
    _requests.push_back(Request{url, window, false});
}

struct DesktopLinkOpener::Child {
    std::unique_ptr<Subprocess> process;
    std::string url;
};

DesktopLinkOpener::DesktopLinkOpener(std::string program) : _program(std::move(program)) {}

// Defined here, where Child is complete, because destroying the vector of unique_ptr<Child> needs
// the full type.
DesktopLinkOpener::~DesktopLinkOpener() = default;

bool DesktopLinkOpener::launch(const std::string& url, const std::string& window) {
    (void)window; // the desktop's opener decides where the page opens
    int error = 0;
    auto process = Subprocess::start({_program, url}, {}, error);
    if (!process) {
        if (error == ENOENT)
            reportFailure(Severity::Error, "links",
                          "cannot open " + printableAddress(url) + ": " + _program + " is not installed");
        else
            reportFailure(Severity::Error, "links",
                          "cannot open " + printableAddress(url) + ": starting " + _program +
                              " failed: " + std::strerror(error));
        return false;
    }
    // Starting the child is all that true stands for; a failing exit code shows up later in
    // poll(), which needs the stored address for its message.
    _children.push_back(std::make_unique<Child>(Child{std::move(process), url}));
    return true;
}

void DesktopLinkOpener::poll() {
    // A child still running stays in the list. An ended one is erased in the same pass that
    // reports its exit code, so each failure is logged once.
    std::erase_if(_children, [this](const std::unique_ptr<Child>& c) {
        if (!c->process->poll()) return false;
        if (c->process->exitCode() != 0)
            reportFailure(Severity::Error, "links",
                          _program + " failed with exit code " + std::to_string(c->process->exitCode()) +
                              " for " + printableAddress(c->url));
        return true;
    });
}

void DesktopLinkOpener::attachTo(Runtime& runtime) {
    // Needs an opener already owned by a shared_ptr, so the factory calls this after make_shared.
    // A strong pointer in the callback would form a cycle, since the opener owns the handle that
    // keeps its poller registered.
    std::weak_ptr<LinkOpener> weak = weak_from_this();
    _poller = PollerHandle(runtime, [weak] {
        if (auto opener = weak.lock()) static_cast<DesktopLinkOpener&>(*opener).poll();
    });
}

std::shared_ptr<DesktopLinkOpener> makeDesktopLinkOpener(Runtime& runtime, std::string program) {
    auto opener = std::make_shared<DesktopLinkOpener>(std::move(program));
    opener->attachTo(runtime);
    return opener;
}

std::shared_ptr<RecordingLinkOpener> makeRecordingLinkOpener() {
    return std::make_shared<RecordingLinkOpener>();
}

std::shared_ptr<LinkOpener> sharedLinkOpener() {
    return serviceOrStandIn(&Services::links, [](Runtime*) { return makeRecordingLinkOpener(); });
}

LinkOpener& linkOpener() {
    // The temporary shared_ptr ends here, so the reference is good only while another owner holds
    // the opener.
    return *sharedLinkOpener();
}

} // namespace tav
