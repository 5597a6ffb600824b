/*
 * Exercises TezTableModel and its manager against a fresh TestProject database: what a row may
 * contain, how values are stored and shown, and how loaded rows follow writes and rollbacks. A
 * typical test opens a view, builds a row by column name with with() or newPoint(), writes it
 * through the model and then reads the database directly, so a fault in the model cannot hide
 * itself. Refusals are judged by db()->lastError(), which has to be read before another call can
 * replace it.
 */
#include "common.h"
#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "testproject.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Values = TezTableModel::Match;

TezTableDataMgr *db()
{
    return TezTableDataMgr::getInstance();
}

// The same file and condition give the same model object, loaded again, so a second call also
// refreshes a pointer held from the first. The result is null when the view cannot be read.
TezTableModel *view(const QString &file, const QString &where)
{
    return db()->createModel(Common::createViewName(file, where));
}

// Sorted by SEQ_NO, so tests can rely on row 0 being IA and row 1 being IB.
TezTableModel *feederAnalogs()
{
    return view("ANALOG_TEMP_DEFINE.xml", "DEV_TP_NAME='FEEDER' ORDER BY SEQ_NO");
}

// The row is taken by value, so the caller's list stays as it was. Columns are addressed by name,
// which keeps the tests free of column positions.
QStringList with(const TezTableModel *model, QStringList row, const Values &values)
{
    for (auto value = values.begin(); value != values.end(); ++value)
        model->getHeadCols().setValueIn(row, value.key(), value.value());
    return row;
}

// Later values win: defaults first, then the tag and template, then the caller's values. A test
// can thus replace even TAG_NAME with a faulty one.
QStringList newPoint(const TezTableModel *model, const QString &name, const Values &values = {})
{
    const Values place{{"TAG_NAME", "FEEDER." + name}, {"DEV_TP_NAME", "FEEDER"}};
    return with(model, with(model, model->createDefaultValue(true), place), values);
}

// Joins what the view displays, not what the database holds. The "FEEDER." prefix is cut, so the
// first two tags read "IA IB".
QString column(const TezTableModel *model, const QString &name)
{
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
        shown.append(model->index(row, model->getHeadCols().findCol(name)).data().toString());
    return shown.join(' ').remove("FEEDER.");
}

} // namespace

// Lets Values be a column type in the test data, for addColumn and QFETCH.
Q_DECLARE_METATYPE(TezTableModel::Match)

class TableModelTest : public QObject
{
    Q_OBJECT

private slots:
    void awkwardTextsAreStoredAndFoundUnchanged()
    {
        TestProject project;
        // Quotes, a backslash, SQL markers, comment signs and choice look-alikes. "A", "a" and "a
        // " must remain three different tags, although a database may compare texts without regard
        // to case or trailing blanks.
        const QStringList names{"a'b", "a\\",       "%2",    "x'; DROP TABLE analog; --",
                                "?",   ":TAG_NAME", "1:是",  "A",
                                "a",   "a ",        "汉字😀", "' order by 1",
                                "a|b", "007"};
        for (const QString &name : names) {
            TezTableModel *all = feederAnalogs();
            QVERIFY2(all->addRow(newPoint(all, name, {{"DESCRIPTION", name}}), false),
                     qPrintable(db()->lastError()));

            TezTableModel *one =
                view("ANALOG_TEMP_DEFINE.xml", sqlEquals("TAG_NAME", "FEEDER." + name));
            // One matching row with this very description shows that the lookup did not hit a
            // similar tag.
            QCOMPARE(column(one, "DESCRIPTION"), name);
            QVERIFY(one->modifyRow(0, with(one, one->getRowData(0), {{"DESCRIPTION", name + name}}),
                                   true));
            // Reads past the model, and sends the tag through the list form of sql(), a second way
            // of quoting it.
            QCOMPARE(
                Db::value(sql("SELECT DESCRIPTION FROM ANALOG_temp_define WHERE TAG_NAME IN (%1)",
                              QStringList{"FEEDER." + name})),
                name + name);
        }
        // Removal waits until all names have been added, so they have to exist side by side.
        // Afterwards the feeder's own 7 points remain: no removal took a neighbour along.
        for (const QString &name : names)
            QVERIFY(feederAnalogs()->removeTableRows(Values{{"TAG_NAME", "FEEDER." + name}}));
        QCOMPARE(feederAnalogs()->rowCount(), 7);
    }

