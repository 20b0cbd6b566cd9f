/*
 * Drives the frame's document commands (new, open, save, save as, close, reopen, program close)
 * through FrameFixture. Each prompt is replaced by a lambda that records the question and returns
 * a preset answer. Assertions then compare the editor's text and modified flag, the frame's file
 * name, the file history and the bytes on disk. Cases cover line ends and encodings kept by an
 * unedited save, read-only and unwritable files, and files changed or deleted by another program
 * and seen by the disk watch. Tests that drop root or could hang run in a child through InChild.
 */
#include "AlignPanel.h"
#include "ChildProcess.h"
#include "DocumentCommands.h"
#include "FileBytes.h"
#include "FrameFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

// The frame's document commands with every question, dialog and error box answered here.
class DocumentTest : public FrameFixture
{
protected:
    // docs is read from the frame the base SetUp provides, so the hooks can only be set after it.
    // From then on, no real dialog can block a test.
    void SetUp() override
    {
        FrameFixture::SetUp();
        docs = frame->Documents();
        // Counts each save-changes question and answers with answer, which defaults to Cancel so
        // an unexpected question keeps the document.
        docs->AskSaveChanges = [this] {
            ++questions;
            return answer;
        };
        // Records "save:" or "open:" plus the start folder, keeps the reason text in note and
        // returns chosen. Tests clear chosen to stand for a cancelled dialog.
        docs->ChooseFile = [this](const QString &start, bool save, const QString &why) {
            dialogs << (save ? "save:" : "open:") + start;
            note = why;
            return chosen;
        };
        // Errors are collected, so a test can count them and check that one names the file.
        frame->ReportError = [this](const QString &message) { errors << message; };
        // documentOpen holds the last state the frame reported.
        frame->DocumentOpenHook = [this](bool open) { documentOpen = open; };
    }
    // Commands run by their action names, such as "FileSave1", as the menus would trigger them.
    void Run(const char *name) { Broadcast(name); }
    // Typing at the end keeps the earlier text in place and sets the modified flag, which the save
    // questions depend on.
    void Type(const QString &text)
    {
        editor()->moveCursor(QTextCursor::End);
        editor()->insertPlainText(text);
    }
    // Index 0 is the most recent entry.
    QStringList History() const
    {
        QStringList list;
        TDictSettings::Instance().GetFileHistory(list);
        return list;
    }
    // Writes the bytes first, so the editor shows exactly them, then opens through the document
    // commands. The path is returned for later byte checks.
    QString OpenFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.file(name);
        Put(path, bytes);
        EXPECT_TRUE(docs->Open(path));
        return path;
    }

    TDocumentCommands *docs = nullptr;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    QString chosen;
    QString note;
    int questions = 0;
    QStringList dialogs;
    QStringList errors;
    bool documentOpen = false;
};

TEST_F(DocumentTest, NewGivesAnEmptyUntitledUtf8Document)
{
    // The stray text and the file name set beforehand must both be gone after New.
    Type(QStringLiteral("stray"));
    docs->SetFileName(QStringLiteral("x"));
    Run("FileNew1");
    EXPECT_TRUE(documentOpen);
    EXPECT_TRUE(docs->IsOpen());
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    EXPECT_TRUE(docs->FileName().isEmpty());
    EXPECT_FALSE(editor()->Modified());
    EXPECT_EQ(docs->Format().Encoding, TDocumentFormat::TEncoding::Utf8);
    EXPECT_EQ(docs->Format().LineEnd, TDocumentFormat::TLineEnd::Lf);
    EXPECT_TRUE(actions->triggered.contains("actFileNameChange"));
}

TEST_F(DocumentTest, OpenShowsTheTextAndTheNameAndAddsToHistory)
{
    // CRLF on disk shows as plain newlines. The frame's FileName property follows the opened path,
    // and the file goes to the top of the history.
    const QString path = OpenFile(QStringLiteral("poem.txt"), "first\r\nsecond\r\n");
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("first\nsecond\n"));
    EXPECT_EQ(frame->FileName(), path);
    EXPECT_EQ(frame->property("FileName").toString(), path);
    EXPECT_FALSE(editor()->Modified());
    EXPECT_TRUE(documentOpen);
    EXPECT_EQ(History().value(0), path);
}

