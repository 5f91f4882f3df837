// Script fibres on Windows: Win32 fibres, as the real script host uses. The host thread is
// turned into a fibre the first time it resumes a script; each Resume switches to the script
// and each Yield switches back to whoever resumed it.
#include "fibre.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#undef Yield // winbase.h's empty 16-bit-era macro would eat Fibre::Yield

struct Fibre::Impl {
    Entry entry;
    void* argument;
    void* fibre = nullptr;
    void* resumedFrom = nullptr; // the fibre to go back to on Yield
};

Fibre::Impl* Fibre::running_ = nullptr;
static void* hostFibre = nullptr; // the thread that resumes scripts, made a fibre once

// The fibre switching now: the running script's, or the host thread's.
static void* ThisFibre(const Fibre::Impl* running) {
    if (running != nullptr) {
        return running->fibre;
    }
    if (hostFibre == nullptr) {
        hostFibre = ConvertThreadToFiber(nullptr);
    }
    return hostFibre;
}

static void WINAPI FibreStart(void* parameter) {
    Fibre::Impl* impl = static_cast<Fibre::Impl*>(parameter);
    impl->entry(impl->argument);
    // A fibre procedure that returns ends the whole thread, so a script whose main came back
    // is parked here and simply never gets further.
    while (true) {
        Fibre::Yield();
    }
}

Fibre::Fibre(Entry entry, void* argument, std::size_t stackSize)
    : impl_(new Impl{entry, argument}) {
    impl_->fibre = CreateFiber(stackSize, FibreStart, impl_);
}

Fibre::~Fibre() {
    if (impl_->fibre != nullptr) {
        DeleteFiber(impl_->fibre);
    }
    delete impl_;
}

void Fibre::Resume() {
    Impl* previous = running_;
    impl_->resumedFrom = ThisFibre(running_);
    running_ = impl_;
    SwitchToFiber(impl_->fibre);
    running_ = previous;
}

void Fibre::Yield() {
    if (running_ != nullptr) {
        SwitchToFiber(running_->resumedFrom);
    }
}
