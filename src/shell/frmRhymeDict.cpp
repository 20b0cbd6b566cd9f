/*
 * Main window that holds a simple lookup frame and an editor frame in a stack, and switches
 * between them by the dictionary list's mode, where mode 1 shows the verse editor and side panels.
 * The constructor builds the actions, lookup box, menus, status bar, central stack and panel
 * docking, and subscribes to the dictionary list's notifications and the data module's action
 * event. The first show restores the stored bounds. The first activation then applies stored
 * toggles and layout while painting is off, and after that resizes are stored. Edit, find, print
 * and file-history commands act on the editor found by Editor(). Their enabled states follow
 * focus, clipboard and editor signals. The static frame factories and hooks can be replaced before
 * a window is built.
 */
#include "frmRhymeDict.h"

#include "About.h"
#include "ActionHint.h"
#include "AppComponents.h"
#include "AppFolders.h"
#include "Application.h"
#include "Common.h"
#include "DataModule.h"
#include "DictEditor.h"
#include "DictStatusBar.h"
#include "DictionaryList.h"
#include "DocumentTotals.h"
#include "FindDialog.h"
#include "FontWalk.h"
#include "LookupBox.h"
#include "MainActions.h"
#include "MainMenus.h"
#include "MemoPrinter.h"
#include "More.h"
#include "PanelDocking.h"
#include "ReplaceDialog.h"
#include "Settings.h"
#include "Splitter.h"
#include "TabStyle.h"
#include "VerseGutters.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>

#include <algorithm>
#include <climits>
#include <utility>

namespace {
// Default content for both frames: an empty panel that has the object name the factories give it
// and a filled base-colour background.
QWidget *Placeholder(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setBackgroundRole(QPalette::Base);
    frame->setAutoFillBackground(true);
    return frame;
}

// Runs the end of a step also when the step fails.
template <class F> class TFinally
{
public:
    // The stored callable runs in the destructor, so it runs at scope exit whether the block ends
    // normally or by an exception.
    explicit TFinally(F f) : f_(std::move(f)) {}
    ~TFinally() { f_(); }

private:
    F f_;
};

// Mode 1 is the one in which ApplyMode shows the editor frame and side panels; the editing
// commands do nothing in any other mode.
bool IsCadenzio()
{
    return TDictionaryList::Instance().GetMode() == 1;
}
} // namespace

// BuildCentre calls each factory once during construction, so a replacement takes effect only for
// windows built after it is assigned.
TfrmRhymeDict::FrameFactory TfrmRhymeDict::AdvancedFrameFactory = [](QWidget *parent) {
    return Placeholder(parent, "FrameAdvanced");
};
TfrmRhymeDict::FrameFactory TfrmRhymeDict::SimpleFrameFactory = [](QWidget *parent) {
    return Placeholder(parent, "FrameSimple");
};
// It does nothing by default; UpdateTimerTimer also skips it when it has been assigned an empty
// function.
std::function<void()> TfrmRhymeDict::UpdateCheckHook = [] {};
// While this is empty, UpdateHookActions disables the Word Explorer action and gives it
// WordExplorerHint as its hint, if that is set.
std::function<void(QWidget *, const QString &)> TfrmRhymeDict::WordExplorerHook;
QString TfrmRhymeDict::WordExplorerHint;
std::function<void(QWidget *)> TfrmRhymeDict::OptionsHook;

TfrmRhymeDict::TfrmRhymeDict(TDataModule1 *data) : QMainWindow(nullptr), data_(data)
{
    TDictionaryList::Instance(); // loads the word lists; a damaged one throws before anything else
    setObjectName(QStringLiteral("frmRhymeDict"));
    // Closing does not delete the window; closeEvent stores its settings, and the object stays
    // alive until its owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMinimumSize(MinWidth, MinHeight);
    Subscribe();
    actions_ = new TMainActions(this);
    addActions(actions_->Actions());
    lookup_ = new TLookupBox(this);
    // The predicate runs at call time, so it follows later mode changes without being set again.
    lookup_->ClipboardShortcutsToWindow = [] { return IsCadenzio(); };
    menus_ = new TMainMenus(this, data_, actions_, lookup_);
    status_ = new TDictStatusBar(this);
    setStatusBar(status_);
    // The centre has to exist before the connections below, because ConnectEditActions and
    // ConnectDocumentStatus find the editor through frameAdvanced_.
    BuildCentre();
    findDialog_ = new TFindDialog(this);
    replaceDialog_ = new TReplaceDialog(this);
    memoPrinter_ = new TMemoPrinter(this);
    ConnectActions();
    ConnectDocumentStatus();
    UpdateTitle();
    // The handler ignores its argument; this applies the current UI font to the controls that were
    // just built.
    UIFontChange(nullptr);
    // Only configured here; FirstActivate starts the timer, so the update check waits until the
    // window is up.
    updateTimer_.setInterval(UpdateDelayMs);
    updateTimer_.setSingleShot(true);
    connect(&updateTimer_, &QTimer::timeout, this, &TfrmRhymeDict::UpdateTimerTimer);
    RegisterAppComponent(this);
}

TfrmRhymeDict::~TfrmRhymeDict()
{
    // Child windows closing during destruction move the focus; the half-destroyed window must
    // not hear of it.
    disconnect(qApp, nullptr, this, nullptr);
    // Clipboard changes would otherwise still reach UpdateEditActions on a window being torn down.
    disconnect(QApplication::clipboard(), nullptr, this, nullptr);
    if (QPlainTextEdit *editor = Editor()) {
        disconnect(editor, nullptr, this, nullptr);
        // Without this, eventFilter could run for a Show or Hide of the editor while the window is
        // partly destroyed.
        editor->removeEventFilter(this);
    }
    // This removes the data module handler first; the dictionary list handlers are removed only if
    // the list still exists.
    Unsubscribe();
    // This frees all six docked panels, including the rhyme-lines panel, which closeEvent leaves
    // in place.
    TPanelDocking::FreePanels({QStringLiteral("TfrmThesaurus"), QStringLiteral("TfrmPhrases"),
                               QStringLiteral("TfrmRoundex"), QStringLiteral("TfrmRhymes"),
                               QStringLiteral("TfrmNearRhymes"), QStringLiteral("TfrmRhymeLines")});
}