TEST_F(DocumentTest, SavedCrLfDocumentKeepsItsLineEnds)
{
    const QString path = OpenFile(QStringLiteral("poem.txt"), "first\r\nsecond");
    // The typed break is written as CRLF like the others, and the last line still has no end, as
    // it had on disk.
    Type(QStringLiteral("\nthird"));
    EXPECT_TRUE(editor()->Modified());
    Run("FileSave1");
    EXPECT_EQ(Get(path), QByteArray("first\r\nsecond\r\nthird"));
    EXPECT_FALSE(editor()->Modified());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DocumentTest, EightBitDocumentSavesBackByteForByteThroughTheEditor)
{
    // These bytes are not valid UTF-8, so the document takes another encoding, and an unedited
    // save must give every byte back.
    QByteArray bytes = "line \xA0 nbsp\n";
    for (char b : QByteArray("\x81\x8D\x8F\x90\x9D\x80\x93\xE9\xFF"))
        bytes += b;
    const QString path = OpenFile(QStringLiteral("old.txt"), bytes);
    ASSERT_NE(docs->Format().Encoding, TDocumentFormat::TEncoding::Utf8);
    ASSERT_TRUE(docs->Save());
    EXPECT_EQ(Get(path), bytes);
}

TEST_F(DocumentTest, UnreadableFileLeavesTheEditorAsItWas)
{
    const QString path = OpenFile(QStringLiteral("poem.txt"), "kept");
    Type(QStringLiteral(" edited"));
    // The missing file fails before any save question although the text is modified. No question
    // is counted, and text, name and flag stay as they were.
    EXPECT_FALSE(docs->Open(dir.file(QStringLiteral("gone.txt"))));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("gone.txt")));
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("kept edited"));
    EXPECT_EQ(frame->FileName(), path);
    EXPECT_TRUE(editor()->Modified());
    EXPECT_EQ(questions, 0);
}

TEST_F(DocumentTest, FailedSaveKeepsTheOldFileTheNameAndTheModifiedFlag)
{
    const QString path = OpenFile(QStringLiteral("poem.txt"), "old");
    Type(QStringLiteral(" new"));
    // A regular file named "plain" cannot be a folder, so "plain/poem.txt" cannot be written and
    // Save As fails with one error.
    const QString blocker = dir.file(QStringLiteral("plain"));
    Put(blocker, "x");
    chosen = blocker + QStringLiteral("/poem.txt");
    Run("FileSaveAs1");
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(frame->FileName(), path);
    EXPECT_TRUE(editor()->Modified());
    EXPECT_TRUE(docs->IsOpen());
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("old new"));
    // The old file is untouched by the failed save.
    EXPECT_EQ(Get(path), QByteArray("old"));
}

TEST_F(DocumentTest, SaveOfAnUntitledDocumentAsksForANameInTheApplicationFolder)
{
    Run("FileNew1");
    Type(QStringLiteral("verse"));
    chosen = dir.file(QStringLiteral("new.txt"));
    Run("FileSave1");
    // An untitled document's save dialog starts in the application folder.
    EXPECT_EQ(dialogs, QStringList{"save:" + AppFolder()});
    EXPECT_EQ(Get(chosen), QByteArray("verse"));
    EXPECT_EQ(frame->FileName(), chosen);
    EXPECT_FALSE(editor()->Modified());
    EXPECT_TRUE(History().isEmpty()); // saving does not add to the history
}

TEST_F(DocumentTest, CancelKeepsTheDocumentOnNewCloseAndProgramClose)
{
    const QString path = OpenFile(QStringLiteral("poem.txt"), "old");
    Type(QStringLiteral(" changed"));
    answer = QMessageBox::Cancel;
    Run("FileNew1");
    Run("FileClose1");
    EXPECT_FALSE(frame->CloseQuery());
    // Cancel at New, at Close and at the program's close query asks once each, three questions in
    // all. Text, name, flag and document are all kept.
    EXPECT_EQ(questions, 3);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("old changed"));
    EXPECT_EQ(frame->FileName(), path);
    EXPECT_TRUE(editor()->Modified());
    EXPECT_TRUE(documentOpen);
}

