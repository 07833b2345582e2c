/*
 * Runs two kinds of loopback server, each on its own thread, and finds free ports for tests.
 * LocalHttpServer wraps an httplib server and adds a one-way gate that holds slow handlers until a
 * test or the destructor opens it. RawReplyServer works on plain sockets, handling one connection
 * at a time until its stop flag is set. Both bind before their thread starts, so the port is known
 * once start or the constructor returns.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace tav::test {

namespace {
// A TCP socket listening on 127.0.0.1 at a port the system picks; fills `port`.
int listenLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        throw std::runtime_error("bind/listen on 127.0.0.1 failed");
    }
    // Port 0 let the system choose, so the actual number has to be read back from the socket.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}
} // namespace

LocalHttpServer::~LocalHttpServer() {
    // Opened first so that a handler held in waitAtGate can finish; otherwise the join could last
    // as long as that handler's timeout.
    openGate();
    // False if start() never launched the thread, in which case there is nothing to stop.
    if (_thread.joinable()) {
        _server.stop();
        _thread.join();
    }
}

void LocalHttpServer::start() {
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("cannot bind the test server to 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // stop() only works once the server runs; connections already queue on the bound socket meanwhile.
    for (int i = 0; i < 2000 && !_server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!_server.is_running()) throw std::runtime_error("the test server did not start");
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LocalHttpServer::waitAtGate(std::chrono::milliseconds longest) {
    std::unique_lock lock(_gateMutex);
    // The predicate ignores spurious wakeups and returns at once if the gate is already open.
    // Nothing closes the gate again.
    _gateOpened.wait_for(lock, longest, [this] { return _gateOpen; });
}

void LocalHttpServer::openGate() {
    {
        std::lock_guard lock(_gateMutex);
        // Set under the mutex so that a waiter cannot miss the change between testing the flag and
        // going to sleep.
        _gateOpen = true;
    }
    _gateOpened.notify_all();
}

RawReplyServer::RawReplyServer(std::string reply) : _reply(std::move(reply)) {
    _listenFd = listenLoopback(_port);
    _thread = std::thread([this] { serve(); });
}

RawReplyServer::~RawReplyServer() {
    _stop = true;
    // The socket is closed only after the join, because serve() polls and accepts on it.
    _thread.join();
    ::close(_listenFd);
}

std::string RawReplyServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void RawReplyServer::serve() {
    while (!_stop) {
        pollfd p{_listenFd, POLLIN, 0};
        // The 20 ms timeout brings the loop back to check _stop even when no client connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        int conn = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0) continue;
        // Read the request head (up to the blank line), then answer and close.
        std::string head;
        char buf[1024];
        while (head.find("\r\n\r\n") == std::string::npos && !_stop) {
            pollfd c{conn, POLLIN, 0};
            // A client silent for a second, or one that closes early, ends the reading, but the
            // reply is still sent.
            if (::poll(&c, 1, 1000) <= 0) break;
            ssize_t n = ::recv(conn, buf, sizeof buf, 0);
            if (n <= 0) break;
            head.append(buf, static_cast<std::size_t>(n));
        }
        ::send(conn, _reply.data(), _reply.size(), MSG_NOSIGNAL);
        ::shutdown(conn, SHUT_RDWR);
        ::close(conn);
    }
}

int unusedPort() {
    int port = 0;
    int fd = listenLoopback(port);
    ::close(fd);
    return port;
}

} // namespace tav::test
