#pragma once

#include <QLayout>

/// A caption and a row of buttons: on one line, the buttons to the right, while both fit there
/// whole; else the buttons take a line of their own above the caption. Neither is squeezed for the
/// other, so a caption ends in "..." only when it is wider than the whole line.
class CaptionRowLayout : public QLayout
{
public:
    CaptionRowLayout(QWidget *caption, QLayout *buttons);
    ~CaptionRowLayout() override;

    /// Whether caption and buttons share one line at this width.
    bool fitsOneLine(int width) const;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    int oneLineWidth() const;
    int gap() const;

    QList<QLayoutItem *> m_items;
};
