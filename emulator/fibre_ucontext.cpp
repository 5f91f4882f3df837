// Fibres on ucontext, told to AddressSanitizer at every switch so it follows the stacks
// (Boost.Context's switches are invisible to it and end in false reports).
#include "fibre.h"

#include <cstdint>
#include <cstdlib>
#include <ucontext.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LW_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LW_ASAN 1
#endif

#if LW_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

struct Fibre::Impl {
    ucontext_t self;
    ucontext_t host;
    Entry entry;
    void* argument;
    char* stack;
    std::size_t stackSize;
    const void* hostStackBottom = nullptr;
    std::size_t hostStackSize = 0;
    void* fakeStack = nullptr;
};

thread_local constinit Fibre::Impl* Fibre::running_ = nullptr;

static void StartSwitch(void** fakeStack, const void* bottom, std::size_t size) {
#if LW_ASAN
    __sanitizer_start_switch_fiber(fakeStack, bottom, size);
#else
    (void)fakeStack, (void)bottom, (void)size;
#endif
}

static void FinishSwitch(void* fakeStack, const void** oldBottom, std::size_t* oldSize) {
#if LW_ASAN
    __sanitizer_finish_switch_fiber(fakeStack, oldBottom, oldSize);
#else
    (void)fakeStack, (void)oldBottom, (void)oldSize;
#endif
}

static void Trampoline(unsigned high, unsigned low) {
    auto* impl = reinterpret_cast<Fibre::Impl*>((static_cast<std::uintptr_t>(high) << 32) |
                                                static_cast<std::uintptr_t>(low));
    FinishSwitch(nullptr, &impl->hostStackBottom, &impl->hostStackSize);
    impl->entry(impl->argument);
    // A script main that returns is a fault the host records; it is never resumed again.
    while (true) {
        Fibre::Yield();
    }
}

Fibre::Fibre(Entry entry, void* argument, std::size_t stackSize) : impl_(new Impl) {
    impl_->entry = entry;
    impl_->argument = argument;
    impl_->stack = static_cast<char*>(std::malloc(stackSize));
    impl_->stackSize = stackSize;
    getcontext(&impl_->self);
    impl_->self.uc_stack.ss_sp = impl_->stack;
    impl_->self.uc_stack.ss_size = stackSize;
    impl_->self.uc_link = nullptr;
    const auto address = reinterpret_cast<std::uintptr_t>(impl_);
    makecontext(&impl_->self, reinterpret_cast<void (*)()>(Trampoline), 2,
                static_cast<unsigned>(address >> 32), static_cast<unsigned>(address));
}

// The script is never resumed again, so its stack can go as it is, without unwinding.
Fibre::~Fibre() {
    std::free(impl_->stack);
    delete impl_;
}

void Fibre::Resume() {
    Impl* previous = running_;
    running_ = impl_;
    void* hostFake = nullptr;
    StartSwitch(&hostFake, impl_->stack, impl_->stackSize);
    swapcontext(&impl_->host, &impl_->self);
    FinishSwitch(hostFake, nullptr, nullptr);
    running_ = previous;
}

void Fibre::Yield() {
    Impl* impl = running_;
    StartSwitch(&impl->fakeStack, impl->hostStackBottom, impl->hostStackSize);
    swapcontext(&impl->self, &impl->host);
    FinishSwitch(impl->fakeStack, &impl->hostStackBottom, &impl->hostStackSize);
}
