/*
 * Works the dialog's table of kit instances as a user would and compares its rows with texts
 * joined by "|". Buttons are clicked by label, cells are changed through their real editors, and a
 * path is given to the test user before the click that asks for a file. In each case the
 * TestProject is made before the KitDialog, so its data exists when the dialog opens and it is
 * destroyed after the dialog.
 */
#include "files.h"
#include "kitdialog.h"
#include "spreadsheets.h"
#include "testproject.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using Dialog = tezCustomInstPluginDlg;
using namespace InstanceTable;

const QString newRow = "10kV馈线套件|||||CH1|10kV开关室通道|RTU1|10kV通信管理机";
// Its 31 characters exceed the 16 that can be typed as a channel description, so it shows whether
// an editor cuts text that was picked or already there.
const QString longDescription = "a description of thirty letters";

/// Beside the sample's: an ordinary channel, two with one description, and one with a long one.
void addChannels()
{
    Db::exec("INSERT INTO fes_channel_para (TAG_NAME, CHAN_NAME, DESCRIPTION) VALUES "
             "('STA.POWER.CH20', 'CH20', 'other'), ('STA.POWER.T1', 'T1', 'twin'), "
             "('STA.POWER.T2', 'T2', 'twin'), ('STA.POWER.Z', 'Z', '"
             + longDescription + "')");
}

/// Opens the editor of a cell in the first row, lets \a act work it and leaves it with \a key.
void edit(QTableWidget *table, int column, const std::function<void(QWidget *)> &act,
          Qt::Key key = Qt::Key_Return)
{
    const QModelIndex cell = table->model()->index(0, column);
    table->setCurrentIndex(cell);
    table->edit(cell);
    QWidget *editor = table->indexWidget(cell);
    QVERIFY(editor);
    act(editor);
    QTest::keyClick(editor, key);
    // Qt's item delegates queue the commit for Return, so the cell has its new text only after the
    // events have run.
    QCoreApplication::processEvents();
    // Tab has opened the next cell.
    if (QWidget *next = table->indexWidget(table->currentIndex()))
        QTest::keyClick(next, Qt::Key_Escape);
}

// Sends one key event per character, so validators and length limits act as for a user. The tests
// count on typed text replacing the cell's: CH2 typed over CH20 gives CH2.
void type(QTableWidget *table, int column, const QString &text)
{
    edit(table, column, [&](QWidget *editor) { QTest::keyClicks(editor, text); });
}

void pick(QTableWidget *table, int column, int entry)
{
    edit(table, column,
         [&](QWidget *editor) { qobject_cast<QComboBox *>(editor)->setCurrentIndex(entry); });
}

QString channelOf(const KitDialog &kits)
{
    return kits.rows().first().section('|', ChannelName, ChannelDescription);
}

} // namespace

class tst_InstanceTable : public QObject
{
    Q_OBJECT

private slots:
    void addsChecksAndDeletesRows();
    void editorsLimitWhatIsTyped();
    void namesAndDescriptionsGoTogether();
    void openingACellChangesNothing_data();
    void openingACellChangesNothing();
    void aKitKeepsItsTagAmongEqualDescriptions();
    void workbookGoesOutAndBack();
    void aFailedImportKeepsTheTable();
    void kitsThatCannotBeReadAreNotCalledUnknown();
    void downloadedTemplateCanBeFilledAndImported();
    void aFailedDownloadKeepsTheTarget();
};

