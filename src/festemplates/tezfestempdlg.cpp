/*
 * Lists device models with a check box each and returns the checked ones. The constructor builds
 * the view, adds a row per model name and then checks them all. Each row shows a description read
 * from the model's CSV file and keeps the file's path beside it. chosenModels() reads the table's
 * model directly, so it can be called after the dialog has closed.
 */
#include "tezfestempdlg.h"

#include "common.h"
#include "data/teztablemodel.h"
#include "widgets/teztabledelegate.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTextStream>

namespace {

// The values are positions in the list that fillTemps() passes to appendRow(), so both must keep
// the same order.
enum Column { ModelColumn, DeviceTypeColumn };
constexpr int PathRole = Qt::UserRole;
/// The field of a model's CSV file that describes the model, counted from 0.
constexpr int labelField = 5;

} // namespace

TezFesTempDlg::TezFesTempDlg(const QString &folder, const QStringList &modelNames, QWidget *parent)
    : QDialog(parent)
    , m_model(new TezTableModel(Common::getTablePath("HLV4200_FES_TEMP.xml"), this))
    , m_table(new QTableView(this))
{
    initUi();
    fillTemps(folder, modelNames);
    // Has to follow fillTemps(), since it reaches only rows that exist.
    checkAll(Qt::Checked);
    resize(400, 600);
}

QList<ExternalImport::ChosenModel> TezFesTempDlg::chosenModels() const
{
    QList<ExternalImport::ChosenModel> chosen;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row, ModelColumn);
        if (item->checkState() == Qt::Checked) {
            // The second column holds text that the user may have changed; choiceCode() turns it
            // into the code that the import takes.
            chosen.append({item->data(PathRole).toString(),
                           Common::choiceCode(m_model->item(row, DeviceTypeColumn)->text())});
        }
    }
    return chosen;
}

void TezFesTempDlg::onSelect()
{
    checkAll(Qt::Checked);
}

void TezFesTempDlg::onUnSelect()
{
    checkAll(Qt::Unchecked);
}

void TezFesTempDlg::initUi()
{
    m_table->setItemDelegate(new TezTableDelegate(m_table));
    m_table->setModel(m_model);

    // Created without parents: the layout hands them to the dialog, which then deletes them.
    auto selectAll = new QPushButton(tr("全选"));
    auto selectNone = new QPushButton(tr("全不选"));
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto bottom = new QHBoxLayout;
    bottom->addWidget(selectAll);
    bottom->addWidget(selectNone);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(bottom);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(selectAll, &QPushButton::clicked, this, &TezFesTempDlg::onSelect);
    connect(selectNone, &QPushButton::clicked, this, &TezFesTempDlg::onUnSelect);
}

void TezFesTempDlg::fillTemps(const QString &folder, const QStringList &modelNames)
{
    for (const QString &name : modelNames) {
        const QString path = folder + '/' + name + ".csv";
        auto item = new QStandardItem(readDevType(path));
        // The visible text comes from inside the file and need not match its name, so the path is
        // stored for chosenModels().
        item->setData(path, PathRole);
        item->setCheckable(true);
        m_model->appendRow({item, new QStandardItem("1")});
    }
    m_table->setColumnWidth(ModelColumn, 200);
    m_table->setColumnWidth(DeviceTypeColumn, 200);
}

QString TezFesTempDlg::readDevType(const QString &csvPath)
{
    QFile file(csvPath);
    // A file that can't be opened still gets a row, labelled with the fallback text.
    if (!file.open(QIODevice::ReadOnly))
        return tr("无");
    QTextStream stream(&file);
    // The converter writes this superset of GB2312.
    stream.setCodec("GB18030");
    // The first line is skipped; the description is in the second.
    stream.readLine();
    // A plain split, without regard to quotes. The line a,b,c,d,e,f gives f, while a line with
    // five fields or fewer gives the fallback.
    return stream.readLine().split(',').value(labelField, tr("无"));
}

void TezFesTempDlg::checkAll(Qt::CheckState state)
{
    // Sets every row to the given state, whatever the user had checked before.
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row, ModelColumn)->setCheckState(state);
}
