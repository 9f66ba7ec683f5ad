#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::gles {

/// A linked vertex and fragment shader pair, with its uniform locations looked up once each.
class Program {
public:
    /// Compiles and links; throws GlesError with the driver's log when either fails.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const;
    /// The location of a uniform, -1 when the program has none of that name (setting it is then a no-op).
    int uniform(const std::string& name);

    static void set(int location, float value);
    static void set(int location, int value);
    static void set(int location, float x, float y, float z, float w);
    static void setMatrix(int location, const float* columnMajor16);
    /// Once every program is linked: the driver may free what its compiler keeps between
    /// compiles (a software driver's built-in function library is several MiB). A later
    /// program still compiles; the driver builds what it needs again.
    static void releaseCompiler();

private:
    unsigned id_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine::gles
