// The sandbox's server as a whole: the listening socket on 127.0.0.1, room for connections (a
// client's waiting connection closed to make room for a new one, never the page's), the stream
// slots (the page's stream outranks any other), the workers that wait for the game (some kept
// for the page), and the frames handed to every stream free to take one.
#include <algorithm>
#include <cstdio>

#include "sandbox/http_parts.h"
#include "scenario/letters.h"

namespace {

// A message framed as one chunk of the stream's chunked body.
std::string Chunk(const std::string& data) {
    char size[20];
    std::snprintf(size, sizeof(size), "%zx\r\n", data.size());
    return size + data + "\r\n";
}

} // namespace

std::vector<std::string> HttpRequest::Values(const char* name) const {
    std::vector<std::string> values;
    for (const auto& [header, value] : headers) {
        if (SameInAnyCase(header, name)) {
            values.push_back(value);
        }
    }
    return values;
}

// --- the workers -------------------------------------------------------------------------------

void GameWorkers::Start() {
    for (std::size_t i = 0; i < http_bounds::PageWorkers + http_bounds::OtherWorkers; ++i) {
        threads_.emplace_back([this, i] { Serve(i < http_bounds::PageWorkers); });
    }
}

bool GameWorkers::Submit(bool page, std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!page && others_.size() >= http_bounds::MostOthersWaiting) {
            return false;
        }
        (page ? page_ : others_).push_back(std::move(job));
    }
    wake_.notify_all();
    return true;
}

void GameWorkers::Serve(bool page) {
    std::deque<std::function<void()>>& queue = page ? page_ : others_;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue.empty(); });
        if (stopping_) {
            return;
        }
        std::function<void()> job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

void GameWorkers::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
    threads_.clear();
}

// --- connections and streams -------------------------------------------------------------------

void HttpServer::Parts::Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) {
            return;
        }
        if (error) {
            // Out of descriptors, most likely: try again shortly rather than spin.
            acceptPause.expires_after(std::chrono::milliseconds(50));
            acceptPause.async_wait([this](beast::error_code stopped) {
                if (!stopped) {
                    Accept();
                }
            });
            return;
        }
        Admit(std::move(socket));
        Accept();
    });
}

void HttpServer::Parts::Admit(tcp::socket socket) {
    if (connections.size() >= http_bounds::MostConnections) {
        // Room is made by closing the oldest connection still waiting for its request, and never
        // one the page has used; with none such, the newcomer is turned away.
        const auto oldest = std::find_if(connections.begin(), connections.end(), [](auto& entry) {
            return entry.second->readingHead && !entry.second->page;
        });
        if (oldest == connections.end()) {
            beast::error_code ignored;
            socket.close(ignored);
            return;
        }
        oldest->second->Close();
    }
    const std::uint64_t number = nextNumber++;
    auto connection = std::make_shared<Connection>(*this, std::move(socket), number);
    connections.emplace(number, connection);
    connection->Start();
}

void HttpServer::Parts::Forget(std::uint64_t number) {
    connections.erase(number);
}

bool HttpServer::Parts::OpenStream(const std::shared_ptr<Connection>& connection) {
    std::size_t open = 0;
    Connection* othersOldest = nullptr;
    for (const auto& [number, other] : connections) {
        if (other->streaming) {
            ++open;
            if (!other->streamOfPage && !othersOldest) {
                othersOldest = other.get();
            }
        }
    }
    connection->streamOfPage = connection->page;
    if (open < http_bounds::MostStreams) {
        return true;
    }
    if (connection->page && othersOldest) {
        othersOldest->Close();
        return true;
    }
    return false;
}

void HttpServer::Parts::Feed(bool fresh) {
    // Copied first: a failed write may close a stream, and with it change the map.
    std::vector<std::shared_ptr<Connection>> streams;
    for (const auto& [number, connection] : connections) {
        if (connection->streaming && !connection->writing) {
            streams.push_back(connection);
        }
    }
    for (const auto& stream : streams) {
        std::string message;
        if (game.NextMessage(&stream->cursor, &message, std::chrono::milliseconds(0))) {
            stream->SendChunk(Chunk("data: " + message + "\n\n"));
        } else if (!fresh) {
            stream->SendChunk(Chunk(": still here\n\n"));
        }
    }
}

// Waits for the game's frames on a thread of its own and has each handed to the streams.
void HttpServer::Parts::Pump() {
    StreamCursor own;
    std::string message;
    while (!game.Stopping()) {
        const bool fresh = game.NextMessage(&own, &message, std::chrono::seconds(1));
        // One hand-over waiting at a time: a server thread slower than the frames (a busy machine)
        // skips frames rather than fall ever further behind its connections.
        if (!feedWaiting.exchange(true)) {
            asio::post(io, [this, fresh] {
                feedWaiting = false;
                Feed(fresh);
            });
        }
    }
}

// --- the server --------------------------------------------------------------------------------

HttpServer::HttpServer(SandboxGame& game) : parts_(std::make_unique<Parts>(game)) {}

HttpServer::~HttpServer() {
    Stop();
}

int HttpServer::Listen(int port) {
    beast::error_code error;
    const tcp::endpoint where(asio::ip::make_address("127.0.0.1"),
                              static_cast<unsigned short>(port));
    tcp::acceptor& acceptor = parts_->acceptor;
    acceptor.open(where.protocol(), error);
    // SO_REUSEADDR takes a port left in TIME_WAIT by a server just stopped, but not one in use.
    acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) {
        acceptor.bind(where, error);
    }
    if (!error) {
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
        return 0;
    }
    return acceptor.local_endpoint().port();
}

void HttpServer::Start(HttpSite site) {
    parts_->site = std::move(site);
    parts_->workers.Start();
    parts_->Accept();
    parts_->ioThread = std::thread([this] { parts_->io.run(); });
    parts_->pumpThread = std::thread([this] { parts_->Pump(); });
}

// After the game has stopped: its waiting requests are answered, and the pump sees it stopping.
void HttpServer::Stop() {
    if (!parts_->ioThread.joinable()) {
        return;
    }
    parts_->pumpThread.join();
    parts_->workers.Stop();
    asio::post(parts_->io, [this] {
        beast::error_code ignored;
        parts_->acceptor.close(ignored);
        parts_->acceptPause.cancel();
        std::vector<std::shared_ptr<Connection>> open;
        for (const auto& [number, connection] : parts_->connections) {
            open.push_back(connection);
        }
        for (const auto& connection : open) {
            connection->Close();
        }
        parts_->io.stop();
    });
    parts_->ioThread.join();
}
