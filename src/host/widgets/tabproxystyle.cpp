#include "widgets/tabproxystyle.h"

#include <QStyleOptionTab>

TabProxyStyle::TabProxyStyle(QObject *parent)
{
    setParent(parent);
}

QSize TabProxyStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                      const QSize &size, const QWidget *widget) const
{
    const QSize upright = QProxyStyle::sizeFromContents(type, option, size, widget);
    return type == CT_TabBarTab ? upright.transposed() + QSize(0, 6) : upright;
}

void TabProxyStyle::drawControl(ControlElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    const auto tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (element != CE_TabBarTabLabel || !tab) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionTab horizontal = *tab;
    horizontal.shape = QTabBar::RoundedNorth;
    QProxyStyle::drawControl(element, &horizontal, painter, widget);
}
