/*
 * Turns a settings message into bytes and back. encode appends every part to a Writer; decode
 * checks the mark and the kind byte itself and hands the rest to a Reader. The Reader remembers
 * the first failure and yields zeros from then on, so the reading functions need not check each
 * step and decode tests the flag once at the end. writeValue and readValue mirror each other and
 * must change together.
 */
#include "toolkit/tweak/NodeData.hpp"

#include <bit>
#include <cstring>

namespace Tarnwick::SettingsCodec {
namespace {

constexpr char mark[4] = {'Z', 'N', 'S', '1'};
enum : std::uint8_t { textMessage = 1, recordsMessage = 2 };

class Writer {
public:
    void byte(std::uint8_t value) { out.push_back(value); }
    // Shifting puts the low byte first whatever the machine's own byte order: 258 becomes 2, 1, 0,
    // 0.
    void u32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void u64(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void f32(float value) { u32(std::bit_cast<std::uint32_t>(value)); }
    void text(const std::string& value) {
        u32(static_cast<std::uint32_t>(value.size()));
        out.insert(out.end(), value.begin(), value.end());
    }
    void floats(std::initializer_list<float> values) {
        for (float v : values) f32(v);
    }

    std::vector<std::uint8_t> out;
};

/// Reads in order; any read past the end marks the reader failed and yields zeros.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool failed() const { return failed_; }
    bool atEnd() const { return at_ == bytes_.size(); }
    std::size_t left() const { return bytes_.size() - at_; }
    void fail() { failed_ = true; }

