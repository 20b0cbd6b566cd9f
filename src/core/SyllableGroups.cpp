/*
 * Filters and groups word lists by syllable count, taking counts from TSyllableTable::CountLine,
 * with a minimum of 1. Each filter value goes through ValidFilter first, so unknown values act as
 * "any count".
 */
#include "SyllableGroups.h"

#include "SyllableTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

int TSyllableGroups::Count(const QString &word) const
{
    // CountLine gives 0 for "hmm" and for a section label such as "[Chorus]", and both count as 1
    // here.
    return std::max(1, table_.CountLine(word));
}

bool TSyllableGroups::Admits(int filter, int syllables)
{
    switch (ValidFilter(filter)) {
    case kAny:
        return true;
    case kFourOrMore:
        // Filter 4 admits 4, 5 and more syllables.
        return syllables >= kFourOrMore;
    default:
        // Filters 1 to 3 admit that exact count.
        return syllables == filter;
    }
}

int TSyllableGroups::ValidFilter(int filter)
{
    return filter >= kAny && filter <= kFourOrMore ? filter : kAny;
}

QStringList TSyllableGroups::Filter(const QStringList &words, int filter) const
{
    // Any count returns the list unchanged, without counting any word.
    if (ValidFilter(filter) == kAny)
        return words;
    QStringList out;
    for (const QString &word : words)
        if (Admits(filter, Count(word)))
            out << word;
    return out;
}

std::vector<TSyllableGroups::TGroup> TSyllableGroups::Group(const QStringList &words,
                                                            int filter) const
{
    // std::map keeps the counts ascending, and each bucket keeps the order of the input.
    std::map<int, QStringList> byCount;
    for (const QString &word : words) {
        const int count = Count(word);
        if (Admits(filter, count))
            byCount[count] << word;
    }
    std::vector<TGroup> groups;
    for (auto &[count, list] : byCount)
        groups.push_back({count, std::move(list)});
    return groups;
}

QString TSyllableGroups::Heading(int syllables)
{
    return syllables == 1
               ? QCoreApplication::translate("TSyllableGroups", "1 syllable")
               : QCoreApplication::translate("TSyllableGroups", "%1 syllables").arg(syllables);
}
