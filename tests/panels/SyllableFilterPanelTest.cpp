// The syllable filter in the caption strips of the rhymes, phrases and near-rhymes panels: one
// stored setting that all three follow, and the syllable headings of wrap style.
#include "PanelFixture.h"

#include "ListBox.h"
#include "ResultsMemo.h"
#include "SyllableFilterBox.h"
#include "frmNearRhymes.h"
#include "frmPhrases.h"
#include "frmRhymes.h"

class SyllableFilterPanelTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        WriteList(QStringLiteral("rdict.dat"), {{"night", "AY T"},
                                                {"AY T", "night#delight#kite#satellite#polite"},
                                                {"AY T[P]", "good night#overnight flight"},
                                                {"AY D", "ride#decide"}});
        WriteList(
            QStringLiteral("near.dat"),
            {{"AY T", "night@10#kite@20"}, {"AY D", "ride@10#decide@20"}, {"@1", "AY T#AY D"}});
    }
    // Holds the rhymes, phrases and near-rhymes panels, so each case can read all three at once.
    struct TPanels
    {
        std::unique_ptr<TfrmRhymes> rhymes;
        std::unique_ptr<TfrmPhrases> phrases;
        std::unique_ptr<TfrmNearRhymes> nearRhymes;
        // Reads list style from the list boxes and wrap style from the memo's plain text, with its
        // syllable headings included.
        QStringList Shown(bool list) const
        {
            if (list)
                return {Rows(rhymes->lbRhymes()).join(','), Rows(phrases->lbPhrases()).join(','),
                        Rows(nearRhymes->lbNearRhymes()).join(',')};
            return {rhymes->mData()->toPlainText(), phrases->mData()->toPlainText(),
                    nearRhymes->mData()->toPlainText()};
        }
        QList<int> Boxes() const
        {
            return {rhymes->SyllableFilter()->value(), phrases->SyllableFilter()->value(),
                    nearRhymes->SyllableFilter()->value()};
        }
    };
    // Each call builds a fresh set of three shown panels, which then read the stored filter.
    static TPanels Make()
    {
        return {PanelFixture::Shown(new TfrmRhymes(nullptr, 1)),
                PanelFixture::Shown(new TfrmPhrases(nullptr, 1)),
                PanelFixture::Shown(new TfrmNearRhymes(nullptr, 1))};
    }
};

TEST_F(SyllableFilterPanelTest, OneStoredFilterRulesAllThreePanels)
{
    const struct
    {
        bool list;
        // Every Up press raises the filter by one from 0 ("any"): 1, 2, 3, then 4, which shows 4
        // or more syllables.
        int steps; // up-arrow presses in the rhymes panel's box, from "any"
        QStringList shown;
    } cases[] = {
        {false,
         0,
         {"1 syllable\nnight, kite\n2 syllables\ndelight, polite\n3 syllables\nsatellite",
          "2 syllables\ngood night\n4 syllables\novernight flight",
          "1 syllable\nride\n"
          "2 syllables\ndecide"}},
        {false,
         2,
         {"2 syllables\ndelight, polite", "2 syllables\ngood night", "2 syllables\ndecide"}},
        {false, 4, {"", "4 syllables\novernight flight", ""}},
        {true,
         0,
         {"delight,kite,night,polite,satellite", "good night,overnight flight", "ride,decide"}},
        {true, 1, {"kite,night", "", "ride"}}, // list style: alphabetical, filtered
    };
    for (const auto &c : cases) {
        UseListStyle(c.list);
        // Resets the stored filter, so each case starts from "any" whatever the previous case
        // left.
        TDictSettings::Instance().SetSyllableFilter(0);
        TPanels panels = Make();
        Dict().SetWord(QStringLiteral("night"));
        // The Up keys go to the rhymes panel's box only, yet all three panels must follow.
        panels.rhymes->SyllableFilter()->setFocus();
        for (int i = 0; i < c.steps; ++i)
            QTest::keyClick(panels.rhymes->SyllableFilter(), Qt::Key_Up);
        EXPECT_EQ(panels.Shown(c.list), c.shown) << c.steps;
        // The other two boxes show the same value without being touched.
        EXPECT_EQ(panels.Boxes(), QList<int>(3, c.steps)) << c.steps;
        EXPECT_EQ(TDictSettings::Instance().GetSyllableFilter(), c.steps);
        // A panel made later (the next start) reads the stored filter back.
        TPanels later = Make();
        EXPECT_EQ(later.Boxes(), QList<int>(3, c.steps));
        EXPECT_EQ(later.Shown(c.list), c.shown) << c.steps;
        Dict().SetWord(QString());
    }
    // The last case left the stored filter at 1.
    EXPECT_EQ(Make().rhymes->SyllableFilter()->text(), QStringLiteral("Syl. 1"));
    TDictSettings::Instance().SetSyllableFilter(4);
    EXPECT_EQ(Make().rhymes->SyllableFilter()->text(), QStringLiteral("Syl. 4+"));
    TDictSettings::Instance().SetSyllableFilter(0);
    EXPECT_EQ(Make().rhymes->SyllableFilter()->text(), QStringLiteral("Syl. any"));
}

TEST_F(SyllableFilterPanelTest, AHeadingIsNoWord)
{
    TDictSettings::Instance().SetSyllableFilter(0);
    auto rhymes = Shown(new TfrmRhymes(nullptr, 1));
    Dict().SetWord(QStringLiteral("night"));
    TResultsMemo *memo = rhymes->mData();
    // Block 0 is "1 syllable", block 1 "night, kite", and block 2 the heading "2 syllables".
    const int second = memo->document()->findBlockByNumber(2).position(); // "2 syllables"
    // A double-click inside a heading must neither change the word nor pick one, and must trigger
    // no main-window action.
    ClickText(memo, second + 3, true);
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("night"));
    EXPECT_TRUE(Dict().GetPickedWord().isEmpty());
    EXPECT_TRUE(actions->triggered.isEmpty());
    // The first word under a heading is taken whole, not run into the heading's line.
    ClickText(memo, second + 14); // "2 syllables\n" is 12 characters; inside "delight"
    // A single click is enough here to make the clicked word current.
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("delight"));
}
