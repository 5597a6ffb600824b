/*
 * Checks how the page adds, modifies, copies and removes template records, and what it says when
 * no template is selected or the selected one has left the database. Each test creates its
 * TestProject before the BackPage, queues dialog handlers or answers, and then calls a slot.
 * Reading back.user.told() yields the messages of the latest action only, so it is read after each
 * one. Steps within a test build on each other, and failures are provoked by refusing statements
 * or hiding tables in the database.
 */
#include "backpagefixture.h"

#include "listitems.h"

namespace {

// Sorting by tag puts a new template whose tag starts with Z behind the samples, so its record can
// simply be appended to sampleTemplates.
const QString storedTemplates = "SELECT TAG_NAME, DESCRIPTION FROM dev_temp_def ORDER BY 1";
const QString sampleTemplates = "FEEDER|10kV馈线间隔;TRANSFORMER|主变压器";

} // namespace

class BackRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void addsAndModifiesATemplate()
    {
        TestProject project;
        BackPage back;
        // This handler fills in and presses nothing, like a user who abandons the dialog. Neither
        // a message nor a change of the shown points may follow.
        back.user.handles<QDialog>([](QDialog &) {});
        back.page.onAddDevTemp();
        QCOMPARE(back.user.told(), QStringList());
        QVERIFY(back.points->count() > 0);

        // The quote would end an SQL literal and %2 would be taken for a placeholder by
        // QString::arg, so both must reach the table exactly as typed.
        back.fillsDialog({{"TAG_NAME", "Z'%2"}, {"DESCRIPTION", "电容器:1"}});
        back.page.onAddDevTemp();
        QCOMPARE(back.user.told(), QStringList{notice("添加成功!")});
        QCOMPARE(Db::value(storedTemplates), sampleTemplates + ";Z'%2|电容器:1");
        // The new template has become the current one and has no points yet, which is why the list
        // is empty now.
        QCOMPARE(back.listedPoints(), "");

        back.pickTemplate("Z'%2");
        back.fillsDialog({{"TAG_NAME", "Z"}, {"DESCRIPTION", "电抗器"}});
        back.page.onModifyDevTemp();
        QCOMPARE(back.user.told(), QStringList{notice("修改成功!")});
        QCOMPARE(Db::value(storedTemplates), sampleTemplates + ";Z|电抗器");
        QCOMPARE(currentTag(&back.templates), "Z");
        QCOMPARE(back.templates.currentItem()->text(), "电抗器");
    }

    void copiesATemplateWithItsPoints()
    {
        TestProject project;
        BackPage back;
        const auto copyTo = [&](const QString &tag) {
            back.fillsDialog({{"TAG_NAME", tag}, {"DESCRIPTION", "副本"}});
            back.page.onCopyDevTemp();
            return back.user.told();
        };

        QCOMPARE(copyTo("TRANSFORMER"), QStringList{"标签名已存在,请修改"});
        // Refusing a single kind of point must undo the whole copy, so no template Z may be left
        // behind, in the table or in the list.
        Db::refuse("INSERT", "mix_temp_define");
        QCOMPARE(copyTo("Z"), QStringList{"复制失败!"});
        QCOMPARE(Db::value(storedTemplates), sampleTemplates);
        QCOMPARE(back.templates.count(), 2);

        Db::allowAll();
        // Lives outside the handler because the table has to vanish after the dialog has opened
        // and stay away while the page goes on after OK.
        std::optional<Db::HiddenTable> hidden;
        back.user.handles<QDialog>([&](QDialog &dialog) {
            setProperties(&dialog, {{"TAG_NAME", "Z"}, {"DESCRIPTION", "副本"}});
            hidden.emplace("dev_temp_def");
            clickButton(dialog, QDialogButtonBox::Ok);
        });
        back.page.onCopyDevTemp();
        const QString told = back.user.told().join(';');
        // The first line is the page's own. The rest comes from the database, so it is only
        // searched for the table's name.
        QVERIFY2(told.startsWith("复制失败!\n")
                     && told.contains("dev_temp_def", Qt::CaseInsensitive),
                 qUtf8Printable(told));
        QCOMPARE(Db::value(storedTemplates), sampleTemplates);

        QCOMPARE(copyTo("Z"), QStringList{notice("复制成功!")});
        QCOMPARE(storedPoints("Z"), storedPoints("FEEDER"));
        QCOMPARE(findListItem(&back.templates, "Z")->text(), "副本");
    }

    void removesTemplatesOnlyWhenEveryQuestionGetsYes()
    {
        TestProject project;
        BackPage back("TRANSFORMER");
        // The control key adds FEEDER to the selection instead of replacing it. TRANSFORMER is
        // then removed first and FEEDER second.
        back.pickTemplate("FEEDER", Qt::ControlModifier);
        // The first answer is for the general question. The second is for FEEDER, the only one of
        // the two with devices made from it.
        const auto removeAnswering = [&](QMessageBox::StandardButton forced) {
            back.user.answers(QMessageBox::Yes);
            back.user.answers(forced);
            back.page.onRemoveDevTemp();
            return back.user.told();
        };
        const QStringList questions{
            "是否删除后台模板？", "该模板 10kV馈线间隔 存在已实例化的设备 \n 是否强制删除此模板?"};

        QCOMPARE(removeAnswering(QMessageBox::No), questions);
        {
            // Without dev_info the page cannot tell whether devices exist, so it fails before the
            // second question and needs only one answer.
            const Db::HiddenTable hidden("dev_info");
            back.user.answers(QMessageBox::Yes);
            back.page.onRemoveDevTemp();
        }
        const QStringList told = back.user.told();
        QCOMPARE(told.value(0), questions.first());
        QVERIFY2(told.size() == 2 && told[1].startsWith("删除设备模板失败!\n")
                     && told[1].contains("dev_info", Qt::CaseInsensitive),
                 qUtf8Printable(told.join(';')));
        QCOMPARE(Db::value(storedTemplates), sampleTemplates);
        // Without a condition this refuses the very first deletion, so both templates remain.
        Db::refuse("DELETE", "dev_temp_def");
        QCOMPARE(removeAnswering(QMessageBox::Yes), questions + QStringList{"删除设备模板失败!"});
        QCOMPARE(Db::value(storedTemplates), sampleTemplates);
        QCOMPARE(back.templates.count(), 2);

        // The first is gone for good when the second is refused.
        Db::allowAll();
        Db::refuse("DELETE", "dev_temp_def", "OLD.TAG_NAME = 'FEEDER'");
        QCOMPARE(removeAnswering(QMessageBox::Yes), questions + QStringList{"删除设备模板失败!"});
        QCOMPARE(Db::value("SELECT TAG_NAME FROM dev_temp_def"), "FEEDER");
        QCOMPARE(tagsOf(back.templates.findItems("*", Qt::MatchWildcard)), QStringList{"FEEDER"});

        Db::allowAll();
        // The questions are among the messages too, so only the last one tells the outcome.
        QCOMPARE(removeAnswering(QMessageBox::Yes).last(), notice("删除设备模板成功!"));
        QCOMPARE(Db::value(storedTemplates), "");
        // A forced removal deletes the template but keeps the devices made from it.
        QCOMPARE(Db::count("dev_info"), 2);
        QCOMPARE(back.templates.count(), 0);
        QCOMPARE(back.listedPoints(), "");
    }

    void saysWhatIsMissing_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("withoutTemplate");
        QTest::addColumn<QString>("templateGone");
        // The slot's name also names the data row. Leaving out the last text means that the case
        // of a deleted template is not tried for that slot.
        const auto row = [](const char *slot, const QString &without, const QString &gone = {}) {
            QTest::newRow(slot) << QByteArray(slot) << without << gone;
        };
        row("onModifyDevTemp", "请选中要修改的设备模板", "模板有错,请重新打开软件");
        // The empty text is a real expectation: without a selection, copying says nothing.
        row("onCopyDevTemp", "", "模板信息有误,请重新打开软件");
        row("onInstDevTemp", "请选中模板", "模板信息有误,请重新打开软件");
        row("onExportTemp", "请选中需要导出的设备模板");
        row("onAddMixPointTemp", "未选中设备模板！");
        row("onAddPointFromText", "未选中设备模板！");
        row("onAddPointFromFesTemp", "未选中设备模板！", "查询设备信息失败");
        row("onCopyPointTemp", "未选中模板点");
        row("onApplyModifyToInst", "请选中要修改的设备模板", "请选中要修改的模板点");
        row("onApplyAddToInst", "未选中模板点");
        row("onGenerateOptLockByPointTemp", "请选中要生成出口的测点模板");
    }

    void saysWhatIsMissing()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, withoutTemplate);
        QFETCH(QString, templateGone);
        TestProject project;
        BackPage back("");
        // Calling by name lets the table above list the slots. The result is checked because
        // invokeMethod returns false for a name that does not exist.
        QVERIFY(QMetaObject::invokeMethod(&back.page, slot));
        QCOMPARE(back.user.told().join(';'), withoutTemplate);
        if (templateGone.isEmpty())
            return;

        back.pickTemplate("FEEDER");
        // Deletes the record behind the page's back: the list still has FEEDER selected, but the
        // database no longer knows it.
        Db::exec("DELETE FROM dev_temp_def");
        QMetaObject::invokeMethod(&back.page, slot);
        QCOMPARE(back.user.told().join(';'), templateGone);
    }
};

QTEST_MAIN(BackRecordsTest)
#include "tst_backrecords.moc"
