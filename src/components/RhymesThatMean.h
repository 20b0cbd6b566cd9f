#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class TThesaurus;

// "Rhymes that mean": of a word's rhymes, the ones that lie in the neighbourhood of a meaning.
// The neighbourhood of a word is every word of its thesaurus meanings, every word of those words'
// meanings, and, where cz.lex is at hand, the word explorer's synonyms, hypernyms ("Type of")
// and similar words of it. Antonyms stay out: rhymes of night that mean dark must not offer
// light. A rhyme is in when it, or its stem, is there.
class TRhymesThatMean
{
public:
    // thesaurus must outlive this object; lexFile may be missing, then only the thesaurus counts.
    TRhymesThatMean(TThesaurus &thesaurus, std::string lexFile);

    // What is filtered: the items of a "#"-list of perfect rhymes, then the near rhymes.
    static QStringList Candidates(const QString &perfect, const std::vector<std::string> &near);

    // The lower-case words near meaning; empty when nothing knows it.
    QSet<QString> Neighbourhood(const QString &meaning);
    // The candidates (perfect rhymes first, then near ones) that are near meaning, in their
    // order, each once.
    QStringList Filter(const QStringList &candidates, const QString &meaning);

private:
    struct TNeighbours
    {
        QSet<QString> words;
        QStringList sameSense; // its synonyms and similar terms, in order
        QSet<QString> antonyms;
    };
    void AddThesaurusWords(const QString &word, bool withGeneric, TNeighbours &out);
    void AddLexWords(const QString &word, QSet<QString> &out);

    TThesaurus &thesaurus_;
    std::string lexFile_;
    QString cachedMeaning_;
    QSet<QString> cached_;
};
