/*
 * Tests the update check against loopback servers: how TUpdateCheckThread reads a version reply
 * and what request it sends, and how TUpdateCheck deals with the network setting, the main thread,
 * typing pauses and the window closing. It also tests TfrmUpdate's guard against early keys and
 * clicks, and its window flags. TVersionServer answers one request with a reply built by Answer.
 * TWindow counts close events. Each TUpdateCheck has its ShowUpdateWindow and OpenPage hooks
 * replaced before Start, so no real dialog opens and no page is opened.
 */
#include "UpdateCheck.h"
#include "AppFolderFixture.h"
#include "DictServers.h"
#include "Settings.h"
#include "UpdateCheckThread.h"
#include "frmUpdate.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Builds a full reply: the status line and headers, the blank line that ends the header, then one
// more empty line before the version line. Without that extra empty line the reply decides
// nothing, as the header-only case in TheVersionLineDecides shows.
QByteArray Answer(const QByteArray &versionLine)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n\r\n" +
           versionLine + "\r\n";
}

// A version server on loopback: answers the request with body, then closes.
struct TVersionServer
{
    explicit TVersionServer(const QByteArray &body)
    {
        // Waits for the bare CRLF that ends the request header, so the reply goes out only after
        // the whole request has arrived; every other line is ignored.
        server.onLine = [this, body](const QByteArray &line) {
            if (line != "\r\n")
                return QByteArray();
            // The reply is written straight to the newest connection rather than returned, which
            // assumes the request came on the last socket accepted.
            QTcpSocket *socket = server.connections.last();
            socket->write(body);
            socket->flush(); // out at once, without a turn of the event loop
            // Closing after the write marks the end of the reply for the reader.
            socket->disconnectFromHost();
            return QByteArray();
        };
    }
    TScriptedServer server;
};

// Counts close events and always accepts them. AsksOnce expects exactly one close after the update
// window is accepted.
class TWindow : public QWidget
{
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        event->accept();
    }
};

} // namespace