void TfrmRhymeDict::Subscribe()
{
    TDictionaryList &dict = TDictionaryList::Instance();
    // Every Add here has a matching Remove in Unsubscribe with the same method and object; a new
    // subscription needs both.
    dict.WordChanged.Add({0, 1}, &TfrmRhymeDict::WordChange, this);
    dict.ModeChanged.Add({0, 1}, &TfrmRhymeDict::ModeChange, this);
    dict.UIFontChanged.Add({1}, &TfrmRhymeDict::UIFontChange, this);
    dict.TabStyleChanged.Add({1}, &TfrmRhymeDict::TabStyleChange, this);
    dict.PanelSideChanged.Add({1}, &TfrmRhymeDict::PanelSideChange, this);
    data_->ActionEvent.Add({0, 1}, &TfrmRhymeDict::ActionExecute, this);
}

void TfrmRhymeDict::Unsubscribe()
{
    data_->ActionEvent.Remove(&TfrmRhymeDict::ActionExecute, this);
    // During shutdown the list may already be gone, so Instance is not reached unless Exists says
    // it is there.
    if (!TDictionaryList::Exists())
        return;
    TDictionaryList &dict = TDictionaryList::Instance();
    dict.WordChanged.Remove(&TfrmRhymeDict::WordChange, this);
    dict.ModeChanged.Remove(&TfrmRhymeDict::ModeChange, this);
    dict.UIFontChanged.Remove(&TfrmRhymeDict::UIFontChange, this);
    dict.TabStyleChanged.Remove(&TfrmRhymeDict::TabStyleChange, this);
    dict.PanelSideChanged.Remove(&TfrmRhymeDict::PanelSideChange, this);
}

void TfrmRhymeDict::BuildCentre()
{
    auto *centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("pnlCentre"));
    auto *row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // pnlMain_ holds the frame stack and is handed to TPanelDocking, which places the side and
    // lower panels around it.
    pnlMain_ = new QFrame(centre);
    pnlMain_->setObjectName(QStringLiteral("pnlMain"));
    auto *column = new QVBoxLayout(pnlMain_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    frames_ = new QStackedWidget(pnlMain_);
    frames_->setObjectName(QStringLiteral("stkFrames"));
    column->addWidget(frames_, 1);
    row->addWidget(pnlMain_, 1);
    setCentralWidget(centre);
    // Both frames stay in the stack for the window's lifetime; ApplyMode picks which one is
    // current and visible.
    frameAdvanced_ = AdvancedFrameFactory(frames_);
    frameSimple_ = SimpleFrameFactory(frames_);
    frames_->addWidget(frameAdvanced_);
    frames_->addWidget(frameSimple_);
    // Docking is created last, once pnlMain_ has its layout and frames.
    docking_ = new TPanelDocking(this, pnlMain_);
}

void TfrmRhymeDict::ConnectActions()
{
    TMainActions *a = actions_;
    connect(a->actAbout, &QAction::triggered, this, &TfrmRhymeDict::ShowAbout);
    connect(a->actTogglePanels, &QAction::triggered, this, &TfrmRhymeDict::TogglePanels);
    connect(a->EditCut1, &QAction::triggered, this, &TfrmRhymeDict::EditCut);
    connect(a->EditCopy1, &QAction::triggered, this, &TfrmRhymeDict::EditCopy);
    connect(a->EditPaste1, &QAction::triggered, this, &TfrmRhymeDict::EditPaste);
    // Each handler built here forwards to the given editor method only when an editor exists, mode
    // 1 is on and the editor is visible; otherwise Undo, Redo and Select All do nothing.
    auto onEditor = [this](void (QPlainTextEdit::*method)()) {
        return [this, method] {
            if (QPlainTextEdit *editor = Editor(); editor && IsCadenzio() && editor->isVisible())
                (editor->*method)();
        };
    };
    connect(a->EditUndo1, &QAction::triggered, this, onEditor(&QPlainTextEdit::undo));
    connect(a->EditRedo1, &QAction::triggered, this, onEditor(&QPlainTextEdit::redo));
    connect(a->EditSelectAll1, &QAction::triggered, this, onEditor(&QPlainTextEdit::selectAll));
    connect(a->EditFind1, &QAction::triggered, this, [this] { ShowSearchDialog(findDialog_); });
    connect(a->EditReplace1, &QAction::triggered, this,
            [this] { ShowSearchDialog(replaceDialog_); });
    // Both dialogs are handled through their common TFindDialog type, so each one reports searches
    // and wraps the same way.
    for (TFindDialog *dialog : {findDialog_, static_cast<TFindDialog *>(replaceDialog_)}) {
        connect(dialog, &TFindDialog::Searched, this, [this, dialog] {
            // lastSearch_ records whichever dialog searched most recently; RepeatSearch repeats
            // that one.
            lastSearch_ = dialog;
            UpdateStatusBar(); // the caret has moved
        });
        // F3 wraps with the dialog closed: the note must show where the user looks.
        connect(dialog, &TFindDialog::Wrapped, this,
                [this] { status_->ShowNote(tr("Search wrapped")); });
    }
    // These shortcuts belong to the window, so F3 and Shift+F3 work while neither dialog is open.
    auto *findNext = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(findNext, &QShortcut::activated, this, [this] { RepeatSearch(false); });
    auto *findPrevious = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(findPrevious, &QShortcut::activated, this, [this] { RepeatSearch(true); });
    connect(a->actPrint1, &QAction::triggered, this, &TfrmRhymeDict::Print);
    connect(a->actPrintPreview1, &QAction::triggered, this, &TfrmRhymeDict::PrintPreview);
    // The submenu is rebuilt each time it opens, so it always shows the history as stored at that
    // moment.
    connect(menus_->pmFileHistory, &QMenu::aboutToShow, this,
            [this] { FillHistoryMenu(menus_->pmFileHistory); });
    connect(a->actWordExplorer, &QAction::triggered, this, [this] {
        if (WordExplorerHook)
            WordExplorerHook(this, TDictionaryList::Instance().GetLookupWord());
    });
    connect(a->actOptions, &QAction::triggered, this, [this] {
        if (OptionsHook)
            OptionsHook(this);
    });
    // Hooks may be assigned after construction, so showEvent calls this again on every show.
    UpdateHookActions();
    ConnectEditActions();
}

