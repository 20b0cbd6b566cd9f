/*
 * Checks the main window's lookup box. Typed text is looked up once after a debounce pause. A
 * clicked rhyme or pronunciation button becomes the current word without an extra lookup. The
 * history keeps nine distinct words, and status bar panel 3 counts pronunciations. Each test
 * writes settings and starts the shown window through ShellFixture. It then drives the box with
 * simulated keys, clicks and focus events. It waits out the debounce before checking the
 * dictionary's word and the words a WordListener recorded.
 */
#include "ShellFixture.h"

#include "AppComponents.h"

#include "Common.h"
#include "DictStatusBar.h"
#include "ListBox.h"
#include "LookupBox.h"
#include "PronunciationBar.h"
#include "ResultsMemo.h"
#include "frmRhymes.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {
// Finds the rhymes panel by class name among the application's components. The qobject_cast yields
// null if no such component exists, so tests assert on the result before using it.
TfrmRhymes *RhymesPanel()
{
    return qobject_cast<TfrmRhymes *>(FindAppComponent(QStringLiteral("TfrmRhymes")));
}
} // namespace

class LookupBoxTest : public ShellFixture
{
protected:
    // Sends the text one key click at a time to the combo's line edit, so each character goes
    // through the box's edit handling as real typing would.
    void Type(const QString &text)
    {
        QLineEdit *edit = program.window->cmbLookup()->lineEdit();
        QTest::keyClicks(edit, text);
    }
    QString StatusText() const { return program.window->StatusBar1()->Panel(3)->text(); }
};

TEST_F(LookupBoxTest, TypingIsLookedUpOnceAfterThePause)
{
    WriteSettings();
    StartShown();
    WordListener heard(Dict());
    Type(QStringLiteral("Love!"));
    // Half the debounce interval is too soon for the lookup, so the listener must still be empty
    // here.
    QTest::qWait(TDictionaryList::DebounceMs / 2);
    EXPECT_TRUE(heard.words.isEmpty()) << "a lookup before the pause";
    WaitForDebounce();
    // "Love!" is heard as "love": the lookup word is lowercased and stripped of punctuation.
    EXPECT_EQ(heard.words, QStringList{QStringLiteral("love")});
    ASSERT_NE(RhymesPanel(), nullptr);
    EXPECT_TRUE(RhymesPanel()->mData()->toPlainText().contains(QStringLiteral("glove")));
    EXPECT_EQ(StatusText(), QStringLiteral("1 pronunciation for 'love'"));

    // Enter with the same text finds the word unchanged: nothing new.
    QTest::keyClick(program.window->cmbLookup()->lineEdit(), Qt::Key_Return);
    // Still exactly one word heard, so Enter did not trigger a second lookup of the same text.
    WaitForDebounce();
    EXPECT_EQ(heard.words.size(), 1);
}

TEST_F(LookupBoxTest, ClickedRhymeBecomesCurrentWithoutSecondLookup)
{
    // IsListMode=1 shows the rhymes in a list box, whose rows this test clicks.
    WriteSettings("IsListMode=1\r\n");
    StartShown();
    Type(QStringLiteral("love"));
    WaitForDebounce();
    TfrmRhymes *panel = RhymesPanel();
    ASSERT_NE(panel, nullptr);
    TListBox *list = panel->lbRhymes();
    int row = -1;
    // Scans the list for glove; the last match wins, and row stays -1 if it is absent.
    for (int i = 0; i < list->Count(); ++i)
        if (list->ItemText(i) == QStringLiteral("glove"))
            row = i;
    ASSERT_GE(row, 0) << "love's rhymes are not listed";

    // The listener is created after the typed lookup, so it records only what the click causes.
    WordListener heard(Dict());
    const QRect item = list->visualRect(list->Model()->index(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    WaitForDebounce();
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("glove"));
    EXPECT_EQ(program.window->cmbLookup()->currentText(), QStringLiteral("glove"));
    EXPECT_EQ(heard.words, QStringList{QStringLiteral("glove")}) << "looked up more than once";
    ASSERT_EQ(list->ItemIndex(), row);
    EXPECT_EQ(list->ItemText(list->ItemIndex()), QStringLiteral("glove"));
}

TEST_F(LookupBoxTest, StatusCountsPronunciationsAndBarsOfferThem)
{
    WriteSettings();
    StartShown();
    Type(QStringLiteral("read"));
    WaitForDebounce();
    // "read" has two pronunciations, so only the first two bar buttons are enabled.
    EXPECT_EQ(StatusText(), QStringLiteral("2 pronunciations for 'read'"));
    TPronunciationBar *bar = Docking()->Common()->pnlPronunciation();
    EXPECT_TRUE(bar->Button(0)->isEnabled());
    EXPECT_TRUE(bar->Button(1)->isEnabled());
    EXPECT_FALSE(bar->Button(2)->isEnabled());

    // A variant is counted by its lookup word; an unknown word has none but a guessed one, and
    // a text that is no word not even that.
    Dict().SetWord(QStringLiteral("read(1)"));
    EXPECT_EQ(StatusText(), QStringLiteral("2 pronunciations for 'read'"));
    Dict().SetWord(QStringLiteral("xyzzy"));
    EXPECT_EQ(StatusText(), QStringLiteral("Guessed pronunciation for 'xyzzy'"));
    Dict().SetWord(QStringLiteral("xyzzy 42"));
    EXPECT_EQ(StatusText(), QStringLiteral("0 pronunciations for 'xyzzy 42'"));
    // An empty word leaves the panel blank, not showing a zero count.
    Dict().SetWord(QString());
    EXPECT_TRUE(StatusText().isEmpty());
}

TEST_F(LookupBoxTest, HistoryKeepsTheLastNineDistinctWords)
{
    WriteSettings();
    StartShown();
    TLookupBox *box = program.window->cmbLookup();
    QStringList typed;
    // Ten distinct words are set directly with setEditText. Each one waits out the debounce, so
    // every word is looked up and offered to the history.
    for (int i = 0; i < 10; ++i) {
        const QString word = QStringLiteral("word%1").arg(i);
        box->setEditText(word);
        typed << word;
        WaitForDebounce();
    }
    // Nine are kept, so word0 drops out: typed.mid(1) is word1 to word9, in the order they were
    // entered.
    EXPECT_EQ(box->History(), typed.mid(1));
    EXPECT_EQ(box->currentText(), QStringLiteral("word9")) << "the typed text was replaced";
    // Blank text adds nothing, and the repeated word5 is neither added again nor moved, so the
    // history stays exactly as before.
    box->setEditText(QStringLiteral("   "));
    WaitForDebounce();
    box->setEditText(QStringLiteral("word5"));
    WaitForDebounce();
    EXPECT_EQ(box->History(), typed.mid(1));
}

TEST_F(LookupBoxTest, CutWithBoxFocusedTakesTheWholeText)
{
    WriteSettings();
    TfrmRhymeDict *window = StartShown();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QLineEdit *edit = window->cmbLookup()->lineEdit();
    edit->setFocus();
    window->cmbLookup()->setEditText(QStringLiteral("true love"));
    // Only "true" is selected, yet Ctrl+X cuts the whole text and leaves the box empty.
    edit->setSelection(0, 4);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("true love"));
    EXPECT_TRUE(window->cmbLookup()->currentText().isEmpty());
}

