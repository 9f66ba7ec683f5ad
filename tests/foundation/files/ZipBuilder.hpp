/*
 * Lays out a zip archive in two buffers. For each added entry, bytes() writes a local header, the
 * name and the content to the output, and a matching central record with that header's offset to a
 * second buffer. The central records are then appended, followed by the end record that locates
 * them. Nothing is cached, so bytes() can be called again after further add() calls.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::testing {

/// Writes a zip archive of stored (uncompressed) entries in memory, for tests of the reader.
class ZipBuilder {
public:
    /// A name ending in "/" is a folder entry.
    ZipBuilder& add(std::string name, std::string content = {}) {
        entries_.push_back({std::move(name), std::move(content)});
        return *this;
    }

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out, directory;
        for (const Entry& e : entries_) {
            // Taken before the header is written. With a first entry "a" holding "hi", the second
            // offset is 30 + 1 + 2 = 33.
            auto offset = static_cast<std::uint32_t>(out.size());
            header(out, 0x04034b50, e, false, 0);
            append(out, e.name);
            append(out, e.content);
            header(directory, 0x02014b50, e, true, offset);
            append(directory, e.name);
        }
        // Must be read before the directory is appended, since it marks where the directory
        // starts.
        auto directoryOffset = static_cast<std::uint32_t>(out.size());
        out.insert(out.end(), directory.begin(), directory.end());
        put32(out, 0x06054b50);
        put16(out, 0), put16(out, 0);
        put16(out, static_cast<std::uint16_t>(entries_.size())),
            put16(out, static_cast<std::uint16_t>(entries_.size()));
        put32(out, static_cast<std::uint32_t>(directory.size())), put32(out, directoryOffset);
        put16(out, 0);
        return out;
    }

private:
    struct Entry {
        std::string name, content;
    };

    // Low byte first, whatever the host's byte order: 0x0403 becomes 03 04.
    static void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v)), out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    static void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
        put16(out, static_cast<std::uint16_t>(v)), put16(out, static_cast<std::uint16_t>(v >> 16));
    }
    static void append(std::vector<std::uint8_t>& out, const std::string& s) {
        out.insert(out.end(), s.begin(), s.end());
    }

    static std::uint32_t crc32(const std::string& data) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char c : data) {
            crc ^= c;
            // The mask is all ones when the low bit is set and zero otherwise, which applies the
            // polynomial without a branch. Empty content gives 0.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

    // Both record kinds share these fields in this order; the central one adds a leading version
    // and a tail. Stored data has equal packed and unpacked sizes, hence the size written twice.
    // The offset is ignored for a local header.
    static void header(std::vector<std::uint8_t>& out, std::uint32_t signature, const Entry& e, bool central,
                       std::uint32_t offset) {
        put32(out, signature);
        if (central) put16(out, 20);                   // made by
        put16(out, 20), put16(out, 0), put16(out, 0);  // needed, flags, stored
        put16(out, 0), put16(out, 0x21);               // time, date
        put32(out, crc32(e.content));
        put32(out, static_cast<std::uint32_t>(e.content.size())),
            put32(out, static_cast<std::uint32_t>(e.content.size()));
        put16(out, static_cast<std::uint16_t>(e.name.size())), put16(out, 0);
        if (!central) return;
        put16(out, 0), put16(out, 0), put16(out, 0);  // comment, disk, internal attributes
        put32(out, e.name.ends_with('/') ? 0x10 : 0);
        put32(out, offset);
    }

    std::vector<Entry> entries_;
};

}  // namespace Tarnwick::testing