TEST_F(DocumentTest, NoDiscardsTheChangesAndStartsAnEmptyDocument)
{
    const QString path = OpenFile(QStringLiteral("poem.txt"), "old");
    Type(QStringLiteral(" changed"));
    answer = QMessageBox::No;
    Run("FileNew1");
    // No asks once and leaves the file on disk as it was.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Get(path), QByteArray("old"));
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    EXPECT_TRUE(frame->FileName().isEmpty());
    EXPECT_TRUE(documentOpen);
}

TEST_F(DocumentTest, YesSavesBeforeClosing)
{
    const QString path = OpenFile(QStringLiteral("poem.txt"), "old");
    Type(QStringLiteral(" changed"));
    answer = QMessageBox::Yes;
    // Yes writes the edits, then the close goes on and leaves no document.
    EXPECT_TRUE(frame->CloseQuery());
    EXPECT_EQ(Get(path), QByteArray("old changed"));
    EXPECT_FALSE(documentOpen);
    EXPECT_TRUE(frame->FileName().isEmpty());
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
}

TEST_F(DocumentTest, YesOnAnUntitledDocumentWithTheDialogCancelledKeepsIt)
{
    Run("FileNew1");
    Type(QStringLiteral("unsaved"));
    answer = QMessageBox::Yes;
    chosen.clear();
    // Yes opens the save dialog, but with chosen empty it is cancelled and the close is abandoned.
    Run("FileClose1");
    EXPECT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(docs->IsOpen());
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("unsaved"));
    EXPECT_TRUE(editor()->Modified());
}

TEST_F(DocumentTest, FailedSaveOnProgramCloseKeepsTheWindowOpen)
{
    const QString blocker = dir.file(QStringLiteral("plain"));
    Put(blocker, "x");
    Run("FileNew1");
    Type(QStringLiteral("unsaved"));
    answer = QMessageBox::Yes;
    chosen = blocker + QStringLiteral("/poem.txt");
    // The failed save makes CloseQuery return false, keeping the window and its unsaved text.
    EXPECT_FALSE(frame->CloseQuery());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(docs->IsOpen());
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("unsaved"));
}

TEST_F(DocumentTest, OpenOverModifiedTextAsksFirst)
{
    OpenFile(QStringLiteral("a.txt"), "a");
    Type(QStringLiteral(" changed"));
    const QString other = dir.file(QStringLiteral("b.txt"));
    Put(other, "b");
    answer = QMessageBox::Cancel;
    // Cancel makes Open return false without reading b.txt, while No discards the edit and reads
    // it.
    EXPECT_FALSE(docs->Open(other));
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("a changed"));
    answer = QMessageBox::No;
    EXPECT_TRUE(docs->Open(other));
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("b"));
    EXPECT_EQ(questions, 2);
}

TEST_F(DocumentTest, UnmodifiedDocumentClosesWithoutAQuestion)
{
    const QString path = OpenFile(QStringLiteral("poem.txt"), "old");
    const QString other = dir.file(QStringLiteral("other.txt"));
    Put(other, "o");
    TDictSettings::Instance().AddToFileHistory(other);
    ASSERT_EQ(History().value(0), other);
    Run("FileClose1");
    EXPECT_EQ(questions, 0);
    // A closed document hides both the editor and the align panel, and New shows the panel again.
    EXPECT_FALSE(docs->IsOpen());
    EXPECT_TRUE(editor()->isHidden());
    EXPECT_TRUE(frame->AlignPanel1()->isHidden()) << "no line numbers beside a closed document";
    EXPECT_EQ(History().value(0), path); // closing puts the document on top again
    Run("FileNew1");
    EXPECT_FALSE(frame->AlignPanel1()->isHidden());
}

