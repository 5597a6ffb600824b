/*
 * Sets up a small front-end project and a template page on top of it, and offers the actions a
 * test performs on that page. FesProject fills the tables directly with SQL, so the data is in
 * place before FesPage refreshes the widget. show(), select() and use() act at once, whereas
 * fillsIn() and chooses() only queue an answer and must be called before the action that opens the
 * dialog.
 */
#include "fespagefixture.h"

#include "common.h"
#include "data/sqltext.h"
#include "listitems.h"
#include "tezfesdevlistdlg.h"
#include "widgets/tezpropertydlg.h"

#include <QStandardItemModel>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

FesProject::FesProject()
    : TestProject(Empty)
{
    Db::exec("INSERT INTO fes_dev_temp_def (TAG_NAME, DESCRIPTION, DEV_TYPE_ID) "
             "VALUES ('T', '保护', 3), ('U', '电表', 2)");
    // The kind serves as both name and type: kind 3 becomes T.P3 with POINT_TYPE 3. The points
    // share SEQ_NO 9, and T.IB follows with 10. As T.IB has type 1 like T.P1, that kind has two
    // points.
    for (int kind = Common::FesAcc; kind <= Common::FesMixCtrl; ++kind) {
        Db::exec(sql("INSERT INTO fes_dev_pt_temp_def (DEV_TP_NAME, TAG_NAME, POINT_TYPE, SEQ_NO, "
                     "DESCRIPTION) VALUES ('T', 'T.P%1', %1, 9, '旧')",
                     kind));
    }
    Db::exec("INSERT INTO fes_dev_pt_temp_def (DEV_TP_NAME, TAG_NAME, POINT_TYPE, SEQ_NO, "
             "DESCRIPTION) VALUES ('T', 'T.IB', 1, 10, '旧'), ('U', 'U.X', 1, 0, '旧')");
    Db::exec("INSERT INTO fes_const_temp (DEV_TP_NAME, TAG_NAME, SEQ_NO, DESCRIPTION) "
             "VALUES ('T', 'T.C', 4, '旧')");
    Db::exec("INSERT INTO fes_data_block_temp (DEV_TP_NAME, TAG_NAME, BLOCK_ID, DESCRIPTION) "
             "VALUES ('T', 'T.B', 7, '旧')");

    Db::exec("INSERT INTO fes_rtu_para (TAG_NAME, DESCRIPTION, RTU_NO, LOCATION_ID, SUB_SYSTEM) "
             "VALUES ('R1', '一号RTU', 11, 1, 4), ('R2', '二号RTU', 12, 2, 5)");
    // Each device copies the numbers of the RTU that its tag begins with: R2.D4 is named D4 and
    // gets RTU_NO 12, LOCATION_ID 2 and SUB_SYSTEM 5 from R2.
    for (const QString tag : {"R1.D1", "R1.D2", "R1.D3", "R2.D4"}) {
        Db::exec(sql("INSERT INTO fes_dev_info (TAG_NAME, DEV_NAME, DEV_TP_NAME, RTU_TAG, RTU_NO, "
                     "LOCATION_ID, SUB_SYSTEM) SELECT '%1', '%2', 'T', TAG_NAME, RTU_NO, "
                     "LOCATION_ID, SUB_SYSTEM FROM fes_rtu_para WHERE TAG_NAME = '%3'",
                     tag, Common::getAfterLastDot(tag), Common::getBeforeLastDot(tag)));
    }
}

FesPage::FesPage()
{
    list.setSelectionMode(QListWidget::ExtendedSelection);
    widget.setTempList(&list);
    widget.setPluginTempList(&kitPageList);
    widget.onRefresh();
    // Connected after the first refresh, so a selection change while the lists are being filled
    // does not reach the page through this connection.
    QObject::connect(&list, &QListWidget::itemSelectionChanged, &widget,
                     &FesTempWidget::onListTempItemChange);
    widget.show();
}

void FesPage::show(const QString &templateTag, const QString &tab)
{
    // The list allows several selected items and the next call only adds one, so the old selection
    // must go. Clearing it also makes choosing the same template again count as a change.
    list.clearSelection();
    list.setCurrentItem(findListItem(&list, templateTag), QItemSelectionModel::Select);
    showTab(tab);
}

void FesPage::showTab(const QString &tab)
{
    auto tabs = widget.findChild<QTabBar *>();
    for (int index = 0; index < tabs->count(); ++index) {
        if (tabs->tabText(index) == tab)
            return tabs->setCurrentIndex(index);
    }
    QFAIL(qUtf8Printable("No tab " + tab));
}

void FesPage::select(const QStringList &tags, const QString &column)
{
    QList<int> rows;
    for (const QString &tag : tags)
        rows.append(Edit::findRow(table, "TAG_NAME", tag));
    Edit::selectRows(table, rows, column);
}

void FesPage::use(const QString &entry)
{
    for (QAction *action : widget.findChildren<QAction *>()) {
        if (action->text() == entry)
            return action->trigger();
    }
    QFAIL(qUtf8Printable("No entry " + entry));
}

void FesPage::fillsIn(const QMap<QString, QString> &values)
{
    // The values are captured by copy because the dialog opens after this call has returned. They
    // are entered in the order of their keys, and an empty map just confirms the dialog as it
    // stands.
    user.handles<TezPropertyDlg>([values](TezPropertyDlg &dialog) {
        for (auto value = values.begin(); value != values.end(); ++value)
            Edit::setProperty(&dialog, value.key(), value.value());
        clickButton(dialog, QDialogButtonBox::Ok);
    });
}

void FesPage::chooses(const QStringList &devices)
{
    user.handles<TezFesDevListDlg>([devices](TezFesDevListDlg &dialog) {
        auto tree = qobject_cast<QStandardItemModel *>(dialog.findChild<QTreeView *>()->model());
        // Empty text with MatchContains matches every item at every level. Only items without
        // children are treated as devices.
        for (QStandardItem *item : tree->findItems({}, Qt::MatchContains | Qt::MatchRecursive)) {
            // Items are only unticked here, so the chooser has to open with the wanted devices
            // ticked.
            if (!item->hasChildren() && !devices.contains(Common::getIDData(item->index())))
                item->setCheckState(Qt::Unchecked);
        }
        // A mismatch, even one of order, returns before OK is pressed, and the dialog is then
        // cancelled.
        QCOMPARE(dialog.getSelectedDevs(), devices);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
}

QString FesPage::shownRows() const
{
    QStringList tags;
    // The table may have no model yet, which gives an empty text.
    for (int row = 0; table->model() && row < table->model()->rowCount(); ++row)
        tags.append(Edit::cell(table, row, "TAG_NAME"));
    return tags.join(' ');
}

QString listed(const QListWidget &list)
{
    QStringList items;
    // The two templates of FesProject read "T(保护) U(电表)". Sorting makes the result independent of
    // the order in the list.
    for (int row = 0; row < list.count(); ++row)
        items.append(tagOf(list.item(row)) + '(' + list.item(row)->text() + ')');
    items.sort();
    return items.join(' ');
}
