#pragma once
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The one copy of a content file's name that places point to, ended by a zero. It is kept for the
/// program's life, so that a place stays good in an error long after the file's text and nodes are
/// gone, and one name is always the same address.
const char* sourceFile(std::string_view name);

/// Where a piece of content came from, for messages: "content/ui/pause.jsonc:12:7".
struct SourcePlace {
    const char* file = nullptr;  // from sourceFile; null for content made in code
    int line = 0;
    int column = 0;
    /// The file, and the line and column when known; empty for content made in code.
    std::string text() const;
};

class Document;
class NodeArena;

/// A parsed content value (JSON with comments), remembering where it stands in its file.
///
/// A node is a small handle: its texts, items and members live in the memory of the document it
/// was parsed into (or of the expansion that made it), and a copy of a node shares them. It stays
/// good as long as that memory does. Read its lists through `items()` and `members()`.
class Node {
public:
    enum class Kind : std::uint8_t { null, boolean, number, text, array, object };
    /// An object's member: its key and its value.
    using Member = std::pair<std::string_view, Node>;

    Node() = default;
    // A document owns the memory of its nodes: a copy of its root as a plain node would outlive it.
    Node(const Document&) = delete;
    Node(Document&&) = delete;
    Node& operator=(const Document&) = delete;
    Node& operator=(Document&&) = delete;

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::null; }
    bool isBool() const { return kind_ == Kind::boolean; }
    bool isNumber() const { return kind_ == Kind::number; }
    bool isText() const { return kind_ == Kind::text; }
    bool isArray() const { return kind_ == Kind::array; }
    bool isObject() const { return kind_ == Kind::object; }
    const SourcePlace& place() const { return place_; }

    bool asBool() const { return boolean_; }
    double asNumber() const { return kind_ == Kind::number ? number_ : 0; }
    /// A number written without a fraction or an exponent ("3", not "3.0"): an int where the
    /// reader takes any kind of value.
    bool isInteger() const { return kind_ == Kind::number && integer_; }
    /// The text; empty for a node of another kind.
    std::string_view asText() const { return kind_ == Kind::text ? std::string_view(text_, size_) : ""; }

    // Arrays; a node of another kind has no items.
    std::size_t size() const { return kind_ == Kind::array ? size_ : 0; }
    const Node& operator[](std::size_t index) const { return items_[index]; }
    std::span<const Node> items() const {
        return kind_ == Kind::array ? std::span<const Node>(items_, size_) : std::span<const Node>();
    }

    // Objects keep their keys in written order; a node of another kind has no members.
    std::span<const Member> members() const {
        return kind_ == Kind::object ? std::span<const Member>(members_, size_) : std::span<const Member>();
    }
    /// The member of that key, or null when absent.
    const Node* find(std::string_view key) const;

    // Building. A text, array or object node views what it is given, which must outlive it.
    static Node null(SourcePlace place = {});
    static Node boolean(bool v, SourcePlace place = {});
    static Node number(double v, SourcePlace place = {});  // an integer when it is whole
    static Node number(double v, SourcePlace place, bool writtenAsInteger);
    static Node text(std::string_view v, SourcePlace place = {});
    static Node array(std::span<const Node> items, SourcePlace place = {});
    static Node object(std::span<const Member> members, SourcePlace place = {});

    // Changing, in `memory`: the node's list moves there the first time it changes, and grows there.
    // Copies of a node share its list, so change only a node whose copies are no longer read.
    void set(std::string_view key, const Node& value, NodeArena& memory);  // replaces or appends
    /// Room for `count` members more than it has, so that setting them makes one list.
    void reserveMembers(std::size_t count, NodeArena& memory);
    void push(const Node& value, NodeArena& memory);

private:
    friend class NodeArena;
    template <class T>
    T* writable(T* list, std::size_t room, NodeArena& memory);

    Kind kind_ = Kind::null;
    bool boolean_ = false;
    bool integer_ = false;
    // The room of the list this node may write into; 0 when its list is shared or not its own.
    std::uint32_t room_ = 0;
    std::uint32_t size_ = 0;  // a text's bytes, an array's items or an object's members
    union {
        double number_ = 0;
        const char* text_;
        Node* items_;
        Member* members_;
    };
    SourcePlace place_;
};

/// Memory for nodes and their texts: taken from the system a block at a time, handed out in order
/// and given back all at once when the arena goes. Nothing in it is destroyed one by one. As a
/// memory resource it lends the same to the lists of an expansion, and takes nothing back.
class NodeArena final : public std::pmr::memory_resource {
public:
    explicit NodeArena(std::size_t firstBlock = 4096) : nextBlock_(firstBlock) {}
    NodeArena(NodeArena&& other) noexcept;
    NodeArena& operator=(NodeArena&& other) noexcept;
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;
    ~NodeArena() override;

    void* allocate(std::size_t bytes, std::size_t alignment);
    template <class T>
    T* allocateArray(std::size_t count) {
        static_assert(std::is_trivially_destructible_v<T>, "nothing in an arena is destroyed");
        // A list of pointers is as good a list as any.
        return static_cast<T*>(
            allocate(sizeof(T) * count, alignof(T)));  // NOLINT(bugprone-sizeof-expression)
    }
    /// A copy of the text, held here.
    std::string_view text(std::string_view text);
    /// A copy of the node, its texts and everything below it, held here.
    Node copy(const Node& node);
    /// The bytes taken from the system.
    std::size_t reserved() const { return reserved_; }

private:
    struct Block {
        Block* previous;
    };
    void release();
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        return allocate(bytes, alignment);
    }
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    Block* last_ = nullptr;
    char* at_ = nullptr;
    char* end_ = nullptr;
    std::size_t nextBlock_;
    std::size_t reserved_ = 0;
};

/// A parsed file: its root node, and the memory of every node below it.
class Document : public Node {
public:
    Document() = default;
    Document(const Node& root, NodeArena memory) : Node(root), memory_(std::move(memory)) {}
    Document(Document&&) noexcept = default;
    Document& operator=(Document&&) noexcept = default;
    /// A copy of `node` and everything below it, in memory of its own.
    static Document copyOf(const Node& node);

    const Node& root() const { return *this; }
    const NodeArena& memory() const { return memory_; }

private:
    NodeArena memory_;
};

/// Thrown by the loaders for content that cannot be used; `what()` starts with the place, if any.
class ContentError : public std::runtime_error {
public:
    ContentError(const SourcePlace& place, const std::string& message);
    const SourcePlace& place() const { return place_; }

private:
    SourcePlace place_;
};

/// Every error found in one load, thrown as one: `what()` has a line for each, `place()` is the
/// first one's.
class ContentErrors : public ContentError {
public:
    explicit ContentErrors(std::vector<ContentError> errors);  // not empty
    const std::vector<ContentError>& errors() const { return errors_; }

private:
    std::vector<ContentError> errors_;
};

/// Parses JSON with // and /* */ comments and trailing commas, into a document of its own memory.
/// Nesting deeper than `maxDepth` is an error, never a stack overflow.
Document parseContent(std::string_view text, std::string_view fileName, int maxDepth = 256);

}  // namespace engine
