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

    void Resume();         // host side: run the fibre until it yields
    static void Yield();   // fibre side: give control back to the host
    static bool OnFibre(); // true while a fibre is running

    struct Impl;

  private:
    Impl* impl_;
};