    std::uint8_t byte() { return take(1) ? bytes_[at_ - 1] : 0; }
    std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
    std::uint64_t u64() { return little(8); }
    float f32() { return std::bit_cast<float>(u32()); }
    std::string text() {
        // A failed length read gives 0 and take then refuses too, so the result is an empty
        // string. take runs before the string is built, so a huge claimed length allocates
        // nothing.
        std::uint32_t size = u32();
        if (!take(size)) return {};
        return {reinterpret_cast<const char*>(bytes_.data() + at_ - size), size};
    }
    /// A count of items of at least `smallest` bytes each, refused when they cannot fit.
    std::uint32_t count(std::size_t smallest) {
        std::uint32_t n = u32();
        // Dividing what is left cannot overflow, as multiplying n could. With 20 bytes left and
        // items of at least 8, a count of 2 passes and 3 fails.
        if (n > left() / smallest) fail();
        return failed_ ? 0 : n;
    }

private:
    // Every read passes through here. It moves at_ only on success, so at_ never exceeds the size
    // and left cannot wrap below zero.
    bool take(std::size_t size) {
        if (failed_ || size > left()) {
            failed_ = true;
            return false;
        }
        at_ += size;
        return true;
    }
    std::uint64_t little(int size) {
        if (!take(static_cast<std::size_t>(size))) return 0;
        std::uint64_t value = 0;
        // take has already moved at_, so the bytes lie just before it. Each is widened to 64 bits
        // first because the shift can reach 56.
        for (int i = 0; i < size; ++i) value |= std::uint64_t{bytes_[at_ - size + i]} << (8 * i);
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// The value kinds, in the order of SettingValue's alternatives; the byte is the index.
void writeValue(Writer& w, const SettingValue& value) {
    w.byte(static_cast<std::uint8_t>(value.index()));
    std::visit(
        [&w]<class T>(const T& v) {
            // The kinds with x, y, z and w share the last branch and look alike in bytes; only the
            // index written above tells them apart.
            if constexpr (std::is_same_v<T, bool>)
                w.byte(v ? 1 : 0);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                w.u32(static_cast<std::uint32_t>(v));
            else if constexpr (std::is_same_v<T, float>)
                w.f32(v);
            else if constexpr (std::is_same_v<T, double>)
                w.u64(std::bit_cast<std::uint64_t>(v));
            else if constexpr (std::is_same_v<T, EnumValue>)
                w.u32(static_cast<std::uint32_t>(v.value));
            else if constexpr (std::is_same_v<T, Vector2Serializable>)
                w.floats({v.x, v.y});
            else if constexpr (std::is_same_v<T, Vector3Serializable>)
                w.floats({v.x, v.y, v.z});
            else if constexpr (std::is_same_v<T, RectSerializable>)
                w.floats({v.left, v.top, v.width, v.height});
            else
                w.floats({v.x, v.y, v.z, v.w});
        },
        value);
}

// Once the reader has failed, the kind reads as 0 and this returns a false bool. The caller's loop
// then stops on the flag and decode drops the result.
std::optional<SettingValue> readValue(Reader& r) {
    switch (r.byte()) {
        case 0: {
            std::uint8_t b = r.byte();
            if (b > 1) r.fail();
            return SettingValue(b == 1);
        }
        case 1:
            return SettingValue(static_cast<std::int32_t>(r.u32()));
        case 2:
            return SettingValue(r.f32());
        case 3:
            return SettingValue(std::bit_cast<double>(r.u64()));
        case 4:
            return SettingValue(EnumValue{static_cast<std::int32_t>(r.u32())});
        case 5: {
            Vector2Serializable v;
            // The comma operator fixes the left-to-right order of the reads, which function
            // arguments would not.
            v.x = r.f32(), v.y = r.f32();
            return SettingValue(v);
        }
        case 6: {
            Vector3Serializable v;
            v.x = r.f32(), v.y = r.f32(), v.z = r.f32();
            return SettingValue(v);
        }
        case 7: {
            Vector4Serializable v;
            v.x = r.f32(), v.y = r.f32(), v.z = r.f32(), v.w = r.f32();
            return SettingValue(v);
        }
        case 8: {
            QuaternionSerializable v;
            v.x = r.f32(), v.y = r.f32(), v.z = r.f32(), v.w = r.f32();
            return SettingValue(v);
        }
        case 9: {
            RectSerializable v;
            v.left = r.f32(), v.top = r.f32(), v.width = r.f32(), v.height = r.f32();
            return SettingValue(v);
        }
        default:
            r.fail();
            return std::nullopt;
    }
}
// This notices a change in the number of kinds but not a reordering, which would change what
// existing bytes mean.
static_assert(std::variant_size_v<SettingValue> == 10, "a new kind needs its byte form");

std::vector<NodeData> readRecords(Reader& r) {
    std::vector<NodeData> records;
    // A record is at least an empty name and an empty table: 8 bytes.
    std::uint32_t count = r.count(8);
    // The count was checked against the bytes present, so a false one cannot reserve memory
    // without limit.
    records.reserve(count);
    for (std::uint32_t i = 0; i < count && !r.failed(); ++i) {
        NodeData& record = records.emplace_back();
        record.nodeId = r.text();
        // An entry is at least an empty key, a kind and one byte.
        std::uint32_t entries = r.count(6);
        for (std::uint32_t e = 0; e < entries && !r.failed(); ++e) {
            std::string key = r.text();
            std::optional<SettingValue> value = readValue(r);
            // A key that occurs twice in a record keeps its last value.
            if (value) record.data.insert_or_assign(std::move(key), *value);
        }
    }
    return records;
}

}  // namespace

std::vector<std::uint8_t> encode(const SettingsMessage& message) {
    Writer w;
    for (char c : mark) w.byte(static_cast<std::uint8_t>(c));
    if (const auto* text = std::get_if<std::string>(&message)) {
        w.byte(textMessage);
        w.text(*text);
        return std::move(w.out);
    }
    const auto& records = std::get<std::vector<NodeData>>(message);
    w.byte(recordsMessage);
    w.u32(static_cast<std::uint32_t>(records.size()));
    for (const NodeData& record : records) {
        w.text(record.nodeId);
        w.u32(static_cast<std::uint32_t>(record.data.size()));
        for (const auto& [key, value] : record.data) {
            w.text(key);
            writeValue(w, value);
        }
    }
    return std::move(w.out);
}

std::optional<SettingsMessage> decode(std::span<const std::uint8_t> bytes) {
    // Five bytes hold the mark and the kind, so bytes[4] and subspan(5) are in range. The shortest
    // message accepted has 9 bytes: these five and a zero length or count.
    if (bytes.size() < 5 || std::memcmp(bytes.data(), mark, 4) != 0) return std::nullopt;
    Reader r(bytes.subspan(5));
    std::optional<SettingsMessage> message;
    if (bytes[4] == textMessage)
        message = r.text();
    else if (bytes[4] == recordsMessage)
        message = readRecords(r);
    // An unknown kind leaves the message empty. Records built before a failure are dropped here,
    // so the caller gets a whole message or none.
    if (!message || r.failed() || !r.atEnd()) return std::nullopt;
    return message;
}

}  // namespace Tarnwick::SettingsCodec
