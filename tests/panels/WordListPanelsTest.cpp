/*
 * Tests the rhymes, phrases and Roundex word-list panels against two small key-value files that
 * SetUp writes. In the rhyme file, a word maps to its group, a group maps to "#"-separated words,
 * and a group followed by "[P]" maps to phrases. The second file maps codes to Roundex words. Each
 * test picks a style, makes a panel and sets words through Dict(). It then checks the list rows,
 * the memo text, the current and picked words and the actions that clicks trigger. MemoText
 * removes the syllable headings of the grouped panels, so every test compares bare words.
 */
#include "PanelFixture.h"

#include "ListBox.h"
#include "ResultsMemo.h"
#include "frmPhrases.h"
#include "frmRhymes.h"
#include "frmRoundex.h"

#include <QScrollBar>
#include <QStackedWidget>

namespace {
// The sorted list-style rows for "cat"; the group "AT" stores them as mat#cat#hat.
const QStringList CatRhymes = {"cat", "hat", "mat"};
}

class WordListPanelsTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // Several rows serve single tests: "read(1)" carries a pronunciation suffix, "[P]" is a
        // bare phrase key, "solo" has a one-word group and "fruit" mixes case.
        WriteList(QStringLiteral("rdict.dat"), {{"cat", "AT"},
                                                {"hat", "AT"},
                                                {"mat", "AT"},
                                                {"AT", "mat#cat#hat"},
                                                {"AT[P]", "new york#big apple"},
                                                {"[P]", "orphan phrase"},
                                                {"run", "UN"},
                                                {"UN", "run#sun#fun"},
                                                {"read", "EED"},
                                                {"read(1)", "ED"},
                                                {"EED", "read#seed"},
                                                {"ED", "red#bed#read"},
                                                {"solo", "OLO"},
                                                {"OLO", "solo"},
                                                {"fruit", "UIT"},
                                                {"UIT", "banana#Apple#cherry#apple"}});
        // The empty key gives the empty word a Roundex entry of its own.
        WriteList(QStringLiteral("sdxdict.dat"),
                  {{"T200", "cat#splat#chat"}, {"D600", "read#bread"}, {"", "empty key"}});
    }
    // The rhymes and phrases group their words under syllable headings; Roundex does not.
    static QString MemoText(TWordListFrame &panel)
    {
        return panel.SyllableFilter() ? MemoWords(panel.mData()) : panel.mData()->toPlainText();
    }
};

// Clicking row 1 makes "hat" current. "hat" maps to the same group, so the refill gives identical
// rows and row 1 stays selected. The lookup action's text becomes the new word.
TEST_F(WordListPanelsTest, ClickedListItemBecomesCurrentAndStaysSelected)
{
    UseListStyle(true);
    auto rhymes = Shown(new TfrmRhymes(nullptr, 1));
    Dict().SetWord(QStringLiteral("cat"));
    TListBox *list = rhymes->lbRhymes();
    ASSERT_EQ(Rows(list), CatRhymes);

    ClickRow(list, 1);

    EXPECT_EQ(Dict().GetWord(), QStringLiteral("hat"));
    EXPECT_EQ(Rows(list), CatRhymes); // refilled with the same entry
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(actions->triggered, QStringList({"actUpdateInfo", "actUpdateLookup"}));
    EXPECT_EQ(actions->Action(QStringLiteral("actUpdateLookup"))->text(), QStringLiteral("hat"));
}

TEST_F(WordListPanelsTest, SelectionFollowsTheIndexWhenTheListChanges)
{
    UseListStyle(true);
    auto rhymes = Shown(new TfrmRhymes(nullptr, 1));
    Dict().SetWord(QStringLiteral("cat"));
    // "mat" (row 2) becomes current; its group is the same, so row 2 is selected again.
    ClickRow(rhymes->lbRhymes(), 2);
    EXPECT_EQ(rhymes->lbRhymes()->ItemIndex(), 2);
    // A word whose list is shorter than the clicked index leaves nothing selected.
    Dict().SetWord(QStringLiteral("solo"));
    EXPECT_EQ(rhymes->lbRhymes()->ItemIndex(), -1);
}