TEST_F(DocumentTest, OpenDialogsStartInTheirFoldersAndRememberTheLastOne)
{
    const QString sub = dir.file(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(sub));
    chosen = sub + QStringLiteral("/p.txt");
    Put(chosen, "p");
    // FileOpen3 is disabled first to show that a successful open enables it.
    actions->Action("FileOpen3")->setEnabled(false);
    Run("FileOpen1");
    EXPECT_EQ(dialogs.value(0), "open:" + AppFolder());
    EXPECT_TRUE(actions->Action("FileOpen3")->isEnabled());
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("p"));
    Run("FileOpen3");
    // FileOpen3 starts in the folder of the last opened file, while FileOpen1 started in the
    // application folder.
    EXPECT_EQ(dialogs.value(1), "open:" + sub);
}

TEST_F(DocumentTest, CancelledOpenDialogChangesNothing)
{
    const QString path = OpenFile(QStringLiteral("poem.txt"), "kept");
    chosen.clear();
    // The cancelled dialog is counted, but name and text stay as they were.
    Run("FileOpen2");
    EXPECT_EQ(dialogs.size(), 1);
    EXPECT_EQ(frame->FileName(), path);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("kept"));
}

TEST_F(DocumentTest, ReopenOpensTheActionCaptionAndMovesItToTheTop)
{
    QStringList paths;
    // Ten opens leave nine history entries, with the oldest dropped.
    for (int i = 0; i < 10; ++i)
        paths << OpenFile(QStringLiteral("f%1.txt").arg(i), QByteArray::number(i));
    ASSERT_EQ(History().size(), 9);
    EXPECT_EQ(History().value(0), paths.last());
    const QString fifth = History().value(4);
    // actOpenRecent opens the path in its caption. The fifth entry moves to the top with no
    // duplicate, and the history size is unchanged.
    actions->Action("actOpenRecent")->setText(fifth);
    Run("actOpenRecent");
    EXPECT_EQ(frame->FileName(), fifth);
    EXPECT_EQ(History().value(0), fifth);
    EXPECT_EQ(History().size(), 9);
    EXPECT_EQ(History().count(fifth), 1);
}

TEST_F(DocumentTest, ReopeningTheModifiedDocumentAsksBeforeReadingIt)
{
    const struct
    {
        QMessageBox::StandardButton answer;
        bool opened;
        QByteArray onDisk;
        QString shown;
        bool modified;
    } cases[] = {
        {QMessageBox::Yes, true, "verse EDIT1", QStringLiteral("verse EDIT1"), false},
        {QMessageBox::No, true, "verse", QStringLiteral("verse"), false},
        {QMessageBox::Cancel, false, "verse", QStringLiteral("verse EDIT1"), true},
    };
    for (const auto &c : cases) {
        const QString path = OpenFile(QStringLiteral("poem1.txt"), "verse");
        Type(QStringLiteral(" EDIT1"));
        answer = c.answer;
        // questions is reset after the edit, so only the reopen's question is counted.
        questions = 0;
        // Yes saves the edit before reading, No reads the disk's text, and Cancel keeps the edit
        // unsaved while Open returns false.
        EXPECT_EQ(docs->Open(path), c.opened) << c.answer;
        EXPECT_EQ(questions, 1) << c.answer;
        EXPECT_EQ(Get(path), c.onDisk) << c.answer;
        EXPECT_EQ(editor()->toPlainText(), c.shown) << c.answer;
        EXPECT_EQ(editor()->Modified(), c.modified) << c.answer;
        ASSERT_TRUE(docs->Save());
        // Whichever answer was given, Save then writes what the editor shows.
        EXPECT_EQ(Get(path), c.shown.toUtf8()) << "a later save keeps what the editor showed";
    }
}