// The enabled states follow everything they depend on: the focus, the clipboard, both
// selections, the editor's undo history and whether the editor is shown.
void TfrmRhymeDict::ConnectEditActions()
{
    // Focus moving between the editor and the lookup box changes which control the edit commands
    // act on.
    connect(qApp, &QApplication::focusChanged, this, &TfrmRhymeDict::UpdateEditActions);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TfrmRhymeDict::UpdateEditActions);
    connect(lookup_->lineEdit(), &QLineEdit::selectionChanged, this,
            &TfrmRhymeDict::UpdateEditActions);
    // Only the editor that Editor() finds at this point is connected and filtered.
    if (QPlainTextEdit *editor = Editor()) {
        connect(editor, &QPlainTextEdit::selectionChanged, this, &TfrmRhymeDict::UpdateEditActions);
        connect(editor, &QPlainTextEdit::undoAvailable, this, &TfrmRhymeDict::UpdateEditActions);
        connect(editor, &QPlainTextEdit::redoAvailable, this, &TfrmRhymeDict::UpdateEditActions);
        // Line and column follow every caret move, also one that keeps the word at the caret.
        connect(editor, &QPlainTextEdit::cursorPositionChanged, this,
                &TfrmRhymeDict::UpdateStatusBar);
        // The filter hears the editor's Show and Hide, which change the enabled states and the
        // status panels.
        editor->installEventFilter(this);
    }
    UpdateEditActions();
}

bool TfrmRhymeDict::eventFilter(QObject *watched, QEvent *event)
{
    // The editor's status panels are empty while it is hidden (closed document, Lookup mode).
    if (watched == Editor() && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        UpdateEditActions();
        // UpdateStatusBar goes through TDictionaryList::Instance, so it is skipped when the list
        // does not exist.
        if (TDictionaryList::Exists())
            UpdateStatusBar();
    }
    // Events are only observed here; every event still reaches the editor.
    return QMainWindow::eventFilter(watched, event);
}

QPlainTextEdit *TfrmRhymeDict::Editor() const
{
    // Before BuildCentre has run there is no frame to search.
    if (!frameAdvanced_)
        return nullptr;
    // The frame's tabs hold other texts too (the DICT panel's results).
    if (auto *editor = frameAdvanced_->findChild<QPlainTextEdit *>(QStringLiteral("plMain")))
        return editor;
    // When no child has the name plMain, any plain text edit in the frame is used; this is null
    // when there is none.
    return frameAdvanced_->findChild<QPlainTextEdit *>();
}

// The window's active control, not the keyboard focus: an open menu or the find dialog takes the
// keyboard, and the edit actions it offers must still act on the editor.
bool TfrmRhymeDict::EditorFocused() const
{
    QPlainTextEdit *editor = Editor();
    // focusWidget() is the window's own focus child, which stays the editor while a menu or dialog
    // holds the keyboard.
    return editor && editor->isVisible() && focusWidget() == editor;
}

bool TfrmRhymeDict::LookupBoxActive() const
{
    // This uses the application-wide focus widget, so it is true only while the lookup combo or
    // its line edit actually has the keyboard.
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == lookup_ || focus == lookup_->lineEdit());
}

// --- first show, activation, closing -------------------------------------------------------

void TfrmRhymeDict::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Runs on every show, not just the first, so hooks that were installed late enable their
    // actions.
    UpdateHookActions();
    if (shown_)
        return;
    // Bounds are restored once, before shown_ is set; later shows keep whatever size the user
    // left.
    ApplyStoredBounds();
    shown_ = true;
    // Some window systems never report activation of a window nobody clicked.
    QTimer::singleShot(0, this, [this] { FirstActivate(); });
}

// The word explorer and the options dialog come with their own parts; until one is installed
// its entry would do nothing, so it is offered disabled.
void TfrmRhymeDict::UpdateHookActions()
{
    actions_->actWordExplorer->setEnabled(bool(WordExplorerHook));
    if (!WordExplorerHook && !WordExplorerHint.isEmpty())
        SetActionHint(actions_->actWordExplorer, WordExplorerHint);
    actions_->actOptions->setEnabled(bool(OptionsHook));
}

void TfrmRhymeDict::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // This path and the zero-delay timer in showEvent both lead to FirstActivate; activated_ makes
    // sure only the first one does any work.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && shown_)
        FirstActivate();
}

