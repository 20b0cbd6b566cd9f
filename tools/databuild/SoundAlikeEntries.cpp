/*
 * Builds near.dat's alliteration and assonance lists from rdict's rhyme-group entries. Each listed
 * word of a group is filed under the group key's first phoneme, and its CMU pronunciations are
 * looked up once, caching its distinct stressless first sounds in firstSounds. From those three
 * collections the function emits "=word", "<sound" and ">vowel" entries. The two list kinds are
 * ranked and cut by CommonestFirst using the builder's size levels.
 */
#include "SoundAlikeEntries.h"

#include "CmuDictionary.h"
#include "RhymeKey.h"
#include "TextUtils.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>
#include <vector>

namespace {

bool IsGroupKey(std::string_view key)
{
    // Only keys starting with an uppercase ASCII letter and holding no '[' count as groups; every
    // other rdict key is skipped.
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z' &&
           key.find('[') == std::string_view::npos;
}

std::string_view FirstPhoneme(std::string_view phones)
{
    phones = Trim(phones);
    // With no space, find gives npos and the whole trimmed string is kept, so "AY1 T" gives "AY1"
    // and "AY1" gives "AY1".
    return phones.substr(0, phones.find(' '));
}

std::string WithoutStress(std::string_view phoneme)
{
    std::string out(phoneme);
    // Strips every digit, so "AY1" becomes "AY" and "IY0" becomes "IY".
    out.erase(std::remove_if(out.begin(), out.end(), [](char c) { return std::isdigit(c); }),
              out.end());
    return out;
}

// A hyphenated word the dictionary lacks begins as its first part does.
const std::vector<std::string> *PronunciationsOf(const TCmuDictionary &cmu, const std::string &word)
{
    if (const auto *found = cmu.Find(word))
        return found;
    // Only the part before the first hyphen is tried, so a missing "well-to-do" is looked up as
    // "well".
    const std::size_t hyphen = word.find('-');
    return hyphen == std::string::npos ? nullptr : cmu.Find(word.substr(0, hyphen));
}

// word -> its level, over the sets of words of one sound.
using TSoundLists = std::map<std::string, std::set<std::string>, std::less<>>;

std::string CommonestFirst(const std::set<std::string> &words, const TNearRhymeBuilder &levels)
{
    std::vector<std::pair<int, std::string_view>> ranked;
    for (const std::string &word : words)
        ranked.emplace_back(levels.LevelOf(word), word);
    // A size level holds thousands of words; within one the shorter words, which are mostly the
    // commoner ones, come first, then the set's alphabetical order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &x, const auto &y) {
        // Words are ordered by level, then by length; stable_sort keeps the set's alphabetical
        // order on ties, so "at" and "cat" at one level give "at#cat".
        return std::pair(x.first, x.second.size()) < std::pair(y.first, y.second.size());
    });
    if (ranked.size() > kStoredSoundAlikes)
        ranked.resize(kStoredSoundAlikes);
    std::string list;
    for (const auto &[level, word] : ranked)
        (list += list.empty() ? "" : "#") += word;
    return list;
}

} // namespace

TNearRhymeBuilder::TEntries SoundAlikeEntries(const TNearRhymeBuilder::TEntries &rdict,
                                              const TCmuDictionary &cmu,
                                              const TNearRhymeBuilder &levels)
{
    TSoundLists byVowel, byOnset;
    std::map<std::string, std::vector<std::string>> firstSounds;
    for (const auto &[key, value] : rdict) {
        if (!IsGroupKey(key))
            continue;
        // The vowel key keeps the group key's first phoneme as written, stress digits included.
        const std::string vowel(FirstPhoneme(key));
        for (const std::string_view item : SplitOn(value, '#')) {
            if (item.empty())
                continue;
            const std::string word(item);
            byVowel[vowel].insert(word);
            // A word in several groups joins each group's vowel list but is looked up and filed by
            // onset only once.
            if (firstSounds.count(word))
                continue;
            const auto *pronunciations = PronunciationsOf(cmu, ToLowerAscii(word));
            // The entry is made even for a word without pronunciations, so later repeats skip the
            // lookup; its empty list then yields no "=" entry.
            std::vector<std::string> &sounds = firstSounds[word];
            if (!pronunciations)
                continue;
            for (const std::string &phones : FiledPronunciations(*pronunciations)) {
                const std::string sound = WithoutStress(FirstPhoneme(phones));
                if (!sound.empty() &&
                    std::find(sounds.begin(), sounds.end(), sound) == sounds.end())
                    sounds.push_back(sound);
            }
            for (const std::string &sound : sounds)
                byOnset[sound].insert(word);
        }
    }
    TNearRhymeBuilder::TEntries out;
    for (const auto &[word, sounds] : firstSounds) {
        std::string joined;
        for (const std::string &sound : sounds)
            (joined += joined.empty() ? "" : "#") += sound;
        // A word whose pronunciations gave no sound gets no "=" entry.
        if (!joined.empty())
            out["=" + word] = joined;
    }
    for (const auto &[sound, words] : byOnset)
        out["<" + sound] = CommonestFirst(words, levels);
    for (const auto &[vowel, words] : byVowel)
        out[">" + vowel] = CommonestFirst(words, levels);
    return out;
}