TEST_F(DocumentTest, OpenAndSaveWithoutAnEditGivesBackTheSameBytes)
{
    // Each file's editor text joins its lines with LF whatever its line ends or encoding, and an
    // unedited save must reproduce the exact bytes.
    const std::pair<QByteArray, const char *> files[] = {
        {"one\r\ntwo\nthree\r\n\r\nfour\rfive\n", "one\ntwo\nthree\n\nfour\nfive\n"},
        {"old\rMac\rlines\r", "old\nMac\nlines\n"},
        {"verse\xE2\x80\xA9next\nline", "verse\nnext\nline"},
        {QByteArray("\xFF\xFEo\0n\0\xE9\0\r\0\n\0t\0w\0o\0", 18), "on\xC3\xA9\ntwo"},
        {QByteArray("\xFE\xFF\0o\0n\0\r\0\n\x26\x6A", 12), "on\n\xE2\x99\xAA"},
    };
    for (const auto &[bytes, text] : files) {
        const QString path = OpenFile(QStringLiteral("poem.txt"), bytes);
        EXPECT_EQ(editor()->toPlainText(), QString::fromUtf8(text));
        ASSERT_TRUE(docs->Save());
        EXPECT_EQ(Get(path), bytes);
    }
}

TEST_F(DocumentTest, EditedLinesLeaveTheOtherLinesTheirOwnEnds)
{
    const QString path = OpenFile(QStringLiteral("poem.txt"), "one\r\ntwo\nthree\rfour\r\nfive\n");
    // Block 2 is "three", whose end on disk is a lone CR.
    QTextCursor cursor(editor()->document()->findBlockByNumber(2));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" and more"));
    ASSERT_TRUE(docs->Save());
    // Only that line's text changes, and each line, the edited one included, keeps its own end.
    EXPECT_EQ(Get(path), QByteArray("one\r\ntwo\nthree and more\rfour\r\nfive\n"));
    // A line broken in two: its own end stays at its end, the new break takes the commonest.
    cursor = QTextCursor(editor()->document()->findBlockByNumber(2));
    // Splitting after "three" keeps the CR after " and more" and writes the new break as LF.
    cursor.setPosition(cursor.position() + 5);
    cursor.insertText(QStringLiteral("\n"));
    ASSERT_TRUE(docs->Save());
    EXPECT_EQ(Get(path), QByteArray("one\r\ntwo\nthree\n and more\rfour\r\nfive\n"));
    // Undo takes the break away again, and the save returns to the one-line bytes.
    editor()->undo();
    ASSERT_TRUE(docs->Save());
    EXPECT_EQ(Get(path), QByteArray("one\r\ntwo\nthree and more\rfour\r\nfive\n"));
}

TEST_F(DocumentTest, AFileSavingWouldChangeOpensReadOnlyOnlyWhenTheUserAgrees)
{
    const QString text = OpenFile(QStringLiteral("poem.txt"), "kept");
    const QString binary = dir.file(QStringLiteral("data.bin"));
    const QByteArray bytes("bin\0ary\r\n", 9);
    Put(binary, bytes);
    QStringList asked;
    bool agree = false;
    // AskOpenReadOnly is asked on each open of the file, and refusing leaves the previous document
    // in place.
    docs->AskOpenReadOnly = [&](const QString &path) {
        asked << path;
        return agree;
    };
    EXPECT_FALSE(docs->Open(binary));
    EXPECT_EQ(frame->FileName(), text);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("kept"));
    agree = true;
    EXPECT_TRUE(docs->Open(binary));
    EXPECT_EQ(asked, QStringList({binary, binary}));
    EXPECT_TRUE(editor()->isReadOnly());
    chosen.clear();
    // Save on the read-only document goes to Save As, starting at the file's name in the
    // application folder with a note saying why. chosen is empty, so nothing is written.
    EXPECT_FALSE(docs->Save()) << "a save goes to Save As, here cancelled";
    EXPECT_EQ(dialogs, QStringList{"save:" + QDir(AppFolder()).filePath("data.bin")});
    EXPECT_EQ(note, "\"data.bin\" is read-only: save a copy");
    EXPECT_EQ(Get(binary), bytes);
    Run("FileNew1");
    // New ends read-only mode.
    EXPECT_FALSE(editor()->isReadOnly());
}

