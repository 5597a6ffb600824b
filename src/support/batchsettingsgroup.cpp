/*
 * Lets the user set up a batch and works out the name and description of each device in it. The
 * values are read from the fields on each call, so an edit changes the names at once.
 * checkBatchFormat is the test to make before nameAt and descriptionAt are used.
 */
#include "batchsettingsgroup.h"

#include "common.h"
#include "namepattern.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include <limits>

BatchSettingsGroup::BatchSettingsGroup(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
    , m_grid(new QGridLayout(this))
    , m_count(new QSpinBox)
    , m_startNumber(new QSpinBox)
    , m_namePattern(new QLineEdit)
    , m_descriptionPattern(new QLineEdit)
{
    m_count->setRange(1, 99999);
    m_startNumber->setRange(0, std::numeric_limits<int>::max());
    m_startNumber->setValue(1);
    m_namePattern->setPlaceholderText(tr("示例:tagName%1"));
    m_descriptionPattern->setPlaceholderText(tr("示例:#%1电表"));

    addField(tr("批量实例数量"), "count", m_count);
    addField(tr("批量起始数字"), "startNumber", m_startNumber);
    addField(tr("批量标签名格式(%1表示占位符)"), "namePattern", m_namePattern);
    addField(tr("批量描述格式(%1表示占位符)"), "descriptionPattern", m_descriptionPattern);
}

void BatchSettingsGroup::addRow(QWidget *widget)
{
    m_grid->addWidget(widget, m_grid->rowCount(), 0, 1, 2);
}

// Returns the first finding only, names before descriptions. Without %1 in a pattern, the device's
// number would have no place in it.
QString BatchSettingsGroup::checkBatchFormat() const
{
    if (namePattern().isEmpty())
        return tr("批量标签名格式为空");
    if (namePattern().contains('.'))
        return tr("批量标签名格式中含有非法字符.号");
    if (const auto code = Common::characterBarredFromName(namePattern()))
        return tr("批量标签名格式中含有控制字符或不可见字符 %1").arg(Common::codePointText(*code));
    if (!namePattern().contains("%1"))
        return tr("批量标签名格式中没有包含占位符%1");
    if (descriptionPattern().isEmpty())
        return tr("批量描述格式为空");
    if (descriptionPattern().contains('.'))
        return tr("批量描述格式中含有非法字符.号");
    if (!descriptionPattern().contains("%1"))
        return tr("批量描述格式中没有包含占位符%1");
    return {};
}

int BatchSettingsGroup::count() const
{
    return m_count->value();
}

// The wider type keeps the sum with an index from overflowing: 2147483647 plus 1 is beyond int.
qint64 BatchSettingsGroup::startNumber() const
{
    return m_startNumber->value();
}

QString BatchSettingsGroup::namePattern() const
{
    return m_namePattern->text();
}

QString BatchSettingsGroup::descriptionPattern() const
{
    return m_descriptionPattern->text();
}

// With start number 5, index 2 gets the number 7.
QString BatchSettingsGroup::nameAt(int index) const
{
    return numberedName(namePattern(), startNumber() + index);
}

QString BatchSettingsGroup::descriptionAt(int index) const
{
    return numberedName(descriptionPattern(), startNumber() + index);
}

void BatchSettingsGroup::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    // The dialog is about to grow downwards, perhaps beyond the screen.
    QTimer::singleShot(0, this, [dialog = window()] {
        // By the time the timer fires, the dialog has its new size. If the screen ends at 1079 and
        // the frame at 1129, the dialog moves up by 50, but not beyond the top of the screen,
        // where its title bar would be out of reach.
        const QRect screen = dialog->screen()->availableGeometry();
        const int excess = dialog->frameGeometry().bottom() - screen.bottom();
        if (excess > 0)
            dialog->move(dialog->x(), qMax(screen.top(), dialog->y() - excess));
    });
}

void BatchSettingsGroup::addField(const QString &label, const QString &objectName, QWidget *field)
{
    // Each field adds two items, so after two fields the count of 4 gives row 2. Fields must
    // therefore come before any addRow: its single widget makes the count 9 after four fields, and
    // 9 / 2 is row 4, which that widget occupies.
    const int row = m_grid->count() / 2;
    field->setObjectName(objectName);
    m_grid->addWidget(new QLabel(label), row, 0);
    m_grid->addWidget(field, row, 1);
}
