#pragma once

#include "testuser.h"
#include "tezcustominstplugindlg.h"

#include <QTableWidget>

/// The open dialog and its user. A row is written as its nine texts, joined with "|".
struct KitDialog
{
    KitDialog() { dialog.show(); }

    /// Adds rows as an import would, but with the kit's tag as its text. A leading "-" unchecks
    /// one.
    void addRows(const QStringList &rows)
    {
        for (const QString &text : rows) {
            clickButton(dialog, "增加");
            const QSignalBlocker noPairing(table);
            const int row = table->rowCount() - 1;
            const bool checked = !text.startsWith('-');
            const QStringList cells = text.mid(checked ? 0 : 1).split('|');
            for (int column = 0; column < table->columnCount(); ++column) {
                table->item(row, column)->setText(cells.value(column));
                table->item(row, column)->setData(Qt::UserRole, {});
            }
            table->item(row, 0)->setData(Qt::UserRole, cells.first());
            table->item(row, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    }

    QStringList rows() const
    {
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells.append(table->item(row, column)->text());
            const bool checked = table->item(row, 0)->checkState() != Qt::Unchecked;
            rows.append((checked ? "" : "-") + cells.join('|'));
        }
        return rows;
    }

    /// Returns what the user was told, joined with ";".
    QString click(const QString &button)
    {
        clickButton(dialog, button);
        return user.told().join(';');
    }

    TestUser user;
    tezCustomInstPluginDlg dialog;
    QTableWidget *const table = dialog.findChild<QTableWidget *>();
};
