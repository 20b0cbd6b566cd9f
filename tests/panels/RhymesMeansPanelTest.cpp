// The rhymes panel's "means" box, and rhymes of a word only a guessed pronunciation knows.
#include "PanelFixture.h"

#include "../components/ThesaurusFiles.h"
#include "ResultsMemo.h"
#include "frmRhymes.h"

#include <QLineEdit>
#include <QTest>

class RhymesMeansPanelTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // angry is the only member of its group, so it has no other rhymes to filter.
        WriteList(QStringLiteral("rdict.dat"), {{"day", "EY"},
                                                {"EY", "day#gay#play#pay#sleigh"},
                                                {"angry", "AE NG G R IY"},
                                                {"AE NG G R IY", "angry"}});
        // happy: glad, whose words count too; its generic term's words do not.
        WriteThesaurus(dir, QStringLiteral("thesaurus"),
                       {{"happy", {"(adj)|glad|content (generic term)|sad (antonym)"}},
                        {"glad", {"(adj)|glad|gay|merry"}},
                        {"content", {"(adj)|content|pay"}}});
    }
};

// "Happy" keeps gay: it is among day's rhymes and also a word of glad. pay is left out, since it
// comes only through content, the generic term.
TEST_F(RhymesMeansPanelTest, AMeaningKeepsOnlyTheRhymesNearItAndAnEmptyBoxShowsThemAll)
{
    UseMode(0);
    TfrmRhymes rhymes(nullptr, 0);
    Dict().SetWordNow(QStringLiteral("day"));
    EXPECT_EQ(MemoWords(rhymes.mData()), QStringLiteral("day, gay, play, pay, sleigh"));
    QTest::keyClicks(rhymes.edtMeans(), QStringLiteral("Happy"));
    QTest::keyClick(rhymes.edtMeans(), Qt::Key_Return);
    EXPECT_EQ(MemoWords(rhymes.mData()), QStringLiteral("gay"));
    // The meaning stays while the word changes.
    Dict().SetWordNow(QStringLiteral("angry"));
    // angry has no other rhymes, so the filtered list is empty.
    EXPECT_EQ(MemoWords(rhymes.mData()), QString());
    Dict().SetWordNow(QStringLiteral("day"));
    EXPECT_EQ(MemoWords(rhymes.mData()), QStringLiteral("gay"));
    rhymes.edtMeans()->clear();
    // Return with an empty box clears the filter and shows every rhyme again.
    QTest::keyClick(rhymes.edtMeans(), Qt::Key_Return);
    EXPECT_EQ(MemoWords(rhymes.mData()), QStringLiteral("day, gay, play, pay, sleigh"));
}

TEST_F(RhymesMeansPanelTest, AWordNoDictionaryListsRhymesByItsGuessedPronunciation)
{
    UseMode(0);
    TfrmRhymes rhymes(nullptr, 0);
    // hangry is in no list, so its rhymes come from a guessed pronunciation that falls in angry's
    // group.
    Dict().SetWordNow(QStringLiteral("hangry"));
    EXPECT_EQ(MemoWords(rhymes.mData()), QStringLiteral("angry"));
    EXPECT_FALSE(Dict().GuessedFor(QStringLiteral("hangry")).isEmpty());
    // A word the dictionary knows gets no guessed entry.
    EXPECT_TRUE(Dict().GuessedFor(QStringLiteral("angry")).isEmpty());
}
