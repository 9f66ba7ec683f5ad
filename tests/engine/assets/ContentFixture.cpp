/*
 * Tells the engine which members of the probe types content may set or call, and under which
 * names. A describe function lists the fields and operations of its type, and the registrations at
 * the end make components and records known by their type name. Members left out, such as the
 * counters awakened and presses, can be reached from test code alone.
 */
#include "engine/assets/ContentFixture.hpp"

namespace engine::contenttest {

void ProbeLabel::describe(Type<ProbeLabel>& type) {
    // The order matters: the error for an unknown field lists the names in this order, "text,
    // colour".
    type.field<&ProbeLabel::text>("text").field<&ProbeLabel::colour>("colour");
}

void ProbeButton::describe(Type<ProbeButton>& type) {
    type.field<&ProbeButton::onClick>("onClick")
        .field<&ProbeButton::label>("label")
        .operation<&ProbeButton::press>("press")
        .operation<&ProbeButton::pressBy>("pressBy");
}

void ProbeLink::describe(Type<ProbeLink>& type) {
    type.field<&ProbeLink::target>("target").field<&ProbeLink::labels>("labels");
}

void ProbeLinks::describe(Type<ProbeLinks>& type) {
    type.field<&ProbeLinks::links>("links").field<&ProbeLinks::shared>("shared").field<&ProbeLinks::mask>(
        "mask");
}

// Marked required, so a ProbeNeedy without "must" is refused when its content loads.
void ProbeNeedy::describe(Type<ProbeNeedy>& type) { type.field<&ProbeNeedy::must>("must", required); }

void ProbeWave::describe(Type<ProbeWave>& type) {
    type.field<&ProbeWave::count>("count").field<&ProbeWave::enemy>("enemy").field<&ProbeWave::next>("next");
}

std::string ContentFixture::templateError(std::string_view path) {
    try {
        content().templateAt(path);
        return "";
    } catch (const ContentError& error) {
        return error.what();
    }
}

}  // namespace engine::contenttest

ENGINE_REGISTER(engine::contenttest::ProbeLabel);
ENGINE_REGISTER(engine::contenttest::ProbeButton);
// ProbeLink has no registration: it is never named by a "type", only read as an entry of the links
// list.
ENGINE_REGISTER(engine::contenttest::ProbeLinks);
ENGINE_REGISTER(engine::contenttest::ProbeNeedy);
ENGINE_REGISTER(engine::contenttest::ProbeWave);
