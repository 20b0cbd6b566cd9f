#pragma once

#include <string>
#include <string_view>
#include <vector>

class TDIAnsiStringHash;

// Alliteration and assonance over near.dat: words that begin with the same sound as a word (the
// first phoneme of its pronunciation, not its spelling: phone and fan), and words that share its
// rhyming vowel (the stressed vowel its group key begins with: night and time). Both commonest
// first, as the data builder ordered them.
class TSoundAlikes
{
public:
    // data is near.dat, which must outlive this object.
    explicit TSoundAlikes(const TDIAnsiStringHash &data) : data_(data) {}

    // The words beginning with one of word's first sounds, without word itself; empty for a word
    // the data lacks.
    std::vector<std::string> Alliterations(std::string_view word, std::size_t limit) const;
    // The words whose rhyming vowel is that of one of groupKeys (the word's pronunciations,
    // NearRhymes::GroupKeysOf), without word and the words of those groups (perfect rhymes).
    std::vector<std::string> Assonances(std::string_view word,
                                        const std::vector<std::string> &groupKeys,
                                        std::size_t limit) const;

    // The stressed vowel a group key begins with ("AY" of "AY T").
    static std::string_view RhymingVowel(std::string_view groupKey);

private:
    const TDIAnsiStringHash &data_;
};
