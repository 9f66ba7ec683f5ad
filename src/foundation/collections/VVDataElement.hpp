#pragma once
#include <memory>
#include <stdexcept>

#include "foundation/json/JsonValue.hpp"

namespace Tarnwick::Collections {

/// The table form of an element: texts, nulls, nested tables and lists of tables, ready for a
/// JSON writer.
using Table = JsonObject;

/// A typed data tree that cannot be read as asked: a missing key or member, a wrong kind or class,
/// a text that does not parse, an index outside a list.
class VVDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VVDataElement;
/// Elements are shared: one may sit in several places of a tree, or of several trees.
using ElementPtr = std::shared_ptr<VVDataElement>;

/// One node of the typed data tree: a record, a list or a set, each turning itself into its table
/// form and back.
class VVDataElement {
public:
    virtual ~VVDataElement() = default;

    virtual Table EncodeToCollection() const = 0;
    virtual void DecodeFromCollection(const Table& table) = 0;
    /// Informational only: nothing refuses a change because of it.
    virtual bool ReadOnly() const = 0;
    /// Raising the flag passes it down to every element beneath; once raised it stays.
    virtual void ReadOnly(bool readOnly) = 0;

    /// A set for "type" "Dictionary", a list for "Array", a record for anything else.
    static ElementPtr HashtableToElement(const Table& table);
};

/// An element that holds other elements.
class VVDataCollection : public VVDataElement {
public:
    virtual int Count() const = 0;
};

/// The text under `name`, which must be there and be a text.
const std::string& memberText(const Table& table, std::string_view name);
/// The table form of an element that may not be null.
Table encodeElement(const ElementPtr& element);

}  // namespace Tarnwick::Collections
