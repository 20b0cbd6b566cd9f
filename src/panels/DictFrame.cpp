/*
 * Gives each panel a vertical layout with a fixed-height caption strip on top, with the body, and
 * any strips, placed below it. A registry maps class names to factories, so a panel can be created
 * from its name. The registry is a function-local static, created on first use whatever the order
 * of static initialization.
 */
#include "DictFrame.h"

#include "AppComponents.h"
#include "DictionaryList.h"
#include "FontWalk.h"
#include "Panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QVBoxLayout>

namespace {
QHash<QString, TDictFrame::Factory> &Factories()
{
    static QHash<QString, TDictFrame::Factory> factories;
    return factories;
}
} // namespace

TDictFrame::TDictFrame(QWidget *owner, int mode) : QFrame(owner), mode_(mode)
{
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    panel2_ = new TPanel(this, QStringLiteral("Panel2"));
    panel2_->setFixedHeight(CaptionHeight);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    panel2_->setFont(font);
    layout_->addWidget(panel2_);
}

TDictFrame::~TDictFrame() = default;

void TDictFrame::SetCaption(const QString &caption)
{
    panel2_->SetCaption(caption);
}

QString TDictFrame::Caption() const
{
    return panel2_->Caption();
}

TDictFrame *TDictFrame::Create(const QString &className, QWidget *owner, int mode)
{
    // An unknown name gives null, not an error.
    const auto it = Factories().constFind(className);
    return it == Factories().constEnd() ? nullptr : (*it)(owner, mode);
}

void TDictFrame::RegisterClass(const QString &className, Factory factory)
{
    // Registering a name again replaces its earlier factory.
    Factories().insert(className, std::move(factory));
}

bool TDictFrame::IsRegistered(const QString &className)
{
    return Factories().contains(className);
}

bool TDictFrame::IsLive() const
{
    // Compares the mode fixed at construction with the list's current mode.
    return TDictionaryList::Instance().GetMode() == mode_;
}

void TDictFrame::ApplyUIFont()
{
    ApplyFontToControls(this, TDictionaryList::Instance().GetUIFont());
}

void TDictFrame::SetBody(QWidget *body)
{
    layout_->addWidget(body, 1);
}

void TDictFrame::AddCaptionWidget(QWidget *widget)
{
    // The first call gives the caption strip a row whose leading stretch pushes widgets to the
    // right end. Later calls append after earlier widgets.
    auto *row = qobject_cast<QHBoxLayout *>(panel2_->layout());
    if (!row) {
        row = new QHBoxLayout(panel2_);
        row->setContentsMargins(2, 1, 2, 1);
        row->setSpacing(2);
        row->addStretch(1);
    }
    row->addWidget(widget);
}

void TDictFrame::AddStrip(QWidget *strip)
{
    // Each strip goes to index 1, so a strip added later sits above the earlier ones.
    layout_->insertWidget(1, strip); // right below the caption strip
}

void TDictFrame::UncheckAction(const QString &actionName)
{
    // At program end the actions may already be gone with their owner.
    if (!QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    if (QAction *action = FindAppAction(actionName))
        action->setChecked(false);
}
