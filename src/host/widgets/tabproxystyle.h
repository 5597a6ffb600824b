#pragma once

#include <QProxyStyle>

/// Writes the labels of a tab bar at the west edge horizontally, so that Chinese stays upright.
class TabProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    /// A widget does not own its style, so the style takes a parent.
    explicit TabProxyStyle(QObject *parent);

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};
