#pragma once

namespace engine {

class Content;

/// Teaches content the renderer's files: models baked from primitives (".model.jsonc"), materials
/// (".material.jsonc") and pictures (".png", ".jpg"). Call once for each world's content; the
/// formats are in docs/content.md.
void addRenderLoaders(Content& content);

}  // namespace engine
