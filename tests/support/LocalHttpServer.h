#pragma once
// Local servers for web-request tests: an HTTP server on 127.0.0.1 with an ephemeral port, run on its own
// thread, and a raw socket server that sends fixed bytes (for replies no real server would send).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace tav::test {

/// Add routes to server(), then start(). The destructor opens the gate (see waitAtGate) and stops.
class LocalHttpServer {
  public:
    LocalHttpServer() = default;
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return _server; }
    /// Binds 127.0.0.1 on a free port and serves on a thread; returns once connections are accepted.
    void start();
    int port() const { return _port; }
    std::string url(const std::string& path) const;

    /// For slow handlers: waits until the gate opens or the time passes, whichever comes first.
    void waitAtGate(std::chrono::milliseconds longest);
    void openGate();

  private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _gateMutex;
    std::condition_variable _gateOpened;
    bool _gateOpen = false;
};

/// Answers every connection with the same bytes, then closes it.
class RawReplyServer {
  public:
    explicit RawReplyServer(std::string reply);
    ~RawReplyServer();
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;
    int port() const { return _port; }
    std::string url(const std::string& path) const;

  private:
    void serve();
    std::string _reply;
    int _listenFd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

/// A port on 127.0.0.1 that nothing listens on (bound once, then closed).
int unusedPort();

} // namespace tav::test
