#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/collections/VVDataRecord.hpp"

namespace Tarnwick::Collections {

class VVDataSet;

/// An ordered list of elements of the typed data tree; the same element may stand in it twice.
class VVDataList : public VVDataCollection {
public:
    static constexpr std::string_view Type = "Array";

    VVDataList() = default;
    explicit VVDataList(const Table& table) { DecodeFromCollection(table); }

    int Count() const override { return static_cast<int>(values_.size()); }

    /// Appends a new record holding the value.
    template <class T>
    void Add(T value) {
        values_.push_back(std::make_shared<VVDataRecord>(std::move(value)));
    }
    /// Appends the element itself.
    void Add(ElementPtr element) { values_.push_back(std::move(element)); }
    template <std::derived_from<VVDataElement> T>
    void Add(std::shared_ptr<T> element) {
        Add(ElementPtr(std::move(element)));
    }

    const ElementPtr& GetValue(int index) const;
    std::shared_ptr<VVDataCollection> GetCollection(int index) const;
    std::shared_ptr<VVDataSet> GetSet(int index) const;
    std::shared_ptr<VVDataList> GetList(int index) const;
    std::shared_ptr<VVDataRecord> GetRecord(int index) const;

    bool GetBool(int index) const { return GetRecord(index)->GetBool(); }
    std::int16_t GetShort(int index) const { return GetRecord(index)->GetShort(); }
    std::int32_t GetInt(int index) const { return GetRecord(index)->GetInt(); }
    std::int64_t GetLong(int index) const { return GetRecord(index)->GetLong(); }
    float GetFloat(int index) const { return GetRecord(index)->GetFloat(); }
    double GetDouble(int index) const { return GetRecord(index)->GetDouble(); }
    OptionalText GetString(int index) const { return GetRecord(index)->GetString(); }
    engine::Vector2 GetVector2(int index) const { return GetRecord(index)->GetVector2(); }
    engine::Vector3 GetVector3(int index) const { return GetRecord(index)->GetVector3(); }
    engine::Vector4 GetVector4(int index) const { return GetRecord(index)->GetVector4(); }
    engine::Quaternion GetQuaternion(int index) const { return GetRecord(index)->GetQuaternion(); }
    engine::Color GetColor(int index) const { return GetRecord(index)->GetColor(); }
    engine::Color32 GetColor32(int index) const { return GetRecord(index)->GetColor32(); }
    CurvePtr GetAnimationCurve(int index) const { return GetRecord(index)->GetAnimationCurve(); }

    /// By identity: an equal record that is another object is not contained.
    bool Contains(const ElementPtr& element) const;
    void RemoveAt(int index);

    Table EncodeToCollection() const override;
    /// Appends the decoded items to what the list holds.
    void DecodeFromCollection(const Table& table) override;
    bool ReadOnly() const override { return readOnly_; }
    void ReadOnly(bool readOnly) override;

private:
    std::vector<ElementPtr> values_;
    bool readOnly_ = false;
};

/// The element as class T, or a VVDataError naming what it is instead.
template <class T>
std::shared_ptr<T> elementAs(const ElementPtr& element, std::string_view where) {
    if (auto typed = std::dynamic_pointer_cast<T>(element)) return typed;
    throw VVDataError("the element at " + std::string(where) + " is not of the class asked for");
}

}  // namespace Tarnwick::Collections