    void halfASurrogatePairIsRefusedWithTheReason_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("character");
        QTest::newRow("high, then a letter") << QString("FEEDER") + QChar(0xD800) + 'x' << "D800";
        QTest::newRow("high at the end") << QString("FEEDER") + QChar(0xDBFF) << "DBFF";
        QTest::newRow("low alone") << QString("FEEDER") + QChar(0xDC00) + 'x' << "DC00";
    }

    // SQLite would join it to the next character, MariaDB make it "?": a lookup would answer for
    // another text, or fail for a reason that is not true.
    void halfASurrogatePairIsRefusedWithTheReason()
    {
        QFETCH(QString, text);
        QFETCH(QString, character);
        TestProject project;
        // Three calls are refused below, and each has to report its error exactly once.
        const QSignalSpy errors(db(), &TezTableDataMgr::databaseError);
        const QString reason = "文本含有数据库无法照原样保存的字符 U+" + character;

        bool exists = false;
        // False means that the lookup failed, not that the tag is absent; the answer itself would
        // be in exists.
        QVERIFY(!TezDbDesign().isExistTag("dev_temp_def", text, exists));
        QCOMPARE(db()->lastError(), reason);
        QList<QStringList> rows;
        // Here the text travels as a bound value instead of inside the statement, and must be
        // refused just the same.
        QVERIFY(
            !TezDbDesign().getRows("SELECT 1 FROM dev_temp_def WHERE TAG_NAME = ?", {text}, rows));
        QCOMPARE(db()->lastError(), reason);
        QVERIFY(!db()->executeOnly(
            sql("UPDATE dev_temp_def SET DESCRIPTION = '%1' WHERE TAG_NAME = 'FEEDER'", text)));
        QCOMPARE(db()->lastError(), reason);
        QCOMPARE(errors.size(), 3);
        QCOMPARE(Db::value("SELECT DESCRIPTION FROM dev_temp_def WHERE TAG_NAME = 'FEEDER'"),
                 "10kV馈线间隔");
    }

    // However a number is typed, it is stored and shown without exponent, plus sign or padding
    // zeros, and without losing digits: "1e-7" becomes 0.0000001 and "+01.50" becomes 1.5.
    void numbersTravelAsPlainDecimals()
    {
        TestProject project;
        TezTableModel *model = feederAnalogs();
        const QStringList typed{
            "0.1", "1e-7", "+01.50", "12345678901.125", "-3", "1e20", "0.30000000000000004"};
        for (int row = 0; row < typed.size(); ++row) {
            // SEQ_NO runs from 8 for row 0 to 14 for row 6, so the view keeps the order of the
            // typed list when it is read again.
            const Values values{{"COEFF", typed[row]}, {"SEQ_NO", QString::number(row + 8)}};
            QVERIFY(model->modifyRow(row, with(model, model->getRowData(row), values), true));
        }
        const QString plain =
            "0.1 0.0000001 1.5 12345678901.125 -3 100000000000000000000 0.30000000000000004";
        QCOMPARE(column(model, "COEFF"), plain);
        // The first comparison saw the patched rows; this one sees them reloaded from the
        // database.
        QCOMPARE(column(feederAnalogs(), "COEFF"), plain);
        QCOMPARE(model->getMaxValue("SEQ_NO"), 14);
        // The default for a new row is the highest number plus one: 14 + 1 = 15.
        QCOMPARE(model->getHeadCols().valueIn(model->createDefaultValue(true), "SEQ_NO"), "15");
    }

    void choicesHaveADisplayAndAStoredForm()
    {
        TestProject project;
        TezTableModel *model = view("DEV_TEMP_DEF.xml", "TAG_NAME = 'FEEDER'");
        // "4:x" looks like a displayed choice, but DESCRIPTION is plain text, so neither
        // conversion may touch it.
        const QStringList stored = with(model, model->getRowData(0), {{"DESCRIPTION", "4:x"}});
        const QStringList shown{"FEEDER", "4:x", "4:电力监控", "4:开关柜", "10kV"};
        QCOMPARE(model->wrapData(stored), shown);
        QCOMPARE(model->unwrapData(shown), stored);
        // Unwrapping a row that is already in stored form changes nothing, so callers may pass
        // either form.
        QCOMPARE(model->unwrapData(stored), stored);

        // Subsystem 5 is refused while DEV_TYPE_ID is still 4, and accepted when the same edit
        // sets it to 6. The two columns are judged together, on the finished row.
        QVERIFY(!model->modifyRow(0, with(model, shown, {{"SUB_SYSTEM", "5:环境监控"}}), true));
        QVERIFY(model->modifyRow(
            0, with(model, shown, {{"SUB_SYSTEM", "5:环境监控"}, {"DEV_TYPE_ID", "6"}}), true));
        QCOMPARE(
            Db::value(
                "SELECT DESCRIPTION, SUB_SYSTEM, DEV_TYPE_ID FROM dev_temp_def WHERE TAG_NAME = 'FEEDER'"),
            "4:x|5|6");
    }

    void everyChoiceQueryRuns()
    {
        TestProject project;
        // Lists the codes offered for one column of the first row, with some values replaced
        // beforehand, because a choice query may depend on other columns. The view must have at
        // least one row.
        const auto offered = [](const QString &file, const QString &where, const QString &name,
                                const Values &values = {}) {
            const TezTableModel *model = view(file, where);
            QStringList codes;
            for (const Choice &choice : model->choices(model->getHeadCols().findCol(name),
                                                       with(model, model->getRowData(0), values)))
                codes.append(choice.code);
            return codes.join(' ');
        };
        QCOMPARE(offered("TEMP_PLUGIN_POINT_MAP_DIG.xml", "", "FES_TEMP_NAME"), "FEEDER_RELAY");
        QCOMPARE(offered("TEMP_PLUGIN_POINT_MAP_DIG.xml", "", "FES_TEMP_OUT_NAME2"),
                 "CB_OPEN CB_CLOSE");
        QCOMPARE(offered("TEMP_PLUGIN_POINT_MAP_ACC.xml", "", "FES_TEMP_POINT_NAME"), "EP EQ");
        // The choices for this column depend on SEC_DEVTP_NAME, so the row is given a value there
        // first.
        QCOMPARE(offered("DIGITAL_TEMP_DEFINE.xml", "", "OUT_SEC_SEQ_NO1",
                         {{"SEC_DEVTP_NAME", "FEEDER_RELAY"}}),
                 "0 1");
        QCOMPARE(offered("DEV_INFO.xml", "", "GROUP_TAG_NAME"), "STA.F1 STA.F2");
        QCOMPARE(offered("FES_DEV_INFO_FOR_ADD.xml", "", "RTU_TAG"), "STA.POWER.CH1.RTU1");
    }

    void aValueIsNotBlamedForChoicesThatCannotBeRead()
    {
        TestProject project;
        TezTableModel *model = db()->createModel("DEV_TEMP_DEF.xml");
        // The row is built while the choices can still be read, so the failure comes from addRow()
        // alone.
        const QStringList row = model->createRow({{"TAG_NAME", "NEW"}, {"DESCRIPTION", "新"}});
        Db::exec("DROP TABLE sys_model_sub_system_info");
        // Without this, a list read earlier could still answer and the dropped table would go
        // unnoticed.
        model->forgetChoices();
        QVERIFY(!model->addRow(row, false));
        QVERIFY2(db()->lastError().contains("sys_model_sub_system_info", Qt::CaseInsensitive),
                 qUtf8Printable(db()->lastError()));
    }

    void rowThatBreaksItsDefinitionIsRefused()
    {
        // The first key of each entry is the column that the error must name. Keys are sorted, so
        // the last entry, with two of them, expects DEV_TP_NAME.
        const QList<Values> faults{
            {{"SEQ_NO", "abc"}},
            {{"SEQ_NO", "1.5"}},
            {{"SEQ_NO", "2147483648"}},
            {{"SEQ_NO", ""}},
            {{"COEFF", "nan"}},
            {{"COEFF", "1,5"}},
            {{"UNIT_ID", "999"}},
            {{"DESCRIPTION", QString(129, u'长')}},
            {{"TAG_NAME", ""}},
            {{"TAG_NAME", "FEEDER."}},
            {{"TAG_NAME", "FEEDER.a.b"}},
            {{"TAG_NAME", "TRANSFORMER.a"}},
            {{"TAG_NAME", "FEEDER." + QString(65, 'a')}},
            {{"TAG_NAME", "FEEDER.IB"}},
            {{"DEV_TP_NAME", "GONE"}, {"TAG_NAME", "GONE.a"}},
        };
        TestProject project;
        const QString everything = "SELECT * FROM analog_temp_define ORDER BY TAG_NAME";
        const QStringList before = Db::rows(everything);

        // The view does not show the point whose tag is taken.
        TezTableModel *model = view("ANALOG_TEMP_DEFINE.xml", "TAG_NAME = 'FEEDER.IA'");
        QSignalSpy errors(db(), &TezTableDataMgr::databaseError);
        for (const Values &fault : faults) {
            // The good row comes first and must vanish with the bad one: addRows() stores all of
            // its rows or none.
            QVERIFY2(
                !model->addRows({newPoint(model, "GOOD"), newPoint(model, "BAD", fault)}, true),
                qPrintable(fault.first()));
            QVERIFY2(db()->lastError().contains(fault.firstKey()), qPrintable(db()->lastError()));
            // The same fault must be refused when it arrives as an edit of an existing row.
            QVERIFY(!model->modifyRow(0, with(model, model->getRowData(0), fault), true));
        }
        QCOMPARE(column(model, "TAG_NAME"), "IA");
        QCOMPARE(Db::rows(everything), before);
        // One report for the refused insert and one for the refused edit: 15 faults give 30.
        QCOMPARE(errors.size(), int(2 * std::size(faults)));

        TezTableModel *fesPoints = db()->createModel("FES_DEV_PT_TEMP_DEF.xml");
        QVERIFY(!fesPoints->addRow(
            with(fesPoints, fesPoints->createDefaultValue(false),
                 {{"TAG_NAME", "FEEDER_RELAY.X"}, {"DEV_TP_NAME", "FEEDER_RELAY"}}),
            false));
        QVERIFY(db()->lastError().contains("POINT_TYPE"));
        // Rows of this view cannot be removed through the model.
        QVERIFY(!view("ADD_POINT_FROM_FES_TEMP.xml", "")->removeTableRows(QList<int>{0}));
        // An empty match is refused; read as "no condition" it would take the whole table.
        QVERIFY(!model->removeTableRows(Values()));
    }

    // Each entry names a definition, a row that is valid as it stands, and the column whose "NEW"
    // gets the barred character. For the channel that is CHAN_NAME, not the tag.
    void aCharacterBarredFromNamesIsRefusedInATagOrNameOnly_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<Values>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("template") << "DEV_TEMP_DEF.xml" << Values{{"TAG_NAME", "NEW"}}
                                  << "TAG_NAME";
        QTest::newRow("kit") << "TEMP_PLUGIN.xml" << Values{{"TAG_NAME", "NEW"}} << "TAG_NAME";
        QTest::newRow("point") << "ANALOG_TEMP_DEFINE.xml"
                               << Values{{"TAG_NAME", "FEEDER.NEW"}, {"DEV_TP_NAME", "FEEDER"}}
                               << "TAG_NAME";
        QTest::newRow("device group")
            << "DEV_GROUP.xml" << Values{{"TAG_NAME", "L.NEW"}} << "TAG_NAME";
        QTest::newRow("channel") << "FES_CHANNEL_PARA.xml"
                                 << Values{{"TAG_NAME", "L.S.NEW"}, {"CHAN_NAME", "NEW"}}
                                 << "CHAN_NAME";
        QTest::newRow("RTU") << "FES_RTU_PARA.xml"
                             << Values{{"TAG_NAME", "L.S.C.NEW"},
                                       {"CHAN_TAG", "L.S.C"},
                                       {"RTU_NAME", "NEW"}}
                             << "TAG_NAME";
    }

    void aCharacterBarredFromNamesIsRefusedInATagOrNameOnly()
    {
        QFETCH(QString, definition);
        QFETCH(Values, row);
        QFETCH(QString, name);
        TestProject project;
        TezTableModel *model = db()->createModel(definition);
        const QStringList defaults = model->createDefaultValue(true);
        const QString description = "第一行\n\t第二行\u200B\r\n";
        // The description holds line breaks, a tab and a zero-width space in every attempt. The
        // error must still name the tag or name column, and the valid row must store this text
        // unchanged.
        row["DESCRIPTION"] = description;
        for (const QString &control : QStringList{"\x01", "\n", "\r", "\t", "\x7f", "\u0085",
                                                  "\u2028", "\u200B", QChar(0xFEFF), "\uFDD0"}) {
            Values broken = row;
            // "FEEDER.NEW" becomes "FEEDER.N", the character and "W", so it sits inside the name,
            // where trimming the ends would not remove it.
            broken[name].replace("NEW", "N" + control + "W");
            QVERIFY(!model->addRow(with(model, defaults, broken), false));
            QVERIFY2(db()->lastError().contains(name) && db()->lastError().contains("控制字符"),
                     qUtf8Printable(db()->lastError()));
        }

        QVERIFY2(model->addRow(with(model, defaults, row), false),
                 qUtf8Printable(db()->lastError()));
        QCOMPARE(column(view(definition, sqlEquals("TAG_NAME", row["TAG_NAME"])), "DESCRIPTION"),
                 description);
    }

    // Two grades of refusal: characters that cannot be stored are refused in the tag and in the
    // description, while control and invisible ones are refused in the tag alone. An empty finding
    // means that the text must be accepted.
    void aTextIsStoredAsTypedOrRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inTag");
        QTest::addColumn<QString>("inDescription");
        const auto unstorable = [](const char *code) {
            return QString("含有无法保存的字符 ") + code;
        };
        const auto barred = [](const char *code) {
            return QString("中的名称不能含有控制字符或不可见字符 ") + code;
        };
        const auto row = [](const char *name, const QString &text, const QString &inTag,
                            const QString &inDescription) {
            // The letters around the text keep the tested character away from both ends of the
            // value.
            QTest::newRow(name) << "N" + text + "W" << inTag << inDescription;
        };
        const auto both = [&](const char *name, const QString &text, const QString &finding) {
            row(name, text, finding, finding);
        };
        both("a lone high surrogate", QChar(0xD800), unstorable("U+D800"));
        // Both halves are misplaced, and the error names the first of them, U+DE00.
        both("a lone low surrogate", QChar(0xDC00), unstorable("U+DC00"));
        both("a pair the wrong way round", QString(QChar(0xDE00)) + QChar(0xD83D),
             unstorable("U+DE00"));
        both("a high surrogate before a plain letter", QString(QChar(0xD83D)) + "x",
             unstorable("U+D83D"));
        both("U+FFFE", QChar(0xFFFE), unstorable("U+FFFE"));
        both("U+FFFF", QChar(0xFFFF), unstorable("U+FFFF"));
        both("NUL", QChar(0), unstorable("U+0000"));
        row("a line break", "\n", barred("U+000A"), "");
        row("a zero-width space", "\u200B", barred("U+200B"), "");
        row("a right-to-left override", "\u202E", barred("U+202E"), "");
        row("a byte order mark", QChar(0xFEFF), barred("U+FEFF"), "");
        row("a soft hyphen", "\u00AD", barred("U+00AD"), "");
        row("a noncharacter", "\uFDD0", barred("U+FDD0"), "");
        // Two UTF-16 units in the string, yet reported as the one code point they form.
        row("a noncharacter beyond U+FFFF", "\U0001FFFE", barred("U+1FFFE"), "");
        both("an emoji", "\U0001F600", "");
        both("a character of CJK extension B", "\U00020000", "");
        both("the replacement character", "\uFFFD", "");
        both("a private use character", "\uE000", "");
    }

    void aTextIsStoredAsTypedOrRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, inTag);
        QFETCH(QString, inDescription);
        TestProject project;
        const QString everything = "SELECT * FROM analog_temp_define ORDER BY TAG_NAME";
        const QStringList before = Db::rows(everything);
        // lastError() is looked at just after a failed write, since after a success it may still
        // hold an older message.
        const auto told = [](bool written) { return written ? QString() : db()->lastError(); };
        const auto in = [](const QString &column, const QString &finding) {
            return finding.isEmpty() ? finding : column + finding;
        };

        TezTableModel *all = feederAnalogs();
        // The description "typed" serves as a handle: the row can be found and removed without
        // using the awkward tag in a condition.
        const bool added = all->addRow(newPoint(all, text, {{"DESCRIPTION", "typed"}}), true);
        QCOMPARE(told(added), in("标签名(TAG_NAME)", inTag));
        if (added) {
            QCOMPARE(
                Db::value("SELECT TAG_NAME FROM analog_temp_define WHERE DESCRIPTION = 'typed'"),
                "FEEDER." + text);
            QVERIFY(all->removeTableRows(Values{{"DESCRIPTION", "typed"}}));
        }
        // Holds in both cases: a refused row was never stored, and an accepted one has been
        // removed again.
        QCOMPARE(Db::rows(everything), before);

        TezTableModel *one = view("ANALOG_TEMP_DEFINE.xml", "TAG_NAME = 'FEEDER.IA'");
        const bool modified =
            one->modifyRow(0, with(one, one->getRowData(0), {{"DESCRIPTION", text}}), true);
        QCOMPARE(told(modified), in("描述(DESCRIPTION)", inDescription));
        // After a refusal the old description must still be there.
        QCOMPARE(
            Db::value("SELECT DESCRIPTION FROM analog_temp_define WHERE TAG_NAME = 'FEEDER.IA'"),
            modified ? text : "A相电流");
    }

    // Each fault statement is run directly on the database, because the model would refuse to
    // write such a row. Then come an edit that must be refused with the given finding, and one
    // that repairs the row.
    void anOldRowIsJudgedOnlyOnWhatAnEditChanges_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<Values>("faultyEdit");
        QTest::addColumn<QString>("finding");
        QTest::addColumn<Values>("mend");
        QTest::newRow("a point whose tag holds a tab")
            << "ANALOG_TEMP_DEFINE.xml"
            << "FEEDER.I\tA"
            << "UPDATE analog_temp_define SET TAG_NAME = 'FEEDER.I\tA' WHERE TAG_NAME = 'FEEDER.IA'"
            << Values{{"TAG_NAME", "FEEDER.I\nA"}}
            << "标签名(TAG_NAME)中的名称不能含有控制字符或不可见字符 U+000A"
            << Values{{"TAG_NAME", "FEEDER.IA"}};
        QTest::newRow("a template whose tag holds a zero-width space")
            << "DEV_TEMP_DEF.xml"
            << "TRANS\u200BFORMER"
            << "UPDATE dev_temp_def SET TAG_NAME = 'TRANS\u200BFORMER' "
               "WHERE TAG_NAME = 'TRANSFORMER'"
            << Values{{"TAG_NAME", "TRANS\u202EFORMER"}}
            << "标签名(TAG_NAME)不能含有控制字符或不可见字符 U+202E"
            << Values{{"TAG_NAME", "TRANSFORMER"}};
        QTest::newRow("a device whose template is gone")
            << "DEV_INFO.xml"
            << "STA.F1_FEEDER"
            << "DELETE FROM dev_temp_def WHERE TAG_NAME = 'FEEDER'"
            << Values{{"DEV_TP_NAME", "GONE"}} << "所属模板(DEV_TP_NAME)\"GONE\"不存在"
            << Values{{"DEV_TP_NAME", "TRANSFORMER"}};
        // The refused edit changes CHAN_TAG alone, yet the finding is about TAG_NAME: the tag has
        // to start with the channel's tag, so changing either column puts both to the test.
        QTest::newRow("an RTU whose required name is empty")
            << "FES_RTU_PARA.xml"
            << "STA.POWER.CH1.RTU1"
            << "UPDATE fes_rtu_para SET RTU_NAME = ''" << Values{{"CHAN_TAG", "STA.POWER.CH2"}}
            << "标签名(TAG_NAME)必须以\"STA.POWER.CH2.\"开头" << Values{{"RTU_NAME", "RTU1"}};
    }

    void anOldRowIsJudgedOnlyOnWhatAnEditChanges()
    {
        QFETCH(QString, definition);
        QFETCH(QString, tag);
        QFETCH(QString, fault);
        QFETCH(Values, faultyEdit);
        QFETCH(QString, finding);
        QFETCH(Values, mend);
        TestProject project;
        Db::exec(fault);
        TezTableModel *model = view(definition, sqlEquals("TAG_NAME", tag));
        QCOMPARE(model->rowCount(), 1);
        // Reads columns of one row straight from the table. SqlFragment puts the column list and
        // the condition in as SQL, not as quoted values.
        const auto stored = [&](const QString &key, const QString &columns) {
            return Db::value(sql("SELECT %1 FROM %2 WHERE %3", SqlFragment{columns},
                                 Identifier{model->getTableName()},
                                 SqlFragment{sqlEquals("TAG_NAME", key)}));
        };

        // The old fault lies in a column this edit does not touch, so the edit must go through.
        QVERIFY2(
            model->modifyRow(0, with(model, model->getRowData(0), {{"DESCRIPTION", "改过"}}), true),
            qUtf8Printable(db()->lastError()));
        QCOMPARE(stored(tag, "DESCRIPTION"), "改过");

        const QString before = stored(tag, "*");
        // A new fault in place of the old one is refused, and the whole row has to stay as it was.
        QVERIFY(!model->modifyRow(0, with(model, model->getRowData(0), faultyEdit), true));
        QCOMPARE(db()->lastError(), finding);
        QCOMPARE(stored(tag, "*"), before);

        QVERIFY2(model->modifyRow(0, with(model, model->getRowData(0), mend), true),
                 qUtf8Printable(db()->lastError()));
        // A repair of the tag moves the row to a new key; otherwise the old tag still finds it.
        // The first entry is read back under FEEDER.IA.
        const QString key = mend.value("TAG_NAME", tag);
        QCOMPARE(stored(key, mend.firstKey() + ", DESCRIPTION"), mend.first() + "|改过");
    }

    void writesPatchTheLoadedRowsAndARollbackRestoresThem()
    {
        TestProject project;
        TezTableModel *model = feederAnalogs();
        const QString before = column(model, "TAG_NAME");

        // An empty text means that the transaction has started; otherwise it would carry the
        // reason.
        QCOMPARE(db()->startTransaction(), QString());
        QVERIFY(model->modifyRow(0, with(model, model->getRowData(0), {{"TAG_NAME", "FEEDER.IA2"}}),
                                 false));
        // The positions are those before the call, in no special order: removing row 1 must not
        // shift what 3 and 2 refer to. Of 7 rows 4 remain.
        QVERIFY(model->removeTableRows(QList<int>{1, 3, 2}));
        // The last argument decides whether the loaded view shows the new row: SHOWN appears
        // below, while UNSEEN goes to the database alone.
        QVERIFY(model->addRow(newPoint(model, "SHOWN"), true));
        QVERIFY(model->addRow(newPoint(model, "UNSEEN"), false));
        QCOMPARE(column(model, "TAG_NAME"), "IA2 P Q LOAD_LIMIT SHOWN");
        // Marks the transaction as failed, so commit() rolls back and returns false.
        db()->resetTransactionExe(false);
        QVERIFY(!db()->commit());

        QCOMPARE(column(model, "TAG_NAME"), before);
        // An edit that changes nothing succeeds as long as its row exists. Once the row has been
        // deleted behind the model's back, the same call must fail.
        QVERIFY(model->modifyRow(0, model->getRowData(0), true));
        Db::exec("DELETE FROM analog_temp_define WHERE TAG_NAME = 'FEEDER.IA'");
        QVERIFY(!model->modifyRow(0, model->getRowData(0), true));
    }

    // A failed atomically() inside an open transaction undoes its own changes and keeps the
    // earlier ones, in the loaded rows too; the outer rollback then undoes them all.
    void aFailedCallTakesBackOnlyItsOwnPatches()
    {
        TestProject project;
        TezTableModel *model = feederAnalogs();
        const auto rename = [model](int row, const QString &name) {
            return model->modifyRow(
                row, with(model, model->getRowData(row), {{"TAG_NAME", "FEEDER." + name}}), true);
        };
        const auto firstTwo = [model] { return column(model, "TAG_NAME").section(' ', 0, 1); };

        QCOMPARE(db()->startTransaction(), QString());
        QVERIFY(rename(0, "A1") && rename(1, "B1"));
        // Row 0 becomes A2, then row 1 clashes with it. Row 0 must go back to A1, its name before
        // this call, and not to IA.
        QVERIFY(!db()->atomically([&] { return rename(0, "A2") && rename(1, "A2"); }));
        QCOMPARE(firstTwo(), "A1 B1");
        // The reload happens inside the transaction and so reads B2. The outer rollback must still
        // bring back IA and IB, although the loaded rows were replaced in between.
        QVERIFY(db()->atomically([&] { return rename(1, "B2") && model->load(true); }));
        QCOMPARE(firstTwo(), "A1 B2");
        db()->resetTransactionExe(false);
        QVERIFY(!db()->commit());
        QCOMPARE(firstTwo(), "IA IB");
    }

    void createModelReadsViewsAfresh()
    {
        TestProject project;
        TezTableModel *model = feederAnalogs();
        // A check mark lives in the loaded item and not in the database, so its loss shows that
        // the items were built anew.
        model->item(0, 0)->setCheckable(true);
        model->item(0, 0)->setCheckState(Qt::Checked);
        Db::exec("DELETE FROM analog_temp_define WHERE SEQ_NO > 2");

        // The model object is the same, but the call has read its rows again: the deleted points
        // are gone from the pointer held above.
        QCOMPARE(feederAnalogs(), model);
        QCOMPARE(column(model, "TAG_NAME"), "IA IB");
        QCOMPARE(model->item(0, 0)->checkState(), Qt::Unchecked);
        // A bare file name without a condition loads no rows, although IA and IB are still stored.
        QCOMPARE(db()->createModel("ANALOG_TEMP_DEFINE.xml")->rowCount(), 0);

        QSignalSpy errors(db(), &TezTableDataMgr::databaseError);
        QVERIFY(!view("ANALOG_TEMP_DEFINE.xml", "NO_SUCH_COLUMN = 1"));
        // The model for this view was created before, but without its definition file the call
        // must fail instead of handing out the old one.
        QVERIFY(QFile::remove(Common::getTablePath("ANALOG_TEMP_DEFINE.xml")));
        QVERIFY(!feederAnalogs());
        QCOMPARE(errors.size(), 2);
    }
};

QTEST_MAIN(TableModelTest)
#include "tst_tablemodel.moc"
