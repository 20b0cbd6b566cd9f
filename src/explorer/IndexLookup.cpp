/*
 * Reads and writes the blocked word index. A directory of 256 buckets, each holding 4-byte entries
 * of a sub-key byte and a 24-bit offset, maps a 16-bit block key to a byte range of the index.
 * Each block stores compressed headwords, a raw info string, arithmetic-coded pointer counts and
 * 3-byte pointers; Decode reads this layout and EncodeIndexBlock writes it. LoadDirectory must run
 * first, since Locate finds nothing until the directory is set. FindBlock keeps up to CacheSize
 * decoded blocks in least-recently-used order, while NearestEntries reads neighbouring blocks
 * directly, in block-number order.
 */
#include "IndexLookup.h"

#include "ArithmeticCoder.h"
#include "LexError.h"
#include "WordUtils.h"

#include <algorithm>

namespace {

// The most pointers one entry may hold; the count is stored in a byte.
constexpr int MaxCount = 128;

[[noreturn]] void IndexError()
{
    throw ELexError("Word index error");
}

// Pieces between separators; n separators always give n + 1 pieces.
std::vector<std::string> Pieces(const std::string &text)
{
    // Starts with one empty piece, so "" gives one empty piece and "a;b" gives two.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == ';')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::uint32_t Read32(const std::uint8_t *p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t BlockNumber(std::uint16_t blockKey)
{
    // Swaps the two bytes: key 0x1203 gives number 0x0312. Applying it twice returns the original.
    return std::uint16_t((blockKey & 0xFF) << 8 | blockKey >> 8);
}

} // namespace

void TIndexDiskRec::Decode(const std::uint8_t *data, std::size_t size,
                           const TDataCompressor &tokens)
{
    entries_.clear();
    // An empty input or a leading NUL is a block with no entries, which is exactly what
    // EncodeIndexBlock writes for an empty list.
    if (size == 0 || data[0] == 0)
        return;
    std::size_t pos = 0;
    std::vector<std::string> headwords, infos;
    try {
        // Headwords are token-compressed; the info string follows raw up to its own NUL.
        headwords = Pieces(tokens.Expand(data, size, pos));
        std::string info;
        while (pos < size && data[pos])
            info += char(data[pos++]);
        // pos++ steps over the NUL; reaching size means there was no NUL.
        if (pos++ >= size)
            IndexError();
        infos = Pieces(info);
    } catch (const ELexError &) {
        IndexError();
    }
    if (infos.size() != headwords.size())
        IndexError();
    TArithmeticDecoder decoder(data + pos, size - pos);
    std::vector<int> counts;
    // The counts must decode to exactly one per headword.
    if (!decoder.DecodeUntil(LexModels::Counts(), 0, 0, headwords.size(), counts) ||
        counts.size() != headwords.size())
        IndexError();
    // The coded length is measured over the same list the encoder coded, the counts plus their
    // terminating 0, to find where the pointers begin.
    std::vector<int> coded = counts;
    coded.push_back(0);
    pos += CodeLength({{&LexModels::Counts(), 0, coded}});
    for (std::size_t i = 0; i < headwords.size(); ++i) {
        TIndexRec rec;
        rec.Headword = std::move(headwords[i]);
        rec.Info = std::move(infos[i]);
        rec.Count = std::uint8_t(counts[i]);
        // Dividing instead of multiplying avoids overflow; Count entries need 3 * Count bytes
        // left.
        if (pos > size || (size - pos) / 3 < rec.Count)
            IndexError();
        for (int k = 0; k < rec.Count; ++k, pos += 3)
            rec.Pointers.push_back(data[pos] | data[pos + 1] << 8 | data[pos + 2] << 16);
        rec.SearchKey = WordUtils::SearchKey(rec.Headword);
        entries_.push_back(std::move(rec));
    }
    // Stable, so entries with equal search keys stay adjacent and keep their block order, which
    // Range's equal_range relies on.
    std::stable_sort(entries_.begin(), entries_.end(), [](const TIndexRec &a, const TIndexRec &b) {
        return a.SearchKey < b.SearchKey;
    });
}

std::pair<std::size_t, std::size_t> TIndexDiskRec::Range(const std::string &key) const
{
    // equal_range calls the comparator both ways, entry < key and key < entry, so if constexpr
    // picks the member access by argument type.
    const auto range =
        std::equal_range(entries_.begin(), entries_.end(), key, [](const auto &a, const auto &b) {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, TIndexRec>)
                return a.SearchKey < b;
            else
                return a < b.SearchKey;
        });
    return {std::size_t(range.first - entries_.begin()),
            std::size_t(range.second - entries_.begin())};
}

