#pragma once

#include <QStringList>

class QAbstractItemView;
class QWidget;
class TezPropertyPanel;

/// Works property panels and tables as a user would. What a user could not do fails the test: a
/// property that is not shown, a read-only one, a choice that is not offered.
namespace Edit {

/// The property panel in a dialog or page, or \a widget itself if it is one. The calls below find
/// their panel this way.
TezPropertyPanel *panelIn(QWidget *widget);

/// Types a value, or picks a choice by its code. Under a prefix, \a value is the name after it.
void setProperty(QWidget *widget, const QString &column, const QString &value);
/// What the property's editor shows: "code:text" for a choice, only the name under a prefix.
QString property(QWidget *widget, const QString &column);
/// The codes in the property's drop-down.
QStringList propertyChoices(QWidget *widget, const QString &column);
bool isEditable(QWidget *widget, const QString &column);
/// The columns of the shown properties, from top to bottom.
QStringList shownProperties(QWidget *widget);
/// Clicks the property's tick box.
void tickProperty(QWidget *widget, const QString &column);

/// Opens the cell's editor, types or picks \a value and confirms it.
void setCell(QAbstractItemView *table, int row, const QString &column, const QString &value);
/// What the cell shows, a held edit included.
QString cell(QAbstractItemView *table, int row, const QString &column);
/// The codes in the cell's drop-down.
QStringList cellChoices(QAbstractItemView *table, int row, const QString &column);
/// The first row whose cell shows \a value.
int findRow(QAbstractItemView *table, const QString &column, const QString &value);
/// Selects whole rows and makes the last one's cell in \a column, or its first cell, current.
void selectRows(QAbstractItemView *table, const QList<int> &rows, const QString &column = {});

} // namespace Edit
