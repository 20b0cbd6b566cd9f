/*
 * Checks the three gutter columns beside the editor: line numbers, syllable counts and verse-form
 * patterns. Each test drives the frame from the fixture by setting text, broadcasting actions or
 * changing TDictSettings. It then reads the gutters back through RowText, their geometry or a
 * grabbed image. Expected widths are recomputed from font metrics, and verse forms are written as
 * files into the fixture's directory before an update broadcast loads them.
 */
#include "AlignPanel.h"
#include "EditorGutter.h"
#include "FrameFixture.h"
#include "Syllables.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <tuple>

namespace {
class Gutters : public FrameFixture
{
protected:
    TEditorGutter *lines() const { return frame->pgLineNumbers(); }
    TEditorGutter *syllables() const { return frame->pgSyllables(); }
    TEditorGutter *forms() const { return frame->pgCustomData(); }

    // Creates the Verse Forms folder, writes name.txt there and selects the form by that name.
    // Tests then broadcast actVerseFormsUpdate to load it.
    void WriteVerseForm(const QString &name, const QByteArray &text)
    {
        QDir().mkpath(dir.path() + QStringLiteral("Verse Forms"));
        dir.write(QStringLiteral("Verse Forms/") + name + QStringLiteral(".txt"), text);
        TDictSettings::Instance().SelectVerseForm(name);
    }
    // Mirrors the width rule the tests expect: the advance of as many zeros as there are digits,
    // plus 4, but never under 24. A 7-pixel digit measures 7, below 21, so 24; five 9-pixel digits
    // measure 45, so 49.
    static int ExpectedLineNumberWidth(const TDictEditor *editor, int digits)
    {
        const int measure = editor->fontMetrics().horizontalAdvance(QString(digits, u'0'));
        return measure < 21 ? 24 : measure + 4;
    }
};

// Rows of the picture, from top down, with a pixel whose strongest channel is the ink's
// (antialiasing blends glyph edges into the background).
int InkedRowsBelow(const QImage &image, int top, int channel)
{
    // A pixel is ink when the chosen channel (0 red, 1 green, 2 blue) beats each other channel by
    // more than 40. For channel 0, (200, 120, 90) qualifies; (200, 170, 90) does not, since 200 is
    // not above 210.
    auto ink = [channel](QColor c) {
        const int v[3] = {c.red(), c.green(), c.blue()};
        return v[channel] > v[(channel + 1) % 3] + 40 && v[channel] > v[(channel + 2) % 3] + 40;
    };
    int rows = 0;
    // Each row counts once, at its first inked pixel. A negative top is clamped to row 0.
    for (int y = std::max(0, top); y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image.pixelColor(x, y))) {
                ++rows;
                break;
            }
    return rows;
}
} // namespace

// 'hello world' has three syllables and the last line four. The blank line, the line holding only
// 0, and row 4 past the text all show nothing.
TEST_F(Gutters, SyllableRowsShowTheCountExceptForEmptyAndZeroLines)
{
    editor()->setPlainText(QStringLiteral("hello world\n\n0\nThe fire burned bright."));
    EXPECT_EQ(syllables()->RowText(0), "3");
    EXPECT_EQ(syllables()->RowText(1), "");
    EXPECT_EQ(syllables()->RowText(2), "");
    EXPECT_EQ(syllables()->RowText(3), "4");
    EXPECT_EQ(syllables()->RowText(4), "");
}

TEST_F(Gutters, AWrappedLineShowsItsCountOnItsFirstRow)
{
    editor()->SetWordWrap(true);
    // Twelve copies of the two words give one 60-syllable paragraph, which wraps over several
    // display rows once events are processed.
    const QString paragraph = QStringLiteral("beautiful yellow ").repeated(12).trimmed();
    editor()->setPlainText(paragraph + QStringLiteral("\nThe fire burned bright."));
    QCoreApplication::processEvents();
    const int rows = editor()->DisplayLineCount();
    ASSERT_GT(rows, 2);
    EXPECT_EQ(syllables()->RowText(0), QString::number(12 * 5));
    // Continuation rows stay blank; the second paragraph lands on the last display row.
    for (int row = 1; row < rows - 1; ++row)
        EXPECT_EQ(syllables()->RowText(row), "") << row;
    EXPECT_EQ(syllables()->RowText(rows - 1), "4");
}

TEST_F(Gutters, SyllableRowsAreEmptyWhileTheActionIsUnchecked)
{
    editor()->setPlainText(QStringLiteral("hello world"));
    actions->Action("actViewSyllableCnt")->setChecked(false);
    EXPECT_EQ(syllables()->RowText(0), "");
}

