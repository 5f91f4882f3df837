// Fibres on Boost.Context: a switch costs a few nanoseconds, which matters when a game day is
// 172,800 frames with two scripts each.
#include "fibre.h"

#include <boost/context/fiber.hpp>

namespace ctx = boost::context;

struct Fibre::Impl {
    ctx::fiber self;
    ctx::fiber host;
};

thread_local constinit Fibre::Impl* Fibre::running_ = nullptr;

Fibre::Fibre(Entry entry, void* argument, std::size_t stackSize) : impl_(new Impl) {
    Impl* impl = impl_;
    impl->self = ctx::fiber(std::allocator_arg, ctx::fixedsize_stack(stackSize),
                            [impl, entry, argument](ctx::fiber&& host) {
                                impl->host = std::move(host);
                                entry(argument);
                                return std::move(impl->host);
                            });
}

// A script's fibre never finishes: dropping it unwinds the script's stack from where it last
// yielded, which only runs the destructors of the script's locals.
Fibre::~Fibre() {
    delete impl_;
}

void Fibre::Resume() {
    Impl* previous = running_;
    running_ = impl_;
    impl_->self = std::move(impl_->self).resume();
    running_ = previous;
}

void Fibre::Yield() {
    Impl* impl = running_;
    impl->host = std::move(impl->host).resume();
}