void TfrmRhymeDict::ApplyStoredBounds()
{
    TDictSettings &settings = TDictSettings::Instance();
    // With no screen at all the work area falls back to a fixed 1024 by 768.
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    // The margins are the window frame's size on each side; removing them from the work area keeps
    // the whole frame, title bar included, on screen.
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QRect area =
        (screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768)).marginsRemoved(margins);
    // Values from an edited or foreign settings file are brought back onto the screen.
    const int w = std::clamp(settings.GetWidth(), MinWidth, std::max(MinWidth, area.width()));
    const int h = std::clamp(settings.GetHeight(), MinHeight, std::max(MinHeight, area.height()));
    // For an area from 0 to 1900 and w of 1000, x is kept within 0 to 900, so a stored 1500
    // becomes 900 and a stored -40 becomes 0.
    const int x = std::clamp(settings.GetLeft(), area.left(),
                             std::max(area.left(), area.left() + area.width() - w));
    const int y = std::clamp(settings.GetTop(), area.top(),
                             std::max(area.top(), area.top() + area.height() - h));
    setGeometry(x, y, w, h);
}

void TfrmRhymeDict::StoreBounds()
{
    TDictSettings &settings = TDictSettings::Instance();
    // geometry() excludes the frame, which matches the setGeometry call in ApplyStoredBounds, so
    // bounds come back unchanged.
    const QRect bounds = geometry();
    settings.SetTop(bounds.top());
    settings.SetLeft(bounds.left());
    settings.SetWidth(bounds.width());
    settings.SetHeight(bounds.height());
}

void TfrmRhymeDict::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Nothing is stored before LayoutStep has finished, and nothing while maximized or minimized,
    // so the normal bounds survive those states and the layout passes.
    if (shown_ && initialized_ && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        StoreBounds();
}

void TfrmRhymeDict::FirstActivate()
{
    // Runs once per window, and only after the first show.
    if (activated_ || !shown_)
        return;
    activated_ = true;
    TDictionaryList &dict = TDictionaryList::Instance();
    TDictSettings &settings = TDictSettings::Instance();
    // A step that fails (a setting that cannot be stored, say) is reported and the next one
    // still runs, so the window comes up whole.
    const auto step = [](auto run) { DeliverGuarded([&run] { return run(), true; }); };
    {
        // Painting is off while toggles and layout change many widgets, so the window does not
        // appear half-arranged; the TFinally turns it back on even if a step throws.
        setUpdatesEnabled(false);
        TFinally unlock([this] { UnlockUpdates(); });
        step([this] { ApplyStoredToggles(); });
        step([this] { LayoutStep(); });
    }
    // Maximizing comes after layout, so the restored normal bounds stay the ones a later restore
    // goes back to.
    if (settings.GetMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
    // The editor is shown and focused only in mode 1 and only with a document open; ApplyMode uses
    // the same condition for its visibility.
    if (dict.GetMode() == 1)
        if (QPlainTextEdit *editor = Editor(); editor && data_->DocumentOpen()) {
            editor->show();
            editor->setFocus();
        }
    RebuildReopen();
    // This new document is the one OpenDocument guards against by calling FirstActivate before it
    // opens its file.
    if (dict.GetMode() == 1)
        step([this] { data_->Execute(data_->FileNew1, false); });
    // Shown after this step has painted the window, not over a blank one.
    if (settings.IsFirstRun())
        QTimer::singleShot(0, this, [this] { ShowWelcome(); });
    // The update check runs UpdateDelayMs after the first activation.
    updateTimer_.start();
    BuildSamples();
}

void TfrmRhymeDict::UnlockUpdates()
{
    setUpdatesEnabled(true);
    // Scroll areas created while the window was locked keep a stale viewport otherwise.
    for (QWidget *child : findChildren<QWidget *>())
        child->update();
}

void TfrmRhymeDict::ApplyStoredToggles()
{
    TDictSettings &s = TDictSettings::Instance();
    TDataModule1 *d = data_;
    // Each view action is paired with the setting it was last saved under.
    const std::pair<QAction *, bool> toggles[] = {
        {d->actViewThesaurus, s.GetShowThesaurus()},
        {d->actViewRoundex, s.GetShowRoundex()},
        {d->actViewNearRhymes, s.GetShowNearRhymes()},
        {d->actViewPhrases, s.GetShowPhrases()},
        {d->actViewRhymes, s.GetShowRhymes()},
        {d->actViewSyllableCnt, s.GetShowSyllables()},
        {d->actViewMeter, s.GetShowMeter()},
        {d->actViewRhymeScheme, s.GetShowRhymeScheme()},
        {d->actViewLineNumbers, s.GetShowLineNumbers()},
        {d->actRhymeLines, s.GetShowRhymeLines()},
        {d->actViewCustomDataGutter, s.GetShowVerseForms()},
        {d->actViewMode, s.GetIsListMode()},
    };
    // Only actions whose stored state differs are set and executed, so ActionExecute and the data
    // module handle real changes only.
    for (const auto &[action, stored] : toggles)
        if (stored != action->isChecked()) {
            action->setChecked(stored);
            d->Execute(action, stored);
        }
    TDictionaryList &dict = TDictionaryList::Instance();
    TFontInfo font;
    // The editor font is read and applied first; the same TFontInfo is then read again for the UI
    // font.
    s.ReadFont(QStringLiteral("Font"), font);
    dict.SetEditorFont(font);
    s.ReadFont(QStringLiteral("UIFont"), font);
    dict.SetUIFont(font);
    // The Advanced action's check mark mirrors whether the list is in mode 1.
    d->actAdvanced->setChecked(dict.GetMode() == 1);
    d->ApplyToggleCaptions();
    dict.SetTabsAsButtons(s.GetUITabsAsButtons());
}

void TfrmRhymeDict::LayoutStep()
{
    // initialized_ becomes true at scope exit even if a step below throws, which lets resizeEvent
    // start storing bounds.
    TFinally done([this] { initialized_ = true; });
    const int mode = TDictionaryList::Instance().GetMode();
    // The side panels are arranged before ApplyMode makes the sides visible.
    docking_->ArrangeSidePanels();
    data_->SetModeBoundVisible(mode == 1);
    ApplyMode();
    // Only frames that declare Initialize(int) get the mode; the placeholder frames have no such
    // method and are skipped.
    for (QWidget *frame : {frameSimple_, frameAdvanced_})
        if (frame->metaObject()->indexOfMethod("Initialize(int)") >= 0)
            QMetaObject::invokeMethod(frame, "Initialize", Q_ARG(int, mode));
    docking_->Common()->StartupReset();
    docking_->More()->StartupReset();
    // The editor wraps at the widget's width when the word-wrap setting is on, and does not wrap
    // otherwise.
    if (QPlainTextEdit *editor = Editor())
        editor->setLineWrapMode(TDictSettings::Instance().GetEditorWordWrap()
                                    ? QPlainTextEdit::WidgetWidth
                                    : QPlainTextEdit::NoWrap);
    ApplyTabStyle();
    // Checked means the panels are not at their default positions, the opposite of the stored
    // flag.
    actions_->actTogglePanels->setChecked(!TDictSettings::Instance().GetUseDefaultPanelPos());
}

void TfrmRhymeDict::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    // A frame without CloseQuery never blocks closing; one that has it can veto by returning
    // false.
    if (frameAdvanced_->metaObject()->indexOfMethod("CloseQuery()") >= 0)
        QMetaObject::invokeMethod(frameAdvanced_, "CloseQuery", Q_RETURN_ARG(bool, canClose));
    if (!canClose) {
        event->ignore();
        return;
    }
    // The maximized flag is always saved, but bounds only when not maximized, so the normal size
    // is kept for the next start.
    const bool maximized = windowState() & Qt::WindowMaximized;
    TDictSettings::Instance().SetMaximized(maximized);
    if (!maximized)
        StoreBounds();
    // Five panels are freed here; the rhyme-lines panel stays until the destructor.
    TPanelDocking::FreePanels({QStringLiteral("TfrmThesaurus"), QStringLiteral("TfrmPhrases"),
                               QStringLiteral("TfrmRoundex"), QStringLiteral("TfrmRhymes"),
                               QStringLiteral("TfrmNearRhymes")});
    // A pending update check does not fire after the window is closed.
    updateTimer_.stop();
    findDialog_->close();
    replaceDialog_->close();
    event->accept();
}

