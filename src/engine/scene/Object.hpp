#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "engine/scene/ObjectMemory.hpp"

namespace engine {

class World;
class TypeInfo;

/// Base of everything a `Ref` can point at: scene objects, components and assets.
/// An object is owned by its world. It is never copied; copies of templates go through the world.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_ ? name_->text : noName(); }
    void setName(std::string_view name);

    World& world() const { return *world_; }
    /// The registered description of this object's most derived class, or none for classes that
    /// are not registered.
    virtual const TypeInfo* type() const { return nullptr; }

    /// False once destroyed (even while its memory lives on until the end of the frame).
    bool isAlive() const;

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

    // Objects take their memory from blocks kept by size (see ObjectMemory.hpp); the deleting
    // destructor passes the size of the most derived class.
    static void* operator new(std::size_t size) { return detail::takeObjectMemory(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        detail::giveObjectMemory(block, size);
    }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(block, size, alignment);
    }

protected:
    Object();
    /// Bears the same name as `other`, as a copy does, without looking the text up.
    void shareName(const Object& other);
    /// Called after `setName` changed the name.
    virtual void nameDidChange(std::string_view previous) { (void)previous; }

private:
    friend class World;
    friend class ObjectTable;
    World* world_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    detail::NameTable::Entry* name_ = nullptr;  // none for the empty name
    static const std::string& noName();
};

/// The table of live objects behind every `Ref`: a slot per object and a generation that moves on
/// when the object is destroyed, so that a stale `Ref` reads as none. Slot 0 is never live, so a
/// default `Ref` reads as none. Freed slots are reused. Main thread only.
class ObjectTable {
public:
    static std::uint32_t acquire();           // returns the slot; the generation is read back
    static void release(std::uint32_t slot);  // the object is destroyed: refs read none
    static bool isLive(std::uint32_t slot, std::uint32_t generation) {
        return slot < size_ && generations_[slot] == generation;
    }
    static std::uint32_t generationOf(std::uint32_t slot) { return generations_[slot]; }

private:
    static inline std::uint32_t* generations_ = nullptr;
    static inline std::uint32_t size_ = 0;
};

}  // namespace engine
