/*
 * Picks the element class that a table describes and gives the element classes checked access to
 * table members. HashtableToElement hands the whole table to the chosen class, whose constructor
 * decodes it, so nested list items come back through here.
 */
#include "foundation/collections/VVDataElement.hpp"

#include <string>

#include "foundation/collections/VVDataList.hpp"
#include "foundation/collections/VVDataRecord.hpp"
#include "foundation/collections/VVDataSet.hpp"

namespace Tarnwick::Collections {

ElementPtr VVDataElement::HashtableToElement(const Table& table) {
    const std::string& type = memberText(table, "type");
    if (type == VVDataSet::Type) return std::make_shared<VVDataSet>(table);
    if (type == VVDataList::Type) return std::make_shared<VVDataList>(table);
    // A value kind such as "Int" lands here, and so does an unknown name, which gives an empty
    // record.
    return std::make_shared<VVDataRecord>(table);
}

const std::string& memberText(const Table& table, std::string_view name) {
    const JsonValue* value = table.find(name);
    if (!value) throw VVDataError("missing member \"" + std::string(name) + "\"");
    if (value->kind() != JsonValue::Kind::text)
        throw VVDataError("\"" + std::string(name) + "\" is not a text");
    return value->asText();
}

Table encodeElement(const ElementPtr& element) {
    if (!element) throw VVDataError("a null element has no table form");
    return element->EncodeToCollection();
}

}  // namespace Tarnwick::Collections
