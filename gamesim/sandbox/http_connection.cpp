// One connection of the sandbox's server: its requests read within their bounds and deadlines,
// each answered at once, by a worker or as a stream; a refused one answered and the connection
// closed, whatever else the client sends dropped unread as a request.
#include <cstdio>

#include "sandbox/http_parts.h"

namespace {

const char* ReasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 413:
        return "Payload Too Large";
    case 414:
        return "URI Too Long";
    case 415:
        return "Unsupported Media Type";
    case 421:
        return "Misdirected Request";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Unknown";
    }
}

void AddHeaders(std::string& text, const HeaderList& headers) {
    for (const auto& [name, value] : headers) {
        text += name + ": " + value + "\r\n";
    }
}

// The refusal for a request that cannot be read, by what the reader found.
HttpAnswer Unreadable(beast::error_code error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow) {
        return {431,
                "text/plain; charset=utf-8",
                "the request's head is longer than " + std::to_string(http_bounds::HeadBytes) +
                    " bytes\n",
                {}};
    }
    if (error == http::error::body_limit) {
        return {413,
                "text/plain; charset=utf-8",
                "the request is too large: its body takes at most " +
                    std::to_string(http_bounds::BodyBytes) + " bytes\n",
                {}};
    }
    if (error == http::error::bad_content_length || error == http::error::bad_transfer_encoding) {
        // Two lengths, or a length beside chunks, could be read one way here and another way by
        // something in between.
        return {400,
                "text/plain; charset=utf-8",
                "the request's length is given twice, or cannot be read\n",
                {}};
    }
    return {400,
            "text/plain; charset=utf-8",
            "the request is malformed: " + error.message() + "\n",
            {}};
}

// The refusal for a head that was read but breaks a bound of its own; status 0 when none.
HttpAnswer OverBounds(const HttpRequest& head) {
    if (head.path.size() + head.query.size() > http_bounds::LineBytes) {
        return {414, "text/plain; charset=utf-8", "the address is too long\n", {}};
    }
    if (head.headers.size() > http_bounds::MostHeaders) {
        return {431,
                "text/plain; charset=utf-8",
                "the request has more than " + std::to_string(http_bounds::MostHeaders) +
                    " headers\n",
                {}};
    }
    for (const auto& [name, value] : head.headers) {
        if (name.size() + value.size() > http_bounds::LineBytes) {
            return {431,
                    "text/plain; charset=utf-8",
                    "the request's header " + name.substr(0, 40) + " is too long\n",
                    {}};
        }
    }
    return {0, "", "", {}};
}

} // namespace

std::string AnswerText(const HttpAnswer& answer, const HeaderList& always, bool headOnly,
                       bool close) {
    std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                       ReasonPhrase(answer.status) + "\r\nContent-Type: " + answer.type +
                       "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\n";
    if (close) {
        text += "Connection: close\r\n";
    } else {
        // How long an idle connection stays open, so that a client does not send its next
        // request on one the server is closing (HeadTime, in seconds).
        text += "Keep-Alive: timeout=" +
                std::to_string(std::chrono::seconds(http_bounds::HeadTime).count()) + "\r\n";
    }
    AddHeaders(text, always);
    AddHeaders(text, answer.headers);
    text += "\r\n";
    if (!headOnly) {
        text += answer.body;
    }
    return text;
}

void Connection::Deadline(std::chrono::steady_clock::duration time) {
    timer_.expires_after(time);
    timer_.async_wait([self = shared_from_this()](beast::error_code error) {
        if (!error) {
            self->Close();
        }
    });
}

void Connection::Close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    beast::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    timer_.cancel();
    server_.Forget(number_);
}

void Connection::ReadHead() {
    parser_.emplace();
    parser_->header_limit(http_bounds::HeadBytes);
    parser_->body_limit(http_bounds::BodyBytes);
    request_ = HttpRequest();
    readingHead = true;
    Deadline(page ? std::chrono::steady_clock::duration(http_bounds::PageIdleTime)
                  : std::chrono::steady_clock::duration(http_bounds::HeadTime));
    http::async_read_header(
        socket_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHead(error); });
}

