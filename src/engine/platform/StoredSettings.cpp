/*
 * Keeps typed settings in a map and mirrors them to a text file. The constructor loads the file;
 * reads and changes then touch only the map, changes mark it dirty, and flush, also run by the
 * destructor, writes the whole map at once. Encoding and decoding mirror each other, and decoding
 * is all or nothing: one bad line rejects the file, and the map stays empty.
 */
#include "engine/platform/StoredSettings.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/platform/DamagedFile.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlainText.hpp"

namespace engine {

// The file is text: a header line, then one line per setting of a kind letter, the key and the
// value separated by tabs, then "end". Tabs, line breaks and backslashes inside keys and texts are
// escaped, so any bytes survive; a file without its last line was cut short and counts as damaged.
namespace {

constexpr std::string_view header = "zorbly settings 1";
constexpr std::string_view footer = "end";

// Each character that may not appear as it is, and the letter that follows a backslash for it.
using Escape = std::pair<char, char>;
constexpr std::array<Escape, 4> escapes = {{{'\\', '\\'}, {'\t', 't'}, {'\n', 'n'}, {'\r', 'r'}}};

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto found = std::ranges::find(escapes, c, &Escape::first);
        out += found == escapes.end() ? std::string(1, c) : std::string{'\\', found->second};
    }
    return out;
}

std::optional<char> unescapedChar(char code) {
    const auto found = std::ranges::find(escapes, code, &Escape::second);
    return found == escapes.end() ? std::nullopt : std::optional(found->first);
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // The ++i takes the code letter along with its backslash. A backslash at the very end, or
        // one before an unknown letter, makes the whole text invalid.
        const auto c = i + 1 < text.size() ? unescapedChar(text[++i]) : std::nullopt;
        if (!c) return std::nullopt;
        out += *c;
    }
    return out;
}

template <typename T>
std::string numberText(T value) {
    // to_chars writes the shortest text that reads back to the same value, whatever the locale; 32
    // characters hold any int or float.
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

template <typename T>
std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" passes as an int, while "12x", an empty text or a
    // value out of range gives none.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The variant's index picks the letter, and decodedValue spells the letters out again, so all
// three must change together.
constexpr std::string_view kindLetters = "ifs";  // in the order of StoredSettings::Entry

std::string valueText(const StoredSettings::Entry& entry) {
    return std::visit(
        [](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return escaped(value);
            } else {
                return numberText(value);
            }
        },
        entry);
}

std::string entryLine(const std::string& key, const StoredSettings::Entry& entry) {
    return fmt::format("{}\t{}\t{}\n", kindLetters.at(entry.index()), escaped(key), valueText(entry));
}

std::string encoded(const StoredSettings::Values& values) {
    std::string text = fmt::format("{}\n", header);
    for (const auto& [key, entry] : values) text += entryLine(key, entry);
    return text + fmt::format("{}\n", footer);
}

std::optional<StoredSettings::Entry> decodedValue(std::string_view kind, std::string_view text) {
    std::optional<StoredSettings::Entry> value;
    if (kind == "i") value = number<int>(text);
    if (kind == "f") value = number<float>(text);
    if (kind == "s") value = unescaped(text);
    return value;
}

// Reads one "kind<TAB>key<TAB>value" line into `values`; false when it is not one.
bool decodeLine(std::string_view line, StoredSettings::Values& values) {
    const auto firstTab = line.find('\t');
    // Without a first tab, npos + 1 wraps to 0 and this search finds nothing either; the test
    // below covers both.
    const auto secondTab = line.find('\t', firstTab + 1);
    if (firstTab == std::string_view::npos || secondTab == std::string_view::npos) return false;
    auto key = unescaped(line.substr(firstTab + 1, secondTab - firstTab - 1));
    auto value = decodedValue(line.substr(0, firstTab), line.substr(secondTab + 1));
    if (!key || !value) return false;
    values[*key] = std::move(*value);
    return true;
}

std::optional<StoredSettings::Values> decoded(std::string_view text) {
    const auto lines = plain_text::linesOf(text);  // the last is the empty one after "end"
    const auto count = lines.size();
    // The size is tested first, since count - 2 wraps when there is only one line. With no
    // settings stored, the lines are the header, "end" and the empty one: exactly three.
    if (count < 3 || lines[0] != header || lines[count - 2] != footer || !lines[count - 1].empty()) {
        return std::nullopt;
    }
    StoredSettings::Values values;
    // Skips the header, the footer and the empty last line: with two settings count is 5, and i
    // takes 1 and 2.
    for (std::size_t i = 1; i + 2 < count; ++i) {
        if (!decodeLine(lines[i], values)) return std::nullopt;
    }
    return values;
}

}  // namespace

StoredSettings::StoredSettings(std::shared_ptr<FileSystem> files, std::string path, std::shared_ptr<Log> log)
    : files_(std::move(files)), path_(std::move(path)), log_(std::move(log)) {
    load();
}

StoredSettings::~StoredSettings() { flush(); }

void StoredSettings::load() {
    if (path_.empty() || !files_->exists(path_)) return;
    const auto text = files_->read(path_);
    auto values = text ? decoded(*text) : std::nullopt;
    if (values) {
        values_ = std::move(*values);
    } else {
        // Kept aside, as the next flush writes the defaults where it was.
        const std::optional<std::string> kept = setAsideDamaged(*files_, path_);
        if (log_)
            log_->warning(fmt::format("stored settings: {} is damaged; starting from the defaults{}", path_,
                                      kept ? " (the damaged file is kept as " + *kept + ")" : ""));
    }
}

template <typename T>
const T* StoredSettings::find(std::string_view key) const {
    const auto found = values_.find(key);
    // get_if gives null for another kind, so a missing key and a wrong kind both lead to the
    // fallback. The pointer refers into values_ and must not be kept across a change to that
    // entry.
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int StoredSettings::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float StoredSettings::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string StoredSettings::getString(std::string_view key, const std::string& fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : fallback;
}

void StoredSettings::set(std::string_view key, Entry value) {
    // A key string is made only for a new key; an existing one takes the new value, even one of
    // another kind.
    if (const auto found = values_.find(key); found != values_.end())
        found->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
    dirty_ = true;
}

void StoredSettings::deleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
}

void StoredSettings::deleteAll() {
    // Keeps a change that is already pending: once deleteKey has removed the last setting the map
    // is empty, yet the file still has to be rewritten.
    dirty_ = dirty_ || !values_.empty();
    values_.clear();
}

bool StoredSettings::flush() {
    if (!dirty_) return true;
    if (!path_.empty()) {
        const FileError error = files_->replace(path_, encoded(values_));
        if (error != FileError::none) {
            if (log_) log_->warning(fmt::format("stored settings: could not write {}", path_));
            return false;
        }
    }
    // Reached only without a failed write, so after a failure the changes are tried again at the
    // next flush. With an empty path nothing is written, and the changes simply count as saved.
    dirty_ = false;
    return true;
}

}  // namespace engine
