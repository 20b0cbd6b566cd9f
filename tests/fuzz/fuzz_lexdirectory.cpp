// Reads arbitrary bytes as a word-explorer index and its directory, both where they lie: the
// first two bytes give the index's length, the rest after it is the directory. A directory that
// loads must only ever ask for blocks inside the index; a damaged one or block gives ELexError.
#include "IndexLookup.h"
#include "LexError.h"
#include "LexFuzz.h"

using lexfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t indexSize = std::min<std::size_t>(data[0] | data[1] << 8, size - 2);
    const std::uint8_t *index = data + 2;
    const std::uint8_t *directory = index + indexSize;
    const std::size_t directorySize = size - 2 - indexSize;
    TIndexLookup lookup(
        [&](std::uint32_t offset, std::uint32_t length) {
            Check(offset <= indexSize && length <= indexSize - offset);
            return std::span<const std::uint8_t>(index + offset, length);
        },
        std::uint32_t(indexSize));
    try {
        lookup.LoadDirectory(directory, directorySize);
    } catch (const ELexError &) {
        return 0;
    }
    // Every bucket, for the sub-keys a short input can name.
    for (int bucket = 0; bucket < 256; ++bucket)
        for (int sub : {0, 1, int('A'), int('Z'), 255}) {
            try {
                lookup.FindBlock(std::uint16_t(bucket << 8 | sub));
            } catch (const ELexError &) {
            }
        }
    try {
        std::vector<TNearEntry> list;
        const int at = lookup.NearestEntries(list, 20, "M");
        Check(list.empty() ? at == 0 : at >= 0 && std::size_t(at) < list.size());
    } catch (const ELexError &) {
    }
    return 0;
}
