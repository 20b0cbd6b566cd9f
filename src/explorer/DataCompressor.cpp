/*
 * Compresses short texts with a table of up to 256 token bytes, each standing for a string. Expand
 * replaces each byte by its string and treats '/' as an escape for the next byte. Compress picks
 * the encoding with the fewest output bytes by dynamic programming over the text. LoadTable and
 * TableBytes read and write the table in the same byte layout, and both SetTokens and LoadTable
 * reset the state first. The per-first-byte candidate lists that Compress uses are built lazily
 * and thrown away by Clear.
 */
#include "DataCompressor.h"

#include "LexError.h"

#include <algorithm>

TDataCompressor::TDataCompressor()
{
    Clear();
}

void TDataCompressor::Clear()
{
    // By default every byte maps to itself, so a byte that is not a token expands to itself.
    for (int b = 0; b < 256; ++b)
        strings_[b] = std::string(1, char(b));
    tokens_.clear();
    // Resets the lazy lists, so the next Compress rebuilds them from the new table.
    isToken_.fill(false);
    for (auto &list : byFirst_)
        list.clear();
    byFirstBuilt_ = false;
}

void TDataCompressor::SetTokens(const std::vector<std::pair<unsigned char, std::string>> &tokens)
{
    // Clearing first returns codes from a previous table to themselves. A code given twice keeps
    // its last text in strings_, while tokens_ keeps both entries.
    Clear();
    tokens_ = tokens;
    for (const auto &[code, text] : tokens) {
        strings_[code] = text;
        isToken_[code] = true;
    }
}

// Only a writer compresses; a reader, opening the database, never pays for these lists.
void TDataCompressor::BuildByFirst() const
{
    if (byFirstBuilt_)
        return;
    // Code 0 is the terminator and an empty token would never advance the parse, so neither is
    // offered to Compress.
    for (const auto &[code, text] : tokens_)
        if (!text.empty() && code != 0)
            byFirst_[static_cast<unsigned char>(text[0])].emplace_back(text, code);
    // Longest first, and stable so table order breaks ties. Compress keeps only strict
    // improvements, so among equal-cost tokens the longest one wins.
    for (auto &list : byFirst_)
        std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) {
            return a.first.size() > b.first.size();
        });
    byFirstBuilt_ = true;
}

void TDataCompressor::LoadTable(const std::uint8_t *data, std::size_t size, std::size_t &pos)
{
    auto need = [&](std::size_t n) {
        // pos > size is tested first so that size - pos cannot wrap around.
        if (pos > size || size - pos < n)
            throw ELexError("Invalid token table");
    };
    need(4);
    // Little-endian. The top byte is widened before the shift so it cannot reach an int's sign
    // bit.
    const std::uint32_t count =
        data[pos] | data[pos + 1] << 8 | data[pos + 2] << 16 | std::uint32_t(data[pos + 3]) << 24;
    pos += 4;
    // Rejects more than 256 entries, even though codes may repeat.
    if (count > 256)
        throw ELexError("Invalid token table");
    std::vector<std::pair<unsigned char, std::string>> tokens;
    for (std::uint32_t i = 0; i < count; ++i) {
        need(2);
        const unsigned char code = data[pos];
        // One length byte, so a token's text is at most 255 bytes.
        const std::size_t length = data[pos + 1];
        pos += 2;
        need(length);
        tokens.emplace_back(code, std::string(reinterpret_cast<const char *>(data + pos), length));
        pos += length;
    }
    SetTokens(tokens);
}

std::string TDataCompressor::TableBytes() const
{
    std::string out;
    const std::uint32_t count = std::uint32_t(tokens_.size());
    for (int i = 0; i < 4; ++i)
        out += char((count >> (8 * i)) & 0xFF);
    for (const auto &[code, text] : tokens_) {
        out += char(code);
        // Text longer than 255 bytes is cut to fit the length byte, and the cut text is what
        // LoadTable reads back.
        out += char(std::min<std::size_t>(text.size(), 255));
        out += text.substr(0, 255);
    }
    return out;
}

std::string TDataCompressor::Expand(const std::uint8_t *data, std::size_t size,
                                    std::size_t &pos) const
{
    std::string out;
    // If the data ends without a NUL, or ends right after a '/', control reaches the throw.
    while (pos < size) {
        unsigned char b = data[pos++];
        if (b == 0)
            return out;
        if (b == '/') {
            if (pos >= size)
                break;
            b = data[pos++];
            if (b == 0) // an escaped terminator still ends the text
                return out;
            out += char(b);
            continue;
        }
        out += strings_[b];
    }
    throw ELexError("Unterminated text in database");
}

std::string TDataCompressor::Compress(std::string_view text) const
{
    // The shortest parse: cost[i] is the least output for text[i..], choice[i] the token taken
    // there (0 for a literal byte).
    BuildByFirst();
    // cost has n + 1 slots; cost[n] = 0 stands for the empty tail.
    const std::size_t n = text.size();
    std::vector<std::uint32_t> cost(n + 1, 0);
    std::vector<unsigned char> choice(n, 0);
    std::vector<std::uint8_t> length(n, 1);
    for (std::size_t i = n; i-- > 0;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A literal costs 2 when it needs escaping: a '/' or a byte that is a token code. For
        // example, if "x" is a token code, a literal 'x' is written as "/x".
        cost[i] = cost[i + 1] + (c == '/' || isToken_[c] ? 2 : 1);
        for (const auto &[token, code] : byFirst_[c]) {
            // Skips a token that runs past the end, does not match, or does not strictly beat the
            // current best. Example: with token 0x80 = "abc" in "abc", where no letter is a token
            // code, the literal costs are 3 at i = 0, but cost[3] + 1 = 1 beats that, so choice[0]
            // = 0x80 and length[0] = 3.
            if (token.size() > n - i || cost[i + token.size()] + 1 >= cost[i] ||
                text.compare(i, token.size(), token) != 0)
                continue;
            cost[i] = cost[i + token.size()] + 1;
            choice[i] = code;
            length[i] = std::uint8_t(token.size());
        }
    }
    std::string out;
    // cost[0] is exactly the output size before the NUL.
    out.reserve(cost[0] + 1);
    for (std::size_t i = 0; i < n;) {
        // choice 0 means a literal byte; code 0 is never in byFirst_, so the two cannot clash.
        if (choice[i]) {
            out += char(choice[i]);
            i += length[i];
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i++]);
        if (c == '/' || isToken_[c])
            out += '/';
        out += char(c);
    }
    out += '\0';
    return out;
}
