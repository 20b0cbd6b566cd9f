#include "GuessedPronunciation.h"

#include "DIAnsiStringHash.h"
#include "PronunciationGuesser.h"
#include "RhymeKey.h"

#include <algorithm>

std::string GuessedPronunciation::Of(const TDIAnsiStringHash &rdict, std::string_view word)
{
    if (!IsGuessableWord(word) || !rdict.Lookup(word).empty())
        return {};
    return TPronunciationGuesser::Instance().Guess(word);
}

std::string GuessedPronunciation::GroupKeyOf(std::string_view word, std::string_view phones)
{
    return phones.empty() ? std::string() : GroupKey(WithSpellingStress(word, phones));
}

std::string_view TGuessedStress::StressOf(std::string_view word) const
{
    const bool letters =
        std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!letters)
        return {};
    if (const auto it = byWord_.find(word); it != byWord_.end())
        return it->second;
    constexpr std::size_t kMaxWords = 4096;
    if (byWord_.size() >= kMaxWords)
        byWord_.clear();
    const std::string phones = GuessedPronunciation::Of(rdict_, word);
    const std::string digits = TSyllableTable::StressDigits(WithSpellingStress(word, phones));
    const std::string_view pattern =
        digits.empty() ? std::string_view() : *patterns_.insert(digits).first;
    byWord_.emplace(word, pattern);
    return pattern;
}