TEST(UpdateCheck, TheVersionLineDecides)
{
    struct Case
    {
        QByteArray response;
        bool newer;
    };
    // The table puts the threshold between 2.0.0 and 2.0.1: "2.0" and "2.0.0" are not newer, while
    // "2.0.1", "2.1" and "3.0" are. A single number, non-numeric parts such as "3.x", and a reply
    // without the version line after the header all count as not newer. Surrounding spaces and a
    // fourth part are allowed.
    const Case cases[] = {
        {Answer("2.0.1"), true},
        {Answer("2.0"), false},
        {Answer("2.0.0"), false},
        {Answer("3.0"), true},
        {Answer("2.1"), true},
        {Answer("1.5"), false},
        {Answer("1.9.9"), false},
        {Answer("2"), false},
        {Answer("a.b"), false},
        {Answer("3.x"), false},
        {Answer(" 2.0.1.7 "), true},
        // Only the header's end: no second empty line, no version line.
        {"HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n3.0.0\r\n", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TUpdateCheckThread::NamesNewerVersion(c.response), c.newer)
            << c.response.constData();
}

TEST(UpdateCheck, AskesOnceAndShowsTheWindowOnTheMainThread)
{
    TVersionServer version(Answer("2.0.1"));
    TWindow window;
    window.show();
    // The arguments are the owner window, the host and port to ask, and the download page to open
    // after an accepted update.
    TUpdateCheck check(&window, QStringLiteral("127.0.0.1"), version.server.Port(),
                       QStringLiteral("https://tolvane.example.org/download"));
    bool onMainThread = false;
    QStringList opened;
    // Stands in for the real dialog. It records whether it runs on the window's thread with that
    // window as parent, and returns Accepted so the test can check the page and the close that
    // follow.
    check.ShowUpdateWindow = [&](QWidget *parent) {
        onMainThread = QThread::currentThread() == window.thread() && parent == &window;
        return int(QDialog::Accepted);
    };
    check.OpenPage = [&](const QString &url) { opened << url; };
    check.Start();
    // The close comes last, so waiting for it covers the hook and OpenPage as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.closes == 1; }, 10000));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(opened, QStringList({"https://tolvane.example.org/download"}));
    // Exactly one request, the same bytes that TUpdateCheckThread::Request builds for the host.
    EXPECT_EQ(version.server.sent,
              QList<QByteArray>({TUpdateCheckThread::Request(QStringLiteral("127.0.0.1"))}));
    EXPECT_TRUE(version.server.sent.value(0).startsWith(
        "GET /Zeza_Zodizav_Idozazuzad/Download_Now/-Private/version.html HTTP/1.1\r\n"
        "Host: 127.0.0.1\r\nConnection: close\r\n"));
}

// Runs under AppFolderFixture, unlike the plain UpdateCheck tests, because it changes the stored
// network setting.
class UpdateCheckSwitch : public AppFolderFixture
{
};

TEST_F(UpdateCheckSwitch, NetworkTurnedOffMeansNoConnectionAtAll)
{
    TVersionServer version(Answer("3.0"));
    TWindow window;
    TUpdateCheck check(&window, QStringLiteral("127.0.0.1"), version.server.Port(),
                       QStringLiteral("https://x.example/"));
    bool shown = false;
    check.ShowUpdateWindow = [&](QWidget *) {
        shown = true;
        return int(QDialog::Rejected);
    };
    // Switched off before Start, so the check has to read the setting when it starts.
    TDictSettings::Instance().SetUseNetwork(false);
    check.Start();
    QTest::qWait(1500);
    EXPECT_TRUE(version.server.connections.isEmpty());
    // Neither running nor finished means the worker thread was never started.
    EXPECT_FALSE(check.Thread()->isRunning() || check.Thread()->isFinished());
    EXPECT_FALSE(shown);

    // The same check, switched back on, does reach the server.
    TDictSettings::Instance().SetUseNetwork(true);
    // The same object is started a second time, so being switched off earlier must not leave it
    // unable to run.
    check.Start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }, 10000));
    // A single connection shows that nothing from the first, switched-off Start was queued up.
    EXPECT_EQ(version.server.connections.size(), 1);
}

TEST(UpdateCheck, EndsPromptlyWhenTheWindowGoesFirst)
{
    // A server that never answers; then one in a process of its own that answers 3.0 while this
    // thread runs no event loop, so that the check is left waiting for the main thread.
    TScriptedServer silent;
    // The port is chosen here so that the child process can bind it.
    const quint16 newerPort = FreePort();
    QProcess newer;
    // The script listens once, prints "ready", reads until the header ends, sends the reply passed
    // as its argument, and exits. The reply comes from another process, so it arrives while this
    // thread is blocked in waitForFinished and runs no event loop.
    newer.start(QStringLiteral("python3"),
                {QStringLiteral("-c"),
                 QStringLiteral(
                     "import socket,sys\n"
                     "s=socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)\n"
                     "s.bind(('127.0.0.1', %1)); s.listen(1); print('ready', flush=True)\n"
                     "c,_=s.accept(); d=b''\n"
                     "while b'\\r\\n\\r\\n' not in d: d+=c.recv(4096)\n"
                     "c.sendall(sys.argv[1].encode()); c.close()\n")
                     .arg(newerPort),
                 QString::fromLatin1(Answer("3.0"))});
    // Waits for "ready", so the check never connects before the child is listening.
    ASSERT_TRUE(newer.waitForReadyRead(10000));
    // First round: a server that takes the request and never answers. Second round: an answer of
    // 3.0 that has arrived while nothing on the main thread has handled it yet.
    for (quint16 port : {silent.Port(), newerPort}) {
        bool shown = false;
        auto window = std::make_unique<TWindow>();
        auto *check = new TUpdateCheck(window.get(), QStringLiteral("127.0.0.1"), port,
                                       QStringLiteral("https://x.example/"));
        check->ShowUpdateWindow = [&](QWidget *) {
            shown = true;
            return int(QDialog::Rejected);
        };
        check->Start();
        // Waits until the whole request header, up to its empty line, has reached the silent
        // server, so the check is certainly waiting on the reply.
        if (port == silent.Port())
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return !silent.sent.isEmpty() && silent.sent.last().endsWith("\r\n\r\n"); },
                5000));
        else
            ASSERT_TRUE(newer.waitForFinished(5000)); // answered; the check now waits on us
        // Blocks the main thread again without an event loop, so anything the worker sends to it
        // stays queued until after the window is gone.
        QThread::msleep(200);
        // Neither a silent server nor a check waiting for the main thread holds the close up.
        window.reset();
        EXPECT_FALSE(shown) << port;
    }
}

