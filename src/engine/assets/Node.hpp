#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Where a piece of content came from, for messages: "content/ui/pause.jsonc:12:7".
struct SourcePlace {
    std::shared_ptr<const std::string> file;
    int line = 0;
    int column = 0;
    /// The file, and the line and column when known; empty for content made in code.
    std::string text() const;
};

/// A parsed content value (JSON with comments), remembering where it stands in its file.
class Node {
public:
    enum class Kind : std::uint8_t { null, boolean, number, text, array, object };

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::null; }
    bool isBool() const { return kind_ == Kind::boolean; }
    bool isNumber() const { return kind_ == Kind::number; }
    bool isText() const { return kind_ == Kind::text; }
    bool isArray() const { return kind_ == Kind::array; }
    bool isObject() const { return kind_ == Kind::object; }
    const SourcePlace& place() const { return place_; }

    bool asBool() const { return boolean_; }
    double asNumber() const { return number_; }
    /// A number written without a fraction or an exponent ("3", not "3.0"): an int where the
    /// reader takes any kind of value.
    bool isInteger() const { return kind_ == Kind::number && integer_; }
    const std::string& asText() const { return text_; }

    // Arrays.
    std::size_t size() const { return items_.size(); }
    const Node& operator[](std::size_t index) const { return items_[index]; }
    const std::vector<Node>& items() const { return items_; }

    // Objects keep their keys in written order.
    const std::vector<std::pair<std::string, Node>>& members() const { return members_; }
    /// The member of that key, or null when absent.
    const Node* find(std::string_view key) const;

    // Building.
    static Node null(SourcePlace place = {});
    static Node boolean(bool v, SourcePlace place = {});
    static Node number(double v, SourcePlace place = {});  // an integer when it is whole
    static Node number(double v, SourcePlace place, bool writtenAsInteger);
    static Node text(std::string v, SourcePlace place = {});
    static Node array(std::vector<Node> items, SourcePlace place = {});
    static Node object(std::vector<std::pair<std::string, Node>> members, SourcePlace place = {});
    void set(std::string_view key, Node value);  // replaces or appends
    /// Room for `count` members more than it has, so that setting them makes one list.
    void reserveMembers(std::size_t count) { members_.reserve(members_.size() + count); }
    void push(Node value) { items_.push_back(std::move(value)); }

private:
    Kind kind_ = Kind::null;
    bool boolean_ = false;
    bool integer_ = false;
    double number_ = 0;
    std::string text_;
    std::vector<Node> items_;
    std::vector<std::pair<std::string, Node>> members_;
    SourcePlace place_;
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

/// Parses JSON with // and /* */ comments and trailing commas. Nesting deeper than `maxDepth`
/// is an error, never a stack overflow.
Node parseContent(std::string_view text, std::shared_ptr<const std::string> fileName, int maxDepth = 256);

}  // namespace engine
