// The string-in, string-out form of the profile functions' reading and editing: each call
// parses the text it is given into a ProfileDocument and makes one read or one edit on it.
#include "profile_text.h"

#include "profile_document.h"

int ProfileReadInt(const std::string& fileText, const std::string& section, const std::string& key,
                   int defaultValue) {
    ProfileDocument document(fileText);
    return document.ReadInt(section, key, defaultValue);
}

std::string ProfileReadString(const std::string& fileText, const std::string& section,
                              const std::string& key, const std::string& defaultText) {
    ProfileDocument document(fileText);
    std::string value;
    return document.ReadString(section, key, value) ? value : defaultText;
}

std::string ProfileWriteString(const std::string& fileText, const std::string& section,
                               const std::string& key, const std::string& value) {
    ProfileDocument document(fileText);
    document.WriteString(section, key, value);
    return document.Text();
}

std::string ProfileDeleteKey(const std::string& fileText, const std::string& section,
                             const std::string& key) {
    ProfileDocument document(fileText);
    document.DeleteKey(section, key);
    return document.Text();
}

std::string ProfileDeleteSection(const std::string& fileText, const std::string& section) {
    ProfileDocument document(fileText);
    document.DeleteSection(section);
    return document.Text();
}
