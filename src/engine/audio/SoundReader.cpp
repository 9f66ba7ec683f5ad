/*
 * Turns a sound file into an AudioClip that renders from a recipe. SoundLoader parses the text,
 * readSoundRecipe() builds the recipe, and the clip keeps that recipe for rendering on demand.
 * Each object in the file goes through readMembers(), which matches its keys against a list of
 * small readers. A file gives its layers directly or as tracks of notes, which playNotes() turns
 * into one layer for each note. Bad input ends in a ContentError that carries the place in the
 * file.
 */
#include <algorithm>

#include <fmt/format.h>
#include <cmath>
#include <initializer_list>
#include <map>
#include <sstream>

#include "engine/assets/Choice.hpp"
#include "engine/assets/Content.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/audio/SoundSynth.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
float number(const Node& node, float low = -1e9f, float high = 1e9f) {
    if (!node.isNumber()) throw ContentError(node.place(), "expected a number");
    const auto value = static_cast<float>(node.asNumber());
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(value >= low && value <= high))
        throw ContentError(node.place(),
                           "expected a number from " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

// Accepts a note name or a number of hertz from 1 to 20000. Text that is no note gets its own
// message and does not reach number().
float frequency(const Node& node) {
    if (node.isText())
        if (const auto hz = noteFrequency(node.asText())) return *hz;
    if (node.isText()) throw ContentError(node.place(), "expected a note such as \"A4\", \"C#5\" or \"Eb2\"");
    return number(node, 1, 20000);
}

/// The reader of one member: its key and the function that reads its value, held by address for
/// the call of `readMembers` it is written in.
class MemberReader {
public:
    template <class F>
    MemberReader(std::string_view key, const F& read)
        : key_(key),
          read_(&read),
          call_([](const void* f, const Node& value) { (*static_cast<const F*>(f))(value); }) {}
    std::string_view key() const { return key_; }
    void operator()(const Node& value) const { call_(read_, value); }

private:
    std::string_view key_;
    const void* read_;
    void (*call_)(const void*, const Node&);
};

// Runs the matching reader for each member present, in the order the node gives them. A member
// left out keeps the default its target already has; an unknown key throws, so a misspelt name
// does not pass unnoticed.
void readMembers(const Node& node, const char* what, std::initializer_list<MemberReader> readers) {
    if (!node.isObject()) throw ContentError(node.place(), std::string("expected ") + what);
    for (const auto& [key, value] : node.members()) {
        const auto reader = std::ranges::find(readers, std::string_view(key), &MemberReader::key);
        if (reader == readers.end())
            throw ContentError(value.place(), fmt::format("{} has no \"{}\"", what, key));
        (*reader)(value);
    }
}

// Times are limited to 60 seconds, while sustain is a level from 0 to 1.
Envelope readEnvelope(const Node& node) {
    Envelope e;
    readMembers(node, "an envelope",
                {{"attack", [&](const Node& v) { e.attack = number(v, 0, 60); }},
                 {"decay", [&](const Node& v) { e.decay = number(v, 0, 60); }},
                 {"sustain", [&](const Node& v) { e.sustain = number(v, 0, 1); }},
                 {"release", [&](const Node& v) { e.release = number(v, 0, 60); }}});
    return e;
}

SoundFilter readFilter(const Node& node) {
    SoundFilter f;
    readMembers(node, "a filter",
                {{"type",
                  [&](const Node& v) {
                      f.kind = choice(v, {std::pair{"lowpass", SoundFilter::Kind::lowPass},
                                          {"highpass", SoundFilter::Kind::highPass}});
                  }},
                 {"cutoff", [&](const Node& v) { f.cutoff = number(v, 1, 20000); }},
                 {"to", [&](const Node& v) { f.cutoffTo = number(v, 1, 20000); }}});
    return f;
}

/// Reads the members of one layer into `layer`; an instrument is a layer without its note.
void readLayer(const Node& node, SoundLayer& layer) {
    // Only the members present are written, so `layer` should arrive with the defaults it is to
    // keep. The upper limit for the seed, 4e9, still fits in 32 unsigned bits.
    readMembers(
        node, "a layer",
        {{"wave",
          [&](const Node& v) {
              layer.wave = choice(v, {std::pair{"sine", Wave::sine},
                                      {"square", Wave::square},
                                      {"saw", Wave::saw},
                                      {"triangle", Wave::triangle},
                                      {"noise", Wave::noise}});
          }},
         {"frequency", [&](const Node& v) { layer.frequency = frequency(v); }},
         {"to", [&](const Node& v) { layer.frequencyTo = frequency(v); }},
         {"sweep", [&](const Node& v) { layer.sweep = number(v, 0, 60); }},
         {"duty", [&](const Node& v) { layer.duty = number(v, 0.01f, 0.99f); }},
         {"start", [&](const Node& v) { layer.start = number(v, 0, 600); }},
         {"length", [&](const Node& v) { layer.length = number(v, 0.001f, 600); }},
         {"volume", [&](const Node& v) { layer.volume = number(v, 0, 4); }},
         {"envelope", [&](const Node& v) { layer.envelope = readEnvelope(v); }},
         {"filter", [&](const Node& v) { layer.filter = readFilter(v); }},
         {"seed", [&](const Node& v) { layer.seed = static_cast<std::uint32_t>(number(v, 0, 4e9f)); }}});
}

// What the tracks of one sound share while they are read; it is dropped once the notes have become
// layers.
struct Music {
    float tempo = 120;  // beats a minute
    float stepsPerBeat = 4;
    std::map<std::string, SoundLayer, std::less<>> instruments;
};

/// The track's instrument, at the track's volume.
SoundLayer instrumentOf(const Node& track, const Music& music) {
    const Node* instrument = track.find("instrument");
    if (!instrument) throw ContentError(track.place(), "a track has an \"instrument\" and its \"notes\"");
    auto found = music.instruments.find(instrument->isText() ? instrument->asText() : "");
    if (found == music.instruments.end()) throw ContentError(instrument->place(), "no such instrument");
    // A copy, so one track's volume does not reach other tracks with the same instrument. The
    // volumes multiply: an instrument at 0.5 on a track at 0.5 plays at 0.25.
    SoundLayer layer = found->second;
    if (const Node* volume = track.find("volume")) layer.volume *= number(*volume, 0, 4);
    return layer;
}

/// Adds a layer for each note of `notes`, played by `instrument`; returns the steps it counts.
int playNotes(const Node& notes, const SoundLayer& instrument, float step, SoundRecipe& recipe) {
    // With a step of 0.125 s, "A4 . - C5" gives A4 from 0 lasting 0.25 s and C5 from 0.375 s
    // lasting 0.125 s, and returns 4.
    std::istringstream tokens{std::string(notes.asText())};
    int steps = 0;
    // An index and not a pointer, because adding a layer can move the vector's contents.
    std::optional<std::size_t> sounding;  // the layer of the note that is held
    for (std::string token; tokens >> token;) {
        // Skipped before the count at the end of the loop, so a bar takes no time.
        if (token == "|") continue;
        // With no note held, at the start or after a rest, "." only counts as one more step of
        // silence.
        if (token == "." && sounding) recipe.layers[*sounding].length += step;
        if (token == "-") sounding.reset();
        if (token != "." && token != "-") {
            const auto hz = noteFrequency(token);
            if (!hz) throw ContentError(notes.place(), "\"" + token + "\" is no note, \".\" or \"-\"");
            SoundLayer& layer = recipe.layers.emplace_back(instrument);
            // The note replaces whatever frequency, start and length the instrument had.
            layer.frequency = *hz, layer.start = float(steps) * step, layer.length = step;
            sounding = recipe.layers.size() - 1;
        }
        ++steps;
    }
    return steps;
}

/// One track: a note, "." to hold the note before for one more step, "-" for a step of rest;
/// "|" marks bars for the reader and is skipped. Returns its length in seconds.
float readTrack(const Node& node, const Music& music, SoundRecipe& recipe) {
    const SoundLayer instrument = instrumentOf(node, music);
    const Node* notes = node.find("notes");
    if (!notes || !notes->isText())
        throw ContentError(node.place(), "a track has an \"instrument\" and its \"notes\"");
    // Seconds per step: at the default tempo of 120 with 4 steps to a beat, 60 / 120 / 4 = 0.125.
    const float step = 60.0f / music.tempo / music.stepsPerBeat;
    return float(playNotes(*notes, instrument, step, recipe)) * step;
}

// Reads the tempo, steps and instruments before any track, since each track needs them, wherever
// they stand in the file.
void readMusic(const Node& root, const Node& tracks, SoundRecipe& recipe) {
    Music music;
    if (const Node* tempo = root.find("tempo")) music.tempo = number(*tempo, 10, 1000);
    if (const Node* steps = root.find("stepsPerBeat")) music.stepsPerBeat = number(*steps, 1, 64);
    if (const Node* instruments = root.find("instruments"); instruments && instruments->isObject())
        for (const auto& [name, layer] : instruments->members())
            readLayer(layer, music.instruments[std::string(name)]);
    if (!tracks.isArray()) throw ContentError(tracks.place(), "expected a list of tracks");
    float length = 0;
    for (const Node& track : tracks.items()) length = std::max(length, readTrack(track, music, recipe));
    // The longest track sets the loop, and shorter ones stay silent until it comes round.
    // readSoundRecipe() clears this again if the sound does not loop.
    recipe.loopLength = length;
}

// Loads a sound file into a clip whose length is known before anything is rendered.
class SoundLoader final : public AssetLoader {
public:
    std::vector<std::string> extensions() const override { return {".sound.jsonc"}; }
    std::unique_ptr<Asset> load(World& world, const std::string& path, const std::string& bytes) override {
        thread_local std::string file;  // the file's name, put together in a text the thread keeps
        // `path` comes without its extension, so it is added back here for the places named in
        // errors.
        file.assign(world.content().folder()).append("/").append(path).append(".sound.jsonc");
        SoundRecipe recipe = readSoundRecipe(parseContent(bytes, file));
        // The count and the loop flag are worked out first, because the recipe is moved into the
        // clip's render function below.
        const std::size_t count = renderedSampleCount(recipe);
        const bool loops = recipe.loopLength > 0;
        auto clip = std::make_unique<AudioClip>([recipe = std::move(recipe)] { return renderSound(recipe); },
                                                count, soundSampleRate, loops);
        // With a device that plays, each sound renders as it loads, with its scene: rendered on
        // its first play, the longer ones (an explosion, a tune) would stall that frame by up to
        // tens of milliseconds. The device lets our copy go once it holds its own. With none,
        // nothing is rendered at all.
        const World::Scope scope(world);
        if (!Audio::current().device().isSilent()) (void)clip->samples();
        return clip;
    }
};
}  // namespace

