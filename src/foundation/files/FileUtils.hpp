#pragma once
#include <span>
#include <string>
#include <string_view>

namespace Tarnwick {

/// Folder and file operations of the developer tools, through the current world's file system.
class FileUtils {
public:
    /// Blanks and the characters / ? < > \ : * | " become "_".
    static std::string MakeSafeFileName(std::string_view filename);
    static bool DoesDirectoryExists(const std::string& dirPath);
    /// Creates the folder, and any missing parents, when it does not exist.
    static void EnsureDirectoryExists(const std::string& dirPath);
    /// Ensures each growing prefix of the parts, joined as they are: parts carry their own "/".
    static void EnsureDirectoryExists(std::span<const std::string> dirPath);
    static void CreateDirectoryAtPath(const std::string& path);
    /// Empties an existing folder of files and sub-folders; the folder itself stays.
    static void DeleteExistingDirectoryAtPath(const std::string& path);
    /// Copies srcFolder/srcFile into targetFolder. A missing target folder is created, and nothing
    /// is copied that time. False when nothing was copied.
    static bool CopyFile(const std::string& srcFolder, const std::string& srcFile,
                         const std::string& targetFolder, bool overwrite);
    /// Moves the file when it exists; refuses to move onto an existing file.
    static bool RenameFile(const std::string& srcFile, const std::string& targetFile);
    /// Copies a folder tree, overwriting files; stops at the first failure.
    static bool CopyAll(const std::string& source, const std::string& target);
};

}  // namespace Tarnwick
