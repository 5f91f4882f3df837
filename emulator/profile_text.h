// The text of an INI file read and edited the way the Windows profile functions do it, with
// no disk involved: one read or one edit of a whole text per call. The emulated
// GetPrivateProfileIntA and WritePrivateProfileStringA keep a ProfileDocument between calls
// instead; these give the same answers from scratch.
#pragma once

#include <string>

#include "profile_lines.h" // ProfileNamesEqual

// The key's value read as GetPrivateProfileIntA does: the 32-bit result (Windows' UINT)
// reinterpreted as int, or defaultValue when the section or key is missing or the value empty.
int ProfileReadInt(const std::string& fileText, const std::string& section, const std::string& key,
                   int defaultValue);

// The key's value read as GetPrivateProfileStringA does (trimmed, one pair of enclosing quotes
// dropped), or defaultText when the section or key is missing.
std::string ProfileReadString(const std::string& fileText, const std::string& section,
                              const std::string& key, const std::string& defaultText);

// The file text after setting section/key to value: a missing section is appended, a missing
// key added after the section's last key, an existing key's line rewritten; every other byte
// stays as it was. An empty fileText stands for a new file.
std::string ProfileWriteString(const std::string& fileText, const std::string& section,
                               const std::string& key, const std::string& value);

// The file text without the key's line (WritePrivateProfileStringA with no text).
std::string ProfileDeleteKey(const std::string& fileText, const std::string& section,
                             const std::string& key);

// The file text without the section: its header and every line up to the next section
// (WritePrivateProfileStringA with no key).
std::string ProfileDeleteSection(const std::string& fileText, const std::string& section);
