/*
 * Shows the lookup word's thesaurus neighbourhood as an animated hyperbolic tree, under a bar for
 * choosing a context and two level limits. The constructor builds the bar and the tree, subscribes
 * to the shared dictionary list's word, display-style and font changes, and leaves the tree hidden
 * until ShowTree reveals it. Every rebuild goes through Rebuild, which hands the tree items, word,
 * context and the limits held in settings to builder_, refills the context box when the builder
 * asks, and centres the root. Settings hold the two limits: edits and the up-down controls write
 * them, and ShowStoredLimits copies them back into the fields. Clicking a node makes its word the
 * dictionary word.
 */
#include "frmVisThesaurus.h"

#include "AppComponents.h"
#include "AppFolders.h"
#include "ContextBox.h"
#include "DictionaryList.h"
#include "LexBaseForms.h"
#include "MetaTree.h"
#include "Settings.h"
#include "UpDown.h"
#include "WordNote.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Colours handed to the tree control as its font, line and border colours.
constexpr TMTColor clWindow = 0xFF000005;
constexpr TMTColor cl3DDkShadow = 0xFF000015;
constexpr TMTColor clSkyBlue = 0xF0CAA6;

// A positive decimal number, or 0 for anything else.
int PositiveNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // A failed parse and a non-positive value both give 0, so 0 means no usable number: "12" gives
    // 12, while "-3", "0" and "x" give 0.
    return ok && value > 0 ? value : 0;
}

} // namespace

void RegisterVisualPanels()
{
    TfrmVisualThesaurus::Register();
}

void TfrmVisualThesaurus::Register()
{
    // The factory lets panels be created by class name with an owner and a mode.
    RegisterClass(QStringLiteral("TfrmVisualThesaurus"),
                  [](QWidget *owner, int mode) { return new TfrmVisualThesaurus(owner, mode); });
}

TfrmVisualThesaurus::TfrmVisualThesaurus(QWidget *owner, int mode) : TDictFrame(owner, mode)
{
    SetCaption(tr("Hyperbolic Thesaurus"));
    // Base forms come from the shared word explorer data, so thesaurus lookups can reach a word's
    // base form.
    Thesaurus1.SetBaseForms(TLexBaseForms::Shared(WordExplorerFile()));
    auto *body = new QWidget(this);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // BuildBar and BuildTree create panel1_ and tbMetaTree_, so each must run before its widget is
    // added to the column.
    BuildBar();
    column->addWidget(panel1_);
    BuildTree();
    column->addWidget(tbMetaTree_, 1);
    SetBody(body);

    TDictionaryList &dict = TDictionaryList::Instance();
    // Subscriptions are keyed by mode and are removed again in the destructor.
    dict.WordChanged.Add({mode}, &TfrmVisualThesaurus::RefreshWord, this);
    dict.DisplayStyleChanged.Add({mode}, &TfrmVisualThesaurus::RefreshContext, this);
    dict.UIFontChanged.Add({mode}, &TfrmVisualThesaurus::ArrangeBar, this);
    RefreshWord();
    // The tree starts hidden; only ShowTree(true) makes later word and context changes rebuild it.
    metaTree_->hide();
    ShowStoredLimits();
    Panel2()->hide();
    ArrangeBar();
}

TfrmVisualThesaurus::~TfrmVisualThesaurus()
{
    Thesaurus1.CloseDataFile();
    // Instance is only reached when Exists reports the list, so a teardown after the list is gone
    // skips unsubscribing.
    if (TDictionaryList::Exists()) {
        TDictionaryList &dict = TDictionaryList::Instance();
        dict.WordChanged.Remove(&TfrmVisualThesaurus::RefreshWord, this);
        dict.DisplayStyleChanged.Remove(&TfrmVisualThesaurus::RefreshContext, this);
        dict.UIFontChanged.Remove(&TfrmVisualThesaurus::ArrangeBar, this);
    }
}

