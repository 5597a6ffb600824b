/*
 * Checks the page as a whole: which list and template page a mode shows, how the tree and the
 * point map follow the chosen kit and template, and what happens when stored data changes under
 * the page. The tests act through clicks, keys, menus and drags on a Workbench built over a
 * KitProject, prepare the answers to dialogs through bench.user, and read the result from the
 * widgets, the messages and the database. A recurring rule is that the tree and the point map are
 * emptied once what they show may no longer be right.
 */
#include "workbenchfixture.h"

#include "data/sqltext.h"
#include "editing.h"
#include "listitems.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

/// Clicks F1 in mode 1 or B1 in mode 2, and returns its list.
QListWidget *chooseTemplate(Workbench &bench, int mode)
{
    // The mode comes first because it decides which list is visible to click in.
    bench.modeTabs->setCurrentIndex(mode);
    const auto list = bench.child<QListWidget>(mode == 1 ? "fesTempList" : "tempList");
    bench.pick(list, mode == 1 ? "F1" : "B1");
    return list;
}

} // namespace

class WorkbenchTest : public QObject
{
    Q_OBJECT

private slots:
    void eachModeShowsItsSearchableList_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("listName");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("found");
        // No template page has the class name QWidget, so this row expects the template pages to
        // be hidden.
        QTest::newRow("kits") << 0 << QByteArray("kitList") << "QWidget"
                              << "馈线";
        QTest::newRow("front end") << 1 << QByteArray("fesTempList") << "FesTempWidget"
                                   << "电表";
        QTest::newRow("back end") << 2 << QByteArray("tempList") << "TempWidget"
                                  << "断路器";
    }

    void eachModeShowsItsSearchableList()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, listName);
        QFETCH(QString, page);
        QFETCH(QString, found);
        KitProject project;
        Workbench bench;
        bench.modeTabs->setCurrentIndex(mode);

        const auto list = bench.child<QListWidget>(listName);
        QVERIFY(list->isVisible());
        QCOMPARE(bench.tree->isVisible(), mode == 0);
        for (const TezWidget *templatePage : bench.widget.findChildren<TezWidget *>())
            QCOMPARE(templatePage->isVisible(), page == templatePage->metaObject()->className());

        const auto search = list->parent()->findChild<QLineEdit *>();
        // The last character alone must find the entry, as 线 finds 馈线, so the search looks inside
        // the text and not just at its start.
        search->setText(found.right(1));
        QCOMPARE(shownTexts(list), QStringList{found});
        search->clear();
        QCOMPARE(shownTexts(list).size(), 2);
    }

    void aClickedTemplateShowsAKindThatHasPoints()
    {
        KitProject project;
        project.addMember("K1", "B'2", "F1");
        Workbench bench;
        QCOMPARE(bench.treeText(), "");

        bench.pickKit("K1");
        QCOMPARE(bench.child<QTabBar>("kitCaption")->tabText(0), "馈线");
        QCOMPARE(bench.treeText(), "刀闸(保护装置) 断路器(保护装置)");
        QVERIFY(!bench.pointMap->tableModel());

        bench.pickInTree(bench.member("B1"));
        QCOMPARE(bench.pointMap->model()->rowCount(), 2);

        // Choosing a front-end row shows the map of the back-end template above it. B'2 has a
        // digital point, DS, and the kind tab moves to digital by itself.
        bench.pickInTree(bench.fesTemplateOf("B'2"));
        QCOMPARE(bench.child<QTabBar>("templateCaption")->tabText(0), "刀闸");
        QCOMPARE(bench.kindTabs->tabText(bench.kindTabs->currentIndex()), "数字量");
        QCOMPARE(Edit::cell(bench.pointMap, 0, "TEMP_POINT_NAME"), "DS");

        bench.pickKit("K'2");
        bench.kindTabs->setCurrentIndex(0);
        QVERIFY(!bench.pointMap->tableModel());
    }

    void theMapListsPointsInTheTemplatesOrder()
    {
        KitProject project;
        Db::exec("INSERT INTO dev_temp_def (TAG_NAME, DESCRIPTION) VALUES ('B3', '母线')");
        // Neither the names' nor the insertion's order is the template's.
        for (const auto &[name, seqNo] : {std::pair{"A10", 2}, {"A1", 0}, {"A11", 3}, {"A2", 1}}) {
            Db::exec(sql("INSERT INTO analog_temp_define (TAG_NAME, DEV_TP_NAME, SEQ_NO) "
                         "VALUES ('B3.%1', 'B3', %2)",
                         QString(name), seqNo));
        }
        // Adding the member creates its map rows, so the points are in place first.
        project.addMember("K'2", "B3");
        Workbench bench;
        bench.pickKit("K'2");
        bench.pickInTree(bench.member("B3"));

        QStringList shown;
        for (int row = 0; row < bench.pointMap->model()->rowCount(); ++row)
            shown.append(Edit::cell(bench.pointMap, row, "TEMP_POINT_NAME"));
        // By name A10 would follow A1, and by insertion it would lead. The sequence numbers 0, 1,
        // 2, 3 give A1, A2, A10, A11.
        QCOMPARE(shown, QStringList({"A1", "A2", "A10", "A11"}));
    }

    void theTemplateCaptionReadsWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1600;
        QTest::newRow("narrow") << 1000;
    }

    void theTemplateCaptionReadsWhole()
    {
        QFETCH(int, width);
        KitProject project;
        Db::exec("UPDATE dev_temp_def SET DESCRIPTION = '10kV馈线断路器(带重合闸)' "
                 "WHERE TAG_NAME = 'B1'");
        Workbench bench;
        bench.widget.resize(width, 800);
        bench.pickKit("K1");
        bench.pickInTree(bench.member("B1"));

        const auto caption = bench.child<QTabBar>("templateCaption");
        QCOMPARE(caption->tabText(0), "10kV馈线断路器(带重合闸)");
        // The layout settles in the event loop after the resize and the new text, so the width is
        // awaited.
        QTRY_VERIFY(caption->width() >= caption->sizeHint().width());
        // Caption and buttons can have different parents. Both areas are mapped to the page's
        // coordinates, or the intersection would mean nothing.
        const QRect captionArea(caption->mapTo(&bench.widget, QPoint()), caption->size());
        for (const QPushButton *button : bench.widget.findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(&bench.widget))
                continue;
            const QRect buttonArea(button->mapTo(&bench.widget, QPoint()), button->size());
            QVERIFY2(!buttonArea.intersects(captionArea), qPrintable(button->text()));
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
    }

    void theTreeNeverShowsAnotherKitThanTheCurrent()
    {
        KitProject project;
        Workbench bench;
        bench.pickKit("K1");
        // K1 may stand first or last, so the key is chosen to lead to the other kit. With Ctrl
        // held the arrow moves the current item and leaves the selection on K1, the case where
        // tree and list could disagree.
        const Qt::Key away = bench.kits->currentRow() == 0 ? Qt::Key_Down : Qt::Key_Up;
        QTest::keyClick(bench.kits, away, Qt::ControlModifier);
        QCOMPARE(currentTag(bench.kits), "K'2");
        QCOMPARE(bench.treeText(), "");

        bench.pickKit("K1");
        QCOMPARE(bench.treeText(), "断路器(保护装置)");
        bench.useMenu(bench.kits, "刷新");
        QCOMPARE(bench.treeText(), "");
    }

    void pointsAreRelatedByHand()
    {
        KitProject project;
        Workbench bench;
        bench.pickKit("K1");
        bench.pickInTree(bench.member("B1"));
        const int row = Edit::findRow(bench.pointMap, "TEMP_POINT_NAME", "IB");
        // The choices are joined into one text and trimmed, so an empty choice at either end does
        // not count.
        const auto offered = [&](const QString &column) {
            return Edit::cellChoices(bench.pointMap, row, column).join(' ').trimmed();
        };

        QCOMPARE(offered("FES_TEMP_NAME"), "F1");
        // The front-end template is set first because the point choices depend on it: with F1,
        // FES_TEMP_POINT_NAME offers a1 and a2, and FES_TEMP_OUT_NAME offers ac1.
        Edit::setCell(bench.pointMap, row, "FES_TEMP_NAME", "F1");
        QCOMPARE(offered("FES_TEMP_POINT_NAME"), "a1 a2");
        QCOMPARE(offered("FES_TEMP_OUT_NAME"), "ac1");
        Edit::setCell(bench.pointMap, row, "FES_TEMP_POINT_NAME", "a2");

        const QString related = "SELECT TEMP_POINT_NAME, FES_TEMP_NAME, FES_TEMP_POINT_NAME "
                                "FROM temp_plugin_point_map_ana ORDER BY 1";
        // An edited cell stays in the page until it is saved, so the table still shows both points
        // unrelated.
        QCOMPARE(Db::value(related), "IA||;IB||");
        bench.click("保存");
        QCOMPARE(Db::value(related), "IA||;IB|F1|a2");
        QCOMPARE(bench.user.told().size(), 1);

        // What is still held when the kit is renamed is offered for saving under the old tag.
        Edit::setCell(bench.pointMap, row, "FES_TEMP_POINT_NAME", "a1");
        // Yes answers the question whether to save, which belongs ahead of the rename. The edit is
        // stored under K1 and then moves along to K9; saved later, it would look for a kit tag
        // that no longer exists.
        bench.useMenu(bench.kits, "修改套件", [&] {
            bench.user.answers(QMessageBox::Yes);
            bench.user.handles<QDialog>([](QDialog &dialog) {
                Edit::setProperty(&dialog, "TAG_NAME", "K9");
                dialog.accept();
            });
        });
        QCOMPARE(bench.user.told().last(), notice("修改成功!"));
        QCOMPARE(Db::value(related), "IA||;IB|F1|a1");
    }

    void templateMenusReachThePages_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialogTitle");
        const auto row = [](int mode, const char *entry, const char *dialogTitle) {
            // The mode is part of the row name because the same entries occur in both menus.
            QTest::addRow("%d %s", mode, entry) << mode << entry << dialogTitle;
        };
        row(1, "添加模板", "添加前置设备模板");
        row(1, "实例化模板", "批量实例化");
        row(1, "复制模板", "复制前置设备模板");
        row(1, "修改模板", "修改前置设备模板");
        row(1, "导入模板", "模板导入");
        row(1, "从HVL4200配置中读取模板", "选择HLV4200导出的转发数据");
        row(1, "导出模板", "保存模板");
        row(2, "添加模板", "添加设备模板");
        row(2, "实例化模板", "批量实例化");
        row(2, "复制模板", "复制设备模板");
        row(2, "修改模板", "修改设备模板");
        row(2, "导入模板", "模板导入");
        row(2, "导出模板", "保存模板");
    }

    void templateMenusReachThePages()
    {
        QFETCH(int, mode);
        QFETCH(QString, entry);
        KitProject project;
        Workbench bench;
        bench.useMenu(chooseTemplate(bench, mode), entry, [&] {
            // The title proves that the entry reached its page. The handler does not accept the
            // dialog, so no template is changed or written.
            bench.user.handles<QDialog>(
                [](QDialog &dialog) { QTEST(dialog.windowTitle(), "dialogTitle"); });
        });
    }

    void aClickShowsTheModifiedTemplateAgain()
    {
        KitProject project;
        Workbench bench;
        for (const int mode : {1, 2}) {
            QListWidget *list = chooseTemplate(bench, mode);
            const auto points =
                bench.child<QAbstractItemView>(mode == 1 ? "fesPointTable" : "pointTempList");
            const auto showsPoints = [&] { return points->model() && points->model()->rowCount(); };
            bench.useMenu(list, "修改模板", [&] {
                bench.user.handles<QDialog>([](QDialog &dialog) { dialog.accept(); });
            });
            QCOMPARE(bench.user.told().size(), 1);
            QVERIFY(!showsPoints());

            // The list still has this item as current, and a click on it must load the points
            // again.
            bench.pick(list, currentTag(list));
            QVERIFY(showsPoints());
        }
    }

    void theFocusChoosesNoTemplate()
    {
        KitProject project;
        Workbench bench;
        for (const char *name : {"fesTempList", "tempList"}) {
            const auto list = bench.child<QListWidget>(name);
            // The event is sent straight to the list, so the test does not depend on the window
            // system granting focus.
            QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(list, &focusIn);
            QVERIFY(list->count() > 0 && !list->currentItem());
        }
    }

    void theDeleteKeyFollowsTheFocus()
    {
        KitProject project;
        Workbench bench;
        // Answering No keeps the data, so one project serves the four questions. The returned text
        // tells which deletion the key started.
        const auto question = [&](QWidget *focused) {
            bench.user.answers(QMessageBox::No);
            bench.pressDelete(focused);
            return bench.user.told().join(' ');
        };

        QCOMPARE(question(chooseTemplate(bench, 1)), "是否删除前置模板？");
        const auto fesPoints = bench.child<TezTable>("fesPointTable");
        fesPoints->selectRow(0);
        QCOMPARE(question(fesPoints), "是否删除前置测点？");

        QCOMPARE(question(chooseTemplate(bench, 2)), "是否删除后台模板？");
        const auto backPoints = bench.child<QListWidget>("pointTempList");
        bench.pick(backPoints, "B1.IA");
        QCOMPARE(question(backPoints), "是否删除后台模板测点？");
    }

    void aRemovedTemplateLeavesTheKitTree()
    {
        KitProject project;
        Workbench bench;
        bench.pickKit("K1");
        // The order matters: removing F1 first leaves B1 with empty brackets, and removing B1 then
        // empties the tree. Each removal gives two messages, the question and the outcome.
        for (const int mode : {1, 2}) {
            bench.useMenu(chooseTemplate(bench, mode), "删除模板",
                          [&] { bench.user.answers(QMessageBox::Yes); });
            QCOMPARE(bench.user.told().size(), 2);
            QCOMPARE(bench.treeText(), mode == 1 ? "断路器()" : "");
        }
    }

    void anOperationOnWhatIsGoneSaysSo_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("removal");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("tree");
        for (const QString operation : {"检测套件", "全部自动生成", "仅自动生成当前后台设备",
                                        "保存", "add B'2", "add F1 to B1"}) {
            QTest::newRow(qPrintable(operation + ", kit gone"))
                << operation << "DELETE FROM temp_plugin WHERE TAG_NAME = 'K1'"
                << "套件 馈线 已不存在"
                << "";
            // Adding B'2 needs neither B1 nor its front-end template, so just the missing kit can
            // stop it.
            if (operation == "add B'2")
                continue;
            QTest::newRow(qPrintable(operation + ", template gone"))
                << operation << "DELETE FROM dev_temp_def WHERE TAG_NAME = 'B1'"
                << "套件 馈线 中已没有后台模板 断路器"
                << "";
            QTest::newRow(qPrintable(operation + ", front-end template gone"))
                << operation << "DELETE FROM temp_plugin_fes_dev_map WHERE PLUGIN_NAME = 'K1'"
                << "套件 馈线 的后台模板 断路器 下已没有前置模板 保护装置"
                << "断路器()";
        }
    }

    void anOperationOnWhatIsGoneSaysSo()
    {
        QFETCH(QString, operation);
        QFETCH(QString, removal);
        KitProject project;
        Workbench bench;
        bench.pickKit("K1");
        bench.pickInTree(bench.member("B1"));
        // This edit stays unsaved, so that saving has something to write and would restore a
        // relation to F1 if the page did not check first.
        Edit::setCell(bench.pointMap, Edit::findRow(bench.pointMap, "TEMP_POINT_NAME", "IB"),
                      "FES_TEMP_NAME", "F1");
        // Deleting behind the page's back leaves its tree outdated; the drop below still aims at
        // the row of B1.
        Db::exec(removal);

        if (operation.startsWith("add ")) {
            const bool fes = operation.contains("F1");
            QListWidget *list = fes ? bench.fesTemplates : bench.backTemplates;
            bench.pick(list, fes ? "F1" : "B'2");
            bench.drag(list, bench.tree, fes ? bench.member("B1") : QModelIndex());
        } else {
            bench.click(operation);
        }

        // The page shows what is stored, and nothing was written for what is gone.
        QTEST(bench.user.told().join('\n'), "message");
        QTEST(bench.treeText(), "tree");
        QVERIFY(!bench.pointMap->tableModel());
        // Only the removal of the front-end template keeps the member B1, hence 1; with the kit or
        // B1 gone there is no member left.
        QCOMPARE(Db::count("temp_plugin_dev_map"), removal.contains("fes_dev_map") ? 1 : 0);
        QCOMPARE(Db::count("temp_plugin_fes_dev_map"), 0);
        QCOMPARE(Db::count("temp_plugin_point_map_ana WHERE FES_TEMP_NAME <> ''"), 0);
        // The trailing space tells the kit table from temp_plugin_fes_dev_map, which begins with
        // the same words.
        const bool kitGone = removal.contains("FROM temp_plugin ");
        QCOMPARE(shownTexts(bench.kits),
                 kitGone ? QStringList{"备用"} : QStringList({"备用", "馈线"}));
    }

    void theSiblingPluginIsMissing()
    {
        KitProject project;
        Workbench bench;
        bench.useMenu(bench.kits, "实例化61850设备");
        QCOMPARE(bench.user.told(), QStringList{"插件不存在！"});
    }
};

QTEST_MAIN(WorkbenchTest)
#include "tst_workbench.moc"