namespace {
// Where a real key press goes: the window's focused control, else the window.
QWidget *KeyTarget(QWidget &window)
{
    // Key clicks sent to the dialog itself would not reach a focused button, so the test targets
    // what a real key press would.
    return window.focusWidget() ? window.focusWidget() : &window;
}
} // namespace

TEST(UpdateWindow, KeysArrivingAsItOpensTriggerNothingAndOnlyAltUpdates)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Unchecked (-2) skips the check after the guard: only the presses during the guard are
        // tested.
        int afterGuard; // the choice once the window has been seen; -1: still open
    };
    constexpr int Unchecked = -2;
    const Case cases[] = {
        {Qt::Key_Space, Qt::NoModifier, TfrmUpdate::Later},
        {Qt::Key_Return, Qt::NoModifier, TfrmUpdate::Later},
        {Qt::Key_Enter, Qt::KeypadModifier, TfrmUpdate::Later},
        {Qt::Key_Escape, Qt::NoModifier, TfrmUpdate::Later},
        {Qt::Key_U, Qt::NoModifier, -1},
        // Shortcuts: only that nothing happens while the window is new.
        {Qt::Key_U, Qt::AltModifier, Unchecked},
        {Qt::Key_L, Qt::AltModifier, Unchecked},
    };
    for (const Case &c : cases) {
        // Gives each case a readable name in failure messages.
        const QString name = QKeySequence(c.key | c.modifiers).toString();
        TfrmUpdate dialog(nullptr);
        QList<int> finished;
        QObject::connect(&dialog, &QDialog::finished, [&](int result) { finished << result; });
        // open() shows the dialog without blocking, so the test keeps control and can send keys
        // while it appears.
        dialog.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow(); // shortcuts answer only in the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Later is the default button and Update is neither default nor auto-default, so Return
        // and Enter can never choose Update.
        EXPECT_TRUE(dialog.btnLater()->isDefault());
        EXPECT_FALSE(dialog.btnUpdate()->isDefault() || dialog.btnUpdate()->autoDefault());
        // Three presses at once while the guard is still up; none of them may finish or hide the
        // dialog.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(KeyTarget(dialog), c.key, c.modifiers);
        EXPECT_TRUE(finished.isEmpty()) << name.toStdString();
        EXPECT_TRUE(dialog.isVisible()) << name.toStdString();

        // Guarded() goes false once the window counts as seen. The wait allows up to 5 s.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Guarded(); }, 5000));
        // Focus rests on Later after the guard, so Space, Return and Enter all pick Later.
        EXPECT_EQ(dialog.focusWidget(), dialog.btnLater());
        if (c.afterGuard == Unchecked)
            continue;
        QTest::keyClick(KeyTarget(dialog), c.key, c.modifiers);
        // value(0, -1) turns "nothing finished" into -1, which matches the plain U case that
        // leaves the dialog open.
        EXPECT_EQ(finished.value(0, -1), c.afterGuard) << name.toStdString();
        EXPECT_LE(finished.size(), 1);
    }
}

