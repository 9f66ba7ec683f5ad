#pragma once
#include <string>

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
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace engine
