#pragma once
// FileControll: file and folder helpers that log instead of failing where a caller cannot act.
// TextUtil: guesses a file's text encoding (Chinese text arrives as UTF-8 or as GBK) and reads
// text in a chosen encoding. LogUtil: switches for optional log lines.

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/platform/TextEncoding.h"

namespace Keshgame {

class FileControll {
public:
    using Bytes = std::vector<unsigned char>;

    static bool CreateFile(const std::string& path);
    static bool FileExist(const std::string& path);
    static bool FolderExist(const std::string& path);
    static bool CreateFolder(const std::string& path);
    static void DeleteFile(const std::string& path);
    static void DeleteFolder(const std::string& path, bool recursive = true);
    static std::string GetFileFolder(const std::string& filePath);
    // The path itself, then every folder below it depth first, each followed by "/".
    static std::vector<std::string> GetSubFolders(const std::string& path);
    static std::string MakePathPerfect(std::string path);
    static std::string GetRelativePath(const std::string& absolutePath, const std::string& basePath);
    static std::vector<std::string> GetFolderFiles(const std::string& folder, bool recursive, const std::string& ending);
    static void WriteFile(const std::string& path, const Bytes& bytes, bool append = false);
    static void WriteFile(const std::string& path, bool append, const std::vector<std::string>& lines);
    static void WriteTxtFile(const std::string& path, const std::string& text);
    // The text in `encoding` (UTF-16 with its byte-order mark), replacing the file; logged when it
    // cannot be encoded or written.
    static void WriteTxtFile(const std::string& path, const std::string& text, kesh::TextEncodingKind encoding);
    static void CopyFile(const std::string& from, const std::string& to, bool overwrite);
    // Both paths end with "/".
    static void CopyFolder(const std::string& from, const std::string& to);
    static std::optional<Bytes> ReadFile(const std::string& path);
    static std::optional<std::string> ReadTxtFile(const std::string& path);
    // The whole text read as `encoding`, a byte-order mark taking precedence; none when missing or unreadable.
    static std::optional<std::string> ReadTxtFile(const std::string& path, kesh::TextEncodingKind encoding);
    static std::optional<std::vector<std::string>> ReadTxtFileLine(const std::string& path);
    // Rewrites a CSV file that is not UTF-8 as UTF-8 with a byte-order mark; true when it did.
    static bool CheckAndCollectCSVFormat(const std::string& path);
    // The same with the file's encoding given (guessed when none).
    static bool CheckAndCollectCSVFormat(const std::string& path, std::optional<kesh::TextEncodingKind> encoding);
    static std::string CombineFilePath(const std::string& folder, const std::string& fileName);
};

class TextUtil {
public:
    enum class EncodingType { Unknown = 0, UTF8 = 1, BigEndianUnicode = 2, Unicode = 3, ASCII = 4, GBK = 5 };

    static constexpr kesh::TextEncodingKind UTF8 = kesh::TextEncodingKind::UTF8;
    static constexpr kesh::TextEncodingKind GBK = kesh::TextEncodingKind::GBK;
    static constexpr kesh::TextEncodingKind ANSI_CHINESE = kesh::TextEncodingKind::GB2312;
    // UTF-8, UTF-16 big- or little-endian for those types; the platform's default (UTF-8) for the others.
    static kesh::TextEncodingKind GetEncoding(EncodingType type);

    // Throws std::runtime_error "文件 <path> 不存在!" when the file is missing.
    static EncodingType GuessFileEncoding(const std::string& path);
    // Classifies the first 100 bytes.
    static EncodingType GuessStreamEncoding(const std::vector<unsigned char>& bytes);
    // Classifies the first 100 bytes of the stream (fewer when it is shorter).
    static EncodingType GuessStreamEncoding(std::istream& stream);
    static bool IsUTF8BytesWithBom(const std::vector<unsigned char>& bytes);
    static bool IsUtf8WithoutBom(const std::vector<unsigned char>& bytes);
    static bool IsPlainASCII(const std::vector<unsigned char>& bytes);
    // The whole text in `encoding`, a byte-order mark taking precedence; none when unreadable.
    static std::optional<std::string> ReadFile(const std::string& path, EncodingType encoding);
    static std::optional<std::string> ReadFile(const std::string& path, kesh::TextEncodingKind encoding);
    // The rest of the stream as text; none when it cannot be read or decoded.
    static std::optional<std::string> ReadStream(std::istream& stream, kesh::TextEncodingKind encoding);
    // GBK when the file read as GBK is strictly shorter in characters than read as UTF-8.
    static EncodingType IsGBKOrUTF8(const std::string& path);
};

struct LogUtil {
    static bool& LogStateMechine() { return Run().LogStateMechine; }
    static bool& LogSaveDataState() { return Run().LogSaveDataState; }

    // One run's state, made fresh at every engine start.
    struct RunData {
        bool LogStateMechine = false;
        bool LogSaveDataState = false;
    };
    static RunData& Run() { return kesh::RunState::Get<RunData>(); }
};

}  // namespace Keshgame
