/*
 * Opens the rule editor from the workbench, changes its table as a user would and compares the
 * rule file before and after. A handler registered with the test user does the editing while the
 * dialog is open, and the messages and the file are checked once it has closed. The cases cover a
 * good edit, refused rules, a failed write and a file that cannot be parsed.
 */
#include "workbenchfixture.h"

#include "editrelationdlg.h"
#include "files.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QTableWidget>
#include <QTest>

namespace {

const QByteArray oldRules = R"({"ana":{"IA":"a1","IB":"a2"},"dig":{"CB":"d1"},"note":"kept"})";

// Parses the file and prints it compactly, so that comparisons do not depend on its layout.
// QJsonObject sorts its keys, and oldRules is written in that form already.
QByteArray storedRules()
{
    QFile file(KitProject::ruleFile());
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).toJson(QJsonDocument::Compact);
}

void editRules(Workbench &bench, const std::function<void(QDialog &, QTableWidget &)> &edit)
{
    // Registered before the click, since it is the click that opens the dialog.
    bench.user.handles<EditRelationDlg>(
        [&](QDialog &dialog) { edit(dialog, *dialog.findChild<QTableWidget *>()); });
    bench.click("编辑自动关联配置");
}

void addRule(QDialog &dialog, QTableWidget &table, const QString &back, const QString &fes)
{
    clickButton(dialog, "添加");
    table.item(table.rowCount() - 1, 0)->setText(back);
    table.item(table.rowCount() - 1, 1)->setText(fes);
}

} // namespace

class EditRelationDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void writesTheShownKindAndKeepsTheRest()
    {
        KitProject project;
        project.writeRules(oldRules);
        Workbench bench;
        editRules(bench, [](QDialog &dialog, QTableWidget &table) {
            QCOMPARE(table.item(1, 1)->text(), "a2");
            // Switching the kind discards this edit, so IB is still a2 in the file.
            table.item(1, 1)->setText("dropped with its kind");
            dialog.findChild<QComboBox *>()->setCurrentText("数字量");
            table.setCurrentCell(0, 0);
            clickButton(dialog, "移除");
            // This row stays wholly empty and is skipped on saving, unlike a row with one blank
            // cell, which is refused.
            clickButton(dialog, "添加");
            addRule(dialog, table, "刀闸", "d2, d3");
            clickButton(dialog, "确定");
        });
        QCOMPARE(storedRules(),
                 R"({"ana":{"IA":"a1","IB":"a2"},"dig":{"刀闸":"d2, d3"},"note":"kept"})");
    }

    void refusesBadRules_data()
    {
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("fes");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no back-end name") << " "
                                          << "a1"
                                          << "不允许表格为空!";
        QTest::newRow("no front-end name") << "IC"
                                           << " "
                                           << "不允许表格为空!";
        // With its trailing blank removed, the name equals the IA already in the file. The
        // front-end cell is empty as well, but the repetition is what gets reported.
        QTest::newRow("repeated") << "IA "
                                  << ""
                                  << "后台标志不允许重复!";
    }

    void refusesBadRules()
    {
        QFETCH(QString, back);
        QFETCH(QString, fes);
        QFETCH(QString, warning);
        KitProject project;
        project.writeRules(oldRules);
        Workbench bench;
        editRules(bench, [&](QDialog &dialog, QTableWidget &table) {
            addRule(dialog, table, back, fes);
            clickButton(dialog, "确定");
            // A refusal must leave the dialog open, so the user can correct the entry.
            QVERIFY(dialog.isVisible());
        });
        QCOMPARE(bench.user.told(), QStringList{warning});
        QCOMPARE(storedRules(), oldRules);
    }

    void aFailedWriteKeepsTheFileAndTheDialog()
    {
        KitProject project;
        project.writeRules(oldRules);
        Workbench bench;
        bool stayedOpen = false;
        editRules(bench, [&](QDialog &dialog, QTableWidget &table) {
            addRule(dialog, table, "IC", "a3");
            // Lasts to the end of the handler, so the save runs into the full disk and the file is
            // read again after the disk has recovered.
            const FullDisk fullDisk;
            clickButton(dialog, "确定");
            stayedOpen = dialog.isVisible();
        });
        QVERIFY(bench.user.told().value(0).contains(project.ruleFile()));
        QVERIFY(stayedOpen);
        QCOMPARE(storedRules(), oldRules);
    }

    void doesNotOpenOnABrokenFile()
    {
        KitProject project;
        // An empty file is not valid JSON. The click must return with an error, as no handler is
        // waiting for a dialog.
        project.writeRules("");
        Workbench bench;
        bench.click("编辑自动关联配置");
        QCOMPARE(bench.user.told(), QStringList{"json文件格式错误"});
    }
};

QTEST_MAIN(EditRelationDlgTest)
#include "tst_editrelationdlg.moc"
