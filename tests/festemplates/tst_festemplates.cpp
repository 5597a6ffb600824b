/*
 * Works through the template page itself: the list of templates, the tabs with their rows, and
 * adding, modifying, copying and removing both. Answers and dialog input are queued on the page
 * before the action that asks for them, and told() afterwards gives the messages since its last
 * call. Most checks compare three things that have to agree: what was told, what is shown and what
 * the database holds. Device rows in fes_analog must survive the removal of templates and of
 * template rows.
 */
#include "data/teztabledatamgr.h"
#include "fespagefixture.h"
#include "listitems.h"
#include "widgets/tezpropertydlg.h"

#include <QTabBar>
#include <QTest>

namespace {

const QString askRemoveTemplates = "是否删除前置模板？";

QString templates()
{
    return Db::value("SELECT TAG_NAME FROM fes_dev_temp_def ORDER BY 1");
}

} // namespace

class TestFesTemplates : public QObject
{
    Q_OBJECT

private slots:
    // The tabs are not in the order of the kind codes: 模拟量 with T.P1 comes first and 累积量 with T.P0
    // third. A tab index can therefore not be used as a code.
    void eachTabShowsItsKindOfTheCurrentTemplate()
    {
        FesPage page;
        QCOMPARE(listed(page.list), "T(保护) U(电表)");
        QCOMPARE(listed(page.kitPageList), "T(保护) U(电表)");

        page.show("T");
        auto tabs = page.widget.findChild<QTabBar *>();
        QStringList shown;
        for (int index = 0; index < tabs->count(); ++index) {
            tabs->setCurrentIndex(index);
            shown.append(tabs->tabText(index) + ' ' + page.shownRows());
        }
        QCOMPARE(shown, QStringList({"模拟量 T.P1 T.IB", "数字量 T.P2", "累积量 T.P0",
                                     "混合量 T.P3", "数字量控制 T.P5", "模拟量控制 T.P4",
                                     "混合量控制 T.P6", "保护定值 T.C", "数据块 T.B"}));
        page.show("U", "数据块");
        QCOMPARE(page.shownRows(), "");
    }

    void templatesAreAddedModifiedAndCopied()
    {
        FesPage page;
        page.fillsIn({{"TAG_NAME", "N'%2"}, {"DESCRIPTION", "新:1"}, {"DEV_TYPE_ID", "2"}});
        page.widget.onAddDevTemp();
        QCOMPARE(page.user.told(), QStringList{notice("添加成功！")});
        // T and U are not below 'T', so the condition picks the new row without quoting its tag.
        QCOMPARE(Db::value("SELECT * FROM fes_dev_temp_def WHERE TAG_NAME < 'T'"), "N'%2|新:1|4|2");

        // T becomes V, and the table loses its model. The copies below are still made from V, as
        // the rows W.P1 and W.IB at the end show.
        page.show("T");
        page.fillsIn({{"TAG_NAME", "V"}, {"DESCRIPTION", "改"}});
        page.widget.onModifyDevTemp();
        QCOMPARE(page.user.told(), QStringList{notice("修改成功！")});
        QVERIFY(!page.table->tableModel());

        // U is taken, so this copy is refused by name and the next one starts afresh with W.
        page.fillsIn({{"TAG_NAME", "U"}, {"DESCRIPTION", "副本"}});
        page.widget.onCopyFesTemp();
        QCOMPARE(page.user.told(), QStringList{"标签名已存在,请修改"});
        page.fillsIn({{"TAG_NAME", "W"}, {"DESCRIPTION", "副本"}});
        page.widget.onCopyFesTemp();
        QCOMPARE(page.user.told(), QStringList{notice("复制成功!")});

        QCOMPARE(listed(page.list), "N'%2(新:1) U(电表) V(改) W(副本)");
        QCOMPARE(templates(), "N'%2;U;V;W");
        page.show("W");
        QCOMPARE(page.shownRows(), "W.P1 W.IB");
    }