std::string EncodeIndexBlock(const std::vector<TIndexRec> &entries, const TDataCompressor &tokens)
{
    // A single NUL, which Decode reads as no entries.
    if (entries.empty())
        return std::string(1, '\0');
    std::string headwords, infos, pointers;
    std::vector<int> counts;
    for (const TIndexRec &rec : entries) {
        // A count must be 1..128, since 0 ends the count list and the count fits a byte. ';' or
        // NUL in the text would split a piece or end the string. The two-argument string
        // constructor is needed so that the NUL is part of the set.
        if (rec.Pointers.empty() || rec.Pointers.size() > MaxCount ||
            rec.Headword.find_first_of(std::string(";\0", 2)) != std::string::npos ||
            rec.Info.find_first_of(std::string(";\0", 2)) != std::string::npos)
            throw ELexError("Index entry cannot be stored: " + rec.Headword);
        // Separators go only between entries, so n entries give n pieces.
        if (&rec != &entries.front()) {
            headwords += ';';
            infos += ';';
        }
        headwords += rec.Headword;
        infos += rec.Info;
        counts.push_back(int(rec.Pointers.size()));
        for (std::uint32_t p : rec.Pointers)
            for (int i = 0; i < 3; ++i)
                pointers += char((p >> (8 * i)) & 0xFF);
    }
    // Real counts are at least 1, so a trailing 0 marks the end unambiguously.
    counts.push_back(0);
    const std::vector<std::uint8_t> code = EncodeStrings({{&LexModels::Counts(), 0, counts}});
    std::string out = tokens.Compress(headwords);
    // A length of 1 is the NUL alone, which happens only for a single empty headword; Decode would
    // take its leading NUL for an empty block.
    if (out.size() == 1) // an empty first headword would read as an empty block
        throw ELexError("Index entry cannot be stored: empty headword");
    out += infos;
    out += '\0';
    // Layout after the headwords: infos with their NUL, then the count code, then the pointers.
    out.append(code.begin(), code.end());
    out += pointers;
    return out;
}

TIndexLookup::TIndexLookup(TReader reader, std::uint32_t indexSize)
    : reader_(std::move(reader)), indexSize_(indexSize)
{}

