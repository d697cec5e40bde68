/*
 * Helpers for tests that work with raw bytes and real files: they build byte vectors from integers
 * or text, print bytes as spaced lowercase hex for failure messages, and read, write and inspect
 * files. TempFolder creates a unique directory when constructed and deletes it recursively when
 * destroyed, so anything written under its path disappears with it. Copying is deleted, so exactly
 * one owner removes the folder.
 */
#pragma once

// Bytes written out by hand, and real files in a throw-away folder.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace qinghe::fixtures {

// Each int is cast to std::byte, so only its low eight bits survive; -1 becomes ff.
inline std::vector<std::byte> bytesOf(std::initializer_list<int> values)
{
    std::vector<std::byte> bytes;
    for (const int value : values)
        bytes.push_back(static_cast<std::byte>(value));
    return bytes;
}

inline std::vector<std::byte> bytesOf(std::string_view text)
{
    std::vector<std::byte> bytes;
    for (const char c : text)
        bytes.push_back(static_cast<std::byte>(c));
    return bytes;
}

// "c7 e0 ba cc": byte mismatches read best as hex.
inline std::string hex(std::span<const std::byte> bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const std::byte b : bytes) {
        if (!text.empty())
            text += ' ';
        // High nibble first, so byte 0xC7 prints as "c7".
        text += kDigits[std::to_integer<unsigned>(b) >> 4];
        text += kDigits[std::to_integer<unsigned>(b) & 0xF];
    }
    return text;
}

inline void append(std::vector<std::byte>& to, std::span<const std::byte> bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qinghe-unit-XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX in place and creates the directory, which is why
        // the pattern must be a mutable string.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder()
    {
        // Removal errors are swallowed so the destructor never throws.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline std::vector<std::byte> readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // istreambuf_iterator copies every byte without skipping whitespace; a file that cannot be
    // opened yields an empty vector.
    const std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
        bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

inline void writeWholeFile(const std::string& path, std::span<const std::byte> bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline unsigned permissionBits(const std::string& path)
{
    struct stat info {};
    // A failed stat returns 0, which looks the same as a file with no permission bits set.
    return ::stat(path.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 07777) : 0U;
}

} // namespace qinghe::fixtures