    void theListFollowsOnlyWhatIsStored()
    {
        FesPage page;
        page.user.handles<TezPropertyDlg>([](TezPropertyDlg &dialog) {
            Edit::setProperty(&dialog, "TAG_NAME", "N");
            Edit::setProperty(&dialog, "DESCRIPTION", "新");
            // Done between filling in and OK, so that it affects the storing of N. One message is
            // told, and N must appear neither in the list nor in the table.
            TezTableDataMgr::getInstance()->resetTransactionExe(false);
            clickButton(dialog, QDialogButtonBox::Ok);
        });
        page.widget.onAddDevTemp();
        QCOMPARE(page.user.told().size(), 1);

        page.show("U");
        // Only the points are refused, not the template row. W must still be absent afterwards, so
        // a copy is stored whole or not at all.
        Db::refuse("INSERT", "fes_dev_pt_temp_def");
        page.fillsIn({{"TAG_NAME", "W"}, {"DESCRIPTION", "副本"}});
        page.widget.onCopyFesTemp();
        QCOMPARE(page.user.told(), QStringList{"复制失败!"});

        Db::refuse("DELETE", "fes_dev_temp_def");
        page.user.answers(QMessageBox::Yes);
        page.widget.onRemoveDevTemp();
        QCOMPARE(page.user.told(), QStringList({askRemoveTemplates, "删除失败"}));

        QCOMPARE(listed(page.list), "T(保护) U(电表)");
        QCOMPARE(templates(), "T;U");

        // T goes before U is refused.
        Db::allowAll();
        Db::refuse("DELETE", "fes_dev_temp_def", "OLD.TAG_NAME = 'U'");
        page.list.selectAll();
        // The first answer is for the removal, the second for T, which RTUs refer to. T stays
        // removed when U fails, so the list has to drop T alone.
        page.user.answers(QMessageBox::Yes);
        page.user.answers(QMessageBox::Yes);
        page.widget.onRemoveDevTemp();
        QCOMPARE(page.user.told().last(), "删除失败");
        QCOMPARE(templates(), "U");
        QCOMPARE(listed(page.list), "U(电表)");
    }

    void aTemplateInUseGoesOnlyWhenForcedAndLeavesItsDevices()
    {
        FesPage page;
        page.show("U");
        // show() has chosen U, and T joins the selection.
        findListItem(&page.list, "T")->setSelected(true);
        page.user.answers(QMessageBox::Yes);
        // Refusing the second question keeps both templates, even U, which the question does not
        // name.
        page.user.answers(QMessageBox::No);
        page.widget.onRemoveDevTemp();
        // value(1) gives an empty string if there was no second message, so the check fails
        // instead of crashing. The text is kept to compare with the second round.
        const QString question = page.user.told().value(1);
        QVERIFY(question.startsWith("有以下RTU引用了模板保护:\n") && question.contains("二号RTU"));
        QCOMPARE(templates(), "T;U");

        page.user.answers(QMessageBox::Yes);
        page.user.answers(QMessageBox::Yes);
        page.widget.onRemoveDevTemp();
        QCOMPARE(page.user.told(),
                 QStringList({askRemoveTemplates, question, notice("删除设备成功")}));
        QCOMPARE(templates(), "");
        QCOMPARE(listed(page.list), "");
        QCOMPARE(page.shownRows(), "");
        QCOMPARE(Db::count("fes_analog"), 8);
    }

    void aNewRowBelongsToTheTemplateAndTheTab_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("stored");