// Row 0 is clicked first, so the list has focus and a current row; Down then moves to row 1 and
// makes "hat" current, just as a click would.
TEST_F(WordListPanelsTest, KeyboardMoveActsLikeAClick)
{
    UseListStyle(true);
    auto rhymes = Shown(new TfrmRhymes(nullptr, 1));
    Dict().SetWord(QStringLiteral("cat"));
    ClickRow(rhymes->lbRhymes(), 0);
    QTest::keyClick(rhymes->lbRhymes(), Qt::Key_Down);
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("hat"));
    EXPECT_EQ(rhymes->lbRhymes()->ItemIndex(), 1);
}

TEST_F(WordListPanelsTest, DoubleClickPicksTheItem)
{
    UseListStyle(true);
    auto rhymes = Shown(new TfrmRhymes(nullptr, 1));
    Dict().SetWord(QStringLiteral("cat"));
    ClickRow(rhymes->lbRhymes(), 2, true);
    EXPECT_EQ(Dict().GetPickedWord(), QStringLiteral("mat"));
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("mat")); // the first click of the two
}

// In wrap style, a click inside a word takes the whole phrase between commas, "big apple", not the
// single word.
TEST_F(WordListPanelsTest, WrapStyleClickTakesThePhraseBetweenCommas)
{
    auto phrases = Shown(new TfrmPhrases(nullptr, 1));
    Dict().SetWord(QStringLiteral("cat"));
    ASSERT_EQ(MemoText(*phrases), QStringLiteral("new york, big apple"));
    EXPECT_EQ(phrases->PageControl1()->currentWidget(), phrases->TabSheet2());

    // "new york, big " is 14 characters long, so offset 14 lands on the "a" of "apple".
    ClickText(phrases->mData(), WordsStart(phrases->mData()) + 14); // inside "apple"
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("big apple"));
    EXPECT_EQ(actions->Action(QStringLiteral("actUpdateLookup"))->text(),
              QStringLiteral("big apple"));
}

TEST_F(WordListPanelsTest, WrapStyleClickRightAfterTheCommaAndDoubleClick)
{
    auto rhymes = Shown(new TfrmRhymes(nullptr, 1));
    Dict().SetWord(QStringLiteral("cat"));
    ASSERT_EQ(MemoText(*rhymes), QStringLiteral("mat, cat, hat"));
    const int words = WordsStart(rhymes->mData());
    ClickText(rhymes->mData(), words + 4); // after ", " of "mat"
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("cat"));
    EXPECT_TRUE(rhymes->mData()->textCursor().selectedText().isEmpty());

    // In "mat, cat, hat", "h" is at 10, so offset 11 is the "a" of "hat". The double-click picks
    // the word without leaving a selection behind.
    ClickText(rhymes->mData(), words + 11, true); // inside "hat"
    EXPECT_EQ(Dict().GetPickedWord(), QStringLiteral("hat"));
    EXPECT_TRUE(rhymes->mData()->textCursor().selectedText().isEmpty());
}

// 400 words in one group, shown in a 160 by 120 panel, make the memo scroll. Clicking "word399"
// near the end must leave the scroll bar at its maximum after the refill.
TEST_F(WordListPanelsTest, WrapStyleClickKeepsThePlaceInALongEntry)
{
    QByteArray entry;
    for (int i = 0; i < 400; ++i)
        entry += "word" + QByteArray::number(i) + "#";
    WriteList(QStringLiteral("rdict.dat"),
              {{"word0", "ORD"}, {"word399", "ORD"}, {"ORD", entry.constData()}});
    auto rhymes = Shown(new TfrmRhymes(nullptr, 1), 160, 120);
    Dict().SetWord(QStringLiteral("word0"));
    QScrollBar *bar = rhymes->mData()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    const QString text = rhymes->mData()->toPlainText();
    // The offset is found in the memo's own text, so it points two characters into the shown
    // "word399".
    ClickText(rhymes->mData(), int(text.lastIndexOf(QStringLiteral("word399"))) + 2);
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("word399"));
    EXPECT_EQ(bar->value(), bar->maximum());
}