void TfrmVisualThesaurus::BuildBar()
{
    panel1_ = new QWidget(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(panel1_);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(2);
    label1_ = new QLabel(tr("Context: "), panel1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    comboBox_ = new TContextBox(panel1_, QStringLiteral("ComboBox1"));
    comboBox_->setMinimumWidth(145);
    lblLevel1_ = new QLabel(tr("Level 1:"), panel1_);
    lblLevel1_->setObjectName(QStringLiteral("lblLevel1"));
    edtLevel1_ = new QLineEdit(QStringLiteral("4"), panel1_);
    edtLevel1_->setObjectName(QStringLiteral("edtLevel1"));
    upDown1_ = new TUpDown(panel1_, QStringLiteral("UpDown1"), edtLevel1_, 0, 100);
    // Initial positions match the default texts; ShowStoredLimits later overwrites both from
    // settings.
    upDown1_->SetPosition(4);
    lblLevel2_ = new QLabel(tr("Level 2:"), panel1_);
    lblLevel2_->setObjectName(QStringLiteral("lblLevel2"));
    edtLevel2_ = new QLineEdit(QStringLiteral("7"), panel1_);
    edtLevel2_->setObjectName(QStringLiteral("edtLevel2"));
    upDown2_ = new TUpDown(panel1_, QStringLiteral("UpDown2"), edtLevel2_, 0, 100);
    upDown2_->SetPosition(7);
    row->addWidget(label1_);
    row->addWidget(comboBox_);
    row->addSpacing(5);
    row->addWidget(lblLevel1_);
    row->addWidget(edtLevel1_);
    row->addWidget(upDown1_);
    row->addSpacing(5);
    row->addWidget(lblLevel2_);
    row->addWidget(edtLevel2_);
    row->addWidget(upDown2_);
    row->addStretch(1);

    // By position: two contexts may have the same name.
    connect(comboBox_, &QComboBox::activated, this,
            [this] { Rebuild(TDictionaryList::Instance().GetLookupWord(), SelectedContext()); });
    // Each up-down step is written straight into settings, which every later rebuild reads through
    // StoredLimits.
    upDown1_->OnChanging = [](int position) {
        TDictSettings::Instance().SetHyperTreeVisualLevel1(position);
    };
    upDown2_->OnChanging = [](int position) {
        TDictSettings::Instance().SetHyperTreeVisualLevel2(position);
    };
    connect(edtLevel1_, &QLineEdit::textChanged, this, [this] { LevelEdited(edtLevel1_, true); });
    connect(edtLevel2_, &QLineEdit::textChanged, this, [this] { LevelEdited(edtLevel2_, false); });
    // A field left empty shows the stored limit again.
    connect(edtLevel1_, &QLineEdit::editingFinished, this, [this] { LevelLeft(edtLevel1_, true); });
    connect(edtLevel2_, &QLineEdit::editingFinished, this,
            [this] { LevelLeft(edtLevel2_, false); });
}

void TfrmVisualThesaurus::BuildTree()
{
    tbMetaTree_ = new QWidget(this);
    tbMetaTree_->setObjectName(QStringLiteral("tbMetaTree"));
    // The filter lets eventFilter refit the tree's distance whenever the container is resized.
    tbMetaTree_->installEventFilter(this);
    auto *fill = new QVBoxLayout(tbMetaTree_);
    fill->setContentsMargins(0, 0, 0, 0);
    metaTree_ = new TMetaTree(tbMetaTree_);
    metaTree_->setObjectName(QStringLiteral("MetaTree1"));
    metaTree_->setCursor(Qt::PointingHandCursor);
    metaTree_->SetAnimated(true);
    metaTree_->SetBorderSingle(false);
    metaTree_->SetDefaultColor(clBackground);
    // A starting value only; FitDistance replaces it from the tree's size once the tree is
    // visible.
    metaTree_->SetDistance(100);
    metaTree_->SetDoubleClickExpandCollapseNode(false);
    // The click that starts a double click has already rebuilt the tree; the control would glide
    // whatever word of the new tree lies under the pointer to the centre.
    metaTree_->SetAutoMoveCenter(false);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    metaTree_->setFont(font);
    metaTree_->SetFontColor(clWindow);
    metaTree_->SetIndent(10);
    metaTree_->SetLineColor(cl3DDkShadow);
    metaTree_->SetMinSector(1.0);
    metaTree_->SetMTBorderColor(clSkyBlue);
    metaTree_->SetSelectionType(TMTSelectionType::mtstRectangle);
    metaTree_->SetShowMTBorder(false);
    metaTree_->SetStyle(TMTStyle::mtsText);
    metaTree_->SetHideOverlappingLabels(true);
    // A null node gives an empty tip; otherwise the note gets the word and its kind label, which
    // is empty for the root and for synonyms.
    metaTree_->OnInfoTip = [this](TMetaTree *, TMTNode *node, QString &tip) {
        tip = node ? note_.Tip(node->Text(), KindName(*node)) : QString();
    };
    metaTree_->OnClick = [this](TMetaTree *) { MetaTree1Click(); };
    metaTree_->OnDblClick = [this](TMetaTree *, TMTNode *, int, int) { PickClickedWord(); };
    metaTree_->OnActivate = [this](TMetaTree *, TMTNode *node) { WanderTo(node); };
    fill->addWidget(metaTree_);
}

// Read fresh on every call, so a rebuild always uses the current settings, including changes made
// by another panel.
TTreeLimits TfrmVisualThesaurus::StoredLimits()
{
    const TDictSettings &settings = TDictSettings::Instance();
    return {settings.GetHyperTreeVisualLevel1(), settings.GetHyperTreeVisualLevel2()};
}

// --- building ------------------------------------------------------------------------------

void TfrmVisualThesaurus::ShowTree(bool active)
{
    // Returns early when visibility already matches, so repeated calls do not rebuild.
    if (active == !metaTree_->isHidden())
        return;
    metaTree_->setVisible(active);
    if (active)
        ShowStoredLimits(); // the other mode's panel may have changed them
    // Context -1 leaves the choice to the builder; FillContextBox shows at least index 0.
    Rebuild(TDictionaryList::Instance().GetLookupWord(), -1);
    FitDistance();
}

// A new word rebuilds with context -1, because the old index belongs to the previous word's
// context list.
void TfrmVisualThesaurus::RefreshWord(QObject *)
{
    if (!metaTree_->isHidden())
        Rebuild(TDictionaryList::Instance().GetLookupWord(), -1);
}

void TfrmVisualThesaurus::RefreshContext(QObject *)
{
    if (!metaTree_->isHidden())
        Rebuild(TDictionaryList::Instance().GetLookupWord(), SelectedContext());
}

int TfrmVisualThesaurus::SelectedContext() const
{
    // -1 when the box is empty.
    return comboBox_->currentIndex();
}

void TfrmVisualThesaurus::ShowStoredLimits()
{
    const TTreeLimits limits = StoredLimits();
    // Blocking the edits keeps setText from reaching LevelEdited, which would write settings back
    // and rebuild.
    const QSignalBlocker quiet1(edtLevel1_), quiet2(edtLevel2_);
    upDown1_->SetPosition(limits.level1);
    upDown2_->SetPosition(limits.level2);
    edtLevel1_->setText(QString::number(limits.level1));
    edtLevel2_->setText(QString::number(limits.level2));
}

void TfrmVisualThesaurus::Rebuild(const QString &word, int context)
{
    builder_.Rebuild(metaTree_->Items(), word, context, StoredLimits());
    // The box is refilled only when the builder reports new contexts, so choosing a context keeps
    // the list and its selection.
    if (builder_.Refilled())
        FillContextBox();
    if (TMTNode *root = metaTree_->Root())
        metaTree_->MoveToCenter(root);
}

void TfrmVisualThesaurus::FillContextBox()
{
    // Blocked so clearing and selecting do not emit the box's signals during the refill.
    const QSignalBlocker quiet(comboBox_);
    comboBox_->Clear();
    for (const TThesaurusContext &context : builder_.Contexts())
        comboBox_->AddContext(context.word, context.kind);
    if (comboBox_->count() > 0)
        comboBox_->setCurrentIndex(std::max(0, builder_.ShownContext()));
    // Wide enough for the kind column behind the longest context name.
    int kindWidth = 0;
    for (int i = 0; i < comboBox_->count(); ++i)
        kindWidth =
            std::max(kindWidth, comboBox_->fontMetrics().horizontalAdvance(comboBox_->KindName(i)));
    // For example, a kind offset of 120 plus a widest kind of 60 plus 32 gives 212; the width
    // never drops below 145.
    comboBox_->setMinimumWidth(std::max(145, comboBox_->KindOffset() + kindWidth + 32));
}

void TfrmVisualThesaurus::FitDistance()
{
    if (metaTree_->isHidden())
        return;
    const int m = std::min(metaTree_->width(), metaTree_->height());
    // The square's diagonal over five: m = 500 gives sqrt(500000) = 707.1, divided by 5 and
    // truncated to 141.
    metaTree_->SetDistance(static_cast<int>(std::sqrt(2.0 * m * m) / 5));
}

bool TfrmVisualThesaurus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tbMetaTree_ && event->type() == QEvent::Resize)
        FitDistance();
    return TDictFrame::eventFilter(watched, event);
}