// A user who may write neither the file nor the application folder (a sample of a system-wide
// install) is offered a copy in the documents folder, and told why.
TEST_F(DocumentTest, SaveWhereTheUserMayNotWriteOffersACopyInTheDocumentsFolder)
{
    const QString path = OpenFile(QStringLiteral("sample.txt"), "sample");
    Type(QStringLiteral(" edited"));
    // The file becomes read-only for owner, group and others alike.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QTemporaryDir home;
    ASSERT_TRUE(QFile::setPermissions(home.path(), QFileDevice::Permissions(0x7777)));
    // The child gives up root, since root is not stopped by file permissions. It then points HOME
    // at the temporary folder and unsets XDG_CONFIG_HOME, so the documents folder is that folder's
    // Documents.
    const std::string result = InChild([&] {
        if (!DropRoot())
            return std::string("no user to be");
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        const bool savedSample = docs->Save();
        const QString sampleNote = note;
        // No lets New discard the sample's edit without a save.
        answer = QMessageBox::No;
        Run("FileNew1");
        Type(QStringLiteral("verse"));
        const bool savedNew = docs->Save();
        return QStringList{savedSample ? "saved" : "not saved", sampleNote,
                           savedNew ? "saved" : "not saved", note, dialogs.join(u' ')}
            .join(u'|')
            .toStdString();
    });
    const QString documents = home.path() + QStringLiteral("/Documents");
    // The sample's save proposes Documents/sample.txt with the read-only note, and the untitled
    // save starts in Documents with no note. chosen is empty, so neither saves.
    EXPECT_EQ(result,
              QStringList({"not saved", "\"sample.txt\" is read-only: save a copy", "not saved", "",
                           "save:" + documents + "/sample.txt save:" + documents})
                  .join(u'|')
                  .toStdString());
    // The sample on disk is untouched.
    EXPECT_EQ(Get(path), QByteArray("sample"));
}

