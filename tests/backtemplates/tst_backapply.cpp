#include "backpagefixture.h"

#include "data/sqltext.h"
#include "data/teztablemodel.h"
#include "listitems.h"
#include "pointkinds.h"
#include "synctables.h"

namespace {

const QString first = "STA.F1_FEEDER";
const QString second = "STA.F2_FEEDER";

QStringList tablesOf(const PointGroupInfo &info)
{
    QStringList tables{info.pointTable, info.controlTable, info.limitTable, info.relationTable};
    tables.removeAll("");
    return tables;
}

QStringList columnsOf(const QString &table)
{
    return TezTableModel(Common::getTablePath(definitionFile(table))).getHeadCols().names();
}

/// Every stored value of a device's points and side rows, with "D" for the device's tag.
QStringList storedDevice(const QString &device)
{
    QStringList rows;
    for (const PointGroupInfo &info : pointGroups()) {
        for (const QString &table : tablesOf(info))
            rows += Db::rows("SELECT * FROM " + table + " ORDER BY 1").filter(device + '.');
    }
    return rows.replaceInStrings(device, "D");
}

/// A column in the rows that were made from a point, the first device's before the second's.
QString onDevices(const QString &table, const QString &column, const QString &point)
{
    return Db::value(sql("SELECT %1 FROM %2 WHERE POINT_TP_NAME = '%3' ORDER BY %4",
                         Identifier{column}, Identifier{table}, point,
                         Identifier{columnsOf(table).first()}));
}

QStringList applyModified(BackPage &back, const QStringList &ticked,
                          const QStringList &skipped = {})
{
    back.click("勾选更改");
    for (const QString &column : ticked)
        Edit::tickProperty(&back.page, column);
    back.choosesDevicesBut(skipped);
    back.click("修改应用至对应设备");
    return back.user.told();
}

QStringList usePointMenu(BackPage &back, const QString &entry, const QStringList &skipped = {})
{
    back.user.picksMenuEntry(entry);
    back.choosesDevicesBut(skipped);
    emit back.points->customContextMenuRequested({});
    return back.user.told();
}

} // namespace

class BackApplyTest : public QObject
{
    Q_OBJECT

private slots:
    void everyColumnThatADeviceSharesIsCarriedToIt()
    {
        TestProject project(TestProject::Empty);
        // A device's points only start with these.
        const QStringList own{"TAG_NAME", "VALUE", "STATUS", "GRAY", "CONTRAST", "QCOLOR"};
        for (const PointGroupInfo &info : pointGroups()) {
            for (const QString &column : columnsOf(info.templateTable)) {
                QStringList expected;
                for (const QString &table : tablesOf(info)) {
                    if (!own.contains(column) && columnsOf(table).contains(column))
                        expected.append(table);
                }
                QCOMPARE(column + getSyncTables(info.templateTable.toUpper(), column).join(' '),
                         column + expected.join(' '));
            }
        }
        QCOMPARE(getSyncTables("dev_temp_def", "DESCRIPTION"), QStringList());
    }

    void tickedPropertiesReachTheChosenDevices()
    {
        TestProject project;
        BackPage back;
        const QStringList untouched = storedDevice(second);
        back.pickPoint("FEEDER.LOAD_LIMIT");
        back.click("修改应用至对应设备");
        QCOMPARE(back.user.told(), QStringList{"未勾选任何属性"});

        back.type({{"DESCRIPTION", "限值 '%3':1"},
                   {"RANGE_UP", "500.0"},
                   {"IS_LIMIT", "1"},
                   {"LIMIT_UP1", "400"},
                   {"UNIT_ID", "1"}});
        QCOMPARE(applyModified(back, {"DESCRIPTION", "RANGE_UP", "IS_LIMIT"}, {second}),
                 QStringList{"更新成功!"});

        const QString point = "FEEDER.LOAD_LIMIT";
        QCOMPARE(Db::count("analog_temp_define WHERE UNIT_ID = 1 AND RANGE_UP = 500"), 1);
        QCOMPARE(onDevices("analog", "DESCRIPTION, UNIT_ID", point), "限值 '%3':1|19;负荷限值|19");
        QCOMPARE(onDevices("analog_control", "RANGE_UP", point), "500;65536");
        QCOMPARE(onDevices("analog_map_to_fes", "RANGE_UP", point), "500;65536");
        QCOMPARE(onDevices("analog_limit_info", "LIMIT_UP1", point), "400");
        QCOMPARE(storedDevice(second), untouched);
    }

