#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/TextForm.hpp"

namespace Tarnwick {

/// The game's folder for its own files, whole-file reads and writes (a replacing write is
/// durable: a failure at any step leaves the old content), and small list and text helpers.
/// Everything goes through the current world's file system; errors go to its console.
class SystemHelper {
public:
    /// The world's data folder followed by "/".
    static std::string documentsDirectory();
    /// `documentsDirectory()` followed by the name, no separator added.
    static std::string documentFilePath(std::string_view lastPathComponent);
    /// Files shipped with the build, beside the content.
    static std::string streamingAssetsDirectory();
    static std::string streamingAssetsDirectoryURL();

    static bool saveStringToFile(std::string_view data, const std::string& filepath) {
        return writeStringToFile(filepath, data, false);
    }
    /// Appends, or replaces the whole file. False (and a console line) on failure.
    static bool writeStringToFile(const std::string& filePath, std::string_view data, bool append);
    static bool writeBytesToFile(const std::string& filePath, std::span<const std::uint8_t> data,
                                 bool append);
    /// None for a missing or empty file.
    static std::optional<std::string> stringWithContentsOfFile(const std::string& filePath);
    static void removeFileAtPath(const std::string& filePath);

    /// Equal ignoring the case of ASCII letters; two absent texts are equal.
    static bool stringsMatch(std::optional<std::string_view> a, std::optional<std::string_view> b);
    /// Replaces the list by the non-empty lines of `raw`, lower-cased.
    static void setItemsFromLinesOfText(std::vector<std::string>& theList, std::string_view raw);
    /// Every item followed by a line feed.
    static std::string itemsAsText(const std::vector<std::string>& theList);

    /// ["a","b"]: the items' text forms, each in double quotes.
    template <class T>
    static std::string listToString(const std::vector<T>& theList) {
        std::string out = "[";
        for (std::size_t i = 0; i < theList.size(); ++i) {
            if (i > 0) out += ",";
            out.append("\"").append(textForm(theList[i])).append("\"");
        }
        return out + "]";
    }
    template <class T>
    static std::string logList(const std::vector<T>& theList) {
        return "<color=white>" + listToString(theList) + "</color>";
    }
    /// An item drawn uniformly with the world's random generator; the default value when empty.
    template <class T>
    static T randomElement(const std::vector<T>& theList) {
        if (theList.empty()) return T{};
        return theList[static_cast<std::size_t>(randomIndex(static_cast<int>(theList.size())))];
    }

private:
    static int randomIndex(int count);
};

}  // namespace Tarnwick
