/*
 * Drives the property panel, which shows one model row as a column of editors, and the dialog
 * built around it, as a user and as calling code would. Edit helpers and key presses act as the
 * user, while setPropertyValue() acts as the program, and the panel tells the two apart. Results
 * are read as stored data through valueOf(), as editor text through Edit::property(), or from the
 * database. Tests that depend on keyboard focus or the wheel first need an active window, which
 * activate() waits for.
 */
#include "common.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "editing.h"
#include "testproject.h"
#include "testuser.h"
#include "widgets/tezpropertydlg.h"
#include "widgets/tezpropertypanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

/// IA, IB, IC, UAB, P, Q and LOAD_LIMIT.
TezTableModel *feederPoints()
{
    return TezTableDataMgr::getInstance()->createModel(
        Common::createViewName("ANALOG_TEMP_DEFINE.xml", "DEV_TP_NAME = 'FEEDER'"));
}

// Reads the data that would be stored, which can differ from the editor's text: a tag includes its
// prefix here.
QString valueOf(const TezPropertyPanel &panel, const QString &column)
{
    return panel.currentModel()->getHeadCols().valueIn(panel.getPropertyData(), column);
}

// The row after the last one stands for a row to append. The values set here are presets, so the
// panel still counts as unchanged afterwards.
void showNewPoint(TezPropertyPanel &panel)
{
    TezTableModel *model = feederPoints();
    panel.setDisplayRow(model, model->rowCount());
    panel.setDotStringPrefix("TAG_NAME", "FEEDER");
    panel.setPropertyValue("DEV_TP_NAME", "FEEDER");
    panel.setPropertyValue("DESCRIPTION", "新点");
}

bool activate(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

class TestPropertyPanel : public QObject
{
    Q_OBJECT

private slots:
    void leavesUntouchedValuesAlone();
    void tellsEditsFromPresets();
    void check_data();
    void check();
    void checksOnlyWhatItIsToldTo();
    void choicesFollowTheRow();
    void letsAReceiverSaveTheOldRow();
    void stopsAnnouncingARowThatWasReplaced();
    void followsItsRowThroughTheModel();
    void tabGoesThroughTheEditableProperties();
    void wheelScrollsAndChangesNothing();
    void ticks();
    void dialogStaysOpenUntilTheRowIsStored();
    void dialogModifiesOrOnlyCollects();
    void dialogJudgesAnOldRowOnlyOnWhatChanges();
};

void TestPropertyPanel::leavesUntouchedValuesAlone()
{
    TestProject project;
    // Each value is one that an editor could spoil: outer spaces, a colon and a line break, twelve
    // decimals, a unit and a number outside their choices, and a template name in the wrong case.
    Db::exec("UPDATE analog_temp_define SET DESCRIPTION = ' 1:a\nb ', COEFF = 0.123456789012, "
             "UNIT_ID = 99, SEC_DEVTP_NAME = 'feeder_relay', SEC_SEQ_NO = 77 "
             "WHERE TAG_NAME = 'FEEDER.IA'");
    TezTableModel *model = feederPoints();
    TezPropertyPanel panel;
    panel.setDisplayRow(model, 0);
    QVERIFY(activate(panel));

    // Gives each editor focus and takes it away again, since leaving a field is when an editor
    // might rewrite its text.
    for (int step = 0; step < model->columnCount(); ++step)
        QTest::keyClick(panel.focusWidget(), Qt::Key_Tab);

    QCOMPARE(panel.getPropertyData(), model->wrapData(model->getRowData(0)));
    QVERIFY(!panel.propertyIsChanged());
    QCOMPARE(Edit::property(&panel, "COEFF"), "0.123456789012");
    // A value among the choices is shown with its label, as in 1:是. 99 is not among them, so the
    // bare number is shown.
    QCOMPARE(Edit::property(&panel, "UNIT_ID"), "99");
    QCOMPARE(Edit::property(&panel, "IS_LIMIT"), "1:是");
}

void TestPropertyPanel::tellsEditsFromPresets()
{
    TestProject project;
    TezPropertyPanel panel;
    showNewPoint(panel);
    // Watches from here on, so the presets made by showNewPoint() are not in the list.
    QSignalSpy changes(&panel, &TezPropertyPanel::signalPropertyChanged);
    panel.setPropertyValue("TAG_NAME", "X");
    panel.setPropertyValue("UNIT_ID", "3:V");
    // A column the model lacks is passed over without a signal, as the list below has no entry for
    // it.
    panel.setPropertyValue("NO_SUCH_COLUMN", "1");
    QVERIFY(panel.isAppendAct());
    QVERIFY(!panel.propertyIsChanged());
    // The panel proposes the next sequence number: seven points exist, so 8.
    QCOMPARE(valueOf(panel, "SEQ_NO"), "8");

    // The editor holds only X, without the prefix, and the typed letter lands in front of it. The
    // signal carries the full tag, FEEDER.UX.
    QTest::keyClicks(panel.findChild<QLineEdit *>("TAG_NAME"), "U");
    Edit::setProperty(&panel, "IS_LIMIT", "1");
    QVERIFY(panel.propertyIsChanged());
    const QList<QVariantList> expected{{"TAG_NAME", "FEEDER.X"},
                                       {"UNIT_ID", "3:V"},
                                       {"TAG_NAME", "FEEDER.UX"},
                                       {"IS_LIMIT", "1:是"}};
    QCOMPARE(QList<QVariantList>(changes), expected);

    // A new prefix replaces the old one and keeps the typed name. The prefix itself may contain
    // dots.
    panel.setDotStringPrefix("TAG_NAME", "A.B");
    QCOMPARE(valueOf(panel, "TAG_NAME"), "A.B.UX");
    panel.clearModifayFlag();
    QVERIFY(!panel.propertyIsChanged());
}

void TestPropertyPanel::check_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");

    // check() does not look for duplicates. A taken tag passes here and is refused when the row is
    // written.
    QTest::newRow("taken tag, left to the write") << "TAG_NAME"
                                                  << "IA" << true;
    QTest::newRow("no name") << "TAG_NAME"
                             << "" << false;
    QTest::newRow("dot in the name") << "TAG_NAME"
                                     << "A.B" << false;
    // The literal is split because \x takes all hex digits that follow: in one piece, \x01B would
    // be read as a single character.
    QTest::newRow("control character in the name") << "TAG_NAME"
                                                   << "A\x01"
                                                      "B"
                                                   << false;
    QTest::newRow("format character in the name") << "TAG_NAME"
                                                  << "A\u200BB" << false;
    QTest::newRow("line break in the description") << "DESCRIPTION"
                                                   << "第一行\n第二行" << true;
    QTest::newRow("too long") << "DESCRIPTION" << QString(129, 'x') << false;
    // A lone minus sign is what remains when somebody stops typing a negative number.
    QTest::newRow("unfinished number") << "COEFF"
                                       << "-" << false;
    // One more than the largest signed 32-bit number, 2147483647.
    QTest::newRow("integer overflow") << "SEQ_NO"
                                      << "2147483648" << false;
    // A template that does not exist yet may be named, so a reference can be entered before its
    // target.
    QTest::newRow("reference to come") << "SEC_DEVTP_NAME"
                                       << "LATER" << true;
}

