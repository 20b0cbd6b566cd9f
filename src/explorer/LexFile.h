#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The whole file's bytes, mapped read-only when the system can, else read into memory. A
// mapping shares the page cache: a fresh process touches only the pages that a lookup reads,
// and copies none of them. It stays valid after the file is closed.
class TLexContents
{
public:
    TLexContents() = default;
    ~TLexContents();
    TLexContents(TLexContents &&other) noexcept;
    TLexContents &operator=(TLexContents &&other) noexcept;

    std::span<const std::uint8_t> Bytes() const { return {data_, size_}; }
    // The bytes at offset, cut at the end of the file (empty past it).
    std::span<const std::uint8_t> At(std::uint64_t offset, std::uint64_t length) const;

private:
    friend class TLexFile;
    void Release();

    void *map_ = nullptr;
    std::vector<std::uint8_t> copy_;
    const std::uint8_t *data_ = nullptr;
    std::size_t size_ = 0;
};

// The database file, opened read-only (others may read and write it meanwhile). Reads are
// positional, so a read never depends on where an earlier one stopped.
class TLexFile
{
public:
    TLexFile() = default;
    ~TLexFile();
    TLexFile(const TLexFile &) = delete;
    TLexFile &operator=(const TLexFile &) = delete;

    // Throws ELexError naming the file and the system's reason.
    void Open(const std::string &path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    // The current size; 0 when it cannot be told.
    std::uint64_t Size() const;
    // Reads exactly length bytes at offset; false on a short read or an error.
    bool ReadAt(std::uint64_t offset, void *buffer, std::size_t length) const;
    // The file as it is now. Throws ELexError when it cannot be read.
    TLexContents Contents() const;
    // Device, inode, size and modification time: a file replaced or rewritten since tells
    // another identity. Empty when the file is not open.
    std::vector<std::int64_t> Identity() const;

private:
    int fd_ = -1;
};
