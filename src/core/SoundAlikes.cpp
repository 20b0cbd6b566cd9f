/*
 * Finds alliterations and assonances in one hash whose keys carry a prefix: "=word" lists a word's
 * first sounds, "<sound" lists the words beginning with that sound, ">vowel" lists the words with
 * that rhyming vowel, and a plain group key lists "word@level" items. Each public method builds a
 * list of prefixed keys. Collect then merges the lists under those keys in key order, drops
 * skipped and repeated words, and stops adding words at limit.
 */
#include "SoundAlikes.h"

#include "DIAnsiStringHash.h"

#include <algorithm>
#include <set>

namespace {

template <typename F> void ForEachItem(std::string_view list, F &&f)
{
    std::size_t begin = 0;
    while (begin < list.size()) {
        // std::min turns npos into the size, so the last item ends at the list's end.
        const std::size_t end = std::min(list.find('#', begin), list.size());
        if (end > begin)
            f(list.substr(begin, end - begin));
        begin = end + 1;
    }
}

// The words of the lists under keys in turn, each once, leaving out those of skip.
std::vector<std::string> Collect(const TDIAnsiStringHash &data,
                                 const std::vector<std::string> &keys,
                                 const std::set<std::string_view> &skip, std::size_t limit)
{
    std::vector<std::string> out;
    std::set<std::string_view> seen;
    for (const std::string &key : keys)
        ForEachItem(data.Lookup(key), [&](std::string_view word) {
            // A limit of 0 gives an empty result; once the limit is reached, remaining items are
            // still read but dropped.
            if (out.size() < limit && !skip.count(word) && seen.insert(word).second)
                out.emplace_back(word);
        });
    return out;
}

} // namespace

std::string_view TSoundAlikes::RhymingVowel(std::string_view groupKey)
{
    // A key without a space is returned whole; an empty key gives an empty vowel.
    return groupKey.substr(0, groupKey.find(' '));
}

std::vector<std::string> TSoundAlikes::Alliterations(std::string_view word, std::size_t limit) const
{
    std::vector<std::string> keys;
    // Each of the word's first sounds from "=word" becomes a "<sound" key.
    ForEachItem(data_.Lookup("=" + std::string(word)),
                [&](std::string_view sound) { keys.push_back("<" + std::string(sound)); });
    return Collect(data_, keys, {word}, limit);
}

std::vector<std::string> TSoundAlikes::Assonances(std::string_view word,
                                                  const std::vector<std::string> &groupKeys,
                                                  std::size_t limit) const
{
    std::vector<std::string> keys;
    std::set<std::string_view> skip = {word};
    for (const std::string &group : groupKeys) {
        const std::string key = ">" + std::string(RhymingVowel(group));
        // A group without a vowel adds no key and no skipped words.
        if (RhymingVowel(group).empty())
            continue;
        // Two pronunciations with the same vowel add the key once.
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
        // The group's items are "word@level".
        ForEachItem(data_.Lookup(group),
                    [&](std::string_view item) { skip.insert(item.substr(0, item.rfind('@'))); });
    }
    return Collect(data_, keys, skip, limit);
}