std::array<std::string_view, 7> TIndexLookup::LoadDirectory(const std::uint8_t *data,
                                                            std::size_t size)
{
    auto need = [&](std::size_t pos, std::size_t n) {
        if (pos > size || size - pos < n)
            throw ELexError("Invalid word index directory");
    };
    // One pass over the entries where they lie, checking what Locate relies on: sub-keys
    // ascending within a bucket and every block inside the index, each starting no earlier
    // than the one before it, so that a block ends where the next one begins.
    std::size_t pos = 0;
    // Offsets must never decrease across the whole directory, so each block can end where the next
    // one begins.
    std::uint32_t previous = 0;
    for (TBucket &bucket : buckets_) {
        need(pos, 1);
        // start points past the count byte. Each entry is a sub-key byte followed by a 24-bit
        // little-endian offset.
        bucket = {std::uint32_t(pos + 1), data[pos]};
        ++pos;
        need(pos, std::size_t(bucket.count) * 4);
        for (int i = 0; i < bucket.count; ++i, pos += 4) {
            const std::uint32_t offset = data[pos + 1] | data[pos + 2] << 8 | data[pos + 3] << 16;
            // data[pos - 4] is the previous entry's sub-key, which must be strictly smaller, as
            // the binary search in Locate requires.
            if ((i > 0 && data[pos - 4] >= data[pos]) || offset < previous || offset > indexSize_)
                throw ELexError("Invalid word index directory");
            previous = offset;
        }
    }
    directory_ = data;
    // Block numbers are rebuilt lazily for the new directory, and the cache is emptied below, so
    // no block from an earlier directory is served.
    blockNumbers_.clear();
    tokens_.LoadTable(data, size, pos);
    std::array<std::string_view, 7> strings;
    // Each string is a 32-bit little-endian length followed by its bytes, and the view points into
    // data.
    for (std::string_view &s : strings) {
        need(pos, 4);
        const std::uint32_t length = Read32(data + pos);
        pos += 4;
        need(pos, length);
        s = std::string_view(reinterpret_cast<const char *>(data + pos), length);
        pos += length;
    }
    cache_.clear();
    return strings;
}

std::optional<TIndexLookup::TDirEntry> TIndexLookup::Locate(std::uint16_t blockKey) const
{
    if (!directory_)
        return std::nullopt;
    // The high byte picks the bucket; the low byte is the sub-key searched within it.
    const int b = blockKey >> 8;
    const std::uint8_t *const first = directory_ + buckets_[b].start;
    const std::uint8_t *const last = first + 4 * buckets_[b].count;
    const std::uint8_t sub = blockKey & 0xFF;
    int lo = 0, hi = buckets_[b].count - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) >> 1;
        const std::uint8_t *entry = first + 4 * mid;
        if (entry[0] < sub) {
            lo = mid + 1;
        } else if (entry[0] > sub) {
            hi = mid - 1;
        } else {
            // The block ends where the next one in directory order begins: the next entry of
            // this bucket, else the first of the next bucket that has one.
            const std::uint8_t *next = entry + 4 < last ? entry + 4 : nullptr;
            for (int n = b + 1; !next && n < 256; ++n)
                if (buckets_[n].count)
                    next = directory_ + buckets_[n].start;
            auto offsetAt = [](const std::uint8_t *p) {
                return std::uint32_t(p[1] | p[2] << 8 | p[3] << 16);
            };
            const std::uint32_t offset = offsetAt(entry);
            // The last block runs to the end of the index. For example, offset 100 with the next
            // entry at 160 gives length 60.
            const std::uint32_t end = next ? offsetAt(next) : indexSize_;
            return TDirEntry{sub, offset, end - offset};
        }
    }
    return std::nullopt;
}

std::shared_ptr<TIndexDiskRec> TIndexLookup::ReadBlock(const TDirEntry &entry) const
{
    // The reader may return fewer bytes near the end; Decode checks bounds against what it
    // returns.
    const std::span<const std::uint8_t> bytes = reader_(entry.offset, entry.length);
    auto block = std::make_shared<TIndexDiskRec>();
    block->Decode(bytes.data(), bytes.size(), tokens_);
    return block;
}

const std::vector<std::uint16_t> &TIndexLookup::BlockNumbers()
{
    if (!blockNumbers_.empty() || !directory_)
        return blockNumbers_;
    // In ascending order without a sort: every key is unique (LoadDirectory checked), so
    // marking them and reading the marks back is enough.
    std::vector<bool> present(0x10000);
    for (int b = 0; b < 256; ++b)
        for (int i = 0; i < buckets_[b].count; ++i)
            present[BlockNumber(std::uint16_t(b << 8 | directory_[buckets_[b].start + 4 * i]))] =
                true;
    for (std::uint32_t number = 0; number < present.size(); ++number)
        if (present[number])
            blockNumbers_.push_back(std::uint16_t(number));
    return blockNumbers_;
}

