// The indexed INI text: one pass finds every section header; a section's keys are indexed when
// it is first searched; edits splice the text and move the indexed offsets behind them. Edits
// whose new line would change which lines are headers (a name or value holding a line break,
// a key written as "[x]") and deletions, which the plug-ins never make, parse the text anew.
#include "profile_document.h"

#include <algorithm>
#include <utility>

namespace {

const char* const lineBreak = "\r\n"; // what every written line ends in
// Marks a missing index or offset and a free index slot: it is the largest size_t, which no offset
// or index into a held text reaches.
const std::size_t none = static_cast<std::size_t>(-1);

// ParseProfileLine ends a line at either '\r' or '\n', so a name or value holding one would split
// its written line in two.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Lines are built by appending: GCC 12 at -O3 wrongly warns of overlapping copies in a chain
// of string concatenations.
std::string KeyLine(std::string_view name, std::string_view value) {
    std::string line;
    // The 3 covers '=' and the two bytes of the line break; e.g. name "Speed" and value "2" give
    // "Speed=2\r\n", 5 + 1 + 3 = 9 bytes.
    line.reserve(name.size() + value.size() + 3);
    line.append(name).append("=").append(value).append(lineBreak);
    return line;
}

} // namespace

// --- NameIndex ---

template <typename Same>
std::size_t ProfileDocument::NameIndex::Find(std::uint64_t hash, Same same) const {
    // An index never added to has no slots, and returning here keeps the mask from being taken
    // from a size of 0.
    if (slots_.empty())
        return none;
    // Grow keeps the size a power of two (16, then doubling), so masking the hash picks its home
    // slot; e.g. with 16 slots, hash 37 starts at slot 5.
    const std::size_t mask = slots_.size() - 1;
    // Linear probing: a taken slot sends the search to the next one, wrapping at the end. The loop
    // ends because Add keeps at most half the slots used, so a free slot is always met.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        // Nothing is ever removed short of Clear, so no entry of this hash lies past the first
        // free slot of its run.
        if (slot.value == none)
            return none;
        // Equal hashes may still be different names, so `same` reads the name back from the text
        // to confirm.
        if (slot.hash == hash && same(slot.value))
            return slot.value;
    }
}

template <typename Same>
void ProfileDocument::NameIndex::Add(std::uint64_t hash, std::size_t value, Same same) {
    // Grows before placing so that at most half the slots are used afterwards; e.g. 8 entries fit
    // in 16 slots, but the ninth ((8 + 1) * 2 = 18 > 16) doubles the table to 32 first.
    if ((used_ + 1) * 2 > slots_.size())
        Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.value == none) {
            slot = Slot{hash, value};
            ++used_;
            return;
        }
        // Parse and KeysOf add in file order, so a name already present keeps its earlier value
        // and the first header or key line of a name wins.
        if (slot.hash == hash && same(slot.value))
            return;
    }
}

void ProfileDocument::NameIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    // Used slots are placed again by their stored hash alone, so names need not be compared, and
    // used_ stays as it was.
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{0, none});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.value == none)
            continue;
        std::size_t i = slot.hash & mask;
        // The old entries hold no two of the same name, so each takes the first free slot of its
        // run.
        while (slots_[i].value != none)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

void ProfileDocument::NameIndex::Clear() {
    // Dropping the slots makes Find return none until the next Add grows the table to 16.
    slots_.clear();
    used_ = 0;
}

// Only values change, and a slot's position depends only on its hash, so the table stays valid as
// offsets move.
template <typename Change> void ProfileDocument::NameIndex::ChangeValues(Change change) {
    for (Slot& slot : slots_) {
        if (slot.value != none)
            slot.value = change(slot.value);
    }
}

// --- ProfileDocument ---

std::string_view ProfileDocument::NameOf(const ProfileLine& line) const {
    // The line's offsets index text_, so the view reads the current text and must not be kept
    // across a change to text_.
    return std::string_view(text_).substr(line.nameBegin, line.nameEnd - line.nameBegin);
}

auto ProfileDocument::HeaderNamed(std::string_view name) const {
    return [this, name](std::size_t index) {
        // The index's value here is an index into headers_, so the header is parsed again from its
        // current offset to read its name.
        return ProfileNamesEqual(NameOf(ParseProfileLine(text_, headers_[index])), name);
    };
}

auto ProfileDocument::LineNamed(std::string_view name) const {
    return [this, name](std::size_t begin) {
        // Values in a key index are byte offsets of key lines, parsed anew at each comparison.
        return ProfileNamesEqual(NameOf(ParseProfileLine(text_, begin)), name);
    };
}

ProfileDocument::ProfileDocument(std::string text) : text_(std::move(text)) {
    Parse();
}

