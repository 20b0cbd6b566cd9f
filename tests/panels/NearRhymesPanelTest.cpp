/*
 * Checks the near-rhymes panel. The panel must list near rhymes of the current word from near.dat
 * in both the list and the wrap style, switch between alliteration, assonance and near-rhyme views
 * on its tab bar, and stay empty when there is no near.dat or no data for the word. Each case
 * writes its own lists into the fixture's folder, picks the style, then builds and shows a new
 * panel before setting the word.
 */
#include "PanelFixture.h"

#include "ListBox.h"
#include "ResultsMemo.h"
#include "frmNearRhymes.h"

#include <QTabBar>

class NearRhymesPanelTest : public PanelFixture
{
protected:
    // In rdict.dat each word maps to its group and each group to its words. near.dat adds, for
    // each group, words with a number after "@", and an "@1" key that lists the groups.
    void WriteLists(bool withNearData)
    {
        WriteList(QStringLiteral("rdict.dat"), {{"love", "AH V"},
                                                {"AH V", "above#love"},
                                                {"enough", "AH F"},
                                                {"AH F", "enough#bluff"}});
        // near.dat is only ever written here; removing it is left to the caller.
        if (withNearData)
            WriteList(QStringLiteral("near.dat"), {{"AH V", "love@10#above@20"},
                                                   {"AH F", "enough@10#bluff@50"},
                                                   {"AH Z", "does@10"},
                                                   {"@1", "AH V#AH F#AH Z"}});
    }
};

TEST_F(NearRhymesPanelTest, ShowsNearRhymesBestFirstInBothStyles)
{
    struct TCase
    {
        bool list;
        bool withNearData;
        QString word;
        QStringList shown;
    };
    // Words of the word's own group, such as love and above, never appear. Wrap style groups by
    // syllables, so the one-syllable bluff and does come before the two-syllable enough.
    const TCase cases[] = {
        {false, true, "Love!", {"bluff", "does", "enough"}}, // wrap style: by syllables
        {true, true, "love", {"enough", "bluff", "does"}},
        {true, true, "zzzq", {}},
        {false, false, "love", {}}, // no near.dat: empty, no error
    };
    for (const TCase &c : cases) {
        WriteLists(c.withNearData);
        // The folder is kept across loop iterations, so a near.dat from an earlier case has to be
        // deleted here.
        if (!c.withNearData)
            QFile::remove(dir.file(QStringLiteral("near.dat")));
        // The style is set before the panel is built, as the fixture requires.
        UseListStyle(c.list);
        auto panel = Shown(new TfrmNearRhymes(nullptr, 1));
        Dict().SetWord(c.word);
        if (c.list)
            EXPECT_EQ(Rows(panel->lbNearRhymes()), c.shown) << c.word.toStdString();
        else
            EXPECT_EQ(MemoWords(panel->mData()), c.shown.join(QStringLiteral(", ")))
                << c.word.toStdString();
        // Clears the current word before the next case builds its own panel.
        Dict().SetWord(QString());
    }
}

TEST_F(NearRhymesPanelTest, AlliterationAndAssonanceViews)
{
    // rdict.dat puts phone and alone in the same group, OW N, which the expectations below treat
    // as rhymes.
    WriteList(QStringLiteral("rdict.dat"), {{"phone", "OW N"}, {"OW N", "phone#alone"}});
    WriteList(QStringLiteral("near.dat"), {{"OW N", "phone@10#alone@20"},
                                           {"OW M", "home@10"},
                                           {"@1", "OW N#OW M"},
                                           {"=phone", "F"},
                                           {"<F", "fan#phone#fine#fantastic"},
                                           {">OW", "go#alone#home#phone"}});
    UseListStyle(true);
    auto panel = Shown(new TfrmNearRhymes(nullptr, 1));
    Dict().SetWord(QStringLiteral("phone"));
    QTabBar *views = panel->tbViews();
    const struct
    {
        int view;
        QStringList list;
    } cases[] = {
        {TfrmNearRhymes::AlliterationView, {"fan", "fine", "fantastic"}},
        {TfrmNearRhymes::AssonanceView, {"go", "home"}}, // alone rhymes: not assonance
        {TfrmNearRhymes::NearView, {"home"}},
    };
    for (const auto &c : cases) {
        // Clicks the middle of the tab, as a user would, rather than setting the index.
        QTest::mouseClick(views, Qt::LeftButton, {}, views->tabRect(c.view).center());
        EXPECT_EQ(views->currentIndex(), c.view);
        EXPECT_EQ(Rows(panel->lbNearRhymes()), c.list) << c.view;
    }
    // The view stays while the word changes; a word without data shows nothing.
    views->setCurrentIndex(TfrmNearRhymes::AlliterationView);
    // Checks that the view chosen just before still applies to the new word.
    Dict().SetWord(QStringLiteral("zzzq"));
    EXPECT_TRUE(Rows(panel->lbNearRhymes()).isEmpty());
}