TEST_F(Gutters, LineNumberWidthFollowsTheDigitsOfTheRowCount)
{
    // Nine rows fit one digit. Appending a tenth needs two, and the width must follow.
    editor()->setPlainText(QStringLiteral("x\n").repeated(8) + QStringLiteral("x"));
    ASSERT_EQ(editor()->DisplayLineCount(), 9);
    EXPECT_EQ(lines()->width(), ExpectedLineNumberWidth(editor(), 1));
    editor()->appendPlainText(QStringLiteral("x"));
    ASSERT_EQ(editor()->DisplayLineCount(), 10);
    EXPECT_EQ(lines()->width(), ExpectedLineNumberWidth(editor(), 2));
    // 12345 copies of 'x\n' leave an empty last paragraph, so there are 12346 rows, five digits. A
    // width above 24 means five zeros measure at least 21.
    editor()->setPlainText(QStringLiteral("x\n").repeated(12345));
    EXPECT_EQ(lines()->width(), ExpectedLineNumberWidth(editor(), 5));
    EXPECT_GT(lines()->width(), 24);
}

TEST_F(Gutters, ColumnsStandLeftToRightAndCloseUpWhenOneIsHidden)
{
    // The column is asserted visible only after verse forms are enabled and the action is
    // broadcast again.
    Broadcast("actViewCustomDataGutter");
    TDictSettings::Instance().SetShowVerseForms(true);
    Broadcast("actViewCustomDataGutter");
    ASSERT_FALSE(forms()->isHidden());
    TAlignPanel *panel = frame->AlignPanel1();
    // Columns sit edge to edge from x 0. The panel is exactly as wide as all three and as tall as
    // the forms column.
    EXPECT_EQ(lines()->x(), 0);
    EXPECT_EQ(syllables()->x(), lines()->width());
    EXPECT_EQ(forms()->x(), lines()->width() + syllables()->width());
    EXPECT_EQ(panel->width(), lines()->width() + syllables()->width() + forms()->width());
    EXPECT_EQ(forms()->height(), panel->height());

    // Hiding a column shifts the ones to its right by its width. With both others hidden, the
    // forms column starts at 0 and alone fills the panel.
    Broadcast("actViewLineNumbers", false);
    EXPECT_TRUE(lines()->isHidden());
    EXPECT_EQ(syllables()->x(), 0);
    EXPECT_EQ(forms()->x(), syllables()->width());
    Broadcast("actViewSyllableCnt", false);
    EXPECT_EQ(forms()->x(), 0);
    EXPECT_EQ(panel->width(), forms()->width());
    Broadcast("actViewLineNumbers", true);
    EXPECT_EQ(forms()->x(), lines()->width());
}

TEST_F(Gutters, InitializeShowsTheGuttersTheSettingsAskFor)
{
    TDictSettings &settings = TDictSettings::Instance();
    settings.SetShowLineNumbers(false);
    settings.SetShowSyllables(true);
    settings.SetShowVerseForms(true);
    frame->Initialize(1);
    EXPECT_TRUE(lines()->isHidden());
    EXPECT_FALSE(syllables()->isHidden());
    EXPECT_FALSE(forms()->isHidden());
    EXPECT_TRUE(frame->PanelsPlaced());
}

TEST_F(Gutters, InitializeAppliesTheStoredEditorSettings)
{
    TDictSettings &settings = TDictSettings::Instance();
    // Each tuple is the setting, the stored tab stops and the stops the editor should end with: 3
    // passes through, 0 becomes 1 and 500 becomes 64.
    for (const auto &[on, stops, applied] :
         {std::tuple{true, 3, 3}, {false, 0, 1}, {true, 500, 64}}) {
        settings.SetPersistentBlocks(on);
        settings.SetSmartTabs(on);
        settings.SetTabStops(stops);
        // Initialize runs again for every tuple, so repeat initializations must apply the values
        // too.
        frame->Initialize(1);
        EXPECT_EQ(frame->plMain()->PersistentBlocks(), on);
        EXPECT_EQ(frame->plMain()->SmartTabs, on);
        EXPECT_EQ(frame->plMain()->TabStops(), applied) << stops;
    }
}

TEST_F(Gutters, VerseFormUpdateLoadsThePatternAndSizesTheColumn)
{
    // The third line is the longest and sets the width. RowText is blank past the three lines and
    // for row -1.
    WriteVerseForm(QStringLiteral("Tercet"), "a 8\nb 8\na 8 and a much longer pattern\n");
    Broadcast("actVerseFormsUpdate");
    ASSERT_EQ(frame->VerseFormLines().size(), 3);
    EXPECT_EQ(forms()->RowText(0), "a 8");
    EXPECT_EQ(forms()->RowText(2), "a 8 and a much longer pattern");
    EXPECT_EQ(forms()->RowText(3), "");
    EXPECT_EQ(forms()->RowText(-1), "");
    const int widest = forms()->fontMetrics().horizontalAdvance("a 8 and a much longer pattern");
    EXPECT_EQ(forms()->width(), std::max(20, widest) + 4);

    // A one-line form, updated again, must resize the column rather than keep the old width.
    WriteVerseForm(QStringLiteral("Short"), "x\n");
    Broadcast("actVerseFormsUpdate");
    EXPECT_EQ(forms()->width(), std::max(20, forms()->fontMetrics().horizontalAdvance("x")) + 4);
}