void TestPropertyPanel::check()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(bool, valid);
    TestProject project;
    TezPropertyPanel panel;
    showNewPoint(panel);
    // Makes the rest of the row valid, so that a finding can only come from the column under test.
    Edit::setProperty(&panel, "TAG_NAME", "X");

    Edit::setProperty(&panel, column, value);

    const QString finding = panel.check();
    QVERIFY2(valid ? finding.isEmpty() : finding.contains(column), qUtf8Printable(finding));
}

void TestPropertyPanel::checksOnlyWhatItIsToldTo()
{
    TestProject project;
    TezTableModel *model = feederPoints();
    const ColMgrDataList &columns = model->getHeadCols();
    TezPropertyPanel panel;
    // The list limits the panel to these two properties. The rest of the row is still part of its
    // data.
    panel.setDisplayRow(model, 0, {}, {columns.findCol("COEFF"), columns.findCol("DESCRIPTION")});
    QCOMPARE(Edit::shownProperties(&panel), QStringList({"COEFF", "DESCRIPTION"}));

    // Text in a number column would be a finding, but BASE is not shown and check() leaves it out.
    panel.setPropertyValue("BASE", "hidden");
    QCOMPARE(valueOf(panel, "BASE"), "hidden");
    QCOMPARE(panel.check(), "");

    panel.setPropertyValue("COEFF", "shown");
    // COEFF becomes read-only but stays in sight. The default rule still checks it, while
    // CheckEditable passes over what the user could not correct.
    panel.setPropertyEditableOnly({"DESCRIPTION"}, true);
    QVERIFY(!Edit::isEditable(&panel, "COEFF"));
    QVERIFY(panel.check().contains("COEFF"));
    panel.setCheckRule(TezPropertyPanel::CheckEditable);
    QCOMPARE(panel.check(), "");
}

