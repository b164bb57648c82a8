#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/EnumNames.h"

// Text encodings of QFileUtil: the platform's default is UTF-8 without a byte-order mark here.
POMVALE_ENUM(ENCODE_TYPE, int, UTF8 = 0, DEFAULT = 1, UTF8BOM = 2)

// File-system helpers for the game's own folders: searches of a tree, whole-file reads and
// writes, copies. Every path comes from the game itself; no text from a player or a peer is ever
// made into one of them. Searches list a folder's files in name order, then each sub-folder's in
// turn, so that a listing is the same on every machine.
class QFileUtil {
public:
    using Paths = std::vector<std::string>;
    using Bytes = std::vector<std::uint8_t>;
    using ByteSpan = std::span<const std::uint8_t>;

    // Every file of the tree whose name matches the pattern ("*" any run, "?" one character; a
    // pattern ending in ".*" also takes names without a dot, so "*.*" takes every file).
    static Paths SearchFiles(const std::string& path, const std::string& searchPattern);
    // The same, skipping every folder whose full path contains one of exceptPaths, with its
    // sub-folders; an excluded start folder gives none.
    static Paths SearchFiles(const std::string& path, const Paths& exceptPaths,
                             const std::string& searchPattern);
    // The same, then dropping every file whose full path ends with one of exceptFiles.
    static Paths SearchFiles(const std::string& path, const Paths& exceptPaths,
                             const std::string& searchPattern, const Paths& exceptFiles);
    // Every file of the tree, minus those whose full path ends with one of exceptFiles.
    static Paths SearchFiles(const std::string& path, const Paths& exceptFiles);
    // similarityName once for each file directly in the folder whose name contains it.
    static Paths SearchSimilarityFiles(const std::string& path, const std::string& similarityName);

    static bool CheckFileExits(const std::string& path);
    // Replaces path/fileName (backslashes read as "/") with the bytes, making the folder.
    static void SaveFile(const std::string& path, const std::string& fileName, ByteSpan datas);
    static void SaveFile(const std::string& filePath, ByteSpan datas);
    static void DelFile(const std::string& filePath);
    static void DelFile(const std::string& path, const std::string& fileName);
    // The bytes of path/fileName, or none when there is no such file.
    static std::optional<Bytes> LoadFile(const std::string& path, const std::string& fileName);
    // Copies srcPath/fileName over destPath/fileName, making the folder.
    static void CopyFile(const std::string& srcPath, const std::string& destPath,
                         const std::string& fileName);
    // Copies a tree: each file whose target path does not end with one of exceptFiles, replacing
    // existing targets only when overWrite (otherwise they are left as they are).
    static void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName,
                              const Paths& exceptFiles, bool overWrite);

    // The whole text without a leading byte-order mark, or none when the file is missing.
    static std::optional<std::string> ReadString(const std::string& filePath, ENCODE_TYPE encodeType);
    // Writes the text, making the folder; only UTF8BOM starts it with a byte-order mark.
    static void WriteString(const std::string& filePath, const std::string& content, ENCODE_TYPE encodeType);
    // Makes the folder, or with pathIsFile the file's folder, when it is missing.
    static void MakeDirs(const std::string& path, bool pathIsFile);

    // Whether a file name matches a search pattern, as SearchFiles decides.
    static bool MatchesPattern(const std::string& fileName, const std::string& searchPattern);
};
