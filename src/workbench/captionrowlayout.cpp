/*
 * Lays out a caption and a row of buttons side by side when both fit the width, otherwise with the
 * buttons above the caption. fitsOneLine() decides for heightForWidth() and setGeometry() alike,
 * so the height asked for matches the placing. Caption and buttons are found by their index, and
 * the size methods give empty results while one is missing.
 */
#include "captionrowlayout.h"

#include <QWidget>

namespace {

enum Item { Caption, Buttons };

} // namespace

CaptionRowLayout::CaptionRowLayout(QWidget *caption, QLayout *buttons)
{
    setContentsMargins({});
    addWidget(caption);
    // addChildLayout() only sets the parent, whereas addWidget() ends in addItem(). So the buttons
    // are appended by hand, after the caption to match Item.
    addChildLayout(buttons);
    m_items.append(buttons);
}

CaptionRowLayout::~CaptionRowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

bool CaptionRowLayout::fitsOneLine(int width) const
{
    return m_items.size() < 2 || oneLineWidth() <= width;
}

void CaptionRowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int CaptionRowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *CaptionRowLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem *CaptionRowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    // A taken layout must lose its parent, or this layout would still own what the caller now has
    // to delete.
    if (QLayout *layout = item->layout(); layout && layout->parent() == this)
        layout->setParent(nullptr);
    return item;
}

QSize CaptionRowLayout::sizeHint() const
{
    if (m_items.size() < 2)
        return {};
    const QSize caption = m_items[Caption]->sizeHint();
    const QSize buttons = m_items[Buttons]->sizeHint();
    return {oneLineWidth(), qMax(caption.height(), buttons.height())};
}

QSize CaptionRowLayout::minimumSize() const
{
    if (m_items.size() < 2)
        return {};
    const QSize caption = m_items[Caption]->minimumSize();
    const QSize buttons = m_items[Buttons]->minimumSize();
    // The wider of the two is enough, since they can stand one above the other.
    return {qMax(caption.width(), buttons.width()), qMax(caption.height(), buttons.height())};
}

Qt::Orientations CaptionRowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

int CaptionRowLayout::heightForWidth(int width) const
{
    if (m_items.size() < 2)
        return 0;
    const int caption = m_items[Caption]->sizeHint().height();
    const int buttons = m_items[Buttons]->sizeHint().height();
    // With heights 20 and 24 and a gap of 6, this gives 24 in one line and 50 stacked.
    return fitsOneLine(width) ? qMax(caption, buttons) : caption + gap() + buttons;
}

void CaptionRowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (m_items.size() < 2)
        return;

    const QSize caption = m_items[Caption]->sizeHint();
    // bottom() is the last row inside the rectangle, hence the + 1 here and the - 1 below. For the
    // stacked height of 50 from row 0, the caption takes rows 30 to 49 and the buttons 0 to 23.
    const int captionTop = rect.bottom() - caption.height() + 1;
    m_items[Caption]->setGeometry(
        QRect(rect.left(), captionTop, qMin(caption.width(), rect.width()), caption.height()));
    // Without room beside it the buttons go up, and the caption still stands on the table.
    const int buttonsWidth = qMin(m_items[Buttons]->sizeHint().width(), rect.width());
    const int buttonsBottom = fitsOneLine(rect.width()) ? rect.bottom() : captionTop - gap() - 1;
    m_items[Buttons]->setGeometry(QRect(QPoint(rect.right() - buttonsWidth + 1, rect.top()),
                                        QPoint(rect.right(), buttonsBottom)));
}

int CaptionRowLayout::oneLineWidth() const
{
    // Needs both items, so callers check the count first.
    return m_items[Caption]->sizeHint().width() + gap() + m_items[Buttons]->sizeHint().width();
}

int CaptionRowLayout::gap() const
{
    // spacing() can be -1 when nothing sets it, which would make the parts overlap.
    return qMax(0, spacing());
}
