#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Path text and folder helpers: forward slashes everywhere, joined parts, file addresses for the
// streaming-asset reader, and the copying and tidying of cache folders. An absent path is
// std::nullopt.
class QPath {
public:
    // Every backslash as "/".
    static std::optional<std::string> GetRegularPath(std::optional<std::string_view> path);
    // The parts joined with "/" (a part that starts at the root replaces what came before), with
    // forward slashes; absent for no parts.
    static std::optional<std::string> GetCombinePath(std::span<const std::string> parts);
    // The joined parts as a "file:///" address, unless they already hold a scheme ("://").
    static std::optional<std::string> GetRemotePath(std::span<const std::string> parts);

    // Removes the folder when, after its empty subfolders are removed bottom-up, nothing is left in
    // it. False when the folder is missing, something remains, or the file system fails; an
    // absent or empty name throws std::invalid_argument "Directory name is invalid.".
    static bool RemoveEmptyDirectory(std::optional<std::string_view> directory);

    // Copies the source folder's files and, folder by folder, its subfolders into the target,
    // creating both folders when missing and replacing files. File-system failures throw.
    static void CopyFolder(const std::string& source, const std::string& target);
    // A folder's own files (not its subfolders') into the target folder, or one file to the
    // target path, replacing what is there; nothing when the source does not exist.
    static void CopyFile(const std::string& source, const std::string& target);
};