TEST(UpdateWindow, UpdateNowAnswersAClickOnceTheWindowIsSeen)
{
    TfrmUpdate dialog(nullptr);
    QList<int> finished;
    QObject::connect(&dialog, &QDialog::finished, [&](int result) { finished << result; });
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // A click right after the window appears is taken as meant for the window below and must not
    // finish the dialog.
    QTest::mouseClick(dialog.btnUpdate(), Qt::LeftButton);
    EXPECT_TRUE(finished.isEmpty()) << "a click meant for the window below";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Guarded(); }, 5000));
    QTest::mouseClick(dialog.btnUpdate(), Qt::LeftButton);
    EXPECT_EQ(finished, QList<int>{TfrmUpdate::UpdateNow});
}

TEST(UpdateWindow, IsAToolWindowWithoutCloseButton)
{
    const TfrmUpdate dialog(nullptr);
    const Qt::WindowFlags flags = dialog.windowFlags();
    // Masking with WindowType_Mask compares only the window type, not the hints.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    // CustomizeWindowHint together with none of these hints leaves a title bar with no close,
    // system menu or min/max buttons.
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cadenzio"));
}

TEST(UpdateCheck, WaitsUntilTheUserPausesTyping)
{
    TVersionServer version(Answer("2.0.1"));
    TWindow window;
    // The line edit is parented to the window and receives the typed keys, standing in for a user
    // busy in the main window.
    auto *edit = new QLineEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    TUpdateCheck check(&window, QStringLiteral("127.0.0.1"), version.server.Port(),
                       QStringLiteral("https://x.example/"));
    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = -1;
    qsizetype typedWhenShown = -1;
    check.ShowUpdateWindow = [&](QWidget *) {
        shownAt = clock.elapsed();
        typedWhenShown = edit->text().size();
        return int(QDialog::Rejected);
    };
    check.Start();
    // Well past the check's own time on loopback.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(edit, Qt::Key_A);
        QTest::qWait(250);
    }
    // The loop ends with a 250 ms wait, so the last key was pressed about 250 ms before this
    // point.
    const qint64 lastKey = clock.elapsed() - 250;
    EXPECT_EQ(shownAt, -1) << "shown while the user typed";
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAt >= 0; }, 10000));
    // All 12 letters were in the edit when the window showed, so it did not interrupt the typing.
    EXPECT_EQ(typedWhenShown, 12);
    // Measured from the last key, allowing 100 ms of slack on QuietMs.
    EXPECT_GE(shownAt - lastKey, TUpdateCheck::QuietMs - 100);
}

TEST(UpdateCheck, ADribblingServerIsCutOffAtTheDeadline)
{
    // A whole answer naming 3.0, then a line every 100 ms for ever.
    TScriptedServer server;
    // The whole 3.0 answer is sent at once, then a line every 100 ms. The timer is parented to the
    // socket, so it stops when the socket is deleted.
    server.onConnect = [](QTcpSocket *socket) {
        socket->write(Answer("3.0"));
        auto *timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x\r\n"); });
        timer->start(100);
    };
    TUpdateCheckThread thread(QStringLiteral("127.0.0.1"), server.Port());
    bool newer = false;
    thread.OnNewerVersion = [&] { newer = true; };
    // Set before start, so the deadline covers the whole read.
    thread.SetDeadline(1500);
    QElapsedTimer clock;
    clock.start();
    thread.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread.isFinished(); }, 8000))
        << "still reading after " << clock.elapsed() << " ms";
    // At least 1400 ms, 100 ms under the deadline: the reader kept going until the deadline, not
    // until it saw the version line.
    EXPECT_GE(clock.elapsed(), 1400);
    // An answer that is still streaming when the deadline cuts it off must not count as newer,
    // even though it names 3.0.
    EXPECT_FALSE(newer) << "an answer cut off by the deadline decides nothing";
}
