/*
 * Converts a keyed set of elements to and from nested tables and serves typed lookups. The typed
 * getters all go through GetValue, so a missing key throws before the type is looked at. Encoding
 * writes "type" and "items"; decoding reads only "items".
 */
#include "foundation/collections/VVDataSet.hpp"

#include "foundation/logging/EngineConsole.hpp"

namespace Tarnwick::Collections {

VVDataSet::VVDataSet(const Table& table, bool readOnly) {
    DecodeFromCollection(table);
    // Comes after decoding because the flag is passed on only to elements already stored.
    ReadOnly(readOnly);
}

const ElementPtr& VVDataSet::GetValue(const std::string& key) const {
    auto at = values_.find(key);
    if (at == values_.end()) throw VVDataError("no key \"" + key + "\" in the set");
    // Refers to the map's own slot, which may hold null; removing the key ends its life.
    return at->second;
}

std::shared_ptr<VVDataCollection> VVDataSet::GetCollection(const std::string& key) const {
    return elementAs<VVDataCollection>(GetValue(key), "key \"" + key + "\"");
}
std::shared_ptr<VVDataSet> VVDataSet::GetSet(const std::string& key) const {
    return elementAs<VVDataSet>(GetValue(key), "key \"" + key + "\"");
}
std::shared_ptr<VVDataList> VVDataSet::GetList(const std::string& key) const {
    return elementAs<VVDataList>(GetValue(key), "key \"" + key + "\"");
}
std::shared_ptr<VVDataRecord> VVDataSet::GetRecord(const std::string& key) const {
    return elementAs<VVDataRecord>(GetValue(key), "key \"" + key + "\"");
}

Table VVDataSet::EncodeToCollection() const {
    Table items;
    for (const auto& [key, element] : values_) items.set(key, encodeElement(element));
    Table table;
    table.set("type", std::string(Type));
    table.set("items", std::move(items));
    return table;
}

void VVDataSet::DecodeFromCollection(const Table& table) {
    const JsonValue* items = table.find("items");
    if (!items || items->kind() != JsonValue::Kind::object) throw VVDataError("\"items\" is not a table");
    for (const auto& [key, value] : items->asObject()) {
        if (value.kind() != JsonValue::Kind::object) throw VVDataError("\"" + key + "\" is not a table");
        // Entries are stored one by one, so a throw on a later entry leaves the earlier ones in
        // the set.
        Add(key, HashtableToElement(value.asObject()));
    }
}

void VVDataSet::ReadOnly(bool readOnly) {
    if (!readOnly) {
        if (readOnly_) EngineConsole::error("Cannot mark a readonly VVDataSet as not readonly.");
        return;
    }
    readOnly_ = true;
    // Nested elements get the flag through their own override; null entries are skipped.
    for (const auto& [key, element] : values_) {
        if (element) element->ReadOnly(true);
    }
}

}  // namespace Tarnwick::Collections
