/*
 * Picks, from rhyme candidates, those whose meaning lies near a given word. Neighbourhood builds a
 * set of normalised words from the thesaurus and the lex database, drops the meaning's antonyms,
 * adds the meaning itself and caches the set for the last meaning asked. Filter keeps the
 * candidates that are in that set or share a stem with a one-word member. Candidates joins the
 * '#'-separated perfect rhymes with the near rhymes into one list.
 */
#include "RhymesThatMean.h"

#include "Thesaurus.h"

#include "LexDatabase.h"
#include "LexError.h"
#include "PorterStem.h"

#include <QFileInfo>

#include <unordered_set>

namespace {

// Normalises for comparison: " Night_Sky" becomes "night sky", so thesaurus terms, lex words and
// candidates can meet as keys.
QString Key(const QString &word)
{
    return word.trimmed().toLower().replace(QLatin1Char('_'), QLatin1Char(' '));
}

std::string StemOf(const QString &word)
{
    return StemWord(Key(word).toStdString());
}

} // namespace

TRhymesThatMean::TRhymesThatMean(TThesaurus &thesaurus, std::string lexFile)
    : thesaurus_(thesaurus), lexFile_(std::move(lexFile))
{}

void TRhymesThatMean::AddThesaurusWords(const QString &word, bool withGeneric, TNeighbours &out)
{
    // Contexts() is read only after FindEntry; an empty entry leaves out as it was.
    if (thesaurus_.FindEntry(word).isEmpty())
        return;
    for (const TThesaurusContext &context : thesaurus_.Contexts())
        for (int list = 0; list < TThesaurusContext::ListCount; ++list) {
            const bool generic = list == int(TTermKind::Generic);
            if (generic && !withGeneric)
                continue;
            for (const QString &term : context.lists[std::size_t(list)]) {
                const QString key = Key(term);
                // Antonyms go only to their own set, never into words, so Neighbourhood can
                // subtract them afterwards.
                if (list == int(TTermKind::Antonym))
                    out.antonyms.insert(key);
                else if (!out.words.contains(key)) {
                    out.words.insert(key);
                    if (!generic)
                        out.sameSense.append(key);
                }
            }
        }
}

void TRhymesThatMean::AddLexWords(const QString &word, QSet<QString> &out)
{
    // An unset or missing lex file adds nothing; the thesaurus words alone decide.
    if (lexFile_.empty() || !QFileInfo(QString::fromStdString(lexFile_)).isFile())
        return;
    try {
        TLexDatabase db;
        db.SetFileName(lexFile_);
        TLexFileGuard guard(db);
        db.Lookup(word.toLatin1().toStdString());
        TWordLookup &query = db.Query();
        for (const auto &sense : query.Senses())
            for (const TSynsetWord &w : sense->Words)
                out.insert(Key(QString::fromLatin1(w.Word)));
        // The mask asks for both relation kinds in one call.
        for (const TSynsetWord &w : query.RelatedByTypes(1u << rtTypeOf | 1u << rtSimilar))
            out.insert(Key(QString::fromLatin1(w.Word)));
    } catch (const std::exception &) {
        // A damaged database leaves the thesaurus's words, as a missing one does.
    }
}

QStringList TRhymesThatMean::Candidates(const QString &perfect,
                                        const std::vector<std::string> &near)
{
    // "glove##dove" gives glove and dove: empty parts are skipped.
    QStringList out = perfect.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    for (const std::string &word : near)
        out << QString::fromStdString(word);
    return out;
}

QSet<QString> TRhymesThatMean::Neighbourhood(const QString &meaning)
{
    const QString key = Key(meaning);
    // Only the last meaning is cached; an empty key is cached too, with an empty set.
    if (key == cachedMeaning_)
        return cached_;
    TNeighbours first;
    QSet<QString> out;
    if (!key.isEmpty()) {
        // The meaning's own words, generic terms included (night: time period); then the words
        // of its synonyms and similar terms, but not of its generic terms, whose meanings wander
        // off (dark: illumination: light).
        AddThesaurusWords(key, true, first);
        out = first.words;
        for (const QString &word : std::as_const(first.sameSense)) {
            TNeighbours second;
            AddThesaurusWords(word, false, second);
            out.unite(second.words);
        }
        AddLexWords(key, out);
        thesaurus_.CloseDataFile();
        // Its opposites stay out, whichever way they came in.
        out.subtract(first.antonyms);
        out.insert(key);
    }
    cachedMeaning_ = key;
    cached_ = out;
    return out;
}

QStringList TRhymesThatMean::Filter(const QStringList &candidates, const QString &meaning)
{
    const QSet<QString> near = Neighbourhood(meaning);
    std::unordered_set<std::string> stems;
    // Phrases give no stem, so they match only by their exact key.
    for (const QString &word : near)
        if (!word.contains(QLatin1Char(' ')))
            stems.insert(StemOf(word));
    QStringList out;
    QSet<QString> seen;
    for (const QString &candidate : candidates) {
        const QString key = Key(candidate);
        // If the set holds "light", a candidate "Lights" passes through the shared stem and is
        // kept in its own spelling; a second candidate with the same key is dropped.
        if (seen.contains(key) || !(near.contains(key) || stems.count(StemOf(key))))
            continue;
        seen.insert(key);
        out << candidate;
    }
    return out;
}
