/*
 * Takes pictures and sound from a playtest and keeps count of what drawing costs. The caller
 * brackets each frame: beforeFrame asks the renderer for pictures that are due and says whether to
 * draw, and afterFrame reads the statistics and plans pictures of panels that have come in. A
 * planned panel waits in a map by frame until beforeFrame reaches it, and then counts as taken, so
 * it is not planned again. Pictures are written later, from the renderer's callback.
 */
#include "Captures.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace playtest {

namespace {
constexpr int sampleRate = 44100;

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // One check covers a failed opening too, since writing to an unopened stream leaves it in a
    // failed state.
    if (!out) throw std::runtime_error("cannot write " + path);
}

template <class T>
void put(std::string& out, T value) {
    // Writes the lowest byte first, as WAV needs, whatever the byte order of the machine: a 16-bit
    // 0x1234 becomes 34 12.
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string pictureFileName(const std::string& name) {
    std::string file;
    // The cast matters because isalnum is undefined for negative values, which a plain char of
    // non-English text can have. "Main Menu" becomes "Main-Menu.png".
    for (char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return file + ".png";
}

void HiddenCanvases::hide(engine::World& world) {
    if (!hidden_.empty()) return;
    std::vector<engine::ui::Canvas*> canvases;
    world.findObjectsOfType(canvases);
    // Canvases that are already inactive are not recorded, so restore does not switch on something
    // that was off before.
    for (engine::ui::Canvas* canvas : canvases)
        if (canvas->sceneObject().isActive()) {
            canvas->sceneObject().setActive(false);
            hidden_.emplace_back(&canvas->sceneObject());
        }
}

void HiddenCanvases::restore() {
    // A canvas may have been destroyed since it was hidden, so each reference is tested. Clearing
    // the list is what lets hide work again.
    for (const engine::Ref<engine::SceneObject>& canvas : hidden_)
        if (canvas) canvas->setActive(true);
    hidden_.clear();
}

Captures::Captures(const PlaytestOptions& options)
    : shots_(options.shots.begin(), options.shots.end()),
      panelsFolder_(options.panelsFolder),
      soundFile_(options.soundFile),
      drawEveryFrame_(options.drawEveryFrame) {
    // An output stream does not create folders, so they must exist before the first picture is
    // written.
    for (const std::string& folder :
         {options.panelsFolder, options.modelsFolder, options.terrainsFolder, options.lineupFolder})
        if (!folder.empty()) std::filesystem::create_directories(folder);
}

bool Captures::beforeFrame(engine::World& world, std::int64_t frame) {
    bool draw = drawEveryFrame_;
    if (auto shot = shots_.find(frame); shot != shots_.end()) {
        take(world, shot->second);
        draw = true;
    }
    if (auto due = panelsDue_.find(frame); due != panelsDue_.end()) {
        takePanel(world, due->second);
        panelsDue_.erase(due);
        draw = true;
    }
    return draw;
}

void Captures::afterFrame(const engine::World& world, std::int64_t frame,
                          const std::vector<std::string>& showing) {
    if (const auto* renderer = world.system<engine::Renderer>()) {
        const engine::RenderStatistics& drawn = renderer->statistics();
        drawCalls_ = std::max(drawCalls_, drawn.drawCalls);
        triangles_ = std::max(triangles_, drawn.triangles);
        stateChanges_ = std::max(stateChanges_, drawn.stateChanges);
        // A maximum is not harmed by reading the same figures twice, but a sum is, so the averages
        // are kept just when every frame is drawn.
        if (drawEveryFrame_) {
            ++framesCounted_;
            drawCallSum_ += drawn.drawCalls;
            stateChangeSum_ += drawn.stateChanges;
        }
    }
    if (panelsFolder_.empty()) return;
    for (const std::string& panel : showing) {
        bool due = panelsTaken_.contains(panel);
        for (const auto& [at, name] : panelsDue_) due = due || name == panel;
        // The map holds one panel per frame. If two come in at frame 100, the first is planned for
        // 145 and the second finds that place occupied; still showing after frame 101, it gets
        // 146.
        if (!due) panelsDue_.emplace(frame + settleFrames, panel);
    }
}

std::vector<std::string> Captures::panelsNotTaken(const engine::World& world) const {
    std::vector<std::string> names;
    if (const auto* panels = world.findObjectOfType<zorbly::PanelHelper>())
        for (const engine::Ref<zorbly::PanelMover>& panel : panels->myPanels)
            if (panel && !panelsTaken_.contains(panel->sceneObject().name()))
                names.push_back(panel->sceneObject().name());
    return names;
}

void Captures::showAlone(engine::World& world, const std::string& panel) const {
    if (auto* panels = world.findObjectOfType<zorbly::PanelHelper>()) {
        panels->moveOutAll();
        panels->moveInPanelWithName(panel, 0);
    }
}

void Captures::takePanel(engine::World& world, const std::string& panel) {
    // Marks the panel as taken when the picture is asked for, so a second request for the same
    // panel does nothing.
    if (!panelsTaken_.insert(panel).second) return;
    take(world, panelsFolder_ + "/" + pictureFileName(panel));
}

void Captures::take(engine::World& world, const std::string& file) {
    auto* renderer = world.system<engine::Renderer>();
    if (!renderer) return;
    // The file name is captured by value because the callback may run after this function has
    // returned.
    renderer->captureScreenshot([file](engine::Image image) { writeFile(file, engine::encodePng(image)); });
}

void Captures::writeSound(const std::vector<float>& stereo) const {
    if (soundFile_.empty()) return;
    // Each float is one sample of one channel and becomes two bytes.
    const auto bytes = static_cast<std::uint32_t>(stereo.size() * 2);
    std::string wav = "RIFF";
    // The size that follows "RIFF" leaves out the first eight bytes: 36 bytes of header are still
    // to come, then the samples.
    put<std::uint32_t>(wav, 36 + bytes);
    wav += "WAVEfmt ";
    put<std::uint32_t>(wav, 16);
    put<std::uint16_t>(wav, 1);  // PCM
    put<std::uint16_t>(wav, 2);  // stereo
    put<std::uint32_t>(wav, sampleRate);
    // Bytes per second: two channels of two bytes make 4 bytes a frame, so 176400. The next two
    // values are those 4 bytes and the 16 bits of a sample.
    put<std::uint32_t>(wav, sampleRate * 4);
    put<std::uint16_t>(wav, 4);
    put<std::uint16_t>(wav, 16);
    wav += "data";
    put<std::uint32_t>(wav, bytes);
    // Clamping first keeps loud samples from overflowing the 16-bit integer. 1.0 gives 32767, -1.5
    // gives -32767, and 0.5 gives 16383 since the fraction is cut off.
    for (float sample : stereo)
        put<std::uint16_t>(wav, static_cast<std::uint16_t>(
                                    static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
    writeFile(soundFile_, wav);
}

}  // namespace playtest
