#pragma once
// Opening an address in a browser window.
#include "platform/net/PollerHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace tav {

class Runtime;
class Subprocess;

/// Opens web addresses in a browser window. Only http and https addresses are opened (isWebAddress());
/// anything else is refused with one debug-log line, so an address from outside cannot start a program
/// or open a local file.
class LinkOpener : public std::enable_shared_from_this<LinkOpener> {
  public:
    static constexpr const char* DEFAULT_WINDOW = "_blank";

    virtual ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    /// Opens the address in the named window ("_blank": a new one; desktops choose for themselves).
    /// True when the address was accepted and handed on.
    bool open(const std::string& url, const std::string& window = DEFAULT_WINDOW);

  protected:
    LinkOpener() = default;
    virtual bool launch(const std::string& url, const std::string& window) = 0;
    virtual void refused(const std::string& url, const std::string& window) {
        (void)url;
        (void)window;
    }
};

/// Opens nothing: records every request, accepted or refused (headless runs and tests), and writes one
/// debug-log line "links: open <address> in window <window>" for each accepted one.
class RecordingLinkOpener final : public LinkOpener {
  public:
    struct Request {
        std::string url;
        std::string window;
        bool accepted = false;
    };
    RecordingLinkOpener() = default;
    const std::vector<Request>& requests() const { return _requests; }
    /// The accepted addresses, in order.
    std::vector<std::string> opened() const;

  private:
    bool launch(const std::string& url, const std::string& window) override;
    void refused(const std::string& url, const std::string& window) override;
    std::vector<Request> _requests;
};

/// Hands accepted addresses to the desktop's opener, `program URL`, started directly (no shell) without
/// waiting; the runtime's poller reaps the children. A missing program or a failing one gives a log line.
class DesktopLinkOpener final : public LinkOpener {
  public:
    static constexpr const char* DEFAULT_PROGRAM = "xdg-open";

    explicit DesktopLinkOpener(std::string program = DEFAULT_PROGRAM);
    ~DesktopLinkOpener() override;

    /// Reaps children that have ended.
    void poll();
    /// Polls this opener on every tick of the runtime for as long as it lives.
    void attachTo(Runtime& runtime);
    /// Children started and not yet reaped.
    std::size_t runningCount() const { return _children.size(); }

  private:
    bool launch(const std::string& url, const std::string& window) override;

    struct Child;
    std::string _program;
    std::vector<std::unique_ptr<Child>> _children;
    PollerHandle _poller;
};

/// The desktop opener (`xdg-open` unless told otherwise), attached to the runtime.
std::shared_ptr<DesktopLinkOpener>
makeDesktopLinkOpener(Runtime& runtime, std::string program = DesktopLinkOpener::DEFAULT_PROGRAM);
std::shared_ptr<RecordingLinkOpener> makeRecordingLinkOpener();

/// The current runtime's opener; when the host installed none, a RecordingLinkOpener is installed first.
std::shared_ptr<LinkOpener> sharedLinkOpener();
LinkOpener& linkOpener();

} // namespace tav