void Connection::OnHead(beast::error_code error) {
    readingHead = false;
    if (closed_) {
        return;
    }
    if (error == http::error::end_of_stream || error == asio::error::eof ||
        error == asio::error::connection_reset || error == asio::error::operation_aborted) {
        Close();
        return;
    }
    if (error) {
        Refuse(Unreadable(error));
        return;
    }
    const auto& head = parser_->get();
    const std::string target(head.target());
    const std::size_t question = target.find('?');
    request_.method = std::string(head.method_string());
    request_.path = target.substr(0, question);
    request_.query = question == std::string::npos ? "" : target.substr(question + 1);
    for (const auto& field : head) {
        request_.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    if (HttpAnswer over = OverBounds(request_); over.status != 0) {
        Refuse(over);
        return;
    }
    HttpAnswer refusal;
    const Handling handling = server_.site.classify(request_, &refusal);
    if (handling == Handling::Refuse) {
        Refuse(refusal);
        return;
    }
    page = page || server_.site.fromPage(request_);
    if (parser_->is_done()) {
        Dispatch(handling);
        return;
    }
    Deadline(http_bounds::BodyTime);
    http::async_read(socket_, buffer_, *parser_,
                     [self = shared_from_this(), handling](beast::error_code failed, std::size_t) {
                         if (self->closed_) {
                             return;
                         }
                         if (failed) {
                             self->Refuse(Unreadable(failed));
                             return;
                         }
                         self->Dispatch(handling);
                     });
}

void Connection::Dispatch(Handling handling) {
    request_.body = std::move(parser_->get().body());
    const bool keepAlive = parser_->get().keep_alive();
    if (handling == Handling::Now) {
        Write(server_.site.answer(request_), keepAlive);
        return;
    }
    if (handling == Handling::Stream) {
        if (server_.OpenStream(shared_from_this())) {
            StartStream();
        } else {
            Write({503, "text/plain; charset=utf-8", "too many pages are open\n", {}}, keepAlive);
        }
        return;
    }
    // The game's answer comes on a worker and is written on the server's thread.
    timer_.cancel();
    auto self = shared_from_this();
    const bool taken = server_.workers.Submit(page, [self, keepAlive] {
        HttpAnswer answer = self->server_.site.answer(self->request_);
        asio::post(self->server_.io, [self, keepAlive, answer = std::move(answer)] {
            if (!self->closed_) {
                self->Write(answer, keepAlive);
            }
        });
    });
    if (!taken) {
        Write({503, "text/plain; charset=utf-8", "the sandbox is busy: try again\n", {}},
              keepAlive);
    }
}

// Writes `text` within WriteTime; `then` runs once it is all taken. A failed write closes.
void Connection::Send(std::string text, void (*then)(Connection&, bool), bool keepAlive) {
    auto held = std::make_shared<std::string>(std::move(text));
    Deadline(http_bounds::WriteTime);
    asio::async_write(
        socket_, asio::buffer(*held),
        [self = shared_from_this(), held, then, keepAlive](beast::error_code error, std::size_t) {
            if (self->closed_) {
                return;
            }
            if (error) {
                self->Close();
                return;
            }
            then(*self, keepAlive);
        });
}

void Connection::Write(const HttpAnswer& answer, bool keepAlive) {
    Send(
        AnswerText(answer, server_.site.always, request_.method == "HEAD", !keepAlive),
        [](Connection& self, bool again) { again ? self.ReadHead() : self.Close(); }, keepAlive);
}

void Connection::Refuse(const HttpAnswer& answer) {
    Send(
        AnswerText(answer, server_.site.always, request_.method == "HEAD", true),
        [](Connection& self, bool) {
            beast::error_code ignored;
            self.socket_.shutdown(tcp::socket::shutdown_send, ignored);
            self.Deadline(http_bounds::DrainTime);
            self.Drain();
        },
        false);
}

// Reads and drops what the client still sends after a refusal, until it closes or DrainTime.
void Connection::Drain() {
    // Read into the connection's own buffer, never committed: the same memory every time.
    buffer_.consume(buffer_.size());
    socket_.async_read_some(buffer_.prepare(16384),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                if (self->closed_) {
                                    return;
                                }
                                if (error) {
                                    self->Close();
                                    return;
                                }
                                self->Drain();
                            });
}

void Connection::StartStream() {
    streaming = true;
    timer_.cancel();
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n"
                       "Cache-Control: no-store\r\nTransfer-Encoding: chunked\r\n";
    AddHeaders(head, server_.site.always);
    head += "\r\n";
    SendChunk(head);
}

// Writes `text` (the stream's head, or a message already framed as a chunk); a reader that takes
// none of it within WriteTime is let go, and until it has taken it, it is sent nothing more.
void Connection::SendChunk(const std::string& text) {
    writing = true;
    Send(
        text,
        [](Connection& self, bool) {
            self.writing = false;
            self.timer_.cancel();
        },
        true);
}