    void aNewTagRenamesTheChosenDevicesPoints_data()
    {
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("limit");
        QTest::newRow("only the tag") << "TAG_NAME"
                                      << "600";
        QTest::newRow("a property that no device holds") << "SEC_SEQ_NO"
                                                         << "600";
        QTest::newRow("a property of a side table") << "LIMIT_UP1"
                                                    << "700";
    }

    void aNewTagRenamesTheChosenDevicesPoints()
    {
        QFETCH(QString, ticked);
        QFETCH(QString, limit);
        TestProject project;
        BackPage back;
        const QStringList untouched = storedDevice(second);
        back.pickPoint("FEEDER.IA");
        back.type({{"TAG_NAME", "FEEDER.I1"}, {"LIMIT_UP1", "700"}});
        QCOMPARE(applyModified(back, {ticked}, {second}), QStringList{"更新成功!"});

        QCOMPARE(onDevices("analog", "TAG_NAME", "FEEDER.I1"), first + ".I1");
        QCOMPARE(onDevices("analog_limit_info", "TAG_NAME, LIMIT_UP1", "FEEDER.I1"),
                 first + ".I1|" + limit);
        QCOMPARE(onDevices("analog_map_to_fes", "DOT_NO", "FEEDER.I1"), "0");
        QCOMPARE(storedDevice(second), untouched);
    }

    void aRenameThatFailsCanBeTriedAgain()
    {
        TestProject project;
        const QString obstacle = second + ".I1";
        Db::exec(
            sql("INSERT INTO analog (TAG_NAME, DEVICE) VALUES ('%1', '%2')", obstacle, second));
        const QStringList before = storedPoints("FEEDER") + storedDevice(first);
        BackPage back;
        back.pickPoint("FEEDER.IA");
        back.type({{"TAG_NAME", "FEEDER.I1"}, {"LIMIT_UP1", "700"}});
        QCOMPARE(applyModified(back, {"LIMIT_UP1"}), QStringList{"更新失败!"});
        QCOMPARE(storedPoints("FEEDER") + storedDevice(first), before);
        QCOMPARE(tagOf(back.points->currentItem()), "FEEDER.IA");

        Db::exec("DELETE FROM analog WHERE " + sqlEquals("TAG_NAME", obstacle));
        back.choosesDevicesBut();
        back.click("修改应用至对应设备");
        QCOMPARE(back.user.told(), QStringList{"更新成功!"});
        QCOMPARE(onDevices("analog_limit_info", "TAG_NAME, LIMIT_UP1", "FEEDER.I1"),
                 first + ".I1|700;" + second + ".I1|700");
    }

    void whatCannotBeReadIsNotTakenForNothingToDo()
    {
        TestProject project;
        BackPage back;
        back.pickPoint("FEEDER.IA");
        Db::exec("DELETE FROM analog_temp_define WHERE TAG_NAME = 'FEEDER.IA'");
        QCOMPARE(usePointMenu(back, "添加应用至对应设备"), QStringList{"添加点失败!"});

        back.pickPoint("FEEDER.IB");
        Db::exec("DROP TABLE dev_group");
        back.page.onApplyRemoveToInst();
        QCOMPARE(back.user.told(), QStringList{"查询设备信息失败"});
        QCOMPARE(storedPoints("FEEDER").size(), 13);
    }