SoundRecipe readSoundRecipe(const Node& root) {
    SoundRecipe recipe;
    bool loop = false;
    // Both are only noted during the pass over the members and read afterwards. They point into
    // `root`, which outlives this call.
    const Node* layers = nullptr;
    const Node* tracks = nullptr;
    readMembers(root, "a sound",
                {{"layers", [&](const Node& v) { layers = &v; }},
                 {"tracks", [&](const Node& v) { tracks = &v; }},
                 {"peak", [&](const Node& v) { recipe.peak = number(v, 0, 1); }},
                 {"loop", [&](const Node& v) { loop = v.isBool() && v.asBool(); }},
                 {"tempo", [](const Node&) {}},
                 {"stepsPerBeat", [](const Node&) {}},
                 {"instruments", [](const Node&) {}}});
    // Equal when both are missing or both are given, so exactly one of them gets past this line.
    if (!layers == !tracks) throw ContentError(root.place(), "a sound has either \"layers\" or \"tracks\"");
    if (tracks) readMusic(root, *tracks, recipe);
    if (layers && !layers->isArray()) throw ContentError(layers->place(), "expected a list of layers");
    if (layers)
        for (const Node& node : layers->items()) readLayer(node, recipe.layers.emplace_back());
    // A loop length of 0 means the sound plays once, which is also how the loader decides whether
    // the clip loops. Looping tracks keep the length readMusic() found; looping layers have none
    // yet and take the recipe's full length.
    if (!loop)
        recipe.loopLength = 0;
    else if (recipe.loopLength == 0)
        recipe.loopLength = recipeLength(recipe);
    return recipe;
}

void addAudioLoaders(Content& content) { content.addLoader(std::make_shared<SoundLoader>()); }

}  // namespace engine