// --- input ---------------------------------------------------------------------------------

void TfrmVisualThesaurus::MetaTree1Click()
{
    // A click on empty space gives a null node, which clears clickedWord_ and makes WanderTo do
    // nothing.
    const QPoint at = metaTree_->ClickPos();
    TMTNode *node = metaTree_->GetNodeAt(at.x(), at.y());
    // The double click that may follow finds the tree rebuilt around this word.
    clickedWord_ = node ? node->Text() : QString();
    WanderTo(node);
}

// A double click puts the word its first click was on into the verse editor, and brings that
// word, now the root, back to the centre.
void TfrmVisualThesaurus::PickClickedWord()
{
    if (clickedWord_.isEmpty())
        return;
    TDictionaryList::Instance().SetPickedWord(clickedWord_);
    // The root is centred only if the rebuild really made the clicked word the root.
    if (TMTNode *root = metaTree_->Root(); root && root->Text() == clickedWord_)
        metaTree_->MoveToCenter(root);
}

QString TfrmVisualThesaurus::KindName(const TMTNode &node)
{
    // The root has no parent and gets no kind label.
    if (!node.Parent())
        return {};
    switch (TThesaurusTree::KindOf(node)) {
    case TTermKind::Synonym:
        return {};
    case TTermKind::Similar:
        return tr("similar term");
    case TTermKind::Generic:
        return tr("generic term");
    case TTermKind::Antonym:
        return tr("antonym");
    }
    return {};
}

