// Keeps the parsed INI files of the emulated profile functions between calls and checks each
// against the file on disk before it is used. The plug-ins call the profile functions from the
// game's one thread, so the cache takes no lock.
#include "profile_cache.h"

#include "profile_encoding.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <unordered_map>
#include <utility>

namespace {

// What stat says about a file: any write changes the size or a time stamp, a rename puts
// another file in its place, a change of mode (read-only on or off) moves the change time.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    std::int64_t modified = 0; // nanoseconds since 1970
    std::int64_t changed = 0;
    bool operator==(const FileStamp&) const = default;
};

std::int64_t Nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

FileStamp StampOf(const struct stat& status) {
    FileStamp stamp;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modified = Nanoseconds(status.st_mtim);
    stamp.changed = Nanoseconds(status.st_ctim);
    return stamp;
}

std::int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

// A file's time stamps come from a clock that the kernel advances in ticks, and some file
// systems keep only whole seconds (two for FAT): a change made within that grain of the moment
// a file was read can leave every stamp as it was. Only a file whose stamps were already this
// much older than that moment is trusted on its stamps alone.
std::int64_t stampGrain = 2000000000;

struct Entry {
    ProfileDocument document;
    ProfileEncoding encoding = ProfileEncoding::CodePage; // the file's, kept when it is saved
    FileStamp stamp;            // of the file the document was read from or written to
    std::int64_t checkedAt = 0; // when its bytes were last read or written
    bool onDisk = false;        // false for a new file not saved yet
    std::uint64_t lastUse = 0;
};

const std::size_t maxFiles = 16;

std::unordered_map<std::string, Entry> entries;
std::uint64_t uses = 0;
ProfileCacheCounts counts;

bool ReadFile(const std::string& path, std::string& text, FileStamp& stamp) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    bool ok = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (ok) {
        stamp = StampOf(status);
        text.resize(static_cast<std::size_t>(status.st_size));
        std::size_t got = 0;
        while (true) {
            if (got == text.size())
                text.resize(got + 4096 + got / 2); // the file grew since fstat
            ssize_t n = read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        text.resize(got);
        ++counts.reads;
    }
    close(fd);
    return ok;
}

// Whether the file holds exactly `expected`, read in small pieces so that checking a large file
// costs no allocation. False also when it cannot be read.
bool HoldsExactly(const std::string& path, const std::string& expected, FileStamp& stamp) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    bool same = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<std::uint64_t>(status.st_size) == expected.size();
    if (same) {
        stamp = StampOf(status);
        char piece[65536];
        std::size_t got = 0;
        while (same) {
            ssize_t n = read(fd, piece, sizeof piece);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                same = n == 0 && got == expected.size();
                break;
            }
            const std::size_t size = static_cast<std::size_t>(n);
            same = got + size <= expected.size() && expected.compare(got, size, piece, size) == 0;
            got += size;
        }
        ++counts.reads;
    }
    close(fd);
    return same;
}

// Writes the document over the file it was read from: only the bytes from its first change on,
// since every byte before is on disk already, then cuts the file to the document's length. A file
// that is not the one read (replaced, or cut short, in the meantime) or a new one is written whole.
// Rewriting in place rather than truncating first also spares file systems that flush a file
// rewritten from empty at once.
// A UTF-16 file is written whole, in UTF-16 again.
bool WriteFile(const std::string& path, ProfileDocument& document, ProfileEncoding encoding,
               const FileStamp* before, FileStamp& stamp) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool asIs = encoding == ProfileEncoding::CodePage;
    std::string encoded;
    if (!asIs)
        encoded = ProfileFileFromText(document.Text(), encoding);
    const std::string& text = asIs ? document.Text() : encoded;
    struct stat status;
    bool ok = fstat(fd, &status) == 0;
    std::size_t from = 0;
    if (ok && asIs && before != nullptr && status.st_dev == before->device &&
        status.st_ino == before->inode && status.st_size == before->size)
        from = document.FirstChangedByte();
    for (std::size_t done = from; ok && done < text.size();) {
        ssize_t n = pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<std::size_t>(n);
    }
    ok = ok && (static_cast<std::uint64_t>(status.st_size) == text.size() ||
                ftruncate(fd, static_cast<off_t>(text.size())) == 0);
    ok = ok && fstat(fd, &status) == 0;
    if (ok)
        stamp = StampOf(status);
    ok = close(fd) == 0 && ok;
    if (ok)
        document.MarkSaved();
    return ok;
}

void MakeRoom() {
    while (entries.size() >= maxFiles) {
        auto oldest = entries.begin();
        for (auto e = entries.begin(); e != entries.end(); ++e) {
            if (e->second.lastUse < oldest->second.lastUse)
                oldest = e;
        }
        entries.erase(oldest);
    }
}

} // namespace

ProfileDocument* OpenCachedProfile(const std::string& path) {
    struct stat status;
    auto found = entries.find(path);
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        if (found != entries.end())
            entries.erase(found);
        return nullptr;
    }
    if (found != entries.end() && found->second.onDisk) {
        Entry& entry = found->second;
        entry.lastUse = ++uses;
        const FileStamp stamp = StampOf(status);
        const bool settled = std::max(stamp.modified, stamp.changed) + stampGrain < entry.checkedAt;
        if (stamp == entry.stamp && settled)
            return &entry.document;
        // Changed, or too recent to tell: the bytes decide whether it must be parsed again.
        const std::int64_t readAt = Now();
        const bool same =
            entry.encoding == ProfileEncoding::CodePage
                ? HoldsExactly(path, entry.document.Text(), entry.stamp)
                : HoldsExactly(path, ProfileFileFromText(entry.document.Text(), entry.encoding),
                               entry.stamp);
        if (same) {
            entry.checkedAt = readAt;
            return &entry.document;
        }
    }
    if (found != entries.end())
        entries.erase(found);
    std::string text;
    Entry entry;
    entry.checkedAt = Now();
    if (!ReadFile(path, text, entry.stamp))
        return nullptr;
    entry.encoding = ProfileEncodingOf(text);
    if (entry.encoding != ProfileEncoding::CodePage) {
        text = ProfileTextFromFile(text, entry.encoding);
    }
    entry.document = ProfileDocument(std::move(text));
    ++counts.parses;
    entry.onDisk = true;
    entry.lastUse = ++uses;
    MakeRoom();
    return &(entries[path] = std::move(entry)).document;
}

ProfileDocument* NewCachedProfile(const std::string& path) {
    entries.erase(path);
    MakeRoom();
    Entry& entry = entries[path];
    entry.lastUse = ++uses;
    return &entry.document;
}

bool SaveCachedProfile(const std::string& path) {
    auto found = entries.find(path);
    if (found == entries.end())
        return false;
    Entry& entry = found->second;
    if (!WriteFile(path, entry.document, entry.encoding, entry.onDisk ? &entry.stamp : nullptr,
                   entry.stamp)) {
        entries.erase(found);
        return false;
    }
    // The stamps were taken when the last byte was written; a change after that within their
    // grain is caught by comparing bytes, as for a file just read.
    entry.checkedAt = Now();
    entry.onDisk = true;
    return true;
}

ProfileCacheCounts ProfileCacheCountsSoFar() {
    return counts;
}

void ClearProfileCache() {
    entries.clear();
}

void SetProfileStampGrain(std::int64_t nanoseconds) {
    stampGrain = nanoseconds;
}