void TestPropertyPanel::choicesFollowTheRow()
{
    TestProject project;
    TezPropertyPanel panel;
    panel.setDisplayRow(feederPoints(), 0);
    QVERIFY(activate(panel));
    Edit::setProperty(&panel, "SEC_SEQ_NO", "7");
    // No front-end template is chosen yet, so -1 is the only choice. The 7 typed before is
    // accepted all the same.
    QCOMPARE(Edit::propertyChoices(&panel, "SEC_SEQ_NO"), QStringList{"-1"});

    // Found by a part of its description, taken as the bare tag.
    auto templates = panel.findChild<QComboBox *>("SEC_DEVTP_NAME");
    templates->setFocus();
    // Selecting the old text makes the typed letters replace it instead of adding to it.
    templates->lineEdit()->selectAll();
    QTest::keyClicks(templates, "_unit");
    // The keys below go to this popup, so the test has to stop here if none has opened.
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);

    QCOMPARE(valueOf(panel, "SEC_DEVTP_NAME"), "TRANSFORMER_UNIT");
    QCOMPARE(Edit::propertyChoices(&panel, "SEC_SEQ_NO"), QStringList({"-1", "0", "1", "2"}));
    // The new template offers 0 to 2. The 7 is not one of them, yet it is kept rather than
    // silently replaced.
    QCOMPARE(Edit::property(&panel, "SEC_SEQ_NO"), "7");
    QCOMPARE(valueOf(panel, "SEC_SEQ_NO"), "7");
}

void TestPropertyPanel::letsAReceiverSaveTheOldRow()
{
    TestProject project;
    TezPropertyPanel panel;
    showNewPoint(panel);
    Edit::setProperty(&panel, "TAG_NAME", "X");
    TezTableModel *model = panel.currentModel();
    int calls = 0;
    // The signal comes while the panel still holds the old row, so the receiver can store it. It
    // then calls setDisplayRow() from inside the outer call, and the count of 1 shows that this
    // does not announce the change again.
    connect(&panel, &TezPropertyPanel::modelChange, [&] {
        ++calls;
        model->addRow(panel.getPropertyData(), true);
        panel.setDisplayRow(nullptr, 0);
    });

    // Saving turns this row number into that of the saved row.
    panel.setDisplayRow(model, model->rowCount());

    QCOMPARE(calls, 1);
    QCOMPARE(Db::count("analog_temp_define WHERE TAG_NAME = 'FEEDER.X'"), 1);
    // Row 7 was asked for when there were seven points, and meant a new one. After the save, 7 is
    // the stored FEEDER.X, yet the panel has to show an empty new row.
    QVERIFY(panel.isAppendAct());
    QCOMPARE(valueOf(panel, "TAG_NAME"), "");
}

void TestPropertyPanel::stopsAnnouncingARowThatWasReplaced()
{
    TestProject project;
    TezTableModel *model = feederPoints();
    TezPropertyPanel panel;
    QStringList announced;
    connect(&panel, &TezPropertyPanel::signalPropertyChanged,
            [&](const QString &column, const QString &text) {
                // Changing the row from inside the announcement replaces what the panel is working
                // through at that moment.
                announced.append(column);
                if (text == "FEEDER.IA" || text == "leave")
                    panel.setDisplayRow(model, 1);
            });

    panel.setDisplayRow(model, 0);
    // Row 0 gets as far as its tag. Then the receiver switches to row 1, whose columns are all
    // announced, and the remaining ones of row 0 never follow.
    QCOMPARE(announced, QStringList{"TAG_NAME"} + model->getHeadCols().names());

    // This time the editor that is at work goes with the row.
    panel.findChild<QLineEdit *>("DESCRIPTION")->setText("leave");
    // The text typed into the old row must not reach the new one, which shows its own description.
    QCOMPARE(Edit::property(&panel, "DESCRIPTION"), "B相电流");
}

