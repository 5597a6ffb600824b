#include "data/sqltext.h"
#include "desktop.h"
#include "kitworkbook.h"
#include "testproject.h"
#include "wiring.h"

#include <QFileInfo>
#include <QTest>

namespace {

const QString rtu = "STA.POWER.CH1.RTU1";

/// Instantiates the first kit once for each name, on the sample's RTU.
void instantiate(Desktop &desktop, const QStringList &names)
{
    desktop.chooseFromMenu("kitList", "实例化套件");
    for (int row = 0; row < names.size(); ++row) {
        desktop.click("增加");
        for (const QString column : {"设备组标签", "前置设备名称"})
            desktop.fillCell(column + '/' + QString::number(row), names[row]);
    }
    desktop.click("实例化套件");
}

void importKit(Desktop &desktop, const QString &path)
{
    desktop.chooseFromMenu("kitList", "导入套件");
    desktop.fill("fileNameEdit", path);
    desktop.press("Return");
}

void removeFeederKit()
{
    Db::exec("DELETE FROM temp_plugin");
    Db::exec("DELETE FROM dev_temp_def WHERE TAG_NAME = 'FEEDER'");
    Db::exec("DELETE FROM fes_dev_temp_def WHERE TAG_NAME = 'FEEDER_RELAY'");
}

/// A trigger that never lets the program get past a certain new row.
class Trap
{
public:
    Trap(const TestProject &project, const QString &table, const QString &condition)
        : m_log(project.home() + "/data/project.db-wal")
    {
        // SQLite cannot tell others where it is, but more than its cache holds goes to its log.
        const char *body =
            TestProject::isMariaDb()
                ? "IF %1 THEN DO GET_LOCK(DATABASE(), 600); END IF"
                : "WHEN %1 BEGIN INSERT INTO ballast "
                  "SELECT zeroblob(1024 * abs(cache_size) + 16000000) FROM pragma_cache_size; "
                  "SELECT count(*) FROM (WITH RECURSIVE endless(n) AS "
                  "(SELECT 1 UNION ALL SELECT n FROM endless) SELECT n FROM endless); END";
        Db::exec(TestProject::isMariaDb() ? "DO GET_LOCK(DATABASE(), 0)"
                                          : "CREATE TABLE ballast (bytes)");
        Db::exec(sql("CREATE TRIGGER trap AFTER INSERT ON %1 FOR EACH ROW %2", Identifier{table},
                     SqlFragment{sql(body, SqlFragment{condition})}));
        m_logSize = QFileInfo(m_log).size();
    }

    void killWhenCaught(Desktop &desktop) const
    {
        desktop.await("the trap", [this] {
            return TestProject::isMariaDb() ? otherSessions("STATE = 'User lock'") > 0
                                            : QFileInfo(m_log).size() > m_logSize + 5'000'000;
        });
        desktop.killProgram();
        if (TestProject::isMariaDb()) {
            Db::exec("DO RELEASE_LOCK(DATABASE())");
            QTRY_COMPARE_WITH_TIMEOUT(otherSessions("1 = 1"), 0, patienceMs);
        } else {
            Db::exec("DROP TABLE ballast");
        }
        Db::exec("DROP TRIGGER trap");
    }

private:
    static int otherSessions(const QString &condition)
    {
        return Db::count("information_schema.processlist WHERE DB = DATABASE() "
                         "AND ID <> CONNECTION_ID() AND "
                         + condition);
    }

    const QString m_log;
    qint64 m_logSize = 0;
};

} // namespace

class JourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void fromTwoTemplatesToAWiredDevice()
    {
        const TestProject project;
        Desktop desktop(project);

        desktop.chooseFromMenu("kitList", "添加套件");
        desktop.fill("TAG_NAME", "BAY");
        desktop.fill("DESCRIPTION", "Transformer bay");
        desktop.press("Return");
        desktop.awaitMessage("添加成功!");

        desktop.click("kitList/Transformer bay");
        desktop.drag("pluginTempList/主变压器", "kitTree");
        desktop.drag("pluginFesTempList/主变测控装置", "kitTree/主变压器");
        desktop.click("检测套件");
        desktop.awaitMessage("套件 Transformer bay 中的后台模板 主变压器");
        desktop.click("确定");

        desktop.click("全部自动生成");
        desktop.awaitMessage("关联成功!");
        desktop.click("检测套件");
        desktop.awaitMessage("检测通过");

        instantiate(desktop, {"T1"});
        desktop.awaitMessage("实例化成功");
        desktop.click("确定");
        desktop.quit();

        // The RTU already has two feeders, so no number is that of the template.
        QCOMPARE(
            wiring("STA.T1_TRANSFORMER", rtu + ".T1"),
            QStringList({"EP DOT_NO EP", "FAN DOT_NO1 FAN_RUNNING", "FAN OFFSET_NO1 FAN_SWITCH",
                         "FAN_TEMP DOT_NO FAN_TEMP", "FAN_TEMP OFFSET_NO FAN_TEMP_SET",
                         "GAS_TRIP DOT_NO1 GAS_TRIP", "IH DOT_NO IH", "OIL_TEMP DOT_NO T_OIL",
                         "TAP DOT_NO TAP", "TAP OFFSET_NO TAP_SET"}));
    }

    void aKilledInstantiationLeavesNoDevice()
    {
        const TestProject project;
        // The groups are stored before the devices, and stay.
        const QStringList before = Db::everything({"dev_group"});
        {
            const Trap trap(project, "digital", "NEW.DEVICE = 'STA.F4_FEEDER'");
            Desktop desktop(project);
            instantiate(desktop, {"F3", "F4"});
            trap.killWhenCaught(desktop);
        }
        QCOMPARE(Db::everything({"dev_group"}), before);

        Desktop desktop(project);
        instantiate(desktop, {"F5"});
        desktop.awaitMessage("实例化成功");
        desktop.click("确定");
        desktop.quit();
        QCOMPARE(wiring("STA.F5_FEEDER", rtu + ".F5"), feederWiring());
    }

    void aKilledImportLeavesNothing()
    {
        const TestProject project;
        const QString workbook = project.filePath("feeder.xlsx");
        QCOMPARE(exportPluginFile("FEEDER_KIT", workbook), "");
        const QStringList whole = Db::everything();
        removeFeederKit();
        const QStringList absent = Db::everything();
        {
            const Trap trap(project, "temp_plugin_point_map_mix", "1 = 1");
            Desktop desktop(project);
            importKit(desktop, workbook);
            trap.killWhenCaught(desktop);
        }
        QCOMPARE(Db::everything(), absent);

        Desktop desktop(project);
        importKit(desktop, workbook);
        desktop.awaitMessage("导入成功");
        desktop.quit();
        QCOMPARE(Db::everything(), whole);
    }
};

QTEST_GUILESS_MAIN(JourneyTest)
#include "tst_journey.moc"
