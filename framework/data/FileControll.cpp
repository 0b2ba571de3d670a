/*
 * Reads, writes, copies, deletes and lists files and folders, and works out which encoding a text
 * file is in. The functions keep no state between calls. Text is written through the byte form of
 * WriteFile, which logs a failure instead of returning it, while a failed read comes back as none.
 * Listings are sorted and spelt with forward slashes, so they do not depend on the order the
 * system gives. Converting a CSV file joins both halves: a short sample decides the encoding, then
 * the whole file is decoded and replaced.
 */
#include "framework/data/FileControll.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"

namespace fs = std::filesystem;
using kesh::Debug;

namespace Keshgame {

namespace {
std::string Slashes(std::string p) {
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

// Adds each folder before its own subfolders, so a, a/x and b come out in that order. The names
// are sorted because directory_iterator promises no order. A folder that cannot be opened adds
// nothing, since its error goes to `ec`.
void CollectFolders(const std::string& path, std::vector<std::string>& out) {
    std::error_code ec;
    std::vector<std::string> subs;
    for (auto& e : fs::directory_iterator(path, ec))
        if (e.is_directory()) subs.push_back(Slashes(e.path().string()) + "/");
    std::sort(subs.begin(), subs.end());
    for (auto& s : subs) {
        out.push_back(s);
        CollectFolders(s, out);
    }
}

bool EndsWith(const std::string& s, const std::string& end) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the ending. An empty ending matches every text.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Characters of UTF-8 text (lead bytes).
size_t CharCount(const std::string& s) {
    size_t n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped: E4 B8 AD counts as one character,
    // because only E4 differs from 0x80 under the mask.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

kesh::TextEncodingKind KindOf(TextUtil::EncodingType t) {
    switch (t) {
        case TextUtil::EncodingType::BigEndianUnicode:
            return kesh::TextEncodingKind::UTF16BE;
        case TextUtil::EncodingType::Unicode:
            return kesh::TextEncodingKind::UTF16LE;
        case TextUtil::EncodingType::GBK:
            return kesh::TextEncodingKind::GBK;
        // The platform's default encoding is UTF-8 here.
        default:
            return kesh::TextEncodingKind::UTF8;
    }
}
}  // namespace

bool FileControll::CreateFile(const std::string& path) {
    // An existing file or folder gives false and is left untouched; true means this call made the
    // file.
    if (fs::exists(path)) return false;
    std::ofstream(path, std::ios::binary).close();
    return fs::exists(path);
}

bool FileControll::FileExist(const std::string& path) { return kesh::FileSystem::FileExists(path); }
bool FileControll::FolderExist(const std::string& path) { return kesh::FileSystem::DirectoryExists(path); }

bool FileControll::CreateFolder(const std::string& path) {
    // False also means that the folder was already there, so a caller that only needs it to exist
    // must not take false as a failure.
    if (FolderExist(path)) return false;
    kesh::FileSystem::CreateDirectories(path);
    return FolderExist(path);
}

void FileControll::DeleteFile(const std::string& path) {
    if (FileExist(path)) kesh::FileSystem::Delete(path);
}

void FileControll::DeleteFolder(const std::string& path, bool recursive) {
    if (!FolderExist(path)) return;
    // Errors land in `ec` and are dropped. Without `recursive`, a folder that still has content
    // stays, because fs::remove takes only an empty one.
    std::error_code ec;
    if (recursive)
        fs::remove_all(path, ec);
    else
        fs::remove(path, ec);
}

std::string FileControll::GetFileFolder(const std::string& filePath) { return Slashes(fs::absolute(filePath).parent_path().string()); }

std::vector<std::string> FileControll::GetSubFolders(const std::string& path) {
    // The path goes in first as the caller spelt it, even when no such folder exists.
    std::vector<std::string> out{path};
    if (FolderExist(path)) CollectFolders(path, out);
    return out;
}

std::string FileControll::MakePathPerfect(std::string path) { return Slashes(std::move(path)); }

std::string FileControll::GetRelativePath(const std::string& absolutePath, const std::string& basePath) {
    // Both paths are made absolute and normalised so that "." and ".." parts do not hide the
    // match. "/data/a/b.txt" with base "/data" gives "/a/b.txt", leading slash included.
    std::string full = Slashes(fs::absolute(absolutePath).lexically_normal().string());
    std::string base = Slashes(fs::absolute(basePath).lexically_normal().string());
    // An empty base would be found at 0 and erase nothing, so the loop below would never end.
    if (base.empty()) return full;
    for (size_t at; (at = full.find(base)) != std::string::npos;) full.erase(at, base.size());
    return full;
}

std::vector<std::string> FileControll::GetFolderFiles(const std::string& folder, bool recursive, const std::string& ending) {
    std::vector<std::string> out;
    if (!FolderExist(folder)) return out;
    std::vector<std::string> folders = recursive ? GetSubFolders(folder) : std::vector<std::string>{folder};
    for (const auto& f : folders) {
        std::vector<std::string> files;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(f, ec))
            if (e.is_regular_file() && EndsWith(e.path().string(), ending)) files.push_back(Slashes(e.path().string()));
        // Sorted within one folder only: the files of a folder stay together, in the folder order
        // of GetSubFolders.
        std::sort(files.begin(), files.end());
        out.insert(out.end(), files.begin(), files.end());
    }
    return out;
}

void FileControll::WriteFile(const std::string& path, const Bytes& bytes, bool append) {
    std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    // A stream that did not open skips the write and reaches the check below, so a failed open is
    // logged too.
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) Debug::LogError("文件写入失败" + path + ":" + std::strerror(errno));
}

void FileControll::WriteFile(const std::string& path, bool append, const std::vector<std::string>& lines) {
    std::string text;
    // The last line gets its line break too, so a later append starts on a new line. An empty list
    // without `append` leaves an empty file.
    for (const auto& l : lines) text += l + "\n";
    WriteFile(path, Bytes(text.begin(), text.end()), append);
}

void FileControll::WriteTxtFile(const std::string& path, const std::string& text) { WriteFile(path, Bytes(text.begin(), text.end())); }

void FileControll::WriteTxtFile(const std::string& path, const std::string& text, kesh::TextEncodingKind encoding) {
    bool mark = encoding == kesh::TextEncodingKind::UTF16LE || encoding == kesh::TextEncodingKind::UTF16BE;
    // Encoded before the file is opened: a text that cannot be encoded leaves the old file as it
    // was.
    auto bytes = kesh::TextEncoding::Encode(text, encoding, mark);
    if (!bytes) {
        Debug::LogError("文件写入失败" + path + ":the text cannot be written in this encoding");
        return;
    }
    WriteFile(path, Bytes(bytes->begin(), bytes->end()));
}

void FileControll::CopyFile(const std::string& from, const std::string& to, bool overwrite) {
    std::error_code ec;
    // Without `overwrite` an existing target is an error, which is logged, and the target keeps
    // its content.
    fs::copy_file(from, to, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
    if (ec) Debug::LogError("拷贝文件失败：" + ec.message());
}

void FileControll::CopyFolder(const std::string& from, const std::string& to) {
    // The result is ignored because an existing target is fine: files of the same name are
    // replaced and others in the target stay.
    CreateFolder(to);
    std::error_code ec;
    for (auto& e : fs::directory_iterator(from, ec)) {
        std::string name = e.path().filename().string();
        if (e.is_directory()) {
            // Names are joined without a separator, so the slash must be added again for the next
            // level.
            CopyFolder(from + name + "/", to + name + "/");
            continue;
        }
        std::error_code copyError;
        fs::copy_file(e.path(), to + name, fs::copy_options::overwrite_existing, copyError);
        if (copyError) Debug::LogWarning("拷贝失败:" + copyError.message());
    }
}

std::optional<FileControll::Bytes> FileControll::ReadFile(const std::string& path) {
    auto bytes = kesh::FileSystem::ReadBytes(path);
    if (!bytes) return std::nullopt;
    return Bytes(bytes->begin(), bytes->end());
}

std::optional<std::string> FileControll::ReadTxtFile(const std::string& path) {
    auto bytes = kesh::FileSystem::ReadBytes(path);
    if (!bytes) return std::nullopt;
    // Bytes that do not decode are returned as they are, so none means only that the read failed.
    // The overload with an encoding has no such fallback.
    return kesh::TextEncoding::DecodeDetect(*bytes).value_or(std::string(bytes->begin(), bytes->end()));
}

std::optional<std::string> FileControll::ReadTxtFile(const std::string& path, kesh::TextEncodingKind encoding) {
    return TextUtil::ReadFile(path, encoding);
}

std::optional<std::vector<std::string>> FileControll::ReadTxtFileLine(const std::string& path) {
    auto text = ReadTxtFile(path);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text->size(); ++i) {
        char c = (*text)[i];
        // CR, LF and CR LF each end one line; the pair is taken as one by skipping its LF.
        // "a\r\nb\n\nc" gives a, b, an empty line and c.
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // Only text after the last line break counts as a further line, so a closing line break adds
    // none and an empty file gives an empty list.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

bool FileControll::CheckAndCollectCSVFormat(const std::string& path) { return CheckAndCollectCSVFormat(path, std::nullopt); }

bool FileControll::CheckAndCollectCSVFormat(const std::string& path, std::optional<kesh::TextEncodingKind> encoding) {
    kesh::TextEncodingKind kind;
    if (encoding) {
        kind = *encoding;
    } else {
        TextUtil::EncodingType type = TextUtil::GuessFileEncoding(path);
        // Unknown must be caught here: KindOf would turn it into UTF-8, and the next check would
        // leave the file unconverted.
        kind = type == TextUtil::EncodingType::Unknown ? TextUtil::ANSI_CHINESE : KindOf(type);
    }
    if (kind == kesh::TextEncodingKind::UTF8) return false;
    auto bytes = kesh::FileSystem::ReadBytes(path);
    if (!bytes) return false;
    auto text = kesh::TextEncoding::Decode(*bytes, kind);
    if (!text) return false;
    auto out = kesh::TextEncoding::Encode(*text, kesh::TextEncodingKind::UTF8, true);
    if (!out) return false;
    // Reached only after the whole text has been decoded and encoded again, so a failure in either
    // step leaves the file alone.
    return kesh::FileSystem::ReplaceAtomically(path, std::string(out->begin(), out->end()));
}

std::string FileControll::CombineFilePath(const std::string& folder, const std::string& fileName) {
    if (!FolderExist(folder)) {
        Debug::LogError("目录不存在：" + folder);
        return {};
    }
    return fs::absolute(folder).string() + "\\" + fileName;
}

// ---- TextUtil -----------------------------------------------------------------------------------

TextUtil::EncodingType TextUtil::GuessFileEncoding(const std::string& path) {
    if (!kesh::FileSystem::FileExists(path)) throw std::runtime_error("文件 " + path + " 不存在!");
    std::ifstream in(path, std::ios::binary);
    return GuessStreamEncoding(in);
}

kesh::TextEncodingKind TextUtil::GetEncoding(EncodingType type) {
    // GBK has no code of its own in that list: the platform's default stands for it, as for the rest.
    return type == EncodingType::GBK ? UTF8 : KindOf(type);
}

TextUtil::EncodingType TextUtil::GuessStreamEncoding(std::istream& stream) {
    std::vector<unsigned char> head(100);
    stream.read(reinterpret_cast<char*>(head.data()), 100);
    // Cut to what was read; otherwise the zeros that fill the buffer after a short stream would be
    // classified as content.
    head.resize(static_cast<size_t>(stream.gcount()));
    return GuessStreamEncoding(head);
}

// GBK is not among the answers: such text comes out as Unknown. With D6 D0, D6 announces one
// continuation byte, D0 is not one, and neither byte is ASCII.
TextUtil::EncodingType TextUtil::GuessStreamEncoding(const std::vector<unsigned char>& all) {
    std::vector<unsigned char> b(all.begin(), all.begin() + static_cast<long>(std::min<size_t>(all.size(), 100)));
    if (b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) return EncodingType::BigEndianUnicode;
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return EncodingType::Unicode;
    if (IsUTF8BytesWithBom(b) || IsUtf8WithoutBom(b)) return EncodingType::UTF8;
    if (IsPlainASCII(b)) return EncodingType::ASCII;
    return EncodingType::Unknown;
}

bool TextUtil::IsUTF8BytesWithBom(const std::vector<unsigned char>& b) {
    return b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF;
}

bool TextUtil::IsUtf8WithoutBom(const std::vector<unsigned char>& bytes) {
    // Continuation bytes still due for the current character. E4 starts with three one bits, so
    // two must follow.
    int expected = 0;
    for (unsigned char c : bytes) {
        if (expected == 0) {
            if (c < 0x80) continue;
            int ones = 0;
            // The mask becomes zero after eight shifts, which ends the loop even for 0xFF.
            for (unsigned char m = 0x80; m && (c & m); m >>= 1) ++ones;
            if (ones < 2 || ones > 6) return false;
            expected = ones - 1;
        } else {
            if ((c & 0xC0) != 0x80) return false;
            --expected;
        }
    }
    // A character cut at the end of the sample does not fail the test.
    return true;
}

bool TextUtil::IsPlainASCII(const std::vector<unsigned char>& bytes) {
    for (unsigned char c : bytes)
        if (c >= 0x80) return false;
    return true;
}

std::optional<std::string> TextUtil::ReadFile(const std::string& path, EncodingType encoding) {
    auto bytes = kesh::FileSystem::ReadBytes(path);
    if (!bytes) return std::nullopt;
    // KindOf keeps GBK as GBK here, whereas GetEncoding maps it to UTF-8.
    return kesh::TextEncoding::DecodeDetect(*bytes, KindOf(encoding));
}

std::optional<std::string> TextUtil::ReadFile(const std::string& path, kesh::TextEncodingKind encoding) {
    auto bytes = kesh::FileSystem::ReadBytes(path);
    if (!bytes) return std::nullopt;
    return kesh::TextEncoding::DecodeDetect(*bytes, encoding);
}

std::optional<std::string> TextUtil::ReadStream(std::istream& stream, kesh::TextEncodingKind encoding) {
    // Reading starts at the current position. After GuessStreamEncoding the caller must rewind,
    // and first clear the state if the stream held fewer than 100 bytes, or this returns none.
    if (!stream) return std::nullopt;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) return std::nullopt;
    return kesh::TextEncoding::DecodeDetect(bytes, encoding);
}

TextUtil::EncodingType TextUtil::IsGBKOrUTF8(const std::string& path) {
    auto bytes = kesh::FileSystem::ReadBytes(path);
    if (!bytes) return EncodingType::UTF8;
    auto gbk = kesh::TextEncoding::Decode(*bytes, kesh::TextEncodingKind::GBK);
    std::string utf8(bytes->begin(), bytes->end());
    // GBK bytes D6 D0 CE C4 are two characters as GBK but count as four here as UTF-8, so GBK
    // wins. Plain ASCII counts the same both ways and stays UTF-8.
    if (gbk && CharCount(*gbk) < CharCount(utf8)) return EncodingType::GBK;
    return EncodingType::UTF8;
}

}  // namespace Keshgame
