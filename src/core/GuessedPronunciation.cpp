/*
 * Guesses pronunciations for words that rdict lacks and fits them to the rhyme and syllable
 * lookups. Of refuses words that are not guessable or that rdict lists, then adds compound stress
 * to the guesser's output. GroupKeyOf turns a guess into a rhyme-group key, falling back to a
 * later stress. TGuessedStress turns guesses into cached stress-digit patterns.
 */
#include "GuessedPronunciation.h"

#include "DIAnsiStringHash.h"
#include "PronunciationGuesser.h"
#include "RhymeKey.h"
#include "Syllables.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <vector>

std::string GuessedPronunciation::Of(const TDIAnsiStringHash &rdict, std::string_view word)
{
    if (!IsGuessableWord(word) || !rdict.Lookup(word).empty())
        return {};
    return WithCompoundStress(TPronunciationGuesser::Instance().Guess(word));
}

std::string GuessedPronunciation::WithCompoundStress(std::string_view phones)
{
    std::vector<std::string> phonemes;
    // Phonemes are split on whitespace.
    std::istringstream in{std::string(phones)};
    for (std::string phoneme; in >> phoneme;)
        phonemes.push_back(std::move(phoneme));
    bool afterPrimary = false;
    for (std::size_t i = 0; i < phonemes.size(); ++i) {
        std::string &p = phonemes[i];
        // Vowels carry a stress digit, so a next phoneme without a trailing digit is a consonant;
        // the last phoneme has none following.
        const bool consonantNext =
            i + 1 < phonemes.size() &&
            !std::isdigit(static_cast<unsigned char>(phonemes[i + 1].back()));
        static const std::set<std::string_view> full = {"EY0", "AY0", "OY0", "AW0", "AE0"};
        // Example: "D UW1 M S K R OW0 L" becomes "... OW2 L", but the final OW0 of "W IH1 N D OW0"
        // stays because no consonant follows it.
        if (afterPrimary && (full.contains(p) || (p == "OW0" && consonantNext)))
            p.back() = '2';
        // Set after the check, so vowels up to and including the primary are never changed.
        afterPrimary = afterPrimary || p.ends_with('1');
    }
    std::string out;
    for (const std::string &p : phonemes)
        out += (out.empty() ? "" : " ") + p;
    return out;
}

std::string GuessedPronunciation::GroupKeyOf(const TDIAnsiStringHash &rdict, std::string_view word,
                                             std::string_view phones)
{
    if (phones.empty())
        return {};
    const std::string stressed = WithSpellingStress(word, phones);
    std::string key = GroupKey(stressed);
    // The later key replaces the primary key only when the primary key has no rhymes and the later
    // key has some.
    if (rdict.Lookup(key).empty())
        if (std::string later = CompoundKey(stressed);
            !later.empty() && !rdict.Lookup(later).empty())
            key = std::move(later);
    return key;
}

std::string_view TGuessedStress::StressOf(std::string_view word) const
{
    const bool letters =
        std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    // Words with apostrophes, hyphens or other characters get no guessed pattern.
    if (!letters)
        return {};
    if (const auto it = byWord_.find(word); it != byWord_.end())
        return it->second;
    constexpr std::size_t kMaxWords = 4096;
    // The word map is emptied when full; patterns_ is kept, so views returned earlier stay valid.
    if (byWord_.size() >= kMaxWords)
        byWord_.clear();
    const std::string phones = GuessedPronunciation::Of(rdict_, word);
    const std::string guessedDigits =
        TSyllableTable::StressDigits(WithSpellingStress(word, phones));
    // eSpeak reads every spelling as English; where it hears another number of syllables than
    // the vowel groups show (romanised Japanese, a foreign name), the rule is the safer count.
    const std::string digits =
        int(guessedDigits.size()) == CountWordSyllables(word) ? guessedDigits : std::string();
    const std::string_view pattern =
        digits.empty() ? std::string_view() : *patterns_.insert(digits).first;
    // Empty results are cached too, so a word that failed is not guessed again until the map is
    // cleared.
    byWord_.emplace(word, pattern);
    return pattern;
}
