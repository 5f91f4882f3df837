// The encodings an INI file on disk may have for the profile functions: bytes of the system's
// code page as they are, or UTF-16 behind its byte-order mark (Notepad's "Unicode" and
// "Unicode big endian"). Windows reads a UTF-16 file through the ANSI functions as if it had been
// written in the code page, and writes it back in UTF-16; these turn one form into the other.
#pragma once

#include <string>
#include <string_view>

enum class ProfileEncoding { CodePage, Utf16Le, Utf16Be };

// The file's encoding by its first bytes.
ProfileEncoding ProfileEncodingOf(std::string_view bytes);

// The file's text in the code page (Windows-1252), the byte-order mark dropped. A character the
// code page lacks becomes '?', as the ANSI functions show it; a lone last byte is dropped.
std::string ProfileTextFromFile(std::string_view bytes, ProfileEncoding encoding);

// The bytes of a file of this encoding holding `text` (code-page bytes), the mark first.
std::string ProfileFileFromText(std::string_view text, ProfileEncoding encoding);