    void aModificationThatDoesNotGetThroughSaysSo()
    {
        TestProject project;
        BackPage back;
        const QString stored =
            "SELECT LIMIT_UP1 FROM analog_temp_define WHERE TAG_NAME = 'FEEDER.IA'";
        back.pickPoint("FEEDER.IA");
        back.type({{"LIMIT_UP1", "-1"}});
        QCOMPARE(applyModified(back, {"LIMIT_UP1"}),
                 QStringList{"保存失败:越上限值不允许小于或等于越下限值"});

        back.type({{"LIMIT_UP1", "700"}});
        back.user.handles<QDialog>([](QDialog &) {});
        back.click("修改应用至对应设备");
        QCOMPARE(Db::value(stored), "600");

        Db::refuse("UPDATE", "analog_limit_info");
        back.choosesDevicesBut();
        back.click("修改应用至对应设备");
        QCOMPARE(back.user.told(), QStringList{"更新失败!"});
        QCOMPARE(Db::value(stored), "700");
        QCOMPARE(onDevices("analog_limit_info", "LIMIT_UP1", "FEEDER.IA"), "600;600");

        // The ticks stay for another try.
        Db::allowAll();
        back.choosesDevicesBut();
        back.click("修改应用至对应设备");
        QCOMPARE(back.user.told(), QStringList{"更新成功!"});
        QCOMPARE(onDevices("analog_limit_info", "LIMIT_UP1", "FEEDER.IA"), "700;700");
    }

    void addedPointsAreLikeThoseOfANewDevice()
    {
        TestProject project;
        Db::exec("UPDATE analog_temp_define SET VALUE = 3, GRAY = 4");
        Db::exec("INSERT INTO dev_info (TAG_NAME, DEV_TP_NAME, LOCATION_ID, REGION_ID, IS_SUMMARY) "
                 "VALUES ('STB.T''1', 'TRANSFORMER', 2, 7, 1), ('STB.T2', 'TRANSFORMER', 2, 7, 1)");
        const QStringList whenNew = storedDevice("STB.T'1");
        for (const PointGroupInfo &info : pointGroups())
            Db::exec("DELETE FROM " + info.pointTable + " WHERE LOCATION_ID = 2");

        BackPage back("TRANSFORMER");
        back.points->selectAll();
        QCOMPARE(usePointMenu(back, "添加应用至对应设备", {"STB.T2"}),
                 QStringList({"添加成功", notice("添加成功!")}));
        QCOMPARE(whenNew.size(), 18);
        QCOMPARE(storedDevice("STB.T'1"), whenNew);
        QCOMPARE(storedDevice("STB.T2"), QStringList());

        QCOMPARE(usePointMenu(back, "添加应用至对应设备"), QStringList{"添加点失败!"});
        QCOMPARE(storedDevice("STB.T2"), QStringList());
    }

    void removedPointsLeaveTheChosenDevicesAndTheTemplate()
    {
        TestProject project;
        BackPage back;
        const QStringList untouched = storedDevice(second);
        back.pickPoint("FEEDER.CB");
        back.pickPoint("FEEDER.IA", Qt::ControlModifier);
        Db::refuse("DELETE", "digital");
        QCOMPARE(usePointMenu(back, "删除应用至对应设备"), QStringList{"删除点失败!"});
        QCOMPARE(storedPoints("FEEDER").size(), 14);

        Db::allowAll();
        QCOMPARE(usePointMenu(back, "删除应用至对应设备", {second}),
                 QStringList{notice("删除点成功!")});
        QCOMPARE(storedDevice(first).filter(QRegExp("D\\.(CB|IA)\\|")), QStringList());
        QCOMPARE(storedDevice(first).size(), untouched.size() - 6);
        QCOMPARE(storedPoints("FEEDER").size(), 12);
        QCOMPARE(back.points->count(), 12);

        back.pickPoint("FEEDER.EP");
        usePointMenu(back, "删除应用至对应设备", {first, second});
        QCOMPARE(storedPoints("FEEDER").size(), 11);
        QCOMPARE(storedDevice(second), untouched);
    }

    void aRemovalThatStopsPartWayListsWhatIsLeft()
    {
        TestProject project;
        BackPage back;
        back.pickPoint("FEEDER.CB");
        back.pickPoint("FEEDER.IA", Qt::ControlModifier);
        Db::refuse("DELETE", "analog_temp_define");
        QCOMPARE(usePointMenu(back, "删除应用至对应设备"), QStringList{"删除点失败!"});
        QCOMPARE(storedPoints("FEEDER").size(), 13);
        QCOMPARE(back.points->count(), 13);
        QVERIFY(!findListItem(back.points, "FEEDER.CB"));
    }

