#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "engine/values/Vector4.hpp"
#include "foundation/collections/VVDataElement.hpp"

namespace Tarnwick::Collections {

/// A text that may be none, as a record's `String` holds it.
using OptionalText = std::optional<std::string>;
/// Curves are shared with whoever handed them over: a later change shows in the next encoding.
using CurvePtr = std::shared_ptr<engine::AnimationCurve>;

/// A leaf of the typed data tree: one value of one of fourteen kinds. Its numbers are written and
/// read in the process's current culture (the C++ global locale), which peers rely on.
class VVDataRecord : public VVDataElement {
public:
    /// The names are written into the table form as they stand.
    enum class DataType : std::int32_t {
        Unintialised = 0,
        Bool = 1,
        Short = 2,
        Int = 3,
        Long = 4,
        Float = 5,
        Double = 6,
        Vector2 = 7,
        Vector3 = 8,
        Vector4 = 9,
        Quaternion = 10,
        Color = 11,
        Color32 = 12,
        String = 13,
        AnimationCurve = 14
    };
    /// The alternatives stand in the order of DataType, so the index is the kind.
    using Value = std::variant<std::monostate, bool, std::int16_t, std::int32_t, std::int64_t, float, double,
                               engine::Vector2, engine::Vector3, engine::Vector4, engine::Quaternion,
                               engine::Color, engine::Color32, OptionalText, CurvePtr>;

    /// One of the fourteen kinds of value, exactly (no conversion picks a kind).
    template <class T>
    static constexpr bool holds = []<class... A>(std::variant<std::monostate, A...>*) {
        return (std::is_same_v<T, A> || ...);
    }(static_cast<Value*>(nullptr));

    VVDataRecord() = default;
    explicit VVDataRecord(const Table& table) { DecodeFromCollection(table); }
    template <class T>
    requires holds<T>
    explicit VVDataRecord(T value) { SetValue(std::move(value)); }
    explicit VVDataRecord(const char* text) { SetValue(text); }
    explicit VVDataRecord(std::string text) { SetValue(std::move(text)); }
    static std::shared_ptr<VVDataRecord> FromHashtable(const Table& table);

    /// Sets the kind to that of the value.
    template <class T>
    requires holds<T>
    void SetValue(T value) { data_ = Value(std::move(value)); }
    /// A null pointer is the none text.
    void SetValue(const char* text) { data_ = text ? OptionalText(text) : OptionalText(); }
    void SetValue(std::string text) { data_ = OptionalText(std::move(text)); }

    DataType Type() const { return static_cast<DataType>(data_.index()); }

    bool GetBool() const { return As<bool>(); }
    std::int16_t GetShort() const { return As<std::int16_t>(); }
    std::int32_t GetInt() const { return As<std::int32_t>(); }
    std::int64_t GetLong() const { return As<std::int64_t>(); }
    float GetFloat() const { return As<float>(); }
    double GetDouble() const { return As<double>(); }
    engine::Vector2 GetVector2() const { return As<engine::Vector2>(); }
    engine::Vector3 GetVector3() const { return As<engine::Vector3>(); }
    engine::Vector4 GetVector4() const { return As<engine::Vector4>(); }
    engine::Quaternion GetQuaternion() const { return As<engine::Quaternion>(); }
    engine::Color GetColor() const { return As<engine::Color>(); }
    engine::Color32 GetColor32() const { return As<engine::Color32>(); }
    /// None on an empty record.
    OptionalText GetString() const { return As<OptionalText>(); }
    /// Null on an empty record.
    CurvePtr GetAnimationCurve() const { return As<CurvePtr>(); }
    /// The value as held, of whichever kind it is.
    const Value& data() const { return data_; }

    Table EncodeToCollection() const override;
    void DecodeFromCollection(const Table& table) override;
    bool ReadOnly() const override { return readOnly_; }
    void ReadOnly(bool readOnly) override { readOnly_ = readOnly_ || readOnly; }

    /// The kinds' names in the order the lookup tries them, and the kind of each name.
    static const std::array<std::string_view, 15> allTypesStrings;
    static const std::array<DataType, 15> allTypes;

    // Text converters of the table form; each String* throws VVDataError on a text that fails.
    static DataType StringToDataType(std::string_view name);
    static std::string_view DataTypeToString(DataType type);
    static bool StringToBool(std::string_view text);
    static std::string BoolToString(bool value);
    static std::int16_t StringToShort(std::string_view text);
    static std::string ShortToString(std::int16_t value);
    static std::int32_t StringToInt(std::string_view text);
    static std::string IntToString(std::int32_t value);
    static std::int64_t StringToLong(std::string_view text);
    static std::string LongToString(std::int64_t value);
    /// Seven significant digits, nine decimals at most, trailing zeros dropped but the separator kept.
    static float StringToFloat(std::string_view text);
    static std::string FloatToString(float value);
    static double StringToDouble(std::string_view text);
    static std::string DoubleToString(double value);
    static std::uint8_t StringToByte(std::string_view text);
    static std::string ByteToString(std::uint8_t value);
    /// Any name but the five gives wrap mode 0, "Default".
    static engine::WrapMode StringToWrapMode(std::string_view text);
    static std::string WrapModeToString(engine::WrapMode mode);

    /// The value, which must be of kind T; a text or a curve reads as none on an empty record.
    template <class T>
    requires holds<T> T As()
    const {
        if (const T* value = std::get_if<T>(&data_)) return *value;
        if constexpr (std::is_same_v<T, OptionalText> || std::is_same_v<T, CurvePtr>) {
            if (Type() == DataType::Unintialised) return T{};
        }
        throw VVDataError("the record holds a " + std::string(DataTypeToString(Type())));
    }

private:
    Value data_;
    bool readOnly_ = false;
};

}  // namespace Tarnwick::Collections
