// The --trace file's writer: one line per native call (frame, plug-in, hash, name, argument
// count, argument slots, tab-separated), formatted straight into a large buffer that goes to the
// file in big blocks. A traced game day is some 5 GB, so the formatting is done by hand rather
// than by printf, with the very same text; on Linux a full block is written by a thread of the
// writer's own while the game fills the next, so the game does not wait on the file system.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#if !defined(_WIN32)
// Not in the Windows builds: the game there lives in a DLL, whose threads the loader may have
// ended before the DLL's own globals go, so a wait for one at exit could hang.
#define LW_TRACE_BACKGROUND 1
#endif

class TraceWriter {
  public:
    TraceWriter();
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Whatever was buffered for the previous file goes to it first.
    void SetFile(std::FILE* file);
    std::FILE* File() const { return file_; }
    // `slots` holds min(argc, slotCount) values; only they are written.
    void Line(std::uint64_t frame, std::string_view plugin, std::uint64_t hash,
              std::string_view name, int argc, const std::uint64_t* slots, int slotCount);
    // Every line so far has been handed to the FILE when this returns.
    void Flush();

  private:
    void WriteBlock(); // the full buffer to the file, or to the background thread

    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
#if LW_TRACE_BACKGROUND
    struct Background;
    std::unique_ptr<Background> background_;
#endif
};