void ProfileDocument::Parse() {
    headers_.clear();
    sections_.Clear();
    // Every section's key index is dropped; KeysOf rebuilds each one when its section is next
    // searched.
    keys_.clear();
    // pos always advances: a line's next lies past its break, or at the text's end for the last
    // line.
    for (std::size_t pos = 0; pos < text_.size();) {
        ProfileLine line = ParseProfileLine(text_, pos);
        if (line.kind == ProfileLine::Section) {
            std::string_view name = NameOf(line);
            // headers_.size() is the index this header is about to get; a repeated name keeps the
            // earlier index in sections_, though every header still goes into headers_.
            sections_.Add(ProfileNameHash(name), headers_.size(), HeaderNamed(name));
            headers_.push_back(line.begin);
        }
        pos = line.next;
    }
}

std::size_t ProfileDocument::SectionEnd(std::size_t section) const {
    // A section runs to the next header of any name; e.g. with headers at 0 and 40 in a 90-byte
    // text, section 0 ends at 40 and section 1 at 90.
    return section + 1 < headers_.size() ? headers_[section + 1] : text_.size();
}

std::size_t ProfileDocument::FindSection(std::string_view name) const {
    // Indexed names are trimmed by ParseProfileLine, so the query is trimmed to match; the hash
    // ignores ASCII case, as ProfileNamesEqual does.
    name = TrimProfileName(name);
    return sections_.Find(ProfileNameHash(name), HeaderNamed(name));
}

ProfileDocument::SectionKeys& ProfileDocument::KeysOf(std::size_t section) {
    auto found = keys_.find(section);
    if (found != keys_.end())
        return found->second;
    SectionKeys& keys = keys_[section];
    // `last` starts as none so that AddKeyLine can tell a section without keys and insert right
    // after its header.
    keys.last = none;
    const std::size_t end = SectionEnd(section);
    // The scan begins on the line after the header and stops at the next header, so a later
    // section of the same name adds nothing here.
    for (std::size_t pos = ParseProfileLine(text_, headers_[section]).next; pos < end;) {
        ProfileLine line = ParseProfileLine(text_, pos);
        if (line.kind == ProfileLine::Key) {
            std::string_view name = NameOf(line);
            keys.first.Add(ProfileNameHash(name), line.begin, LineNamed(name));
            // `last` follows every key line, even a repeated name whose first line the index
            // keeps, so it is the section's final key line.
            keys.last = line.begin;
        }
        pos = line.next;
    }
    return keys;
}

std::size_t ProfileDocument::FindKey(SectionKeys& keys, std::string_view name) const {
    name = TrimProfileName(name);
    return keys.first.Find(ProfileNameHash(name), LineNamed(name));
}

int ProfileDocument::ReadInt(std::string_view section, std::string_view key, int defaultValue) {
    std::size_t index = FindSection(section);
    if (index == none)
        return defaultValue;
    std::size_t begin = FindKey(KeysOf(index), key);
    if (begin == none)
        return defaultValue;
    ProfileLine line = ParseProfileLine(text_, begin);
    return ProfileValueAsInt(
        std::string_view(text_).substr(line.valueBegin, line.valueEnd - line.valueBegin),
        defaultValue);
}

bool ProfileDocument::ReadString(std::string_view section, std::string_view key,
                                 std::string& value) {
    const std::size_t index = FindSection(section);
    if (index == none)
        return false;
    const std::size_t begin = FindKey(KeysOf(index), key);
    if (begin == none)
        return false;
    const ProfileLine line = ParseProfileLine(text_, begin);
    std::string_view text =
        std::string_view(text_).substr(line.valueBegin, line.valueEnd - line.valueBegin);
    // One pair of matching quotes is dropped: 'abc' gives abc, while 'abc or a lone quote stays as
    // it is.
    if (text.size() >= 2 && (text[0] == '"' || text[0] == '\'') && text.back() == text[0])
        text = text.substr(1, text.size() - 2);
    value.assign(text);
    return true;
}

void ProfileDocument::Splice(std::size_t at, std::size_t length, const std::string& with) {
    text_.replace(at, length, with);
    // The lowest byte touched so far, so that a save can keep the unchanged part before it.
    firstChanged_ = std::min(firstChanged_, at);
    // Only offsets at or past the end of the replaced bytes move, so callers replace whole lines
    // or insert at a line's start.
    const std::size_t from = at + length;
    if (with.size() == length)
        return;
    auto moved = [&](std::size_t offset) {
        // E.g. replacing 9 bytes at 100 with 12: a header at 120 moves to 123, one at 50 stays.
        return offset >= from ? offset - length + with.size() : offset;
    };
    for (std::size_t& header : headers_)
        header = moved(header);
    for (auto& [section, keys] : keys_) {
        // Names do not change, so each key index only has its values moved, without placing them
        // again.
        keys.first.ChangeValues(moved);
        if (keys.last != none)
            keys.last = moved(keys.last);
    }
}