    void aColumnOfTheSelectedRowsIsSynchronised()
    {
        TestProject project;
        Db::exec("UPDATE analog_temp_define SET COEFF = SEQ_NO + 0.5");
        BackPage back;
        back.showTable("模拟量");
        const auto synchronise = [&](const QString &column) {
            Edit::selectRows(back.table, {0, 6}, column);
            back.table->actions().first()->trigger();
            return back.user.told();
        };

        QCOMPARE(synchronise("TAG_NAME"), QStringList{"该列是主键,不可编辑"});
        QCOMPARE(synchronise("POINT_TYPE"), QStringList{"该列不可编辑"});
        back.choosesDevicesBut({first});
        QCOMPARE(synchronise("COEFF"), QStringList({"修改成功", notice("修改成功")}));
        QCOMPARE(onDevices("analog_map_to_fes", "COEFF", "FEEDER.IA"), "1;1.5");
        QCOMPARE(onDevices("analog_map_to_fes", "COEFF", "FEEDER.IB"), "1;1");
        QCOMPARE(onDevices("analog_control", "COEFF", "FEEDER.LOAD_LIMIT"), "1;7.5");

        Db::refuse("UPDATE", "analog_control");
        back.choosesDevicesBut();
        QCOMPARE(synchronise("COEFF"), QStringList{"修改失败"});
    }

    void thePointsOfOneTemplateNeverReachAnothersDevices()
    {
        TestProject project;
        BackPage back("TRANSFORMER");
        const auto moveCurrentTo = [&](const QString &tag) {
            back.templates.setCurrentItem(findListItem(&back.templates, tag),
                                          QItemSelectionModel::NoUpdate);
        };
        back.pickPoint("TRANSFORMER.IH");
        back.click("勾选更改");
        Edit::tickProperty(&back.page, "DESCRIPTION");
        moveCurrentTo("FEEDER");
        back.page.onApplyAddToInst();
        back.page.onApplyRemoveToInst();
        back.page.onApplyModifyToInst();

        back.showTable("模拟量");
        Edit::selectRows(back.table, {0}, "DESCRIPTION");
        moveCurrentTo("TRANSFORMER");
        back.page.onBatchModifyProperty();
        QCOMPARE(back.user.told(), QStringList(QVector<QString>(4, "请选中设备模板").toList()));
    }

    void interlocksAreStoredForEachDevice()
    {
        TestProject project;
        BackPage back;
        const auto generateFor = [&](const QString &point) {
            back.pickPoint(point);
            back.page.onGenerateOptLockByPointTemp();
            return back.user.told().join(';');
        };
        QCOMPARE(generateFor("FEEDER.EP"), "累计量无闭锁出口");
        QCOMPARE(generateFor("FEEDER.ES"), "此测点非控制点,无法生成闭锁出口");

        const Properties form{{"INTERLOCK_TAG", "L1"},
                              {"INTERLOCK_NUM", "4"},
                              {"INTERLOCK_IN_TAG3", "a'%2"},
                              {"INTERLOCK_IN_TAG20", "b"}};
        Db::refuse("INSERT", "opt_interlock_input");
        back.fillsDialog(form);
        QCOMPARE(generateFor("FEEDER.CB"), "添加闭锁出口失败");
        QCOMPARE(Db::count("opt_interlock_output") + Db::count("export_seq"), 0);

        Db::allowAll();
        back.fillsDialog(form);
        QCOMPARE(generateFor("FEEDER.CB"), notice("添加闭锁出口成功!"));
        QCOMPARE(Db::value("SELECT * FROM opt_interlock_output ORDER BY 1"),
                 "digital.STA.F1_FEEDER.CB|L1|4;digital.STA.F2_FEEDER.CB|L1|4");
        QCOMPARE(
            Db::value("SELECT INPUT_NO, INPUT_TAG FROM opt_interlock_input ORDER BY KEY_ID_TAG, 1"),
            "3|a'%2;20|b;3|a'%2;20|b");
        QCOMPARE(Db::count("export_seq"), 0);
    }
};

QTEST_MAIN(BackApplyTest)
#include "tst_backapply.moc"