TEST_F(LookupBoxTest, PickedWordIsShownWithoutLookup)
{
    WriteSettings();
    StartShown();
    WordListener heard(Dict());
    // ShowWordInLookupBox sets the box text without asking the dictionary for a lookup.
    ShowWordInLookupBox(QStringLiteral("seed"));
    WaitForDebounce();
    EXPECT_EQ(program.window->cmbLookup()->currentText(), QStringLiteral("seed"));
    EXPECT_TRUE(heard.words.isEmpty());
}

// Enter on an unchanged word leaves a delay requested; the next click must not inherit it.
TEST_F(LookupBoxTest, DelayLeftByTheBoxDoesNotReachTheNextClick)
{
    WriteSettings("IsListMode=1\r\n");
    StartShown();
    QLineEdit *edit = program.window->cmbLookup()->lineEdit();
    Type(QStringLiteral("love"));
    WaitForDebounce();
    QTest::keyClick(edit, Qt::Key_Return);
    TListBox *list = RhymesPanel()->lbRhymes();
    // The click targets row 2, which the fixture's data puts glove on.
    ASSERT_EQ(list->ItemText(2), QStringLiteral("glove"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->Model()->index(2)).center());
    // Checked before any wait: the click must be looked up at once, not after the debounce.
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("glove")) << "the click was looked up late";
    WaitForDebounce();
    EXPECT_EQ(list->ItemIndex(), 2);

    // Selecting everything first makes the typed "read" replace "glove".
    edit->selectAll();
    Type(QStringLiteral("read"));
    WaitForDebounce();
    QTest::keyClick(edit, Qt::Key_Return);
    TPronunciationBar *bar = Docking()->Common()->pnlPronunciation();
    // Button 1 picks the second pronunciation, whose lookup word is "read(1)".
    QTest::mouseClick(bar->Button(1), Qt::LeftButton);
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("read(1)"));
    WaitForDebounce();
    EXPECT_TRUE(bar->Button(1)->isChecked());
    EXPECT_FALSE(bar->Button(0)->isChecked());
}

// However the focus comes back into the box (the menu bar's keyboard mode, a pop-up, the window),
// the box shows the word already looked up and a chosen pronunciation stays.
TEST_F(LookupBoxTest, FocusComingBackKeepsTheChosenPronunciation)
{
    WriteSettings();
    StartShown();
    QLineEdit *edit = program.window->cmbLookup()->lineEdit();
    edit->setFocus();
    Type(QStringLiteral("Read"));
    WaitForDebounce();
    TPronunciationBar *bar = Docking()->Common()->pnlPronunciation();
    QTest::mouseClick(bar->Button(1), Qt::LeftButton);
    ASSERT_EQ(Dict().GetWord(), QStringLiteral("read(1)"));
    for (Qt::FocusReason reason : {Qt::MenuBarFocusReason, Qt::PopupFocusReason,
                                   Qt::ActiveWindowFocusReason, Qt::OtherFocusReason}) {
        // Each focus event is sent straight to the combo, imitating focus returning for that
        // reason.
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(program.window->cmbLookup(), &in);
        WaitForDebounce();
        EXPECT_EQ(Dict().GetWord(), QStringLiteral("read(1)")) << reason;
    }
    edit->selectAll();
    // Typing new text after the focus events still starts a normal lookup.
    Type(QStringLiteral("reed"));
    WaitForDebounce();
    EXPECT_EQ(Dict().GetWord(), QStringLiteral("reed")) << "a new word is still looked up";
}
