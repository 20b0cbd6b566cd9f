/*
 * Turns a word into rhyme group keys and builds the "#"-lists stored under them. GroupOf,
 * GroupOrGuess and GroupKeysOrGuess look the word up in the rhyme table and fall back to a guessed
 * pronunciation only when nothing is listed. Groups adds the later-stress keys stored under
 * "key[S]". Merged reads each key's list, using the "[O]" form when offensive words are shown, and
 * joins the lists with repeated items dropped. Rhymes, Phrases and Lines are Merged over the rhyme
 * table with no suffix and with "[P]", and over the optional lines table.
 */
#include "RhymeLookup.h"

#include "GuessedPronunciation.h"
#include "NearRhymes.h"

#include <set>

namespace {

constexpr std::string_view kWithOffensive = "[O]";
constexpr std::string_view kLaterStresses = "[S]";

// Calls f for each non-empty item of a "#"-separated list, so "a##b#" gives a and b, and an empty
// list gives nothing.
template <typename F> void ForEachItem(std::string_view list, F &&f)
{
    std::size_t begin = 0;
    while (begin < list.size()) {
        std::size_t end = list.find('#', begin);
        if (end == std::string_view::npos)
            end = list.size();
        if (end > begin)
            f(list.substr(begin, end - begin));
        // When no "#" was found, end equals the size, so this steps past the end and the loop
        // stops.
        begin = end + 1;
    }
}

std::string Joined(std::string_view key, std::string_view suffix)
{
    std::string out(key);
    out += suffix;
    return out;
}

} // namespace

TRhymeLookup::TRhymeLookup(const TDIAnsiStringHash &rhymes, const TDIAnsiStringHash *lines,
                           bool showOffensive)
    : rhymes_(rhymes), lines_(lines), showOffensive_(showOffensive)
{}

std::string TRhymeLookup::GroupOf(std::string_view word, std::string_view fallback) const
{
    std::string_view group = rhymes_.Lookup(word);
    // The stem is consulted only when the word's own key gives nothing.
    if (group.empty() && !fallback.empty())
        group = rhymes_.Lookup(fallback);
    return std::string(group);
}

std::string TRhymeLookup::GroupOrGuess(std::string_view word, std::string_view fallback,
                                       std::string *guessed) const
{
    std::string group = GroupOf(word, fallback);
    std::string phones;
    // A guess is made only when neither the word nor the fallback is listed; otherwise phones
    // stays empty.
    if (group.empty()) {
        phones = GuessedPronunciation::Of(rhymes_, word);
        group = GuessedPronunciation::GroupKeyOf(rhymes_, word, phones);
    }
    // Written in both cases, so a caller never keeps an old guess after a listed word.
    if (guessed)
        *guessed = phones;
    return group;
}

std::vector<std::string> TRhymeLookup::GroupKeysOrGuess(std::string_view word,
                                                        std::string *guessed) const
{
    std::vector<std::string> keys = NearRhymes::GroupKeysOf(rhymes_, word);
    std::string phones;
    if (keys.empty()) {
        phones = GuessedPronunciation::Of(rhymes_, word);
        // An empty key from the guess is not pushed, so the result can still be empty.
        if (std::string key = GuessedPronunciation::GroupKeyOf(rhymes_, word, phones); !key.empty())
            keys.push_back(std::move(key));
    }
    if (guessed)
        *guessed = phones;
    return keys;
}

std::vector<std::string> TRhymeLookup::Groups(std::string_view group) const
{
    if (group.empty())
        return {};
    std::vector<std::string> groups = {std::string(group)};
    // The later-stress keys are read from "group[S]", e.g. "AY T[S]".
    ForEachItem(rhymes_.Lookup(Joined(group, kLaterStresses)),
                [&](std::string_view later) { groups.emplace_back(later); });
    return groups;
}

std::string TRhymeLookup::ListValue(const TDIAnsiStringHash &list, std::string_view key,
                                    bool showOffensive)
{
    // The "[O]" list is the complete one; when it is missing or empty, the plain list is used.
    if (showOffensive)
        if (const std::string_view whole = list.Lookup(Joined(key, kWithOffensive)); !whole.empty())
            return std::string(whole);
    return std::string(list.Lookup(key));
}

std::string TRhymeLookup::Merged(const TDIAnsiStringHash &list, std::string_view group,
                                 std::string_view suffix) const
{
    const std::vector<std::string> groups = Groups(group);
    // With no later-stress groups, the stored value is returned as is, without the deduplication
    // below.
    if (groups.size() <= 1)
        return ListValue(list, Joined(group, suffix), showOffensive_);
    std::string out;
    // seen covers all groups, so an item in both a group and its later-stress group appears once,
    // at its first place.
    std::set<std::string, std::less<>> seen;
    for (const std::string &key : groups)
        ForEachItem(ListValue(list, key + std::string(suffix), showOffensive_),
                    [&](std::string_view item) {
                        if (!seen.emplace(item).second)
                            return;
                        if (!out.empty())
                            out.push_back('#');
                        out += item;
                    });
    return out;
}

std::string TRhymeLookup::Rhymes(std::string_view group) const
{
    return Merged(rhymes_, group, {});
}

std::string TRhymeLookup::Phrases(std::string_view group) const
{
    return Merged(rhymes_, group, "[P]");
}

std::string TRhymeLookup::Lines(std::string_view group) const
{
    // Without a lines table there are no lines.
    return lines_ ? Merged(*lines_, group, {}) : std::string();
}
