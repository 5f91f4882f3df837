// The INI files the emulated profile functions have parsed, kept between calls as Windows keeps
// its own: a file is read and parsed again only when it changed on disk since.
#pragma once

#include <cstdint>
#include <string>

#include "profile_document.h"

// The parsed file at `path`, or nullptr when it is missing, no regular file or unreadable. The
// file's status (size, modification and change time, identity) decides whether the kept copy is
// still the file; one written so recently that a later change could share its time stamp is
// read again and compared byte for byte, but parsed again only when it differs.
ProfileDocument* OpenCachedProfile(const std::string& path);

// A document for a file that does not exist yet, to be saved with SaveCachedProfile.
ProfileDocument* NewCachedProfile(const std::string& path);

// Writes the document last returned for `path` (and edited since) to disk, and keeps it as the
// file's contents. False when the file could not be written; it is then forgotten.
bool SaveCachedProfile(const std::string& path);

// How often files were read from disk and parsed, for tests of the cache.
struct ProfileCacheCounts {
    std::uint64_t reads = 0;
    std::uint64_t parses = 0;
};
ProfileCacheCounts ProfileCacheCountsSoFar();

// Forgets every file (a test's next case starts from disk).
void ClearProfileCache();

// How much older than the moment it was read a file's time stamps must be for the stamps alone
// to vouch for it (2 s unless set). A test that changes files only in ways that move the stamps
// sets 0, so that it sees the cache trusting them.
void SetProfileStampGrain(std::int64_t nanoseconds);
