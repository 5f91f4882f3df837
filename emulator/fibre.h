// One script's fibre. The host resumes it once per frame in which its wait is over; the
// script gives control back only through Fibre::Yield (inside scriptWait). Built on
// Boost.Context (linux), ucontext with sanitizer annotations (linux-asan) or Win32 fibres.
#pragma once

#include <cstddef>

class Fibre {
  public:
    typedef void (*Entry)(void* argument);
    Fibre(Entry entry, void* argument, std::size_t stackSize = 512 * 1024);
    ~Fibre();
    Fibre(const Fibre&) = delete;
    Fibre& operator=(const Fibre&) = delete;

    void Resume();       // host side: run the fibre until it yields
    static void Yield(); // fibre side: give control back to the host
    // True while a fibre is running. Asked for every native call, so it reads the running fibre
    // in place (a constant-initialised thread-local on Linux: no wrapper call).
    static bool OnFibre() { return running_ != nullptr; }

    struct Impl;

  private:
    Impl* impl_;
#if defined(_WIN32)
    static Impl* running_; // the game has one thread
#else
    static thread_local constinit Impl* running_;
#endif
};