void tst_InstanceTable::addsChecksAndDeletesRows()
{
    TestProject project;
    KitDialog kits;
    kits.click("增加");
    kits.addRows({"-a", "b", "-c"});
    // The other location has no channels.
    kits.dialog.findChild<QComboBox *>()->setCurrentIndex(1);
    kits.click("增加");

    kits.click("反选");
    kits.table->selectRow(1);
    // Rows 1 and 3 are selected with a gap, so a deletion that ignores how the later index shifts
    // would take the wrong row.
    kits.table->selectionModel()->select(kits.table->model()->index(3, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(kits.rows()[1], "a||||||||");
    kits.click("删除");
    QCOMPARE(kits.rows(), QStringList({'-' + newRow, "-b||||||||", "-10kV馈线套件||||||||"}));

    kits.click("全选");
    QCOMPARE(kits.rows(), QStringList({newRow, "b||||||||", "10kV馈线套件||||||||"}));
}

void tst_InstanceTable::editorsLimitWhatIsTyped()
{
    TestProject project;
    addChannels();
    KitDialog kits;
    kits.addRows({"FEEDER_KIT|||||Z|" + longDescription});

    // Names lose "_" and "." and end at eight characters: "a_b.#-123456" becomes "ab#-1234".
    for (const int column : {GroupName, DeviceName})
        type(kits.table, column, "a_b.#-123456");
    // Descriptions lose "." and the backslash, keep "_" and end at 32 characters, here "a_" and
    // thirty of the forty x.
    for (const int column : {GroupDescription, DeviceDescription})
        type(kits.table, column, "a.\\_" + QString(40, 'x'));
    type(kits.table, ChannelDescription, "0123456789abcdefgh");

    const QString typed = "ab#-1234|a_" + QString(30, 'x');
    QCOMPARE(kits.rows(),
             QStringList("FEEDER_KIT|" + typed + '|' + typed + "|Z|0123456789abcdef||"));
}

void tst_InstanceTable::namesAndDescriptionsGoTogether()
{
    TestProject project;
    addChannels();
    KitDialog kits;
    kits.user.picksFiles({});
    kits.click("导入");
    kits.click("增加");

    // Entries count from zero, and 3 is the second "twin". Its text alone would lead to T1, so the
    // name must follow the chosen entry.
    pick(kits.table, ChannelDescription, 3);
    QCOMPARE(channelOf(kits), "T2|twin");
    pick(kits.table, ChannelDescription, 4);
    QCOMPARE(channelOf(kits), "Z|" + longDescription);
    type(kits.table, ChannelName, "CH20");
    QCOMPARE(channelOf(kits), "CH20|other");
    // CH2 is no channel but begins like CH20. The description stays, while the data stored with
    // the name must be emptied so that it no longer refers to CH20.
    type(kits.table, ChannelName, "CH2");
    QCOMPARE(channelOf(kits), "CH2|other");
    QCOMPARE(kits.table->item(0, ChannelName)->data(Qt::UserRole).toString(), "");

    type(kits.table, RtuDescription, "new");
    type(kits.table, RtuName, "R");
    pick(kits.table, RtuDescription, 0);
    QVERIFY(kits.rows().first().endsWith("|RTU1|10kV通信管理机"));
}

void tst_InstanceTable::openingACellChangesNothing_data()
{
    QTest::addColumn<QString>("channel");

    QTest::newRow("not the first entry") << "CH20|other";
    QTest::newRow("the second of equal texts") << "T2|twin";
    QTest::newRow("a long entry") << "Z|" + longDescription;
    QTest::newRow("a new channel") << "NEW|a long description that was imported";
}

void tst_InstanceTable::openingACellChangesNothing()
{
    QFETCH(QString, channel);
    TestProject project;
    addChannels();
    // Tab and Return leave an editor by different paths, so each gets a fresh dialog and the
    // unchanged row.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        KitDialog kits;
        kits.addRows({"FEEDER_KIT|||||" + channel});
        for (const int column : {ChannelDescription, ChannelName}) {
            edit(
                kits.table, column, [](QWidget *) {}, key);
            QCOMPARE(channelOf(kits), channel);
        }
    }
}

void tst_InstanceTable::aKitKeepsItsTagAmongEqualDescriptions()
{
    TestProject project;
    Db::exec("INSERT INTO temp_plugin VALUES ('SECOND', '10kV馈线套件')");
    KitDialog kits;
    kits.click("增加");

    // Both kits show the same text. Entry 1 is the second kit, and reopening the cell must not
    // fall back to the first match.
    pick(kits.table, Kit, 1);
    edit(
        kits.table, Kit, [](QWidget *) {}, Qt::Key_Tab);
    QCOMPARE(kits.table->item(0, Kit)->data(Qt::UserRole).toString(), "SECOND");
}

void tst_InstanceTable::workbookGoesOutAndBack()
{
    TestProject project;
    const QString path = project.filePath("table.xlsx");
    // Texts that a spreadsheet likes to alter: leading zeros, a formula, an exponent, a leading
    // space and XML characters. The channel's description deliberately differs from the one stored
    // for CH1.
    const QString texts = "|007|=1+1|1E5| 保护 <&>|CH1|not its description|R|";
    KitDialog kits;
    kits.click("增加");
    kits.addRows({"-FEEDER_KIT" + texts, "UNKNOWN|G"});
    // The name has no suffix, yet the file is read back from table.xlsx, so the export has to add
    // it.
    kits.user.picksFile(project.filePath("table"));
    QCOMPARE(kits.click("导出"), "保存成功");

    for (const QString &file : {path, Spreadsheets::saveAgainWithLibreOffice(path)}) {
        // This extra row must be gone after the import, which replaces the rows instead of adding
        // to them.
        kits.addRows({"one too many"});
        kits.user.picksFile(file);
        // Row numbers in the message start at 1 below the heading. The unknown kit's cell is
        // emptied but its group G stays, and the row exported unchecked returns checked.
        QCOMPARE(kits.click("导入"), "以下套件不存在:\n第3行: UNKNOWN");
        QCOMPARE(kits.rows(), QStringList({newRow, "10kV馈线套件" + texts, "|G|||||||"}));
    }

    // No file can be created in /proc, not even by root.
    kits.user.picksFile("/proc/table.xlsx");
    QCOMPARE(kits.click("导出"), "保存失败");
}

void tst_InstanceTable::aFailedImportKeepsTheTable()
{
    TestProject project;
    const QString broken = project.filePath("broken.xlsx");
    const QString other = project.filePath("other.xlsx");
    const QString whole = project.filePath("whole.xlsx");
    writeFile(broken, "no workbook");
    // The sheet of a new openpyxl workbook is named "Sheet", so this file is valid but lacks
    // Sheet1.
    Spreadsheets::runPython("openpyxl.Workbook().save(sys.argv[1])", {other});
    KitDialog kits;
    kits.click("增加");
    kits.user.picksFile(whole);
    QCOMPARE(kits.click("导出"), "保存成功");

    kits.user.picksFile(broken);
    QCOMPARE(kits.click("导入"), "读取文件失败\n文件不是xlsx工作簿,或已损坏");
    kits.user.picksFile(Spreadsheets::damageEntry(whole, "xl/worksheets/sheet1.xml"));
    QCOMPARE(kits.click("导入"), "读取文件失败\n工作簿已损坏: 无法解压xl/worksheets/sheet1.xml");
    kits.user.picksFile(other);
    QCOMPARE(kits.click("导入"), "表Sheet1不存在");
    QCOMPARE(kits.rows(), QStringList(newRow));
}

void tst_InstanceTable::kitsThatCannotBeReadAreNotCalledUnknown()
{
    TestProject project;
    // Hidden before the dialog is built, so the kits are unreadable from the start.
    const Db::HiddenTable hidden("temp_plugin");
    KitDialog kits;
    const QString told = kits.click("导入");
    QVERIFY2(told.startsWith("读取套件失败: ") && told.contains("temp_plugin", Qt::CaseInsensitive),
             qUtf8Printable(told));
    QCOMPARE(kits.rows(), QStringList());
}

void tst_InstanceTable::downloadedTemplateCanBeFilledAndImported()
{
    TestProject project;
    const QString path = project.filePath("mine.xlsx");
    writeFile(path, "old");
    KitDialog kits;
    kits.user.picksFile(path);
    QCOMPARE(kits.click("下载模板"), "模板下载成功");

    // 101 is appended as a number, not as text, and must arrive as the group name "101", from
    // which the device tag STA.101_FEEDER is then made.
    kits.user.picksFile(Spreadsheets::saveAgainWithOpenpyxl(
        path, "book['Sheet1'].append(['FEEDER_KIT', 101, 'g', 'D', 'd', 'C', 'c', 'R', 'r'])"));
    kits.click("导入");
    QCOMPARE(kits.rows(), QStringList("10kV馈线套件|101|g|D|d|C|c|R|r"));
    QCOMPARE(kits.click("实例化套件"), "实例化成功");
    QCOMPARE(Db::count("dev_info WHERE TAG_NAME = 'STA.101_FEEDER'"), 1);
}

void tst_InstanceTable::aFailedDownloadKeepsTheTarget()
{
    TestProject project;
    const QString source = project.home() + "/config/templateFile/instPluginTemplate.xlsx";
    const QString target = project.filePath("mine.xlsx");
    writeFile(target, "old");
    KitDialog kits;
    const auto download = [&](const QString &path) {
        kits.user.picksFile(path);
        return kits.click("下载模板");
    };

    // Copying the template onto itself must fail without emptying it; "PK" is how a zip archive,
    // and so an xlsx file, begins.
    QCOMPARE(download(source), "模板下载失败");
    QVERIFY(contentOf(source).startsWith("PK"));
    const QString toldOnFullDisk = [&] {
        // Lives only inside the lambda, so the later downloads fail for their own reasons.
        const FullDisk fullDisk;
        return download(target);
    }();
    QCOMPARE(toldOnFullDisk, "模板下载失败");
    QVERIFY(QFile::remove(source));
    QCOMPARE(download(target), "模板文件不存在");
    // A directory in the template's place exists but cannot be copied as a file, hence the other
    // message.
    QVERIFY(QDir().mkdir(source));
    QCOMPARE(download(target), "模板下载失败");
    QCOMPARE(contentOf(target), "old");
}

QTEST_MAIN(tst_InstanceTable)
#include "tst_instancetable.moc"