void TfrmRhymeDict::UpdateTimerTimer()
{
    updateTimer_.stop();
    // The hook runs only if the user has update checks turned on.
    if (UpdateCheckHook && TDictSettings::Instance().GetCheckForUpdates())
        UpdateCheckHook();
}

// --- modes, title, status ------------------------------------------------------------------

void TfrmRhymeDict::ApplyMode()
{
    // The mode is read once and used for every visibility below.
    const bool c = IsCadenzio();
    // Qt hands the focus of a control being hidden on to the next one, often the lookup box,
    // which would then look its text up and keep the word: leave no control focused instead.
    if (QWidget *focus = QApplication::focusWidget();
        focus && isAncestorOf(focus) && !LookupBoxActive())
        focus->clearFocus();
    // The editor is visible only in mode 1 with a document open, the same rule as in
    // FirstActivate.
    if (QPlainTextEdit *editor = Editor())
        editor->setVisible(c && data_->DocumentOpen());
    // Each toolbar is fitted to the current mode.
    for (QToolBar *bar : menus_->ToolBars())
        TMainMenus::FitToolBar(bar, c);
    for (QWidget *side : {static_cast<QWidget *>(docking_->spltRight()),
                          static_cast<QWidget *>(docking_->pnlRight()),
                          static_cast<QWidget *>(docking_->spltLeft()),
                          static_cast<QWidget *>(docking_->pnlLeft())})
        side->setVisible(c);
    UpdateTitle();
    menus_->mnuReopen->menuAction()->setVisible(c);
    menus_->HideEmptyMenus(c);
    menus_->mnuSamples->menuAction()->setVisible(c);
    if (!c) {
        findDialog_->close(); // Lookup mode has no editor to search
        replaceDialog_->close();
    }
    docking_->pnlRhymeLine()->setVisible(c);
    docking_->Splitter1()->setVisible(c);
    // The outgoing frame is hidden before the stack switches, so only one frame is ever visible.
    QWidget *shown = c ? frameAdvanced_ : frameSimple_;
    QWidget *hidden = c ? frameSimple_ : frameAdvanced_;
    hidden->hide();
    frames_->setCurrentWidget(shown);
    shown->show();
}

// The title's asterisk and the status bar's totals follow the verse editor's text.
void TfrmRhymeDict::ConnectDocumentStatus()
{
    QPlainTextEdit *editor = Editor();
    if (!editor)
        return;
    // Each change of the modified flag sets or clears the title's asterisk.
    connect(editor, &QPlainTextEdit::modificationChanged, this, [this] { UpdateTitle(); });
    // The window owns the counter; its totals go straight to the last panel of the status bar.
    auto *totals = new TDocumentTotals(editor, this);
    connect(totals, &TDocumentTotals::Changed, status_, &TDictStatusBar::ShowTotals);
}

void TfrmRhymeDict::UpdateTitle()
{
    // The file name comes from the frame's FileName property; outside mode 1, or on a frame
    // without that property, it is empty.
    const QString fileName = IsCadenzio() && frameAdvanced_
                                 ? frameAdvanced_->property("FileName").toString()
                                 : QString();
    UpdateTitle(fileName);
}

