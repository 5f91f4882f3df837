// An INI file's text held with indexes of its sections and keys, so that reading a key costs
// no more than a look-up and an edit no more than moving the bytes after it. It gives the same
// answers and leaves the same text as reading and editing the whole text anew each time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "profile_lines.h"

class ProfileDocument {
  public:
    ProfileDocument() = default;
    explicit ProfileDocument(std::string text); // one pass over the text

    const std::string& Text() const { return text_; }

    // The first byte an edit changed since the document was parsed or last marked saved (every
    // byte before it is as it was), or the text's size when nothing changed.
    std::size_t FirstChangedByte() const {
        return firstChanged_ < text_.size() ? firstChanged_ : text_.size();
    }
    void MarkSaved() { firstChanged_ = static_cast<std::size_t>(-1); }

    // GetPrivateProfileIntA: only the first section of a name is searched, and the first key of
    // a name in it wins. defaultValue when the section or key is missing or the value empty.
    int ReadInt(std::string_view section, std::string_view key, int defaultValue);
    // GetPrivateProfileStringA's value: trimmed, one pair of enclosing quotes dropped; false
    // when the section or key is missing.
    bool ReadString(std::string_view section, std::string_view key, std::string& value);

    // WritePrivateProfileStringA: a missing section is appended, a missing key added after the
    // section's last key, an existing key's line rewritten; every other byte stays as it was.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // The key's line removed (a null text).
    void DeleteKey(std::string_view section, std::string_view key);
    // The section's header and every line up to the next header removed (a null key).
    void DeleteSection(std::string_view section);

  private:
    // Open addressing from a name's hash to the first line of that name. Colliding names are
    // told apart by the caller's comparison, which reads the name back from the text.
    class NameIndex {
      public:
        template <typename Same> std::size_t Find(std::uint64_t hash, Same same) const;
        // Keeps an entry already there for the same name: the first in the file wins.
        template <typename Same> void Add(std::uint64_t hash, std::size_t value, Same same);
        void Clear();
        template <typename Change> void ChangeValues(Change change);

      private:
        struct Slot {
            std::uint64_t hash;
            std::size_t value;
        };
        void Grow();
        std::vector<Slot> slots_; // a value of `none` marks a free slot
        std::size_t used_ = 0;
    };

    // The keys of one section, indexed the first time the section is searched.
    struct SectionKeys {
        NameIndex first;  // key name -> first byte of its first line
        std::size_t last; // first byte of the section's last key line, or `none`
    };

    void Parse();
    std::size_t FindSection(std::string_view name) const; // index in headers_, or `none`
    SectionKeys& KeysOf(std::size_t section);
    std::size_t FindKey(SectionKeys& keys, std::string_view name) const;
    std::size_t SectionEnd(std::size_t section) const;
    std::string_view NameOf(const ProfileLine& line) const;
    // Comparisons for the indexes: the header at an index of headers_, or the line at an
    // offset, bears this name.
    auto HeaderNamed(std::string_view name) const;
    auto LineNamed(std::string_view name) const;
    // Replaces `length` bytes at `at` and moves every indexed line from at + length on.
    void Splice(std::size_t at, std::size_t length, const std::string& with);
    void AppendSection(std::string_view section, std::string_view key, std::string_view value);
    void AddKeyLine(std::size_t section, std::string_view key, std::string_view value);

    std::string text_;
    std::size_t firstChanged_ = static_cast<std::size_t>(-1);
    std::vector<std::size_t> headers_; // first byte of every section header line, in file order
    NameIndex sections_;               // section name -> index in headers_ of its first header
    std::unordered_map<std::size_t, SectionKeys> keys_; // by index in headers_
};