// In a child under an alarm, so that a hang fails the test instead of stopping it.
TEST_F(DocumentTest, APipeIsRefusedAtOnceByOpenAndReopen)
{
    const QString path = OpenFile(QStringLiteral("poem.txt"), "kept");
    Type(QStringLiteral(" edited"));
    const QString fifo = dir.file(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // The alarm ends the child if opening the pipe blocks, turning a hang into a failed
    // comparison.
    const std::string result = InChild([&] {
        ::alarm(10);
        chosen = fifo;
        // The pipe is tried first through the open dialog via chosen, then through actOpenRecent
        // via its caption.
        Run("FileOpen1");
        actions->Action("actOpenRecent")->setText(fifo);
        Run("actOpenRecent");
        const bool unchanged = frame->FileName() == path && editor()->Modified() &&
                               editor()->toPlainText() == QStringLiteral("kept edited");
        return (unchanged ? "unchanged|" : "changed|") + errors.join(u'|').toStdString() + "|" +
               std::to_string(questions);
    });
    const std::string error =
        "Cannot open file \"" + fifo.toStdString() + "\": \"pipe.txt\" is not a regular file.";
    // Each path gives the same not-a-regular-file error and asks no save question, although the
    // text is modified.
    EXPECT_EQ(result, "unchanged|" + error + "|" + error + "|0");
}

namespace {
// Another program adds a line to the end of the file.
void AppendOnDisk(const QString &path, const QByteArray &line)
{
    QFile file(path);
    // An ASSERT here returns only from the helper, and the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_EQ(file.write(line), line.size());
}
} // namespace

TEST_F(DocumentTest, AFileChangedByAnotherProgramIsReloadedOrAskedAbout)
{
    const struct
    {
        const char *what;
        bool edited;
        bool reload; // the answer to the question, when asked
        QString shown;
        bool modified;
        int asked;
        bool noted;
    } cases[] = {
        {"unedited", false, false, QStringLiteral("first\nsecond\n"), false, 0, true},
        {"edited, Reload", true, true, QStringLiteral("first\nsecond\n"), false, 1, true},
        {"edited, Keep Mine", true, false, QStringLiteral("first\nmine"), true, 1, false},
    };
    // No lets each round's OpenFile discard the previous round's edits without saving them.
    answer = QMessageBox::No;
    for (const auto &c : cases) {
        const QString path = OpenFile(QStringLiteral("poem.txt"), "first\n");
        if (c.edited)
            Type(QStringLiteral("mine"));
        QStringList asked;
        QStringList notes;
        // AskReload answers for the case, and ShowNote collects notes instead of showing them.
        docs->AskReload = [&](const QString &file) {
            asked << file;
            return c.reload;
        };
        docs->ShowNote = [&](const QString &note) { notes << note; };
        AppendOnDisk(path, "second\n");
        // Waits up to five seconds for the watch to react, then two settle periods to catch any
        // second reaction.
        QTest::qWaitFor([&] { return !asked.isEmpty() || !notes.isEmpty(); }, 5000);
        QTest::qWait(2 * TDiskWatch::SettleMs); // and nothing more comes
        // Unedited text reloads with a note and no question, while edited text asks first. Reload
        // replaces the edits, and Keep Mine keeps them modified with no note. The appended line
        // stays on disk in every case.
        EXPECT_EQ(editor()->toPlainText(), c.shown) << c.what;
        EXPECT_EQ(editor()->Modified(), c.modified) << c.what;
        EXPECT_EQ(asked.size(), c.asked) << c.what;
        EXPECT_EQ(notes.size(), c.noted ? 1 : 0) << c.what;
        if (c.noted)
            EXPECT_EQ(notes.value(0), QStringLiteral("\"poem.txt\" was changed by another program "
                                                     "and has been reloaded."));
        EXPECT_EQ(frame->FileName(), path) << c.what;
        EXPECT_EQ(Get(path), QByteArray("first\nsecond\n")) << c.what;
        docs->CheckDisk(); // as when the window is activated again: told once is enough
        EXPECT_EQ(asked.size(), c.asked) << c.what;
    }
}

// Saved right after another program's change, before the watch has heard of it.
TEST_F(DocumentTest, SavingOverAFileChangedOnDiskAsksOnceMore)
{
    answer = QMessageBox::No; // each round opens the file anew over the last one's edits
    for (const bool agree : {false, true}) {
        const QString path = OpenFile(QStringLiteral("poem.txt"), "first\n");
        Type(QStringLiteral("mine"));
        int asked = 0;
        // Counts the save-over question and answers for the round, while AskReload declines so the
        // watch cannot replace the typed text.
        docs->AskSaveOverChange = [&](const QString &) { return ++asked, agree; };
        docs->AskReload = [](const QString &) { return false; };
        AppendOnDisk(path, "theirs\n");
        // Declining makes Save fail and leaves the other program's line on disk, while agreeing
        // writes the editor's text over it.
        EXPECT_EQ(docs->Save(), agree);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(Get(path), agree ? QByteArray("first\nmine") : QByteArray("first\ntheirs\n"));
        EXPECT_EQ(editor()->Modified(), !agree);
        if (agree) {
            EXPECT_TRUE(docs->Save()) << "the file is ours again";
            EXPECT_EQ(asked, 1);
        }
    }
}

TEST_F(DocumentTest, AFileDeletedOnDiskKeepsItsTextAndSaveWritesItAgain)
{
    const QString path = OpenFile(QStringLiteral("poem.txt"), "kept verse");
    QStringList notes;
    docs->ShowNote = [&](const QString &note) { notes << note; };
    ASSERT_TRUE(QFile::remove(path));
    // Deleting the file must produce a note within five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notes.isEmpty(); }, 5000));
    EXPECT_EQ(notes, QStringList{QStringLiteral(
                         "\"poem.txt\" was deleted by another program; Save writes it again.")});
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("kept verse"));
    EXPECT_TRUE(editor()->Modified()) << "its text is nowhere else now";
    // Save writes to the same path with no dialog and no error.
    EXPECT_TRUE(docs->Save());
    EXPECT_EQ(Get(path), QByteArray("kept verse"));
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    // Waiting two settle periods checks that the watch does not report the program's own write.
    QTest::qWait(2 * TDiskWatch::SettleMs);
    EXPECT_EQ(notes.size(), 1) << "our own save is no news";
}
