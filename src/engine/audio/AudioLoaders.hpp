#pragma once
#include <string>

namespace engine {

class Content;
class Node;
struct SoundRecipe;

/// Teaches content the sound files (".sound.jsonc": synthesiser recipes and note patterns), which
/// load as AudioClips. Call once for each world's content; the format is in docs/content.md.
void addAudioLoaders(Content& content);

/// The recipe a sound file describes. Throws ContentError with the place of what is wrong.
SoundRecipe readSoundRecipe(const Node& root);

}  // namespace engine