// The group holds both "Apple" and "apple", which may come in either order. Only their lowercase
// join is checked, followed by banana and cherry.
TEST_F(WordListPanelsTest, ListStyleSortsRegardlessOfCase)
{
    UseListStyle(true);
    // The panel is never shown here; it fills all the same.
    TfrmRhymes rhymes(nullptr, 1);
    Dict().SetWord(QStringLiteral("fruit"));
    const QStringList rows = Rows(rhymes.lbRhymes());
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.mid(0, 2).join(' ').toLower(), QStringLiteral("apple apple"));
    EXPECT_EQ(rows.mid(2), QStringList({"banana", "cherry"}));
}

TEST_F(WordListPanelsTest, OneWordGroupShowsInBothStyles)
{
    TfrmRhymes rhymes(nullptr, 1);
    Dict().SetWord(QStringLiteral("solo"));
    // A single word shows with no comma in wrap style.
    EXPECT_EQ(MemoText(rhymes), QStringLiteral("solo"));
    Dict().SetWrap(false);
    EXPECT_EQ(rhymes.PageControl1()->currentWidget(), rhymes.TabSheet1());
    EXPECT_EQ(Rows(rhymes.lbRhymes()), QStringList({"solo"}));
}

TEST_F(WordListPanelsTest, DisplayStyleChangeSwitchesPageAndRefills)
{
    TfrmRhymes rhymes(nullptr, 1);
    Dict().SetWord(QStringLiteral("run"));
    EXPECT_EQ(MemoText(rhymes), QStringLiteral("run, sun, fun"));
    // While wrap style is on, only the memo is filled and the list stays empty.
    EXPECT_EQ(rhymes.lbRhymes()->Count(), 0);
    Dict().SetWrap(false);
    EXPECT_EQ(Rows(rhymes.lbRhymes()), QStringList({"fun", "run", "sun"}));
    Dict().SetWrap(true);
    EXPECT_EQ(rhymes.PageControl1()->currentWidget(), rhymes.TabSheet2());
}

// A panel built for mode 0 is not filled in mode 1, and the switch to mode 0 alone does not fill
// it; the next word does.
TEST_F(WordListPanelsTest, PanelOfTheOtherModeWaitsForItsModeAndAWordChange)
{
    auto lookupMode = std::make_unique<TfrmRhymes>(nullptr, 0);
    Dict().SetWord(QStringLiteral("cat"));
    EXPECT_TRUE(MemoText(*lookupMode).isEmpty());

    Dict().SetMode(0);
    EXPECT_TRUE(MemoText(*lookupMode).isEmpty()); // the mode change alone refills nothing
    Dict().SetWord(QStringLiteral("run"));
    EXPECT_EQ(MemoText(*lookupMode), QStringLiteral("run, sun, fun"));
}

// The word is set before the panel exists, and the constructor fills the panel at once.
TEST_F(WordListPanelsTest, PanelCreatedInItsModeFillsAtOnce)
{
    Dict().SetWord(QStringLiteral("run"));
    TfrmRhymes rhymes(nullptr, 1);
    EXPECT_EQ(MemoText(rhymes), QStringLiteral("run, sun, fun"));
}

// For "running", wrap style shows nothing, while list style falls back to the stem "run". A word
// with neither an entry nor a stem then empties the list.
TEST_F(WordListPanelsTest, StemFallbackInListStyleOnly)
{
    TfrmRhymes rhymes(nullptr, 1);
    Dict().SetWord(QStringLiteral("running")); // absent; its stem "run" is present
    EXPECT_TRUE(MemoText(rhymes).isEmpty());
    Dict().SetWrap(false);
    EXPECT_EQ(Rows(rhymes.lbRhymes()), QStringList({"fun", "run", "sun"}));
    Dict().SetWord(QStringLiteral("zzz"));
    EXPECT_EQ(rhymes.lbRhymes()->Count(), 0);
}

