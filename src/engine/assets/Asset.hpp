#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.hpp"

namespace engine {

/// Base of content that is not a scene object: data records (waves, missions, shop items), texts,
/// meshes, materials, pictures, sounds. One shared, mutable instance per world, named by its
/// resource path.
class Asset : public Object {
public:
    const std::string& path() const { return path_; }
    const TypeInfo* type() const override { return type_; }

protected:
    Asset() = default;

private:
    friend class Content;
    std::string path_;
    const TypeInfo* type_ = nullptr;
};

/// A text file of the content, line endings kept. A folder of texts reads as one, its files joined
/// in name order.
class TextAsset final : public Asset {
public:
    /// A file of the text, and the line (from 0) of the whole text on which it begins.
    struct Part {
        std::string file;
        std::size_t firstLine = 0;
    };

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const std::vector<Part>& parts() const { return parts_; }
    void setParts(std::vector<Part> parts) { parts_ = std::move(parts); }
    /// "file:line" of a line of the whole text (from 0), the line counted in its own file from 1;
    /// just the line's number for a text made in code.
    std::string placeOfLine(std::size_t line) const;

private:
    std::string text_;
    std::vector<Part> parts_;
};

}  // namespace engine
