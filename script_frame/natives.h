// Typed native calls. Each row of native_table.h becomes one callable object named like the
// native (PLAYER_PED_ID(), DRAW_RECT(...)) that runs the invocation protocol: nativeInit with
// the hash, one 64-bit slot per argument, nativeCall, and the result read through the
// returned pointer before any other native is called.
#pragma once

#include <cstdint>
#include <cstring>

#include "host.h"
#include "native_table.h"

namespace invoke {

template <typename R> struct Result;
template <> struct Result<void> {
    static void Read(const std::uint64_t*) {}
};
template <> struct Result<int> {
    static int Read(const std::uint64_t* slots) {
        return static_cast<int>(static_cast<std::uint32_t>(slots[0]));
    }
};
template <> struct Result<std::uint32_t> {
    static std::uint32_t Read(const std::uint64_t* slots) {
        return static_cast<std::uint32_t>(slots[0]);
    }
};
template <> struct Result<bool> {
    static bool Read(const std::uint64_t* slots) {
        return static_cast<std::uint32_t>(slots[0]) != 0;
    }
};
template <> struct Result<float> {
    static float Read(const std::uint64_t* slots) {
        const std::uint32_t bits = static_cast<std::uint32_t>(slots[0]);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
};
template <> struct Result<const char*> {
    static const char* Read(const std::uint64_t* slots) {
        return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(slots[0]));
    }
};
template <> struct Result<Vector3> {
    static Vector3 Read(const std::uint64_t* slots) {
        Vector3 value;
        std::memcpy(&value, slots, sizeof value);
        return value;
    }
};

// The slot an argument goes in. Integers, booleans and handles go in zero-extended from 32 bits,
// so -1 fills the low half only; a float as its 32 bits in the low half; a text or an
// out-parameter as its address.
inline std::uint64_t SlotOf(int value) {
    return static_cast<std::uint32_t>(value);
}
inline std::uint64_t SlotOf(std::uint32_t value) {
    return value;
}
inline std::uint64_t SlotOf(bool value) {
    return value ? 1u : 0u;
}
inline std::uint64_t SlotOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
inline std::uint64_t SlotOf(const char* text) {
    return reinterpret_cast<std::uintptr_t>(text);
}
inline std::uint64_t SlotOf(int* out) {
    return reinterpret_cast<std::uintptr_t>(out);
}
inline std::uint64_t SlotOf(std::uint32_t* out) {
    return reinterpret_cast<std::uintptr_t>(out);
}

// Every slot is worked out before the call starts, so the values wait for their push as plain
// integers (a float loaded from a table is loaded as its bits) rather than being kept in
// floating-point registers across the pushes before them.
template <typename... Slots>
inline __attribute__((always_inline)) std::uint64_t* Invoke(std::uint64_t hash, Slots... slots) {
    nativeInit(hash);
    (nativePush64(slots), ...);
    return nativeCall();
}

template <std::uint64_t H, typename R, typename... Args> struct Native {
    static constexpr std::uint64_t hash = H;
    R operator()(Args... args) const { return Result<R>::Read(Invoke(H, SlotOf(args)...)); }
};

} // namespace invoke

#define LW_DECLARE_NATIVE(name, hash, R, ...)                                                      \
    inline constexpr invoke::Native<hash, R __VA_OPT__(, ) __VA_ARGS__> name{};
LW_NATIVE_TABLE(LW_DECLARE_NATIVE)
#undef LW_DECLARE_NATIVE
