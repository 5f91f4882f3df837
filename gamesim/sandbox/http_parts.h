// What the HTTP server's files share: its bounds, its connections and the server's parts that
// they ask for room, work and frames. Everything here but the workers' queues is touched only on
// the server's own thread (the one that runs the I/O).
#pragma once

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "sandbox/http_server.h"
#include "sandbox/live_game.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace http_bounds {
using namespace std::chrono_literals;
constexpr std::size_t HeadBytes = 16 * 1024; // the request line and every header together
constexpr std::size_t LineBytes = 8 * 1024;  // the request line, and any one header
constexpr std::size_t MostHeaders = 64;
constexpr std::size_t BodyBytes = 128 * 1024; // chunked or not
// A head must come whole within this time of the connection or of the answer before it; the
// page's own connections may wait longer for their next request.
constexpr auto HeadTime = 2s;
constexpr auto PageIdleTime = 30s;
constexpr auto BodyTime = 5s;
constexpr auto WriteTime = 5s; // a reader that takes no more for this long is let go
// After a refusal, what the client still sends is read and dropped for this long, so that the
// refusal reaches it rather than a reset.
constexpr auto DrainTime = 1s;
constexpr std::size_t MostConnections = 512;
constexpr std::size_t MostStreams = 6;
constexpr std::size_t PageWorkers = 2;
constexpr std::size_t OtherWorkers = 2;
constexpr std::size_t MostOthersWaiting = 16;
} // namespace http_bounds

class Connection;

// Threads that answer what waits for the game: some kept for the page's requests alone.
class GameWorkers {
  public:
    void Start();
    // False when the queue for others is full.
    bool Submit(bool page, std::function<void()> job);
    void Stop();

  private:
    void Serve(bool page);
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> page_, others_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

struct HttpServer::Parts {
    explicit Parts(SandboxGame& g) : game(g) {}

    void Accept();
    void Admit(tcp::socket socket);
    void Forget(std::uint64_t number);
    // A stream slot for the connection; the page's takes the oldest other client's when all are
    // held. False when there is none.
    bool OpenStream(const std::shared_ptr<Connection>& connection);
    void Feed(bool fresh); // a new frame (or a second without one) to every stream free to take it
    void Pump();

    HttpSite site;
    SandboxGame& game;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptPause{io};
    std::map<std::uint64_t, std::shared_ptr<Connection>> connections; // oldest first
    std::uint64_t nextNumber = 0;
    GameWorkers workers;
    std::atomic<bool> feedWaiting{false};
    std::thread ioThread, pumpThread;
};

class Connection : public std::enable_shared_from_this<Connection> {
  public:
    Connection(HttpServer::Parts& server, tcp::socket socket, std::uint64_t number)
        : server_(server), socket_(std::move(socket)), timer_(server.io), number_(number) {}

    void Start() { ReadHead(); }
    void Close();
    // Streams: the head, then each message as a chunk of its own.
    void StartStream();
    void SendChunk(const std::string& text);

    bool page = false;        // a request on it carried the page's token
    bool readingHead = false; // waiting for a request: may be closed to make room
    bool streaming = false;
    bool streamOfPage = false;
    bool writing = false;
    StreamCursor cursor;

  private:
    void ReadHead();
    void OnHead(beast::error_code error);
    void Dispatch(Handling handling);
    void Send(std::string text, void (*then)(Connection&, bool), bool keepAlive);
    void Write(const HttpAnswer& answer, bool keepAlive);
    void Refuse(const HttpAnswer& answer);
    void Drain();
    void Deadline(std::chrono::steady_clock::duration time);

    HttpServer::Parts& server_;
    tcp::socket socket_;
    asio::steady_timer timer_;
    const std::uint64_t number_;
    beast::flat_buffer buffer_{http_bounds::HeadBytes + 4096};
    std::optional<http::request_parser<http::string_body>> parser_;
    HttpRequest request_;
    bool closed_ = false;
};

// The text of an answer as it goes on the wire; the head alone for HEAD.
std::string AnswerText(const HttpAnswer& answer, const HeaderList& always, bool headOnly,
                       bool close);