void TfrmRhymeDict::UpdateTitle(const QString &fileName)
{
    QPlainTextEdit *editor = Editor();
    // The asterisk appears only when mode 1 is on, an editor exists, a document is open and its
    // text is modified.
    const QString unsaved =
        IsCadenzio() && editor && data_->DocumentOpen() && editor->document()->isModified()
            ? QStringLiteral("*")
            : QString();
    setWindowTitle(unsaved + BaseTitle(fileName));
}

QString TfrmRhymeDict::BaseTitle(const QString &fileName) const
{
    // With a file, only its name without the folder is added after the mode-1 title.
    if (!fileName.isEmpty())
        return tr("Cadenzio for Song Writers and Poets - with Tolvane English Dictionary "
                  "of Rhyme 2.0 - %1")
            .arg(QFileInfo(fileName).fileName());
    if (IsCadenzio())
        return tr(
            "Cadenzio for Song Writers and Poets - with Tolvane English Dictionary of Rhyme 2.0");
    return tr("Tolvane English Dictionary of Rhyme 2.0");
}

void TfrmRhymeDict::UpdateStatusBar()
{
    TDictionaryList &dict = TDictionaryList::Instance();
    TEditorStatus editor;
    if (QPlainTextEdit *e = Editor(); e && e->isVisible()) {
        editor.visible = true;
        editor.modified = e->document()->isModified();
        const QTextCursor cursor = e->textCursor();
        // A block that has not been laid out has no layout; the caret then counts as being on the
        // block's first row.
        const QTextLayout *layout = cursor.block().layout();
        const int inBlock = cursor.positionInBlock();
        const QTextLine line = layout ? layout->lineForTextPosition(inBlock) : QTextLine();
        // The document's line map counts the rows before the caret's paragraph; no walk, as this
        // runs on every caret move.
        editor.line =
            cursor.block().firstLineNumber() + (line.isValid() ? line.lineNumber() : 0) + 1;
        editor.column = inBlock - (line.isValid() ? line.textStart() : 0);
    }
    status_->UpdateStatusBar(dict.GetWord(), dict.GetLookupWord(), editor);
}

// --- notifications -------------------------------------------------------------------------

void TfrmRhymeDict::WordChange(QObject *)
{
    TDictionaryList &dict = TDictionaryList::Instance();
    // Only the mode-0 lookup box is synced to the word; the lower-case comparison leaves text that
    // differs only in case as the user typed it.
    if (dict.GetMode() == 0) {
        const QString lookupWord = dict.GetLookupWord();
        if (lookup_->currentText().toLower() != lookupWord)
            lookup_->SetTextQuietly(lookupWord);
    }
    UpdateStatusBar();
    // Every word change also adds to the lookup history, with the count that the file history
    // setting gives.
    lookup_->AddToHistory(TDictSettings::Instance().GetFileHistoryCount());
}

void TfrmRhymeDict::ModeChange(QObject *)
{
    ApplyMode();
    // Side and tab-style changes made in Lookup mode were not heard: that mode has no sides.
    if (IsCadenzio() && activated_) {
        docking_->ArrangeSidePanels();
        ApplyTabStyle();
    }
}

void TfrmRhymeDict::UIFontChange(QObject *)
{
    const TFontInfo &font = TDictionaryList::Instance().GetUIFont();
    // The font goes to the central widget and to each toolbar that is a direct child of the
    // window.
    ApplyFontToControls(centralWidget(), font);
    for (QToolBar *bar : findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly))
        ApplyFontToControls(bar, font);
}

void TfrmRhymeDict::TabStyleChange(QObject *)
{
    ApplyTabStyle();
}

void TfrmRhymeDict::PanelSideChange(QObject *)
{
    docking_->ArrangeSidePanels();
}

void TfrmRhymeDict::ApplyTabStyle()
{
    const bool asButtons = TDictSettings::Instance().GetUITabsAsButtons();
    docking_->ApplyTabStyle(asButtons);
    // Only a frame that is a TTabStyled follows the tab style; the placeholder frames do not.
    if (auto *frame = dynamic_cast<TTabStyled *>(frameAdvanced_))
        frame->SetTabsAsButtons(asButtons);
}

void TfrmRhymeDict::ActionExecute(QObject *sender)
{
    using TDock = TPanelDocking::TDock;
    TDataModule1 *d = data_;
    // Each sender is matched against the data module's actions in turn, and only the first match
    // is handled.
    if (sender == d->actViewRhymes)
        docking_->TogglePanel(TDock::Common, QStringLiteral("TfrmRhymes"));
    else if (sender == d->actViewThesaurus)
        docking_->TogglePanel(TDock::Common, QStringLiteral("TfrmThesaurus"));
    else if (sender == d->actViewPhrases)
        docking_->TogglePanel(TDock::More, QStringLiteral("TfrmPhrases"));
    else if (sender == d->actViewRoundex)
        docking_->TogglePanel(TDock::More, QStringLiteral("TfrmRoundex"));
    else if (sender == d->actViewNearRhymes)
        docking_->TogglePanel(TDock::More, QStringLiteral("TfrmNearRhymes"));
    else if (sender == d->actRhymeLines)
        docking_->TogglePanel(TDock::RhymeLine, QStringLiteral("TfrmRhymeLines"));
    else if (sender == d->actViewCustomDataGutter)
        docking_->UpdateVerseFormStrip();
    else if (sender == d->actViewMeter) {
        if (auto *gutters = dynamic_cast<TVerseGutters *>(frameAdvanced_))
            gutters->SetMeterVisible(d->actViewMeter->isChecked());
    } else if (sender == d->actViewRhymeScheme) {
        if (auto *gutters = dynamic_cast<TVerseGutters *>(frameAdvanced_))
            gutters->SetRhymeSchemeVisible(d->actViewRhymeScheme->isChecked());
    } else if (sender == d->actAdvanced) {
        // The panels of the new mode heard nothing while the other mode was current: announce
        // the word (the kept one, or none) so that they do not show an earlier word's results.
        TDictionaryList &dict = TDictionaryList::Instance();
        // A word the user is typing into the lookup box is kept and only re-announced; otherwise
        // the word is cleared, and SetWord presumably announces the empty word itself.
        if (!LookupBoxActive() && !dict.GetWord().isEmpty())
            dict.SetWord(QString());
        else
            dict.WordChanged.Notify(&dict);
    } else if (sender == d->actFileNameChange)
        UpdateTitle(frameAdvanced_->property("FileName").toString());
    else if (sender == d->actStartStatus)
        status_->StartStatus();
    else if (sender == d->actUpdateStatus)
        status_->UpdateStatus();
    else if (sender == d->actEndStatus)
        status_->EndStatus();
    else if (sender == d->actUpdateInfo)
        UpdateStatusBar();
    else if (sender == d->actUpdateLookup)
        lookup_->SetTextQuietly(d->actUpdateLookup->text());
    else if (ChangesFileHistory(sender))
        RebuildReopen();
}