        // The column list carries its FROM clause along, so one data row picks both the fields and
        // the table.
        const QString ofPoint = "POINT_TYPE, SEQ_NO FROM fes_dev_pt_temp_def";
        QTest::newRow("after the last point") << "模拟量" << ofPoint << "1|1";
        // Points count from 0 within their kind: the first 数字量控制 of U gets 0, while its next 模拟量
        // gets 1. The leading field is the POINT_TYPE that the tab stands for.
        QTest::newRow("the first of its kind") << "数字量控制" << ofPoint << "5|0";
        QTest::newRow("setting") << "保护定值"
                                 << "SEQ_NO FROM fes_const_temp"
                                 << "1";
        QTest::newRow("data block") << "数据块"
                                    << "BLOCK_ID FROM fes_data_block_temp"
                                    << "1";
    }

    void aNewRowBelongsToTheTemplateAndTheTab()
    {
        QFETCH(QString, tab);
        QFETCH(QString, columns);
        QFETCH(QString, stored);
        FesPage page;
        page.show("U", tab);

        // The second round enters the same tag again and must fail, leaving a single U.NEW in the
        // table.
        for (const QString &outcome : {notice("添加成功"), QString("添加失败")}) {
            page.fillsIn({{"TAG_NAME", "NEW"}});
            page.use("添加记录");
            QCOMPARE(page.user.told(), QStringList{outcome});
        }
        QCOMPARE(Db::value("SELECT DEV_TP_NAME, " + columns + " WHERE TAG_NAME = 'U.NEW'"),
                 "U|" + stored);
        QCOMPARE(page.shownRows().count("U.NEW"), 1);
    }

    void aCopyIsNamedByItsNumber_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("stored");

        // The name is the source tag followed by the new number: T.P1 with SEQ_NO 11 gives T.P111.
        // The condition hides the points that were there before.
        QTest::newRow("point") << "模拟量"
                               << "T.P1"
                               << "SEQ_NO FROM fes_dev_pt_temp_def WHERE SEQ_NO > 10"
                               << "T.P111|旧|11;T.P112|旧|12";
        QTest::newRow("setting") << "保护定值"
                                 << "T.C"
                                 << "SEQ_NO FROM fes_const_temp"
                                 << "T.C|旧|4;T.C5|旧|5;T.C6|旧|6";
        // Copied blocks keep BLOCK_ID 7, so the number in the name is counted separately and
        // starts at 2.
        QTest::newRow("data block") << "数据块"
                                    << "T.B"
                                    << "BLOCK_ID FROM fes_data_block_temp"
                                    << "T.B|旧|7;T.B2|旧|7;T.B3|旧|7";
    }

    void aCopyIsNamedByItsNumber()
    {
        QFETCH(QString, tab);
        QFETCH(QString, source);
        QFETCH(QString, columns);
        QFETCH(QString, stored);
        FesPage page;
        page.show("T", tab);
        page.select({source});
        // The second copy must again be made from the source row and not from the first copy, or
        // its name would grow by two numbers.
        page.use("复制点");
        page.use("复制点");
        QCOMPARE(Db::value("SELECT TAG_NAME, DESCRIPTION, " + columns + " ORDER BY 1"), stored);
    }

    void removingRowsLeavesTheDevices()
    {
        FesPage page;
        page.show("T");
        page.select({"T.IB", "T.P1"});
        // T.IB comes first and could be deleted, yet both rows have to remain. Unlike the removal
        // of several templates, this one is undone as a whole.
        Db::refuse("DELETE", "fes_dev_pt_temp_def", "OLD.TAG_NAME = 'T.P1'");
        page.user.answers(QMessageBox::Yes);
        page.use("删除记录");
        QCOMPARE(page.user.told(), QStringList({"是否删除前置测点？", "删除失败!"}));
        QCOMPARE(page.shownRows(), "T.P1 T.IB");

        Db::allowAll();
        page.user.answers(QMessageBox::Yes);
        // The rows are not selected again, so the failed attempt must have left the selection in
        // place.
        page.use("删除记录");
        QCOMPARE(page.user.told(), QStringList({"是否删除前置测点？", notice("删除成功")}));
        QCOMPARE(page.shownRows(), "");
        QCOMPARE(Db::value("SELECT TAG_NAME FROM fes_dev_pt_temp_def WHERE POINT_TYPE = 1"), "U.X");
        QCOMPARE(Db::count("fes_analog"), 8);
    }

    void operationsSayWhatIsNotChosen()
    {
        FesPage page;
        // Five calls give four messages, because copying without a template says nothing.
        page.widget.onModifyDevTemp();
        page.widget.onInstDev();
        page.widget.onExportFesTemp();
        page.widget.onCopyFesTemp();
        page.use("添加记录");
        QCOMPARE(page.user.told(),
                 QStringList({"请选中要修改的模板", "请选择要实例化的前置模板",
                              "请选中需要导出的设备", "请选中要添加测点的模板!"}));

        page.show("T");
        // Here a template is current but no row is. Six entries give five messages, so one of the
        // three device entries stays silent.
        for (const char *entry : {"修改", "复制点", "删除记录", "添加应用至前置设备",
                                  "删除应用至前置设备", "属性同步至实例设备"})
            page.use(entry);
        QCOMPARE(page.user.told(),
                 QStringList({"请选中要修改的行", "请选中要复制的模板点", "请至少选择一条数据！",
                              "未选中模板点", "未选中模板点"}));
    }

    // Each case makes the page's current template or tab differ from the U rows of 模拟量 that are
    // still in the table.
    void rowsLeftOverFromARefreshAreNotTakenForTheCurrentOnes_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("tab");

        QTest::newRow("no template") << ""
                                     << "模拟量";
        QTest::newRow("another template") << "T"
                                          << "模拟量";
        QTest::newRow("another tab") << "U"
                                     << "数据块";
    }

    void rowsLeftOverFromARefreshAreNotTakenForTheCurrentOnes()
    {
        QFETCH(QString, current);
        QFETCH(QString, tab);
        FesPage page;
        page.show("U");
        // After the refresh the table keeps its old rows, which is why U.X can still be selected
        // below. The tab and the current item are changed only afterwards.
        page.widget.onRefresh();
        page.showTab(tab);
        // As Ctrl+Down does it.
        page.list.setCurrentItem(findListItem(&page.list, current), QItemSelectionModel::NoUpdate);
        page.select({"U.X"}, "DESCRIPTION");

        page.use("添加记录");
        QCOMPARE(page.user.told(), QStringList{"请选中要添加测点的模板!"});
        for (const char *entry :
             {"修改", "添加应用至前置设备", "删除应用至前置设备", "属性同步至实例设备"}) {
            // Checked after each entry, so that a silent one cannot be covered by the message of
            // another.
            page.use(entry);
            QCOMPARE(page.user.told(), QStringList{"请选中要修改的模板"});
        }
    }
};

QTEST_MAIN(TestFesTemplates)
#include "tst_festemplates.moc"
