/*
 * Sends a template through an Excel workbook and back, using the page's export and import slots.
 * The helpers queue the choice of a file, call the slot and return what the user was told. The
 * tests of faulty input first export a good workbook, then empty dev_temp_def and spoil the file
 * or the database, and finally check that the import has stored neither a template nor a point.
 * Openpyxl reads and edits the workbooks, which gives a view of them that does not depend on the
 * program's own reader.
 */
#include "backpagefixture.h"

#include "listitems.h"
#include "spreadsheets.h"

#include <QFile>

namespace {

QString exportTo(BackPage &back, const QString &path)
{
    back.user.picksFile(path);
    back.page.onExportTemp();
    return back.user.told().join(';');
}

/// Announce the answers to the import's questions through \a then.
QString importFrom(BackPage &back, const QString &path, const std::function<void()> &then = {})
{
    back.user.picksFile(path);
    // The answers have to be queued before the slot runs, because it asks its questions while it
    // is running.
    if (then)
        then();
    back.page.onImportTemp();
    // Questions are recorded as messages too, so the outcome is the last one.
    return back.user.told().last();
}

QString importFailure(const QString &path, const QString &reason)
{
    // The message ends in a line break. A test that expects more text after the reason cuts it off
    // with chopped(1).
    return "导入失败!\n失败文件:" + path + "\n失败原因:" + reason + '\n';
}

} // namespace

class BackWorkbookTest : public QObject
{
    Q_OBJECT

private slots:
    void aTemplateTravelsToAnotherProject()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("feeder.xlsx");
        QStringList points;
        {
            // This block ends the first project before the second begins, so only the workbook in
            // the outer folder links them.
            TestProject project;
            // Slashes in the description may not act as folders in the proposed file name: ../进/出线
            // becomes .._进_出线 there, while the import must bring back the original text.
            Db::exec(
                "UPDATE dev_temp_def SET DESCRIPTION = '../进/出线' WHERE TAG_NAME = 'FEEDER'");
            // These values are easily changed on the way: 007 would lose its zeros as a number,
            // 0.1 has no exact binary form, 10 sorts before 2 as text, and 0 may be taken for an
            // empty cell.
            Db::exec(
                "UPDATE analog_temp_define SET DESCRIPTION = '007', COEFF = 0.1, SEQ_NO = 10, "
                "SEC_DEVTP_NAME = 'FEEDER_RELAY', SEC_SEQ_NO = 0 WHERE TAG_NAME = 'FEEDER.IA'");
            points = storedPoints("FEEDER");
            BackPage back;
            QCOMPARE(exportTo(back, path), notice("导出成功!导出路径:\n " + path));
            QCOMPARE(back.user.proposedPath(),
                     project.home() + "/data/plantforge/backTemplate/.._进_出线_FEEDER.xlsx");
        }
        const QList<QStringList> analog = Spreadsheets::readWithOpenpyxl(path, "模拟量模板点");
        // The sheet names no template: this column is left out and FEEDER.IA is written as IA.
        // That allows an import under another tag.
        QVERIFY(!analog.first().contains("DEV_TP_NAME"));
        QCOMPARE(analog.last().mid(0, 3), QStringList({"IA", "007", "10"}));

