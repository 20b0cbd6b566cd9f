/*
 * Shows results as read-only wrapped text, either plain through SetText or as headed sections
 * through SetSections, whose heading blocks carry the user state kHeadingState so CaretOnHeading
 * can tell them from words. Both setters skip an unchanged text and rebuild inside a
 * TUpdateBracket. On a click, QPlainTextEdit moves the caret first, then IsOnText checks the line
 * rectangles to decide whether to emit a signal; the receiver reads WordUnderCaret.
 */
#include "ResultsMemo.h"

#include "EntryText.h"
#include "UpdateBracket.h"

#include <QMouseEvent>
#include <QStringList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>

TResultsMemo::TResultsMemo(QWidget *parent, const QString &name) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    setUndoRedoEnabled(false);
    viewport()->setCursor(Qt::PointingHandCursor);
}

void TResultsMemo::SetText(const QString &text)
{
    // A click usually brings back the same entry: keep the reader's place in it.
    if (text == toPlainText())
        return;
    TUpdateBracket bracket(this);
    setPlainText(text);
}

namespace {
constexpr int kHeadingState = 1; // the user state of a heading's block
} // namespace

void TResultsMemo::SetSections(const QList<TSection> &sections)
{
    QStringList lines;
    // Heading and text each count as one line, matching the blocks built below, so the comparison
    // holds only when the same sections come again.
    for (const TSection &section : sections)
        lines << section.heading << section.text;
    if (lines.join(QLatin1Char('\n')) == toPlainText())
        return; // as SetText: keep the reader's place
    TUpdateBracket bracket(this);
    clear();
    QTextCursor cursor(document());
    cursor.beginEditBlock(); // one layout at the end, not one per insertion
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    QColor quiet = palette().color(QPalette::Text);
    quiet.setAlphaF(0.55f); // readable, yet plainly not one of the words
    heading.setForeground(quiet);
    QTextBlockFormat headingBlock;
    headingBlock.setTopMargin(4);
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        // The first heading gets the default format so the text starts at the top; each later
        // heading gets the 4-pixel top margin that sets sections apart.
        cursor.setBlockFormat(i > 0 ? headingBlock : QTextBlockFormat());
        cursor.block().setUserState(kHeadingState);
        cursor.insertText(sections[i].heading, heading);
        // An empty character format keeps the body text from inheriting the heading's bold, faded
        // face.
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.block().setUserState(0);
        cursor.insertText(sections[i].text);
    }
    cursor.endEditBlock();
    SetCaretPosition(0);
}

bool TResultsMemo::CaretOnHeading() const
{
    return textCursor().block().userState() == kHeadingState;
}

int TResultsMemo::CaretPosition() const
{
    return textCursor().position();
}

void TResultsMemo::SetCaretPosition(int position)
{
    QTextCursor cursor = textCursor();
    // characterCount includes the final paragraph separator, so for "ab" (3 characters) a request
    // of 5 becomes 2 and -1 becomes 0.
    cursor.setPosition(qBound(0, position, document()->characterCount() - 1));
    setTextCursor(cursor);
}

QString TResultsMemo::WordUnderCaret()
{
    TUpdateBracket bracket(this);
    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    auto [start, end] = EntryText::WordBounds(block.text(), cursor.positionInBlock());
    // WordBounds gives offsets within the block; adding the block's start makes them document
    // positions, so a block at 40 with bounds 5 and 10 selects 45 to 50.
    start += block.position();
    end += block.position();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    const QString word = EntryText::TrimControls(cursor.selectedText());
    cursor.setPosition(start);
    setTextCursor(cursor);
    return word;
}

void TResultsMemo::HideSelection()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Highlight, pal.color(QPalette::Base));
    pal.setColor(QPalette::HighlightedText, pal.color(QPalette::Text));
    setPalette(pal);
}

bool TResultsMemo::IsOnText(const QPoint &point) const
{
    const QTextCursor at = cursorForPosition(point);
    const QTextBlock block = at.block();
    if (!block.isValid() || block.text().isEmpty() || !block.layout())
        return false;
    // Line rectangles are relative to their block, so they are moved by the block's place in the
    // viewport, scroll offset included.
    const QPointF origin = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
        const QRectF line = block.layout()->lineAt(i).naturalTextRect().translated(origin);
        // The 2-pixel slack lets a click on the edge of a line's last character still count.
        if (line.adjusted(0, 0, 2, 0).contains(point))
            return true;
    }
    return false;
}

// A click on the blank space around the words (below the last line, after a line's end) would
// otherwise take the word nearest to it, usually the last one.
void TResultsMemo::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && IsOnText(event->position().toPoint()))
        emit Clicked();
}

void TResultsMemo::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && IsOnText(event->position().toPoint()))
        emit DoubleClicked();
}