const TIndexDiskRec &TIndexLookup::FindBlock(std::uint16_t blockKey)
{
    // Linear scan of at most CacheSize entries. A hit is rotated to the back, so the front is
    // always the least recently used.
    for (std::size_t i = 0; i < cache_.size(); ++i)
        if (cache_[i].first == blockKey) {
            std::rotate(cache_.begin() + i, cache_.begin() + i + 1, cache_.end());
            return *cache_.back().second;
        }
    const std::optional<TDirEntry> entry = Locate(blockKey);
    // A key not in the directory gives the member empty block, whose reference stays valid.
    if (!entry)
        return emptyBlock_;
    auto block = ReadBlock(*entry);
    // Evicts the least recently used block.
    if (cache_.size() >= CacheSize)
        cache_.erase(cache_.begin());
    cache_.emplace_back(blockKey, std::move(block));
    // The reference stays valid until this block is evicted from the cache.
    return *cache_.back().second;
}

const TIndexDiskRec &TIndexLookup::FindWord(const std::string &searchKey)
{
    // Remembered, so that NearestEntries with an empty word uses the same key.
    lastKey_ = searchKey;
    return FindBlock(BlockKey(searchKey));
}

int TIndexLookup::NearestEntries(std::vector<TNearEntry> &list, int n, const std::string &word)
{
    const std::string key = word.empty() ? lastKey_ : WordUtils::SearchKey(word);
    const std::uint16_t number = BlockNumber(BlockKey(key));
    std::vector<TNearEntry> found;
    auto collect = [&](std::uint16_t blockNumber) {
        // The swap is its own inverse.
        const std::optional<TDirEntry> entry = Locate(BlockNumber(blockNumber));
        if (!entry)
            return;
        // Read directly rather than through FindBlock, so a listing does not evict cached blocks.
        const auto block = ReadBlock(*entry);
        for (const TIndexRec &rec : block->Entries()) {
            // Flags come from after the first backslash in Info, skipping a two-character prefix
            // ending in '|', up to any '='. For example, "abc\n|v=7" gives "n|v=7", then "v=7",
            // then "v".
            std::string_view flagPart = rec.Info;
            const std::size_t slash = flagPart.find('\\');
            flagPart = slash == std::string::npos ? std::string_view() : flagPart.substr(slash + 1);
            if (flagPart.size() >= 2 && flagPart[1] == '|')
                flagPart.remove_prefix(2);
            found.push_back({rec.Headword,
                             WordUtils::ParseFlags(flagPart.substr(0, flagPart.find('='))),
                             rec.SearchKey});
        }
    };
    const std::vector<std::uint16_t> &numbers = BlockNumbers();
    const auto start = std::lower_bound(numbers.begin(), numbers.end(), number);
    // Goes forward from the word's own block until at least n entries are found; whole blocks are
    // read, so more may arrive.
    for (auto it = start; it != numbers.end() && found.size() < std::size_t(n); ++it)
        collect(*it);
    const std::size_t upper = found.size();
    // Then goes backward from the block before, until at least n more entries are found or the
    // first block is reached.
    for (auto it = start; it != numbers.begin() && found.size() - upper < std::size_t(n);)
        collect(*--it);
    std::stable_sort(found.begin(), found.end(), [](const TNearEntry &a, const TNearEntry &b) {
        return a.SearchKey < b.SearchKey;
    });
    list = std::move(found);
    const auto at =
        std::lower_bound(list.begin(), list.end(), key,
                         [](const TNearEntry &e, const std::string &k) { return e.SearchKey < k; });
    const int index = int(at - list.begin());
    // Returns the first entry not below key, clamped to the last entry, or 0 for an empty list.
    return list.empty() ? 0 : std::min(index, int(list.size()) - 1);
}
