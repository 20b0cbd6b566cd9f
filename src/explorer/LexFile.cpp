/*
 * POSIX access to the database. TLexFile holds a read-only descriptor and reads with pread, and
 * Contents captures the whole file as a TLexContents: mapped when mmap succeeds, copied otherwise.
 * TLexContents is move-only and owns the mapping or the copy until Release. Identity returns stat
 * fields that differ once the file is replaced or rewritten.
 */
#include "LexFile.h"

#include "LexError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

TLexFile::~TLexFile()
{
    Close();
}

void TLexFile::Open(const std::string &path)
{
    Close();
    int fd;
    // Retried when a signal interrupts the call; O_CLOEXEC keeps the descriptor out of programs
    // started with exec.
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    std::string reason;
    if (fd < 0) {
        reason = std::strerror(errno);
    } else if (struct stat st; ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        fd = -1;
        reason = "file to open is a directory";
    }
    if (fd < 0)
        throw ELexError("Cannot open file \"" + path + "\". " + reason);
    fd_ = fd;
}

void TLexFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

std::uint64_t TLexFile::Size() const
{
    struct stat st;
    return fd_ >= 0 && ::fstat(fd_, &st) == 0 ? std::uint64_t(st.st_size) : 0;
}

bool TLexFile::ReadAt(std::uint64_t offset, void *buffer, std::size_t length) const
{
    auto *to = static_cast<char *>(buffer);
    while (length > 0) {
        // pread may return fewer bytes than asked. If 100 are asked and 60 arrive, the next round
        // reads 40 at offset + 60; 0 means end of file.
        const ssize_t got = ::pread(fd_, to, length, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        offset += std::uint64_t(got);
        length -= std::size_t(got);
    }
    return true;
}

TLexContents::~TLexContents()
{
    Release();
}

TLexContents::TLexContents(TLexContents &&other) noexcept
{
    *this = std::move(other);
}

TLexContents &TLexContents::operator=(TLexContents &&other) noexcept
{
    if (this != &other) {
        // This object's own mapping is released first. other is left empty, so its destructor
        // frees nothing.
        Release();
        map_ = std::exchange(other.map_, nullptr);
        copy_ = std::move(other.copy_); // a moved vector keeps its buffer
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        other.copy_.clear();
    }
    return *this;
}

void TLexContents::Release()
{
    // munmap takes the mapped length, which size_ holds for a mapping.
    if (map_)
        ::munmap(map_, size_);
    map_ = nullptr;
    copy_.clear();
    data_ = nullptr;
    size_ = 0;
}

std::span<const std::uint8_t> TLexContents::At(std::uint64_t offset, std::uint64_t length) const
{
    if (offset >= size_)
        return {};
    // Size 100, offset 90, length 20 gives 10 bytes.
    return {data_ + offset, std::size_t(std::min<std::uint64_t>(length, size_ - offset))};
}

TLexContents TLexFile::Contents() const
{
    TLexContents contents;
    const std::uint64_t size = Size();
    // An empty file, or one too large to address, gives empty contents, which Open then rejects by
    // size.
    if (size == 0 || size > std::numeric_limits<std::size_t>::max())
        return contents;
    void *map = ::mmap(nullptr, std::size_t(size), PROT_READ, MAP_SHARED, fd_, 0);
    if (map != MAP_FAILED) {
        contents.map_ = map;
        contents.data_ = static_cast<const std::uint8_t *>(map);
        contents.size_ = std::size_t(size);
        return contents;
    }
    // Some file systems cannot map; the same bytes, read.
    contents.copy_.resize(std::size_t(size));
    if (!ReadAt(0, contents.copy_.data(), contents.copy_.size()))
        throw ELexError("Read error in word explorer database");
    contents.data_ = contents.copy_.data();
    contents.size_ = contents.copy_.size();
    return contents;
}

std::vector<std::int64_t> TLexFile::Identity() const
{
    struct stat st;
    if (fd_ < 0 || ::fstat(fd_, &st) != 0)
        return {};
    return {std::int64_t(st.st_dev), std::int64_t(st.st_ino), std::int64_t(st.st_size),
            std::int64_t(st.st_mtim.tv_sec), std::int64_t(st.st_mtim.tv_nsec)};
}
