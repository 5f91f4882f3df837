// The sandbox server's connections: a thread for each, made as connections come, up to a bound.
// A fixed pool of a few threads let a handful of idle connections (from any page in the browser)
// hold every thread until their timeouts, and the page's keys waited behind them; here an idle
// connection holds only its own thread, for the short time the server waits for its request.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class ConnectionThreads : public httplib::TaskQueue {
  public:
    // At most `most` connections are served at once; more wait their turn.
    explicit ConnectionThreads(std::size_t most) : most_(most) {}
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> connection) override {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(std::move(connection));
        // Each idle thread takes one waiting connection; a thread is added for any beyond them.
        if (waiting_.size() > idle_ && threads_.size() < most_) {
            threads_.emplace_back([this] { Serve(); });
        } else {
            wake_.notify_one();
        }
    }

    void shutdown() override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) {
            if (thread.joinable()) {
                thread.join();
            }
        }
    }

  private:
    void Serve() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            --idle_;
            if (waiting_.empty()) {
                return; // stopping, with nothing left to serve
            }
            std::function<void()> connection = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            connection();
            lock.lock();
        }
    }

    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> waiting_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};