void TfrmVisualThesaurus::WanderTo(TMTNode *node)
{
    TDictionaryList &dict = TDictionaryList::Instance();
    // A null node, or the word already being looked up, changes nothing.
    if (!node || node->Text() == dict.GetLookupWord())
        return;
    const QString word = node->Text(); // the rebuild below frees the node
    dict.SetWord(word);
    // The lookup box shows the dictionary's word as it stands after SetWord, which need not equal
    // the node text.
    ShowWordInLookupBox(dict.GetWord());
}

void TfrmVisualThesaurus::LevelEdited(QLineEdit *edit, bool first)
{
    // changing_ stops the setText below from re-entering through textChanged.
    if (changing_)
        return;
    changing_ = true;
    const auto done = qScopeGuard([this] { changing_ = false; });
    TDictSettings &settings = TDictSettings::Instance();
    // Only a positive number is stored and rebuilt; "0" or "ab" is replaced by the stored value,
    // and an empty field is left as it is.
    if (const int value = PositiveNumber(edit->text())) {
        if (first)
            settings.SetHyperTreeVisualLevel1(value);
        else
            settings.SetHyperTreeVisualLevel2(value);
        Rebuild(TDictionaryList::Instance().GetLookupWord(), SelectedContext());
    } else if (!edit->text().isEmpty()) {
        // Emptied, the field waits for the next key: Backspace then 7 in "4" is 7.
        edit->setText(QString::number(first ? settings.GetHyperTreeVisualLevel1()
                                            : settings.GetHyperTreeVisualLevel2()));
    }
}

void TfrmVisualThesaurus::LevelLeft(QLineEdit *edit, bool first)
{
    // Only an empty field is restored; a number the user has typed stays as it is.
    if (!edit->text().isEmpty())
        return;
    // Blocked so that restoring the text does not count as an edit and rebuild.
    const QSignalBlocker quiet(edit);
    const TDictSettings &settings = TDictSettings::Instance();
    edit->setText(QString::number(first ? settings.GetHyperTreeVisualLevel1()
                                        : settings.GetHyperTreeVisualLevel2()));
}

void TfrmVisualThesaurus::ArrangeBar(QObject *)
{
    ApplyUIFont();
    update();
    // Three digits fit the largest limit of 100; the 12 pixels leave room around them.
    const int editWidth = edtLevel1_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12;
    edtLevel1_->setFixedWidth(editWidth);
    edtLevel2_->setFixedWidth(editWidth);
    comboBox_->setFixedHeight(edtLevel1_->sizeHint().height());
    // The extra 10 pixels cover the 5-pixel top and bottom margins set in BuildBar.
    panel1_->setFixedHeight(edtLevel1_->sizeHint().height() + 10);
}