        TestProject project(TestProject::Empty);
        BackPage back("");
        QCOMPARE(importFrom(back, path), notice("导入成功!"));
        QCOMPARE(Db::value("SELECT * FROM dev_temp_def"), "FEEDER|../进/出线|4|4|");
        // The points were noted before the export, so this compares both ends of the journey.
        QCOMPARE(storedPoints("FEEDER"), points);
        QVERIFY(findListItem(&back.templates, "FEEDER"));
    }

    void aTakenTagIsChangedOrRefused()
    {
        TestProject project;
        BackPage back;
        const QString path = project.filePath("feeder.xlsx");
        exportTo(back, path);

        // Answering No and answering Yes but then leaving the dialog for a new tag must end in the
        // same refusal.
        const QString refusal = importFailure(path, "存在同名模板FEEDER,无法导入");
        QCOMPARE(importFrom(back, path, [&] { back.user.answers(QMessageBox::No); }), refusal);
        const auto cancel = [&] {
            back.user.answers(QMessageBox::Yes);
            back.user.handles<QDialog>([](QDialog &) {});
        };
        QCOMPARE(importFrom(back, path, cancel), refusal);

        const auto rename = [&] {
            back.user.answers(QMessageBox::Yes);
            back.fillsDialog({{"TAG_NAME", "F'2"}, {"DESCRIPTION", "第二份"}});
        };
        QCOMPARE(importFrom(back, path, rename), notice("导入成功!"));
        // The doubled quote is SQL's way of writing the one in F'2. The tag chosen in the dialog
        // replaces the one in the file, for the template and for its points.
        QCOMPARE(Db::value("SELECT * FROM dev_temp_def WHERE TAG_NAME = 'F''2'"),
                 "F'2|第二份|4|4|");
        QCOMPARE(storedPoints("F'2"), storedPoints("FEEDER"));
    }

    void aFaultyWorkbookStoresNothing_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("reason");
        // Each edit is a Python statement run on the opened workbook, book. Records begin in row
        // 3, so A3 holds the template's tag and A4 in a point sheet the second point's name.
        QTest::newRow("no template sheet") << "del book['后台设备模板']"
                                           << "excel文件中没有后台设备模板表";
        QTest::newRow("no tag") << "book['后台设备模板']['A3'] = None"
                                << "设备模板名为空!";
        QTest::newRow("a second record") << "book['后台设备模板'].append(['OTHER', 'again'])"
                                         << "表格后台设备模板只能有一条记录";
        // In xlsx text, _x0001_ is the escape for the character U+0001, so the reader meets a real
        // control character. The rows below use the same notation.
        QTest::newRow("U+0001 in the tag") << "book['后台设备模板']['A3'] = 'FEEDER_x0001_2'"
                                           << "不能含有控制字符";
        // C++ turns the double backslash into a single one, and Python then reads \n as a line
        // break.
        QTest::newRow("a line break in a point's name") << "book['模拟量模板点']['A4'] = 'I\\nB'"
                                                        << "不能含有控制字符";
        // Half of a surrogate pair is no character by itself and has no valid UTF-8 form.
        QTest::newRow("a lone surrogate in the tag")
            << "book['后台设备模板']['A3'] = 'FEEDER_xD800_2'"
            << "标签名(TAG_NAME)含有无法保存的字符 U+D800";
        QTest::newRow("a zero-width space in a point's name")
            << "book['模拟量模板点']['A4'] = 'I_x200B_B'"
            << "中的名称不能含有控制字符或不可见字符 U+200B";
        QTest::newRow("U+FFFF in a point's description")
            << "book['模拟量模板点']['B4'] = 'x_xFFFF_'"
            << "描述(DESCRIPTION)含有无法保存的字符 U+FFFF";
        QTest::newRow("no point sheet") << "del book['混合量模板点']"
                                        << "混合量模板点";
        // This value is only refused while records are being stored, so the expected message is
        // the one about the rollback.
        QTest::newRow("a bad value in a late sheet") << "book['数字量模板点']['C4'] = 'x'"
                                                     << "导入失败!事务已回滚!原因:";
    }

    void aFaultyWorkbookStoresNothing()
    {
        QFETCH(QString, edit);
        QFETCH(QString, reason);
        TestProject project;
        BackPage back;
        exportTo(back, project.filePath("feeder.xlsx"));
        // Comes after the export, which needs the template, and before the import, which would
        // otherwise stop at the existing tag.
        Db::exec("DELETE FROM dev_temp_def");

        const QString told = importFrom(
            back, Spreadsheets::saveAgainWithOpenpyxl(project.filePath("feeder.xlsx"), edit));
        QVERIFY2(told.startsWith("导入失败!") && told.contains(reason), qUtf8Printable(told));
        // Neither number can be negative, so a sum of 0 means that both are 0.
        QCOMPARE(Db::count("dev_temp_def") + storedPoints("FEEDER").size(), 0);
    }

    void aClashCheckThatFailsStoresNothing()
    {
        TestProject project;
        BackPage back;
        const QString path = project.filePath("feeder.xlsx");
        exportTo(back, path);
        Db::exec("DELETE FROM dev_temp_def");

        back.user.picksFile(path);
        {
            // Hidden for the import only, because the check at the end reads this table again.
            const Db::HiddenTable hidden("dev_temp_def");
            back.page.onImportTemp();
        }
        const QString told = back.user.told().join(';');
        QVERIFY2(told.startsWith(importFailure(path, "查询同名模板FEEDER失败: ").chopped(1))
                     && told.contains("dev_temp_def", Qt::CaseInsensitive),
                 qUtf8Printable(told));
        QCOMPARE(Db::count("dev_temp_def") + storedPoints("FEEDER").size(), 0);
    }

    void aDamagedWorkbookSaysSo()
    {
        TestProject project;
        BackPage back;
        const QString path = project.filePath("feeder.xlsx");
        exportTo(back, path);
        Db::exec("DELETE FROM dev_temp_def");

        // This entry tells which file holds which sheet. With it damaged the template sheet cannot
        // be found, so the message gives that first and then the damage behind it.
        const QString damaged = Spreadsheets::damageEntry(path, "xl/_rels/workbook.xml.rels");
        QCOMPARE(importFrom(back, damaged),
                 importFailure(damaged, "excel文件中没有后台设备模板表\n"
                                        "工作簿已损坏: 无法解压xl/_rels/workbook.xml.rels"));
        QCOMPARE(Db::count("dev_temp_def") + storedPoints("FEEDER").size(), 0);
    }

    void aFailedExportWritesNoFile()
    {
        TestProject project;
        BackPage back;
        const QString path = project.filePath("feeder.xlsx");
        Db::exec("DROP TABLE digital_temp_define");
        QCOMPARE(exportTo(back, path), "导出10kV馈线间隔失败\n失败原因:导出DIG模板点不成功");
        // A failed export may not leave a partly filled workbook behind.
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(BackWorkbookTest)
#include "tst_backworkbook.moc"