// "read(1)" picks the group "ED" by its full key, while Roundex uses the word "read" without the
// suffix.
TEST_F(WordListPanelsTest, PronunciationSuffixPicksTheGroupButRoundexUsesTheWord)
{
    TfrmRhymes rhymes(nullptr, 1);
    TfrmRoundex roundex(nullptr, 1);
    Dict().SetWord(QStringLiteral("read(1)"));
    EXPECT_EQ(MemoText(rhymes), QStringLiteral("red, bed, read"));
    EXPECT_EQ(MemoText(roundex), QStringLiteral("read, bread")); // code of "read": D600
}

// A word with no entry takes its phrases from the bare "[P]" key, whereas a known word whose group
// has no "[P]" key shows nothing.
TEST_F(WordListPanelsTest, PhrasesOfAWordWithoutEntryComeFromTheBareKey)
{
    TfrmPhrases phrases(nullptr, 1);
    Dict().SetWord(QStringLiteral("unknown"));
    EXPECT_EQ(MemoText(phrases), QStringLiteral("orphan phrase"));
    Dict().SetWord(QStringLiteral("run")); // "UN[P]" is absent
    EXPECT_TRUE(MemoText(phrases).isEmpty());
}

// Roundex rows keep the file order cat, splat, chat unsorted and use 13-pixel rows. The panel's
// Items list is exactly what the list shows. A double-click on the list makes the word current but
// picks nothing.
TEST_F(WordListPanelsTest, RoundexKeepsTheEntryOrderAndIgnoresListDoubleClicks)
{
    UseListStyle(true);
    auto roundex = Shown(new TfrmRoundex(nullptr, 1));
    Dict().SetWord(QStringLiteral("cat"));
    TListBox *list = roundex->lbSoundex();
    EXPECT_EQ(list->ItemHeight(), 13);
    ASSERT_EQ(Rows(list), QStringList({"cat", "splat", "chat"}));
    EXPECT_EQ(roundex->Items(), Rows(list)); // the rows are the panel's own list

    ClickRow(list, 2, true);
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("chat")); // the click ran
    EXPECT_TRUE(Dict().GetPickedWord().isEmpty());       // the double-click did not
}

TEST_F(WordListPanelsTest, RoundexMemoDoubleClickPicks)
{
    auto roundex = Shown(new TfrmRoundex(nullptr, 1));
    Dict().SetWord(QStringLiteral("cat"));
    ASSERT_EQ(MemoText(*roundex), QStringLiteral("cat, splat, chat"));
    // In "cat, splat, chat", "c" of "chat" is at 12, so offset 14 falls inside that word.
    ClickText(roundex->mData(), 14, true); // "chat" shares the code of "cat"
    EXPECT_EQ(Dict().GetPickedWord(), QStringLiteral("chat"));
    EXPECT_EQ(MemoText(*roundex), QStringLiteral("cat, splat, chat"));
}

TEST_F(WordListPanelsTest, RoundexOfTheEmptyWordLooksUpTheEmptyKey)
{
    TfrmRoundex roundex(nullptr, 1);
    // "x" comes first, so the empty word follows a different word.
    Dict().SetWord(QStringLiteral("x"));
    Dict().SetWord(QString());
    EXPECT_EQ(MemoText(roundex), QStringLiteral("empty key"));
}

// With UI fonts enabled, SetUIFont sets 15 points on both the phrase list and the memo.
TEST_F(WordListPanelsTest, UIFontReachesTheLists)
{
    TDictSettings::Instance().Ini().WriteBool(QStringLiteral("MainForm"),
                                              QStringLiteral("EnableUIFonts"), true);
    TfrmPhrases phrases(nullptr, 1);
    TFontInfo font;
    font.Face = QStringLiteral("Courier New");
    font.Size = 15;
    Dict().SetUIFont(font);
    EXPECT_EQ(phrases.lbPhrases()->font().pointSize(), 15);
    EXPECT_EQ(phrases.mData()->font().pointSize(), 15);
    // The phrases memo still shows no selection after the font brought its colours.
    const QPalette pal = phrases.mData()->palette();
    EXPECT_EQ(pal.color(QPalette::Highlight), pal.color(QPalette::Base));
}
