/*
 * Builds short call-stack traces for a random stream, saves and reloads them as text, and compares
 * two of them. ShortTrace takes the text from stackText, drops the stream's own frames and joins
 * the remaining function names with TABs. LinesUntilDifferent splits on those TABs again, so the
 * separator must stay the same in both. SaveLog and LoadLog share the file named by path(), with
 * one trace on each line.
 */
#include <cxxabi.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "game/deterministic/PRNG.hpp"

namespace zorbly {

namespace {

// Keeps empty parts: n separators give n + 1 parts, and an empty text gives one empty part.
// Callers therefore have to deal with the empty part after a final separator.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

/// A frame's function, demangled; a frame without a symbol is named by its module and offset.
std::string frameName(std::string_view symbol) {
    // The form is "module(mangled+offset) [address]".
    const auto open = symbol.find('(');
    const auto plus = symbol.find('+', open);
    const auto close = symbol.find(')', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::string(symbol);
    const std::string module(symbol.substr(0, open));
    // When there is no "+", `plus` is npos and the name runs up to the closing bracket.
    // "game(_Z3foov+0x1a) [0x40]" gives "_Z3foov".
    const std::string mangled(symbol.substr(open + 1, (plus < close ? plus : close) - open - 1));
    // "game(+0x1a) [0x40]" has no name before the "+", so the result is "game+0x1a".
    if (mangled.empty()) return module + std::string(symbol.substr(open + 1, close - open - 1));
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    // A name that cannot be demangled, such as that of a plain C function, is returned as it
    // stands.
    return status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

/// The call stack, one "   at function" line per frame, innermost first.
std::string stackText() {
    void* frames[64];
    const int count = backtrace(frames, 64);
    // backtrace_symbols returns a single allocated block, so freeing the outer pointer releases
    // the strings too. It can return null, in which case the loop below adds nothing and the text
    // stays empty.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string text;
    for (int i = 0; symbols && i < count; ++i) text += "   at " + frameName(symbols.get()[i]) + "\n";
    return text;
}

// Matches anywhere in the line, so a function that merely has PRNG among its parameter types is
// left out as well.
bool ownFrame(std::string_view line) {
    for (const char* part : {"PRNG", "Deterministic", "StackTrace", "ShortTrace"})
        if (line.find(part) != std::string_view::npos) return true;
    return false;
}

}  // namespace

std::string PRNG::path() const {
    return engine::World::current().platform().dataFolder + "/../PRNG-logs/" + name_ + ".txt";
}

void PRNG::SaveLog() const {
    engine::FileSystem& files = *engine::World::current().platform().files;
    const std::string file = path();
    files.createDirectories(engine::FileSystem::folderOf(file));
    if (files.exists(file)) files.remove(file);
    std::string text;
    for (const std::string& line : logLines) text += line + "\n";
    files.writeNew(file, text);
}

void PRNG::LoadLog() {
    lastLogLines.clear();
    const std::optional<std::string> text = engine::World::current().platform().files->read(path());
    if (!text) return;
    lastLogLines = split(*text, '\n');
    // SaveLog ends each line with a newline, so splitting leaves one empty part at the end.
    // Dropping it makes the loaded lines match the saved ones.
    if (!lastLogLines.empty() && lastLogLines.back().empty()) lastLogLines.pop_back();
}

std::string PRNG::ShortTrace() {
    // The number is taken before it is increased, so the first trace after seeding starts with
    // "[0]". Seeding resets this count but leaves logLines alone.
    std::string trace = fmt::format("[{}]", calls++);
    for (const std::string& line : split(stackText(), '\n')) {
        if (line.empty() || ownFrame(line)) continue;
        trace += "\t" + ShortTraceLine(line);
    }
    return trace;
}

std::string PRNG::ShortTraceLine(std::string_view line) {
    // Six is the length of the "   at " prefix that stackText writes: "   at foo(int)" becomes
    // "foo". The minimum keeps substr within a shorter line.
    const std::size_t start = std::min<std::size_t>(6, line.size());
    const std::size_t open = line.find('(');
    if (open == std::string_view::npos || open == 0) return std::string(line.substr(start));
    return open <= start ? std::string() : std::string(line.substr(start, open - start));
}

std::string PRNG::LinesUntilDifferent(std::string_view current, std::string_view logged) {
    const std::vector<std::string> a = split(current, '\t');
    const std::vector<std::string> b = split(logged, '\t');
    std::string currentText = "Current trace:";
    std::string loggedText = "Logged trace:";
    // Compares frames by position and carries on after a difference. Frames beyond the end of the
    // shorter trace are not shown.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const char* prefix = a[i] != b[i] ? "\n => " : "\n       ";
        currentText += prefix + a[i];
        loggedText += prefix + b[i];
    }
    return currentText + "\n" + loggedText;
}

int PRNG::GetFirstDiffIndex(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (!a || !b) return -1;
    const std::size_t shorter = std::min(a->size(), b->size());
    for (std::size_t i = 0; i < shorter; ++i)
        if ((*a)[i] != (*b)[i]) return static_cast<int>(i);
    // Also reached when one text is the beginning of the other, so -1 does not prove that they are
    // equal: "abc" and "abcd" give -1, while "abc" and "abd" give 2.
    return -1;
}

}  // namespace zorbly
