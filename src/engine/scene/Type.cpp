/*
 * Holds the descriptions of classes and answers questions about their bases, fields and
 * operations. Registration files each description by C++ type and by name. What a class inherits
 * is worked out at the first question that needs it and then kept, so its bases must be registered
 * before that. The base is found through the compiler's own type information, which lets
 * unregistered classes in between be skipped.
 */
#include "engine/scene/Type.hpp"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeindex>

#include "engine/scene/TextHash.hpp"

namespace engine {

namespace {

// Points to descriptions without owning them, so each must outlive its entries. One class may have
// two entries in byName, and all keeps the order of registration.
struct Registry {
    std::unordered_map<std::string, const TypeInfo*, detail::TextHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::vector<const TypeInfo*> all;
};

Registry& registry() {
    // Built at the first call, so registrations that run during static initialization find it
    // ready whatever the order of the source files.
    static Registry types;
    return types;
}

const TypeInfo* registered(const std::type_info& type) {
    const Registry& types = registry();
    const auto found = types.byType.find(std::type_index(type));
    return found == types.byType.end() ? nullptr : found->second;
}

// The direct bases of a class, from the Itanium ABI's type information.
void appendBases(const std::type_info& type, std::vector<const std::type_info*>& out) {
    // A class without bases matches neither kind and appends nothing, which is what ends the
    // search in nearestRegisteredBase.
    if (const auto* single = dynamic_cast<const __cxxabiv1::__si_class_type_info*>(&type)) {
        out.push_back(single->__base_type);
    } else if (const auto* multiple = dynamic_cast<const __cxxabiv1::__vmi_class_type_info*>(&type)) {
        for (unsigned i = 0; i < multiple->__base_count; ++i)
            out.push_back(multiple->__base_info[i].__base_type);
    }
}

// The registered base nearest to `type` in inheritance steps; among equally near ones, the first
// declared.
const TypeInfo* nearestRegisteredBase(const std::type_info& type) {
    // Each round holds the classes one step further up. If D derives from B and C, and both C and
    // B's base A are registered, C wins at step one before A is looked at.
    std::vector<const std::type_info*> generation;
    appendBases(type, generation);
    while (!generation.empty()) {
        for (const std::type_info* base : generation)
            if (const TypeInfo* info = registered(*base)) return info;
        std::vector<const std::type_info*> next;
        for (const std::type_info* base : generation) appendBases(*base, next);
        generation = std::move(next);
    }
    return nullptr;
}

bool isMangled(std::string_view name) {
    // Takes "6Beacon" by its leading digit and "N4game6BeaconE" by its final E, while the colons
    // of "game::Beacon" rule it out.
    return !name.empty() && name.find(':') == std::string_view::npos &&
           ((name.front() >= '0' && name.front() <= '9') || name.back() == 'E');
}

std::string demangled(std::string_view name) {
    // The demangler needs terminated text, which a string_view does not promise.
    const std::string text(name);
    int status = 0;
    char* plain = abi::__cxa_demangle(text.c_str(), nullptr, nullptr, &status);
    // Text that cannot be decoded comes back unchanged.
    std::string result = status == 0 && plain ? std::string(plain) : text;
    // The demangler allocates its result with malloc, and free accepts the null of a failure.
    std::free(plain);
    return result;
}

// Drops the namespaces and enclosing classes of a name, but not those inside template arguments.
std::string withoutScopes(std::string_view name) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    return std::string(name.substr(start));
}

[[noreturn]] void failRegistration(const std::string& name) {
    std::fprintf(stderr, "two registered classes are named %s\n", name.c_str());
    std::abort();
}

}  // namespace

namespace detail {

std::string unqualifiedName(std::string_view qualifiedName) {
    return withoutScopes(isMangled(qualifiedName) ? demangled(qualifiedName) : std::string(qualifiedName));
}

void registerType(const TypeInfo& info, std::string_view qualifiedName) {
    Registry& types = registry();
    // Registering the same class again changes nothing.
    if (!types.byType.emplace(std::type_index(info.cppType()), &info).second) return;
    types.all.push_back(&info);
    // Both names are usually equal, and the second then meets its own entry and passes. A name
    // held by another class aborts the program.
    for (const std::string& name : {info.name(), unqualifiedName(qualifiedName)}) {
        const auto [entry, added] = types.byName.emplace(name, &info);
        if (!added && entry->second != &info) failRegistration(name);
    }
}

}  // namespace detail

// Fields are held by pointer, so their addresses stay good while the list grows.
void TypeInfo::addField(std::unique_ptr<FieldInfo> field) { ownFields_.push_back(std::move(field)); }

void TypeInfo::addOperation(std::string_view name, OperationInfo::Invoker invoker, bool takesArgument) {
    // Operations are stored by value, and finalize keeps pointers to them and views of their
    // names, so they must all be added before it runs.
    ownOperations_.emplace_back(std::string(name), invoker, takesArgument);
}

void TypeInfo::finalize() const {
    if (finalized_) return;
    // The results are mutable caches filled once from const queries, with no lock taken here.
    finalized_ = true;
    base_ = nearestRegisteredBase(*cppType_);
    // The lists are made at their size: a class's fields and operations are its base's and its own.
    if (base_) base_->finalize();
    allFields_.reserve((base_ ? base_->allFields_.size() : 0) + ownFields_.size());
    operations_.reserve((base_ ? base_->operations_.size() : 0) + ownOperations_.size());
    if (base_) {
        // The base's fields come first: three of its own and two here give five, with these two
        // last.
        allFields_ = base_->allFields_;
        operations_.insert(base_->operations_.begin(), base_->operations_.end());
        // The base is already finalized, so an order set further up has reached it and passes
        // down.
        if (!hasOwnUpdateOrder_) updateOrder_ = base_->updateOrder_;
    }
    for (const auto& field : ownFields_) allFields_.push_back(field.get());
    // Assigning after the base's entries were inserted lets an operation replace an inherited one
    // of the same name.
    for (const OperationInfo& operation : ownOperations_) operations_[operation.name()] = &operation;
}

const TypeInfo* TypeInfo::base() const {
    finalize();
    return base_;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    // Follows one chain of nearest registered bases, starting with the class itself.
    for (const TypeInfo* type = this; type; type = type->base())
        if (type == &other) return true;
    return false;
}

std::span<const FieldInfo* const> TypeInfo::fields() const {
    finalize();
    return allFields_;
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    // Searches from the base's fields down, so an inherited field is found before an own one of
    // the same name, the reverse of findOperation.
    for (const FieldInfo* field : fields())
        if (field->name() == name) return field;
    return nullptr;
}

const OperationInfo* TypeInfo::findOperation(std::string_view name) const {
    finalize();
    const auto found = operations_.find(name);
    return found == operations_.end() ? nullptr : found->second;
}

int TypeInfo::updateOrder() const {
    finalize();
    return updateOrder_;
}

// Gives null for a class without a factory.
std::unique_ptr<Object> TypeInfo::create() const { return create_ ? create_() : nullptr; }

const TypeInfo* TypeInfo::find(std::string_view name) {
    const Registry& types = registry();
    const auto found = types.byName.find(name);
    return found == types.byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::find(const std::type_info& type) { return registered(type); }

// Returns a copy, which later registrations do not change.
std::vector<const TypeInfo*> TypeInfo::all() { return registry().all; }

void copyFields(const TypeInfo& type, void* target, const void* source, const CopyContext& context) {
    // Both addresses must have the form FieldInfo expects for this type, and both instances must
    // be of it or derived from it.
    for (const FieldInfo* field : type.fields()) field->copy(target, source, context);
}

}  // namespace engine
