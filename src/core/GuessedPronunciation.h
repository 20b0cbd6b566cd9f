#pragma once

#include "SyllableTable.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

class TDIAnsiStringHash;

// A word rdict.dat does not list gets a pronunciation guessed from its spelling
// (TPronunciationGuesser); the rhyme, near-rhyme and syllable lookups go on with that.
namespace GuessedPronunciation {

// The guessed ARPAbet of a word rdict lacks; empty when it lists the word (or a variant of it)
// or nothing could be guessed. eSpeak leaves the second stress of a compound unmarked (chillax,
// doomscroll): a full vowel after the primary stress is given a secondary one, as the CMU data
// writes such words.
std::string Of(const TDIAnsiStringHash &rdict, std::string_view word);

// A full vowel (one English does not reduce: EY, AY, OY, AW, AE, or OW before a consonant) left
// unstressed after the primary stress gets a secondary stress.
std::string WithCompoundStress(std::string_view phones);

// The rhyme-group key of a guessed pronunciation, as the data builder keys the CMU ones; when
// rdict has no rhymes under it but has some under the key of a later secondary stress
// (chillax: relax), that key.
std::string GroupKeyOf(const TDIAnsiStringHash &rdict, std::string_view word,
                       std::string_view phones);

} // namespace GuessedPronunciation

// Stress digits of guessed pronunciations for the syllable table: only plain words of letters
// that rdict.dat lacks, as the table's own elision and hyphen rules serve the others, and only
// when the guess has as many syllables as the vowel-group rule counts.
class TGuessedStress : public TStressSource
{
public:
    // rdict must outlive this object.
    explicit TGuessedStress(const TDIAnsiStringHash &rdict) : rdict_(rdict) {}
    std::string_view StressOf(std::string_view word) const override;

private:
    const TDIAnsiStringHash &rdict_;
    // The few distinct patterns live for good, so a view handed out never dangles while the
    // per-word map is cleared.
    mutable std::set<std::string, std::less<>> patterns_;
    mutable std::map<std::string, std::string_view, std::less<>> byWord_;
};