void ProfileDocument::WriteString(std::string_view section, std::string_view key,
                                  std::string_view value) {
    const std::size_t index = FindSection(section);
    if (index == none) {
        // The section is added at the text's end with this key as its only line.
        AppendSection(section, key, value);
        return;
    }
    SectionKeys& keys = KeysOf(index);
    const std::size_t begin = FindKey(keys, key);
    if (begin == none) {
        AddKeyLine(index, key, value);
        return;
    }
    // The key's line rewritten with the file's own spelling of the name.
    ProfileLine line = ParseProfileLine(text_, begin);
    // Copied because Splice replaces the bytes the view points into.
    const std::string name(NameOf(line));
    Splice(line.begin, line.next - line.begin, KeyLine(name, value));
    ProfileLine now = ParseProfileLine(text_, begin);
    // Reading the line back catches what the indexes cannot follow: a name opening with '[' and a
    // value holding ']' make a header of it, and a break in the value adds lines; the text is then
    // parsed anew.
    if (HasLineBreak(value) || now.kind != ProfileLine::Key ||
        !ProfileNamesEqual(NameOf(now), name))
        Parse();
}

void ProfileDocument::AppendSection(std::string_view section, std::string_view key,
                                    std::string_view value) {
    const std::string_view name = TrimProfileName(section);
    std::string added;
    // A last line without a break gets one, so that the header starts a line of its own.
    if (!text_.empty() && text_.back() != '\n' && text_.back() != '\r')
        added = lineBreak;
    // Offsets the new lines will have once `added` is appended; e.g. a 50-byte text ending in "x"
    // gets "\r\n" first, so the header is at 52 and, for section "A", the key line at 57.
    const std::size_t header = text_.size() + added.size();
    added.append("[").append(name).append("]").append(lineBreak);
    const std::size_t keyLine = text_.size() + added.size();
    added += KeyLine(TrimProfileName(key), value);
    // The text is appended to directly rather than through Splice, so the change is recorded here.
    firstChanged_ = std::min(firstChanged_, text_.size());
    text_ += added;
    if (HasLineBreak(name) || HasLineBreak(key) || HasLineBreak(value) ||
        ParseProfileLine(text_, keyLine).kind == ProfileLine::Section) {
        Parse();
        return;
    }
    // Nothing else has this name (it was not found), and the key line is read when the new
    // section is first searched.
    sections_.Add(ProfileNameHash(name), headers_.size(), [](std::size_t) { return false; });
    // keys_ gets no entry, so KeysOf scans the new key line when the section is first searched.
    headers_.push_back(header);
}

void ProfileDocument::AddKeyLine(std::size_t section, std::string_view key,
                                 std::string_view value) {
    SectionKeys& keys = KeysOf(section);
    // The new line goes after the section's last key line, or after its header when it has none,
    // so blank and comment lines after the last key stay after it.
    ProfileLine after = ParseProfileLine(text_, keys.last != none ? keys.last : headers_[section]);
    std::string added = KeyLine(TrimProfileName(key), value);
    std::size_t begin = after.next;
    if (after.next == after.end) { // the file's last line, with no line break of its own
        added.insert(0, lineBreak);
        // The new key line now starts after the two bytes put before it.
        begin += 2;
    }
    // Inserting at after.next also moves the next section's header, which starts there.
    Splice(after.next, 0, added);
    ProfileLine line = ParseProfileLine(text_, begin);
    if (HasLineBreak(key) || HasLineBreak(value) || line.kind == ProfileLine::Section) {
        Parse();
        return;
    }
    if (line.kind != ProfileLine::Key)
        return; // written as a comment: no key after all
    // Splice moved the offsets in `keys` but left the entry itself where it was.
    std::string_view name = NameOf(line);
    keys.first.Add(ProfileNameHash(name), begin, LineNamed(name));
    keys.last = begin;
}

void ProfileDocument::DeleteKey(std::string_view section, std::string_view key) {
    const std::size_t index = FindSection(section);
    if (index == none)
        return;
    const std::size_t begin = FindKey(KeysOf(index), key);
    if (begin == none)
        return;
    ProfileLine line = ParseProfileLine(text_, begin);
    // Erased directly rather than through Splice, since Parse below rebuilds every offset and
    // drops every key index.
    text_.erase(line.begin, line.next - line.begin);
    firstChanged_ = std::min(firstChanged_, line.begin);
    Parse();
}

void ProfileDocument::DeleteSection(std::string_view section) {
    const std::size_t index = FindSection(section);
    if (index == none)
        return;
    const std::size_t begin = headers_[index];
    // A later section of the same name stays and, after Parse, is the first one found.
    text_.erase(begin, SectionEnd(index) - begin);
    firstChanged_ = std::min(firstChanged_, begin);
    Parse();
}