// The document commands that may put a file on the history; the editor frame has run them by
// the time the window hears of them.
bool TfrmRhymeDict::ChangesFileHistory(QObject *sender) const
{
    const TDataModule1 *d = data_;
    // The six new, open, reopen and close actions are the ones that can change the stored file
    // history.
    for (const QAction *action :
         {d->FileNew1, d->FileOpen1, d->FileOpen2, d->FileOpen3, d->actOpenRecent, d->FileClose1})
        if (sender == action)
            return true;
    return false;
}

// --- actions of the window -----------------------------------------------------------------

void TfrmRhymeDict::UpdateEditActions()
{
    TMainActions *a = actions_;
    // Focus and clipboard signals can arrive while the list does not exist, so Exists is checked
    // before IsCadenzio asks it for the mode.
    const bool cadenzio = TDictionaryList::Exists() && IsCadenzio();
    QPlainTextEdit *editor = Editor();
    const bool focused = EditorFocused();
    const QMimeData *clip = QApplication::clipboard()->mimeData();
    // Paste depends only on the clipboard holding non-empty text, in either mode.
    a->EditPaste1->setEnabled(clip && clip->hasText() && !clip->text().isEmpty());
    // Preview needs the editor shown; Print itself checks only for an open document.
    a->actPrintPreview1->setEnabled(editor && editor->isVisible());
    if (!cadenzio)
        return; // Lookup mode leaves the rest as it was
    UpdateSelectionActions(focused);
    // focused is true only when EditorFocused found a visible editor, so editor is not null on
    // these lines.
    a->EditUndo1->setEnabled(focused && editor->document()->isUndoAvailable());
    a->EditRedo1->setEnabled(focused && editor->document()->isRedoAvailable());
    for (QAction *action : {a->EditSelectAll1, a->EditFind1, a->EditReplace1})
        action->setEnabled(focused);
}

// Cut and Copy follow the editor's selection (plain, column or kept block), or else the lookup
// box's.
void TfrmRhymeDict::UpdateSelectionActions(bool editorFocused)
{
    QPlainTextEdit *editor = Editor();
    const auto *verse = qobject_cast<const TDictEditor *>(editor);
    // In the editor, TDictEditor's own test counts block selections as well; in any other case the
    // lookup box's selected text decides, and editor is not dereferenced.
    const bool selection =
        editorFocused ? (verse ? verse->HasSelection() : editor->textCursor().hasSelection())
                      : lookup_->lineEdit()->hasSelectedText();
    actions_->EditCut1->setEnabled(selection);
    actions_->EditCopy1->setEnabled(selection);
}

void TfrmRhymeDict::EditCut()
{
    if (!IsCadenzio())
        return;
    if (EditorFocused()) {
        if (auto *verse = qobject_cast<TDictEditor *>(Editor()))
            verse->Cut(); // a block selection too
        else
            Editor()->cut();
        return;
    }
    // Outside the editor, Cut takes the whole lookup text, not only its selection, and then
    // empties the box.
    QApplication::clipboard()->setText(lookup_->currentText());
    lookup_->setEditText(QString());
}

void TfrmRhymeDict::EditCopy()
{
    if (!IsCadenzio())
        return;
    // Outside the editor, Copy likewise takes the whole lookup text.
    if (!EditorFocused())
        QApplication::clipboard()->setText(lookup_->currentText());
    else if (auto *verse = qobject_cast<TDictEditor *>(Editor()))
        verse->Copy(); // a block selection too
    else
        Editor()->copy();
}

void TfrmRhymeDict::EditPaste()
{
    if (!IsCadenzio())
        return;
    // Pasting outside the editor replaces the whole lookup text with the clipboard text.
    if (!EditorFocused())
        lookup_->setEditText(QApplication::clipboard()->text());
    else if (auto *verse = qobject_cast<TDictEditor *>(Editor()))
        verse->Paste(); // a block selection too
    else
        Editor()->paste();
}

void TfrmRhymeDict::TogglePanels()
{
    // Before the first activation the setting is left alone and only the check mark is set to
    // match it.
    if (!activated_) {
        // Nothing is placed yet; keep the check mark in step with the stored choice.
        actions_->actTogglePanels->setChecked(!TDictSettings::Instance().GetUseDefaultPanelPos());
        return;
    }
    // A checked action stores false for the default-position setting.
    TDictSettings::Instance().SetUseDefaultPanelPos(!actions_->actTogglePanels->isChecked());
    TDictionaryList &dict = TDictionaryList::Instance();
    // The notification reaches PanelSideChange, which arranges the side panels again.
    dict.PanelSideChanged.Notify(&dict);
}

