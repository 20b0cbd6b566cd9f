#include "Panel.h"

#include <QPainter>

#include <algorithm>

TPanel::TPanel(QWidget *parent, const QString &name) : QFrame(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
}

void TPanel::SetCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void TPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // A narrow side panel shows the start of the caption rather than its clipped middle.
    QRect area = contentsRect().adjusted(2, 0, -2, 0);
    // Controls placed on the strip's right end (a filter box) keep the caption off them.
    for (const QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->x() > area.left())
            area.setRight(std::min(area.right(), child->x() - 2));
    const QString text = painter.fontMetrics().elidedText(caption_, Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, text);
}
