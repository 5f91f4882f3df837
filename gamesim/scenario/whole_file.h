// A file read whole, its bytes as they are on disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// False, with `text` left as it was, when the file cannot be opened or read.
inline bool ReadWholeFile(const std::filesystem::path& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return false;
    }
    *text = content.str();
    return true;
}
