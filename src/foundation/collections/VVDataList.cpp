/*
 * Keeps shared elements in order and turns them into a table with "type" and "items" and back.
 * Index access goes through GetValue, whose range check the typed getters and RemoveAt rely on;
 * the getters then cast with elementAs. Encoding and the read-only flag walk down into the held
 * elements, while decoding builds new ones through HashtableToElement.
 */
#include "foundation/collections/VVDataList.hpp"

#include <algorithm>
#include <string>

#include "foundation/collections/VVDataSet.hpp"

namespace Tarnwick::Collections {

const ElementPtr& VVDataList::GetValue(int index) const {
    if (index < 0 || index >= Count())
        throw VVDataError("index " + std::to_string(index) + " is outside the list");
    return values_[static_cast<std::size_t>(index)];
}

std::shared_ptr<VVDataCollection> VVDataList::GetCollection(int index) const {
    return elementAs<VVDataCollection>(GetValue(index), "index " + std::to_string(index));
}
std::shared_ptr<VVDataSet> VVDataList::GetSet(int index) const {
    return elementAs<VVDataSet>(GetValue(index), "index " + std::to_string(index));
}
std::shared_ptr<VVDataList> VVDataList::GetList(int index) const {
    return elementAs<VVDataList>(GetValue(index), "index " + std::to_string(index));
}
std::shared_ptr<VVDataRecord> VVDataList::GetRecord(int index) const {
    return elementAs<VVDataRecord>(GetValue(index), "index " + std::to_string(index));
}

bool VVDataList::Contains(const ElementPtr& element) const {
    return std::find(values_.begin(), values_.end(), element) != values_.end();
}

void VVDataList::RemoveAt(int index) {
    // Called only for its range check, since erase with a bad index is undefined behaviour.
    GetValue(index);
    values_.erase(values_.begin() + index);
}

Table VVDataList::EncodeToCollection() const {
    JsonArray items;
    // An element standing in the list twice is written twice and so reads back as two separate
    // objects; a null element throws.
    for (const ElementPtr& element : values_) items.emplace_back(encodeElement(element));
    Table table;
    table.set("type", std::string(Type));
    table.set("items", std::move(items));
    return table;
}

void VVDataList::DecodeFromCollection(const Table& table) {
    const JsonValue* items = table.find("items");
    if (!items || items->kind() != JsonValue::Kind::array) throw VVDataError("\"items\" is not a list");
    for (const JsonValue& item : items->asArray()) {
        if (item.kind() != JsonValue::Kind::object) throw VVDataError("a list item is not a table");
        // Items go in one by one, so when a later one throws, those before it stay in the list.
        Add(HashtableToElement(item.asObject()));
    }
}

void VVDataList::ReadOnly(bool readOnly) {
    if (!readOnly) return;
    readOnly_ = true;
    // Add does not pass the flag on, so elements added after this call keep their own.
    for (const ElementPtr& element : values_) {
        if (element) element->ReadOnly(true);
    }
}

}  // namespace Tarnwick::Collections
