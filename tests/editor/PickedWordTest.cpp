/*
 * Checks how a word picked in the dictionary through Dict().SetPickedWord reaches the editor.
 * SetText places the text and caret. The word replaces the word at or touching the caret, or is
 * inserted where there is none. The tests also cover when a pick is ignored and how it undoes.
 */
#include "FrameFixture.h"

#include <QTabWidget>

using PickedWord = FrameFixture;

TEST_F(PickedWord, ReplacesTheWordAtTheCaretWithAttachedPunctuation)
{
    // Caret 5 lies inside 'cat,'. The comma goes with the word, and the caret ends after 'gold' at
    // 4 + 4 = 8.
    SetText(QStringLiteral("the cat, sat"), 5);
    Dict().SetPickedWord(QStringLiteral("gold"));
    EXPECT_EQ(editor()->toPlainText(), "the gold sat");
    EXPECT_EQ(editor()->textCursor().position(), 8);
    EXPECT_FALSE(editor()->textCursor().hasSelection());
}

TEST_F(PickedWord, CaretAtTheWordsStartOrEndReplacesThatWord)
{
    // Position 4 starts 'dog' and 3 ends 'cat', so a caret on either edge picks that word.
    SetText(QStringLiteral("cat dog"), 4);
    Dict().SetPickedWord(QStringLiteral("fox"));
    EXPECT_EQ(editor()->toPlainText(), "cat fox");
    SetText(QStringLiteral("cat dog"), 3);
    Dict().SetPickedWord(QStringLiteral("owl"));
    EXPECT_EQ(editor()->toPlainText(), "owl dog");
}

TEST_F(PickedWord, AfterTheLastWordAndATrailingSpaceTheLastWordIsReplaced)
{
    // Position 20 is the 11 characters of the first line plus 'red rose ', the end of the
    // paragraph after its trailing space.
    SetText(QStringLiteral("first line\nred rose \nnext"), 20);
    Dict().SetPickedWord(QStringLiteral("tulip"));
    EXPECT_EQ(editor()->toPlainText(), "first line\nred tulip \nnext");
}

TEST_F(PickedWord, InAnEmptyParagraphTheWordIsInsertedAtTheCaret)
{
    // Position 4 is the empty middle paragraph.
    SetText(QStringLiteral("one\n\ntwo"), 4);
    Dict().SetPickedWord(QStringLiteral("gold"));
    EXPECT_EQ(editor()->toPlainText(), "one\ngold\ntwo");
}

TEST_F(PickedWord, OnlyTheCaretsParagraphIsTouched)
{
    // Caret 6 starts 'beta'; 'alpha' stays.
    SetText(QStringLiteral("alpha\nbeta"), 6);
    Dict().SetPickedWord(QStringLiteral("gamma"));
    EXPECT_EQ(editor()->toPlainText(), "alpha\ngamma");
}

TEST_F(PickedWord, IsIgnoredWhileTheEditorCannotTakeTheFocus)
{
    SetText(QStringLiteral("cat"), 1);
    // Both a hidden and a disabled editor leave the text unchanged.
    editor()->hide();
    Dict().SetPickedWord(QStringLiteral("gold"));
    EXPECT_EQ(editor()->toPlainText(), "cat");
    editor()->show();
    editor()->setEnabled(false);
    Dict().SetPickedWord(QStringLiteral("gold"));
    EXPECT_EQ(editor()->toPlainText(), "cat");
}

TEST_F(PickedWord, IsOneUndoStep)
{
    SetText(QStringLiteral("the cat"), 5);
    Dict().SetPickedWord(QStringLiteral("gold"));
    editor()->undo();
    EXPECT_EQ(editor()->toPlainText(), "the cat");
}

// A word picked on another tab (the hyperbolic thesaurus) goes into the document all the same.
TEST_F(PickedWord, ReachesTheDocumentWhileAnotherTabIsShown)
{
    SetText(QStringLiteral("bright day"), 2);
    ASSERT_GT(frame->PageControl1()->count(), 1);
    // Unlike hide() above, an editor that is invisible only because another tab is current still
    // takes the word.
    frame->PageControl1()->setCurrentIndex(1);
    ASSERT_FALSE(editor()->isVisible());
    Dict().SetPickedWord(QStringLiteral("vivid"));
    EXPECT_EQ(editor()->toPlainText(), "vivid day");
}