void TestPropertyPanel::followsItsRowThroughTheModel()
{
    TestProject project;
    TezTableDataMgr *db = TezTableDataMgr::getInstance();
    TezTableModel *model = feederPoints();
    TezPropertyPanel panel;
    // The panel shows IC at row 2. It moves to 1 when IA is deleted and to 0 when IB is deleted,
    // and reaches -1 when its own row goes.
    panel.setDisplayRow(model, 2);
    Edit::setProperty(&panel, "TAG_NAME", "FEEDER.I3");

    QCOMPARE(db->startTransaction(), "");
    QVERIFY(model->modifyRow(panel.currentRow(), panel.getPropertyData(), true));
    // The transaction is marked as failed before commit(), so the panel has to find its row again
    // after a rename that was given up. The second modifyRow() below repeats the rename without a
    // transaction.
    db->resetTransactionExe(false);
    db->commit();
    Db::exec("DELETE FROM analog_temp_define WHERE TAG_NAME = 'FEEDER.IA'");
    model->load(true);
    QCOMPARE(panel.currentRow(), 1);

    QVERIFY(model->modifyRow(panel.currentRow(), panel.getPropertyData(), true));
    Db::exec("DELETE FROM analog_temp_define WHERE TAG_NAME = 'FEEDER.IB'");
    model->load(true);
    QCOMPARE(panel.currentRow(), 0);

    Db::exec("DELETE FROM analog_temp_define WHERE TAG_NAME = 'FEEDER.I3'");
    model->load(true);
    QCOMPARE(panel.currentRow(), -1);
    // With its row gone the panel still holds the values, so nothing the user sees is lost.
    QCOMPARE(valueOf(panel, "DESCRIPTION"), "C相电流");
}

void TestPropertyPanel::tabGoesThroughTheEditableProperties()
{
    TestProject project;
    TezPropertyDlg dialog(false);
    TezPropertyPanel *panel = dialog.panel();
    panel->setDisplayRow(feederPoints(), 0);
    panel->setPropertyEditableOnly({"DESCRIPTION", "UNIT_ID", "SEC_SEQ_NO", "QCOLOR"}, true);
    // Moves the editable properties to the top. TAG_NAME, now read-only, follows after them.
    panel->relayoutByEditable();
    QVERIFY(activate(dialog));

    QStringList visited;
    // Ends when Tab leaves the panel for the rest of the dialog. The limit of ten stops the loop
    // should focus go round inside it.
    while (panel->isAncestorOf(dialog.focusWidget()) && visited.size() < 10) {
        visited.append(dialog.focusWidget()->objectName());
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    }

    QCOMPARE(visited, QStringList({"DESCRIPTION", "UNIT_ID", "SEC_SEQ_NO", "QCOLOR"}));
    QCOMPARE(Edit::shownProperties(panel).mid(0, 5), visited + QStringList{"TAG_NAME"});
}

void TestPropertyPanel::wheelScrollsAndChangesNothing()
{
    TestProject project;
    TezTableModel *model = feederPoints();
    TezPropertyPanel panel;
    panel.setDisplayRow(model, 0);
    QVERIFY(activate(panel));

    const QWidget *unit = panel.findChild<QComboBox *>("UNIT_ID");
    const QPoint spot = unit->mapTo(&panel, unit->rect().center());
    // One notch downwards, with the pointer over the unit's combo box, which would step to its
    // next choice if it took the event.
    QWheelEvent wheel(spot, panel.mapToGlobal(spot), {}, {0, -120}, {}, {}, Qt::NoScrollPhase,
                      false);
    // Marked as coming from the system and handed to the window, so Qt passes it on to the widget
    // under the pointer as it does with real input.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(panel.windowHandle(), &wheel);

    QVERIFY(!panel.propertyIsChanged());
    const int position = panel.verticalScrollBar()->value();
    QVERIFY(position > 0);

    // Stepping through the points keeps the same properties in sight.
    panel.setDisplayRow(model, 1);
    // Lets pending layout work finish first, as that could still move the scroll bar.
    QCoreApplication::processEvents();
    QCOMPARE(panel.verticalScrollBar()->value(), position);
}

void TestPropertyPanel::ticks()
{
    TestProject project;
    TezTableModel *model = feederPoints();
    const ColMgrDataList &columns = model->getHeadCols();
    TezPropertyPanel panel;
    panel.setDisplayRow(model, 0);
    panel.showCheckBox(true);
    panel.relayoutByEditable();

    // Ticked in reverse, to show that the result does not follow the order of ticking.
    Edit::tickProperty(&panel, "SEC_SEQ_NO");
    Edit::tickProperty(&panel, "UNIT_ID");
    QCOMPARE(panel.getCheckPropertyIndex(),
             QList<int>({columns.findCol("UNIT_ID"), columns.findCol("SEC_SEQ_NO")}));
    QVERIFY(!panel.propertyIsChanged());

    // Showing another row drops the ticks, so only COEFF is reported afterwards. Hiding the boxes
    // drops that one too.
    panel.setDisplayRow(model, 1);
    Edit::tickProperty(&panel, "COEFF");
    QCOMPARE(panel.getCheckPropertyIndex(), QList<int>{columns.findCol("COEFF")});
    panel.showCheckBox(false);
    QCOMPARE(panel.getCheckPropertyIndex(), QList<int>());
}

