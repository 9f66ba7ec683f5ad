#pragma once
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>

#include "foundation/collections/VVDataList.hpp"

namespace Tarnwick::Collections {

/// The keyed node of the typed data tree, and the usual root of one: text keys, compared exactly,
/// to elements. The live-tweak messages are sets of sets.
class VVDataSet : public VVDataCollection {
public:
    static constexpr std::string_view Type = "Dictionary";

    VVDataSet() = default;
    explicit VVDataSet(const Table& table) { DecodeFromCollection(table); }
    VVDataSet(const Table& table, bool readOnly);

    int Count() const override { return static_cast<int>(values_.size()); }

    /// Stores a new record holding the value, replacing whatever the key held.
    template <class T>
    void Add(const std::string& key, T value) {
        Add(key, std::make_shared<VVDataRecord>(std::move(value)));
    }
    /// Stores the element itself, replacing whatever the key held.
    void Add(const std::string& key, ElementPtr element) { values_[key] = std::move(element); }
    template <std::derived_from<VVDataElement> T>
    void Add(const std::string& key, std::shared_ptr<T> element) {
        Add(key, ElementPtr(std::move(element)));
    }

    const ElementPtr& GetValue(const std::string& key) const;
    std::shared_ptr<VVDataCollection> GetCollection(const std::string& key) const;
    std::shared_ptr<VVDataSet> GetSet(const std::string& key) const;
    std::shared_ptr<VVDataList> GetList(const std::string& key) const;
    std::shared_ptr<VVDataRecord> GetRecord(const std::string& key) const;

    bool GetBool(const std::string& key) const { return GetRecord(key)->GetBool(); }
    std::int16_t GetShort(const std::string& key) const { return GetRecord(key)->GetShort(); }
    std::int32_t GetInt(const std::string& key) const { return GetRecord(key)->GetInt(); }
    std::int64_t GetLong(const std::string& key) const { return GetRecord(key)->GetLong(); }
    float GetFloat(const std::string& key) const { return GetRecord(key)->GetFloat(); }
    double GetDouble(const std::string& key) const { return GetRecord(key)->GetDouble(); }
    OptionalText GetString(const std::string& key) const { return GetRecord(key)->GetString(); }
    engine::Vector2 GetVector2(const std::string& key) const { return GetRecord(key)->GetVector2(); }
    engine::Vector3 GetVector3(const std::string& key) const { return GetRecord(key)->GetVector3(); }
    engine::Vector4 GetVector4(const std::string& key) const { return GetRecord(key)->GetVector4(); }
    engine::Quaternion GetQuaternion(const std::string& key) const { return GetRecord(key)->GetQuaternion(); }
    engine::Color GetColor(const std::string& key) const { return GetRecord(key)->GetColor(); }
    engine::Color32 GetColor32(const std::string& key) const { return GetRecord(key)->GetColor32(); }
    CurvePtr GetAnimationCurve(const std::string& key) const { return GetRecord(key)->GetAnimationCurve(); }

    /// Writes what the matching getter answers into `out`.
    template <class T>
    requires VVDataRecord::holds<T>
    void Get(const std::string& key, T& out) const { out = GetRecord(key)->As<T>(); }
    /// A list or set under the key; one stored as null is written as null.
    void Get(const std::string& key, std::shared_ptr<VVDataList>& out) const {
        out = typedOrNull<VVDataList>(key);
    }
    void Get(const std::string& key, std::shared_ptr<VVDataSet>& out) const {
        out = typedOrNull<VVDataSet>(key);
    }

    /// A missing key is no error.
    void RemoveValue(const std::string& key) { values_.erase(key); }
    bool Contains(const std::string& key) const { return values_.contains(key); }
    void Clear() { values_.clear(); }
    auto GetKeys() const { return std::views::keys(values_); }
    auto GetValues() const { return std::views::values(values_); }

    Table EncodeToCollection() const override;
    /// Adds the decoded members to what the set holds.
    void DecodeFromCollection(const Table& table) override;
    bool ReadOnly() const override { return readOnly_; }
    /// Lowering the flag of a read-only set is refused with an error line.
    void ReadOnly(bool readOnly) override;

private:
    template <class T>
    std::shared_ptr<T> typedOrNull(const std::string& key) const {
        const ElementPtr& element = GetValue(key);
        return element ? elementAs<T>(element, "key \"" + key + "\"") : nullptr;
    }

    std::map<std::string, ElementPtr, std::less<>> values_;
    bool readOnly_ = false;
};

}  // namespace Tarnwick::Collections
