#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TSyllableTable;

// The syllable filter of the word-list panels and the grouping of their words by syllable count,
// counted as the editor's gutter counts them (TSyllableTable).
class TSyllableGroups
{
public:
    // Filter values: 0 any count, 1 .. 3 exactly that many, kFourOrMore 4 and more.
    static constexpr int kAny = 0;
    static constexpr int kFourOrMore = 4;

    struct TGroup
    {
        int syllables = 0;
        QStringList words; // in the order given
    };

    explicit TSyllableGroups(const TSyllableTable &table) : table_(table) {}

    // A word or phrase counts at least 1: a spoken word has a syllable even when its spelling
    // has no vowel (hmm, nth).
    int Count(const QString &word) const;
    static bool Admits(int filter, int syllables);
    // A stored filter outside the known values means any count.
    static int ValidFilter(int filter);

    // The words the filter admits, in the order given.
    QStringList Filter(const QStringList &words, int filter) const;
    // The words the filter admits, grouped by count in ascending order.
    std::vector<TGroup> Group(const QStringList &words, int filter) const;
    // "1 syllable", "2 syllables", ...
    static QString Heading(int syllables);

private:
    const TSyllableTable &table_;
};
