// Formats trace lines as "%llu\t%s\t0x%016llX\t%s\t%d\t" followed by the slots as
// "0x%016llX" joined by commas and a newline, without printf: the 16 hexadecimal digits of a
// slot are made at once with SSE2 (or from a table two at a time), and a line is written into
// the buffer in place. LW_TRACE_NO_SIMD forces the table, for its test.
#include "trace_writer.h"

#include <cstring>

#if LW_TRACE_BACKGROUND
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

#if defined(__SSE2__) && !defined(LW_TRACE_NO_SIMD)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t BufferSize = 4 << 20;
// The longest line's fixed part: frame, hash, argument count and separators.
constexpr std::size_t FixedLineRoom = 20 + 1 + 18 + 1 + 1 + 11 + 1 + 1;
constexpr std::size_t SlotRoom = 19; // ",0x" and 16 digits

#if !defined(__SSE2__) || defined(LW_TRACE_NO_SIMD)
struct HexPairs {
    char text[256][2];
    constexpr HexPairs() : text() {
        const char* digits = "0123456789ABCDEF";
        for (int i = 0; i < 256; ++i) {
            text[i][0] = digits[i >> 4];
            text[i][1] = digits[i & 15];
        }
    }
};
constexpr HexPairs Hex;
#endif

// "0x" and the value in 16 upper-case hexadecimal digits.
char* PutHex64(char* out, std::uint64_t value) {
    *out++ = '0';
    *out++ = 'x';
#if defined(__SSE2__) && !defined(LW_TRACE_NO_SIMD)
    // All 16 digits at once: the bytes high to low, each split into its two nibbles, a nibble
    // turned into '0'-'9' or 'A'-'F'.
    const __m128i bytes = _mm_cvtsi64_si128(static_cast<long long>(__builtin_bswap64(value)));
    const __m128i low4 = _mm_set1_epi8(0x0F);
    const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), low4);
    const __m128i low = _mm_and_si128(bytes, low4);
    const __m128i nibbles = _mm_unpacklo_epi8(high, low);
    const __m128i letters = _mm_cmpgt_epi8(nibbles, _mm_set1_epi8(9));
    const __m128i digits = _mm_add_epi8(_mm_add_epi8(nibbles, _mm_set1_epi8('0')),
                                        _mm_and_si128(letters, _mm_set1_epi8('A' - '0' - 10)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), digits);
#else
    for (int shift = 56; shift >= 0; shift -= 8) {
        std::memcpy(out + (56 - shift) / 4, Hex.text[(value >> shift) & 0xFF], 2);
    }
#endif
    return out + 16;
}

char* PutDecimal(char* out, std::uint64_t value) {
    char digits[20];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0) {
        *out++ = digits[--n];
    }
    return out;
}

char* PutText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

#if LW_TRACE_BACKGROUND
// One block at a time: the game hands over a full buffer and goes on filling the spare; it
// waits only when the thread is still writing the block before (the file system is the slower).
struct TraceWriter::Background {
    std::mutex mutex;
    std::condition_variable changed;
    std::unique_ptr<char[]> spare = std::make_unique<char[]>(BufferSize);
    std::unique_ptr<char[]> block; // being written while set
    std::size_t blockSize = 0;
    std::FILE* blockFile = nullptr;
    bool stopping = false;
    std::thread thread{[this] { Run(); }};

    ~Background() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    void Run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return block || stopping; });
            if (!block) {
                return;
            }
            // The game touches neither the block nor the file until the block is given back.
            lock.unlock();
            std::fwrite(block.get(), 1, blockSize, blockFile);
            lock.lock();
            spare = std::move(block);
            changed.notify_all();
        }
    }

    // Waits for the block in hand to be written; then the file is the caller's again.
    void WaitIdle() {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return !block; });
    }

    // Takes `full` to write and gives back the spare buffer to fill.
    std::unique_ptr<char[]> Hand(std::unique_ptr<char[]> full, std::size_t size, std::FILE* file) {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return !block; });
        block = std::move(full);
        blockSize = size;
        blockFile = file;
        std::unique_ptr<char[]> next = std::move(spare);
        lock.unlock();
        changed.notify_all();
        return next;
    }
};
#endif

TraceWriter::TraceWriter() = default;

TraceWriter::~TraceWriter() {
    Flush();
}

void TraceWriter::SetFile(std::FILE* file) {
    Flush();
    file_ = file;
    if (file_ != nullptr && !buffer_) {
        buffer_ = std::make_unique<char[]>(BufferSize);
#if LW_TRACE_BACKGROUND
        background_ = std::make_unique<Background>();
#endif
    }
}

void TraceWriter::WriteBlock() {
    if (file_ != nullptr && used_ > 0) {
#if LW_TRACE_BACKGROUND
        buffer_ = background_->Hand(std::move(buffer_), used_, file_);
#else
        std::fwrite(buffer_.get(), 1, used_, file_);
#endif
    }
    used_ = 0;
}

void TraceWriter::Flush() {
#if LW_TRACE_BACKGROUND
    if (background_) {
        background_->WaitIdle();
    }
#endif
    if (file_ != nullptr && used_ > 0) {
        std::fwrite(buffer_.get(), 1, used_, file_);
    }
    used_ = 0;
}

void TraceWriter::Line(std::uint64_t frame, std::string_view plugin, std::uint64_t hash,
                       std::string_view name, int argc, const std::uint64_t* slots, int slotCount) {
    if (file_ == nullptr) {
        return;
    }
    const std::size_t room = FixedLineRoom + plugin.size() + name.size() +
                             SlotRoom * static_cast<std::size_t>(slotCount);
    if (BufferSize - used_ < room) {
        WriteBlock();
        if (room > BufferSize) {
            return; // a plug-in name longer than the whole buffer: nothing sensible to write
        }
    }
    char* out = buffer_.get() + used_;
    out = PutDecimal(out, frame);
    *out++ = '\t';
    out = PutText(out, plugin);
    *out++ = '\t';
    out = PutHex64(out, hash);
    *out++ = '\t';
    out = PutText(out, name);
    *out++ = '\t';
    if (argc < 0) {
        *out++ = '-';
        out = PutDecimal(out, 0ull - static_cast<std::uint64_t>(static_cast<std::int64_t>(argc)));
    } else {
        out = PutDecimal(out, static_cast<std::uint64_t>(argc));
    }
    *out++ = '\t';
    for (int i = 0; i < slotCount; ++i) {
        if (i > 0) {
            *out++ = ',';
        }
        out = PutHex64(out, slots[i]);
    }
    *out++ = '\n';
    used_ = static_cast<std::size_t>(out - buffer_.get());
}