void TfrmRhymeDict::ShowAbout()
{
    // Modal; this returns once the box is closed.
    TAboutForm about(this);
    about.exec();
}

// The first run's About box waits for a document being opened, so that it cannot come up over
// the document's own questions and errors and hide them.
void TfrmRhymeDict::ShowWelcome()
{
    // OpenDocument clears this flag when it finishes and shows the About box then.
    if (openingDocument_)
        welcomeAfterDocument_ = true;
    else
        actions_->actAbout->trigger();
}

void TfrmRhymeDict::RebuildReopen()
{
    FillHistoryMenu(menus_->mnuReopen);
}

// The n-th entry reads "&n path"; choosing it opens what follows the first space, so a path
// may hold spaces. An "&" of the path is doubled to show as itself and undoubled when opened.
void TfrmRhymeDict::FillHistoryMenu(QMenu *menu)
{
    // The menu is emptied and rebuilt from the stored history each time.
    menu->clear();
    QStringList history;
    TDictSettings::Instance().GetFileHistory(history);
    if (history.isEmpty()) {
        menu->addAction(tr("( No file History )"))->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < history.size(); ++i) {
        QString path = history[i];
        // Index 0 with path "/songs/R&B draft.txt" gives "&1 /songs/R&&B draft.txt"; the handler
        // below takes everything after the first space and undoubles, which gives back "/songs/R&B
        // draft.txt".
        QAction *item = menu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(path.replace(QLatin1Char('&'), "&&")));
        connect(item, &QAction::triggered, this, [item] {
            const QString caption = item->text();
            OpenRecent(caption.mid(caption.indexOf(QLatin1Char(' ')) + 1)
                           .replace(QLatin1String("&&"), QLatin1String("&")));
        });
    }
}

void TfrmRhymeDict::OpenDocument(const QString &path)
{
    FirstActivate(); // its new document must not replace this one
    {
        // openingDocument_ is true only inside this block, so a ShowWelcome reached while the file
        // opens is deferred.
        const QScopedValueRollback opening(openingDocument_, true);
        // Documents open only in mode 1, so the window switches to it first.
        if (!IsCadenzio())
            data_->actAdvanced->trigger();
        SetLastFolder(QFileInfo(path).absolutePath());
        // FileOpen3 is enabled before the file is opened.
        data_->FileOpen3->setEnabled(true);
        OpenRecent(path);
    }
    // std::exchange clears the flag, so the deferred About box is shown once at most.
    if (std::exchange(welcomeAfterDocument_, false))
        ShowWelcome();
}

void TfrmRhymeDict::BuildSamples()
{
    menus_->mnuSamples->clear();
    QStringList files;
    // The returned names are relative to SamplesFolder, which is joined back on below.
    ListTextFiles(SamplesFolder(), files);
    for (const QString &file : files) {
        // Only the last extension is removed, so "a.b.txt" becomes "a.b".
        const QString name = QFileInfo(file).completeBaseName();
        const QString path = SamplesFolder() + QLatin1Char('/') + file;
        // "&" is shown as itself, not as an accelerator mark.
        QString caption = name;
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        menus_->mnuSamples->addAction(caption, this, [path] { OpenRecent(path); });
    }
}

// --- find, replace and printing ------------------------------------------------------------

void TfrmRhymeDict::ShowSearchDialog(TFindDialog *dialog)
{
    QPlainTextEdit *editor = Editor();
    // Neither dialog opens without a visible editor in mode 1.
    if (!editor || !IsCadenzio() || !editor->isVisible())
        return;
    // The dialog is pointed at the current editor on every opening.
    dialog->SetEditor(editor);
    dialog->Execute();
}

// F3 repeats the last search of either dialog, once one has been made; Shift+F3 searches the
// other way.
void TfrmRhymeDict::RepeatSearch(bool reverse)
{
    QPlainTextEdit *editor = Editor();
    // Until either dialog has searched once, F3 does nothing.
    if (!lastSearch_ || !editor || !IsCadenzio() || !editor->isVisible())
        return;
    lastSearch_->SetEditor(editor);
    lastSearch_->FindAgain(reverse);
}

bool TfrmRhymeDict::CanPrint() const
{
    // Printing needs an editor and an open document; a hidden editor is allowed here.
    return Editor() && data_->DocumentOpen();
}

int TfrmRhymeDict::PrintDocument(QPrinter *printer)
{
    if (!CanPrint())
        return 0;
    const QString fileName = frameAdvanced_->property("FileName").toString();
    // An unsaved document prints as "Untitled"; a saved one prints under its file name without the
    // folder.
    memoPrinter_->Title = fileName.isEmpty() ? tr("Untitled") : QFileInfo(fileName).fileName();
    return memoPrinter_->Print(printer, Editor()->textCursor());
}

// Said in the status bar: a box would only be one more thing to close.
bool TfrmRhymeDict::ReportNothingToPrint()
{
    if (CanPrint())
        return false;
    status_->ShowNote(tr("There is nothing to print."));
    return true;
}

void TfrmRhymeDict::Print()
{
    if (ReportNothingToPrint())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Tolvane Dictionary of Rhyme"));
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // The Selection choice is offered only when the editor has a selection.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, Editor()->textCursor().hasSelection());
    dialog.setMinMax(1, INT_MAX); // any page range may be typed
    if (dialog.exec() == QDialog::Accepted)
        PrintDocument(&printer);
}

void TfrmRhymeDict::PrintPreview()
{
    // Preview also requires the editor to be visible, which Print does not.
    if (ReportNothingToPrint() || !Editor()->isVisible())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Tolvane Dictionary of Rhyme"));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Print preview"));
    // The preview can request repainting more than once, for example after a page setting changes,
    // and each request prints the document again.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *target) { PrintDocument(target); });
    preview.exec();
}
