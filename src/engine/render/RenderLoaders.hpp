#pragma once

namespace engine {

class Content;

/// Teaches content the renderer's files. Call once for each world's content.
///
/// Models, "*.model.jsonc": coloured primitives baked into one flat-shaded mesh at load.
///
///     { "parts": [
///         { "shape": "box", "size": [0.7, 0.45, 1.6], "colour": "#3A7BE0" },
///         { "shape": "cone", "size": [0.2, 0.4, 0.2], "position": [1.5, 0, 0], "rotation": [90, 0, 0],
///           "colour": "#FFD23C", "segments": 6, "mirror": "x" } ] }
///
/// `shape` is box, wedge (a box whose top slopes down to its +z edge), cylinder, cone (tip up) or
/// sphere; each fits a unit box before `size` stretches it, then `rotation` (Euler degrees) and
/// `position` place it. `segments` (3 to 64, default 8) go round a round shape, `rings` (2 to 32,
/// default 4) from pole to pole of a sphere. `mirror` ("x", "y", "z" or a list of them) adds the part
/// mirrored across that plane of the model too.
///
/// Materials, "*.material.jsonc":
///
///     { "shader": "lit", "blend": "opaque", "texture": "@pictures/stripes", "queue": 2000,
///       "properties": { "_Color": "#FFFFFF", "_Saturation": 0.9, "_Light01": [0, 1, 0, 0] } }
///
/// `shader` is lit or unlit; `blend` opaque, transparent or additive. A property is a number, four
/// numbers (a vector) or a colour.
///
/// Pictures: ".png", ".jpg" and ".jpeg" files.
void addRenderLoaders(Content& content);

}  // namespace engine