void TestPropertyPanel::dialogStaysOpenUntilTheRowIsStored()
{
    TestProject project;
    TestUser user;
    TezPropertyDlg dialog(true);
    showNewPoint(*dialog.panel());

    // Has to be set up before exec(), which does not return until the dialog is closed.
    user.handles<TezPropertyDlg>([&](TezPropertyDlg &) {
        // A.B fails in check(), IA passes it but is refused by the database as FEEDER.IA, and X is
        // stored. The dialog must still be open before each attempt.
        for (const char *name : {"A.B", "IA", "X"}) {
            QVERIFY(dialog.isVisible());
            Edit::setProperty(&dialog, "TAG_NAME", name);
            clickButton(dialog, QDialogButtonBox::Ok);
        }
    });
    QCOMPARE(dialog.exec(), QDialog::Accepted);

    const QStringList told = user.told();
    // One message for each refused name and none for the stored one.
    QCOMPARE(told.size(), 2);
    QVERIFY(told[0].contains("不能含有"));
    QVERIFY(told[1].contains("已存在"));
    QCOMPARE(
        Db::value("SELECT TAG_NAME, SEQ_NO FROM analog_temp_define WHERE DESCRIPTION = '新点'"),
        "FEEDER.X|8");
    QCOMPARE(valueOf(*dialog.panel(), "TAG_NAME"), "FEEDER.X");
}

void TestPropertyPanel::dialogModifiesOrOnlyCollects()
{
    TestProject project;
    TestUser user;
    // The run without saving comes first. The other stores a 2 in the table, which would spoil the
    // expectation of an empty result.
    for (const bool saveOnAccept : {false, true}) {
        TezPropertyDlg dialog(saveOnAccept);
        dialog.panel()->setDisplayRow(feederPoints(), 1);
        user.handles<TezPropertyDlg>([&](TezPropertyDlg &) {
            Edit::setProperty(&dialog, "UNIT_ID", "2");
            clickButton(dialog, QDialogButtonBox::Ok);
        });

        QCOMPARE(dialog.exec(), QDialog::Accepted);
        QCOMPARE(Db::value("SELECT TAG_NAME FROM analog_temp_define WHERE UNIT_ID = 2"),
                 saveOnAccept ? "FEEDER.IB" : "");
    }
}

void TestPropertyPanel::dialogJudgesAnOldRowOnlyOnWhatChanges()
{
    TestProject project;
    TestUser user;
    // A tab in a tag is something check() refuses in new input. Plain SQL puts it there to make a
    // row that was stored regardless.
    Db::exec("UPDATE dev_temp_def SET TAG_NAME = 'TRANS\tFORMER' WHERE TAG_NAME = 'TRANSFORMER'");
    TezPropertyDlg dialog(true);
    dialog.panel()->setDisplayRow(
        TezTableDataMgr::getInstance()->createModel(
            Common::createViewName("DEV_TEMP_DEF.xml", "TAG_NAME = 'TRANS\tFORMER'")),
        0);
    user.handles<TezPropertyDlg>([&](TezPropertyDlg &) {
        // This is a real change of the tag, so the new invisible character is refused and the
        // dialog stays open.
        Edit::setProperty(&dialog, "TAG_NAME", "TRANS\u202EFORMER");
        clickButton(dialog, QDialogButtonBox::Ok);
        // With the stored tag back in place, its tab is no longer held against the row, and the
        // new description can be saved.
        Edit::setProperty(&dialog, "TAG_NAME", "TRANS\tFORMER");
        Edit::setProperty(&dialog, "DESCRIPTION", "改过");
        clickButton(dialog, QDialogButtonBox::Ok);
    });

    QCOMPARE(dialog.exec(), QDialog::Accepted);
    // The single message is about U+202E. None mentions the tab that was there before.
    QCOMPARE(user.told(), QStringList{"标签名(TAG_NAME)不能含有控制字符或不可见字符 U+202E"});
    QCOMPARE(Db::value("SELECT DESCRIPTION FROM dev_temp_def WHERE TAG_NAME = 'TRANS\tFORMER'"),
             "改过");
}

QTEST_MAIN(TestPropertyPanel)
#include "tst_tezpropertypanel.moc"
