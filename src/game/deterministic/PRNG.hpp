#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbly {

/// One reproducible random stream: xorshift1024*, its state spread from a 64-bit seed by
/// xorshift64*. Only `DeterministicController` makes them.
class PRNG {
public:
    PRNG(std::uint64_t seed, std::string name);
    // The forms with a log flag: the flag is taken and ignored.
    /// Unseeded: every word of the state is 0 until a seed is given.
    explicit PRNG(bool log) { InitLog(log); }
    PRNG(bool log, std::uint64_t seed, std::string name) : PRNG(seed, std::move(name)) { InitLog(log); }
    void InitLog(bool) {}

    /// Restarts the stream from `seed`; 0 seeds as 4, since the generator stalls on a zero state.
    void InitWithSeed(std::uint64_t seed);
    /// Restarts from the seed last applied.
    void Reset() { InitWithSeed(_seed); }
    void Reset(std::uint64_t seed) { InitWithSeed(seed); }

    std::uint64_t Next();
    /// In [0, 1]: rounding to a float can make 1 itself.
    float value();
    float Float(float max) { return value() * max; }
    float Range(float min, float max) { return (max - min) * value() + min; }
    /// In [min, max - 1]; needs max > min.
    int Range(int min, int max);

    const std::string& name() const { return name_; }
    std::uint64_t seed() const { return _seed; }

    // A trace of where the stream was drawn from, for a developer comparing two runs: nothing in
    // the game adds to it.
    /// Trace lines made since the stream was last seeded.
    int calls = 0;
    /// Lines that `SaveLog` writes, and those that `LoadLog` read back.
    std::vector<std::string> logLines, lastLogLines;

    /// "PRNG-logs/<name>.txt" beside the data folder.
    std::string path() const;
    /// Replaces the file with `logLines`, one a line.
    void SaveLog() const;
    /// `lastLogLines` from the file, or none when it is missing.
    void LoadLog();
    /// The calling functions, innermost first, after "[calls]", TAB-separated; the stream's own
    /// frames are left out.
    std::string ShortTrace();
    /// A stack line's function: from its seventh character to its first "(".
    static std::string ShortTraceLine(std::string_view line);
    /// The two traces side by side, each differing line marked " => ".
    static std::string LinesUntilDifferent(std::string_view current, std::string_view logged);
    /// The first place the texts differ within the shorter, else -1 (also when either is none).
    static int GetFirstDiffIndex(const std::optional<std::string>& a, const std::optional<std::string>& b);

private:
    std::string name_;
    std::array<std::uint64_t, 16> s_{};
    int p_ = 0;
    std::uint64_t _seed = 0;
};

}  // namespace zorbly