TEST_F(Gutters, AWholePatternShowsBelowAShortDocument)
{
    TDictSettings::Instance().SetShowVerseForms(true);
    WriteVerseForm(QStringLiteral("Long"), QByteArray("8\n").repeated(10));
    Broadcast("actViewCustomDataGutter");
    editor()->setPlainText(QStringLiteral("only line"));
    const QImage image = forms()->grab().toImage();
    // The y, in the forms gutter's coordinates, just under the editor's first row: the viewport
    // top mapped through global coordinates, plus one row height.
    const int below = editor()->RowHeight() +
                      forms()->mapFromGlobal(editor()->viewport()->mapToGlobal(QPoint())).y();
    // Glyph rows of nine more pattern lines, several pixels each, in green.
    EXPECT_GT(InkedRowsBelow(image, below, 1), 9 * 3);
    // The red syllable column draws nothing below the single line but does draw its count at the
    // top.
    EXPECT_EQ(InkedRowsBelow(syllables()->grab().toImage(), below, 0), 0);
    EXPECT_GT(InkedRowsBelow(syllables()->grab().toImage(), 0, 0), 3);
}

TEST_F(Gutters, AVanishedVerseFormFileIsReportedAndLeavesThePatternEmpty)
{
    WriteVerseForm(QStringLiteral("Gone"), "a\nb\n");
    Broadcast("actVerseFormsUpdate");
    ASSERT_EQ(frame->VerseFormLines().size(), 2);
    // The file vanishes after a good load, so the next update must notice that instead of keeping
    // the two lines.
    QFile::remove(dir.path() + QStringLiteral("Verse Forms/Gone.txt"));
    QStringList reported;
    // ReportError is replaced to collect messages; exactly one naming the file is expected.
    frame->ReportError = [&](const QString &message) { reported << message; };
    Broadcast("actVerseFormsUpdate");
    EXPECT_TRUE(frame->VerseFormLines().isEmpty());
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.first().contains("Gone.txt")) << reported.first().toStdString();
    // With no lines the widest advance is 0, so the width is max(20, 0) + 4 = 24.
    EXPECT_EQ(forms()->width(), 24);
}

TEST_F(Gutters, FontsReachTheEditorAndTheGuttersWhichKeepTheirColours)
{
    TFontInfo editorFont;
    editorFont.Face = QStringLiteral("Courier");
    editorFont.Size = 20;
    Dict().SetEditorFont(editorFont);
    EXPECT_EQ(editor()->font().pointSize(), 20);
    editor()->setPlainText(QStringLiteral("x"));
    // The line-number width is measured with the editor's font.
    EXPECT_EQ(lines()->width(), ExpectedLineNumberWidth(editor(), 1));

    // EnableUIFonts is written to the ini before SetUIFont so that the UI font is expected to take
    // effect.
    TDictSettings::Instance().Ini().WriteBool(QStringLiteral("MainForm"),
                                              QStringLiteral("EnableUIFonts"), true);
    TFontInfo uiFont;
    uiFont.Size = 14;
    uiFont.Color = 0x00FF0000; // blue
    Dict().SetUIFont(uiFont);
    // The gutters take the UI font's size but keep their own text colours, and the editor keeps
    // its own size 20.
    EXPECT_EQ(syllables()->font().pointSize(), 14);
    EXPECT_EQ(syllables()->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    EXPECT_EQ(forms()->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    EXPECT_EQ(editor()->font().pointSize(), 20);
}

TEST_F(Gutters, PaintingAsksOnlyForTheRowsInView)
{
    editor()->SetWordWrap(true);
    // The single paragraph wraps into more than 500 rows, far more than the viewport holds.
    editor()->setPlainText(QStringLiteral("love and more ").repeated(4000)); // one long paragraph
    QCoreApplication::processEvents();
    ASSERT_GT(editor()->DisplayLineCount(), 500);
    QList<int> asked;
    // RowText is swapped for a recorder that logs each requested row and returns empty text.
    syllables()->RowText = [&](int row) {
        asked << row;
        return QString();
    };
    syllables()->repaint();
    // One viewport of whole rows plus two rows of slack bounds how many rows a repaint may ask
    // for.
    const int inView = editor()->viewport()->height() / editor()->RowHeight() + 2;
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first(), 0);
    EXPECT_LE(asked.size(), inView);
}
