/*
 * Adds points to a back-end template by picking them from a front-end template on two pages. On
 * the first page the subsystem determines the device types, and both together determine the
 * templates listed. Entering the second page fills one checkable table for each kind of point.
 * Finishing writes the checked rows of all tables in one batch transaction, and the wizard closes
 * only if that succeeds. The index of a kind in tabKinds is also the index of its tab, which links
 * filling with saving.
 */
#include "tezgeneratetempwizard.h"

#include "checktabletabs.h"
#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztablemodel.h"
#include "linkedpoints.h"
#include "listitems.h"
#include "pointkinds.h"
#include "transaction.h"
#include "widgets/messages.h"
#include "widgets/teztable.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>

namespace {

// QWizard goes on to the next higher id, so the order here is the order of the pages.
enum Page { FesTempPage, PointPage };

// The order of the tabs. addCheckedPoints() finds a table by the index of its kind, so every kind
// that savePoints() writes must be in this list.
const QList<Common::FesPtTempType> tabKinds{Common::FesAna,     Common::FesAnaCtrl, Common::FesDig,
                                            Common::FesDigCtrl, Common::FesAcc,     Common::FesMix,
                                            Common::FesMixCtrl};

QComboBox *createComboBox(const QString &objectName)
{
    auto box = new QComboBox;
    box->setObjectName(objectName);
    box->setView(new QListView);
    return box;
}

} // namespace

TezGenerateTempWizard::TezGenerateTempWizard(const QString &devTpName, QWidget *parent)
    : QWizard(parent)
    , m_devTpName(devTpName)
{
    setWizardStyle(ClassicStyle);
    setWindowTitle(tr("从前置模板添加测点"));
    setPage(FesTempPage, createSelectFesTempPage());
    setPage(PointPage, createSelectPointPage());
    resize(800, 500);
    initButtons();
    // Has to follow the creation of the pages: it fills m_subSystemBox, whose signal leads to
    // slots that use the other box and the list.
    initData();
}

void TezGenerateTempWizard::accept()
{
    // If saving fails, the wizard stays open for another try.
    if (savePoints())
        QDialog::accept();
}

QWizardPage *TezGenerateTempWizard::createSelectFesTempPage()
{
    m_subSystemBox = createComboBox("subSystem");
    m_typeBox = createComboBox("deviceType");
    m_fesTempList = new QListWidget;
    connect(m_subSystemBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TezGenerateTempWizard::onSubSystemdChange);
    connect(m_typeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TezGenerateTempWizard::onTypeChange);
    connect(m_fesTempList, &QListWidget::doubleClicked, this, &QWizard::next);

    auto page = new QWizardPage;
    page->setTitle(tr("挑选前置模板"));
    auto layout = new QGridLayout(page);
    layout->addWidget(new QLabel(tr("专业")), 0, 0);
    layout->addWidget(m_subSystemBox, 0, 1);
    layout->addWidget(new QLabel(tr("设备类型")), 1, 0);
    layout->addWidget(m_typeBox, 1, 1);
    layout->addWidget(m_fesTempList, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    return page;
}

QWizardPage *TezGenerateTempWizard::createSelectPointPage()
{
    m_tabs = new CheckTableTabs;
    for (const Common::FesPtTempType kind : tabKinds) {
        const RelationInfo &info = relationInfo(kind);
        const QString group = Common::pointTypeDesc(info.group);
        // A control kind has the same group name as its plain kind, so the added word tells the
        // two tabs apart.
        TezTable *table = m_tabs->addTable(info.isControl() ? tr("%1控制").arg(group) : group);
        table->horizontalHeader()->setStretchLastSection(true);
    }

    auto page = new QWizardPage;
    page->setTitle(tr("挑选模板测点"));
    auto layout = new QVBoxLayout(page);
    layout->addWidget(m_tabs);
    layout->addLayout(m_tabs->createButtons());
    return page;
}

void TezGenerateTempWizard::initButtons()
{
    setButtonText(BackButton, tr("上一步"));
    setButtonText(NextButton, tr("下一步"));
    setButtonText(CancelButton, tr("取消"));
    setButtonText(FinishButton, tr("完成"));
}

void TezGenerateTempWizard::initData()
{
    TezDbDesign().getSqlInfoToCombobox(
        "SELECT * FROM SYS_MODEL_SUB_SYSTEM_INFO WHERE SUB_SYSTEM_ID not in (1,2,3);",
        "DESCRIPTION", "SUB_SYSTEM_ID", m_subSystemBox);
    connect(this, &QWizard::currentIdChanged, this, &TezGenerateTempWizard::onCurrentPageChange);
}

void TezGenerateTempWizard::onSubSystemdChange()
{
    // Clearing the box leaves no current type. If its signal runs onTypeChange(), that empties the
    // template list and stops there, so no templates of the former subsystem remain.
    m_typeBox->clear();
    const QString subsystem = m_subSystemBox->currentData().toString();
    if (subsystem.isEmpty())
        return;

    TezDbDesign().getSqlInfoToCombobox(
        sql("SELECT * FROM FES_DEV_TYPE_DEF WHERE SUB_SYSTEM = '%1';", subsystem), "DEV_TYPE_DESC",
        "DEV_TYPE_ID", m_typeBox);
    // The query in onTypeChange() takes "-1" to mean no restriction by type.
    m_typeBox->insertItem(0, tr("所有"), "-1");
    // Brings the template list into line with the finished box, whichever signals were sent while
    // it was being filled.
    onTypeChange();
}

void TezGenerateTempWizard::onTypeChange()
{
    m_fesTempList->clear();
    const QString subsystem = m_subSystemBox->currentData().toString();
    const QString type = m_typeBox->currentData().toString();
    if (subsystem.isEmpty() || type.isEmpty())
        return;

    // The type is used twice. For "-1" the first comparison holds for every row, so all types
    // match; for "5" it is false, and DEV_TYPE_ID='5' decides.
    const QString templates = sql("SELECT * FROM FES_DEV_TEMP_DEF WHERE SUB_SYSTEM = '%1' "
                                  "AND ('%2'='-1' OR DEV_TYPE_ID='%2');",
                                  subsystem, type);
    setListItems(m_fesTempList,
                 TezDbDesign().getSqlItems(templates, "DESCRIPTION", "TAG_NAME", false));
    // Preselects the first template, so that the next page has one to show. With an empty list
    // nothing becomes current.
    m_fesTempList->setCurrentRow(0);
}

void TezGenerateTempWizard::onCurrentPageChange(int id)
{
    if (id != PointPage)
        return;

    // Read on each entry to the page, as the user may have gone back and chosen another template.
    // Without a choice the tables get no model, and addCheckedPoints() then fails.
    const QString fesTemp = currentTag(m_fesTempList);
    for (int tab = 0; tab < tabKinds.size(); ++tab) {
        TezTable *table = m_tabs->table(tab);
        table->setModel(fesTemp.isEmpty() ? nullptr
                                          : LinkedPoints::createUnlinkedModel(m_devTpName, fesTemp,
                                                                              tabKinds[tab]));
        CheckTableTabs::setTableCheckable(table);
        // The last column stretches.
        for (int column = 0; column < table->horizontalHeader()->count() - 1; ++column)
            table->resizeColumnToContents(column);
    }
}

void TezGenerateTempWizard::onMsg(const QString &msg)
{
    Messages::inform(this, msg);
}

bool TezGenerateTempWizard::savePoints()
{
    // Without a chosen template there is nothing to add from, and the wizard stays open without a
    // message.
    if (!m_fesTempList->currentItem())
        return false;

    // The order of writing, which differs from that of the tabs. It holds the same seven kinds,
    // and each plain kind comes before its control kind.
    static const QList<Common::FesPtTempType> kinds{
        Common::FesAcc,     Common::FesAna, Common::FesAnaCtrl, Common::FesDig,
        Common::FesDigCtrl, Common::FesMix, Common::FesMixCtrl};
    // all_of() stops at the first kind that fails, and its false makes the work as a whole fail.
    const TransactionResult added = inBatchTransaction([this] {
        return std::all_of(kinds.begin(), kinds.end(),
                           [this](Common::FesPtTempType kind) { return addCheckedPoints(kind); });
    });
    if (!added.started())
        onMsg(added.startError);
    if (added.commitFailed)
        onMsg(tr("此次修改失败,已启动回滚！"));
    if (added.workFailed)
        onMsg(tr("添加失败"));
    return added;
}

bool TezGenerateTempWizard::addCheckedPoints(Common::FesPtTempType kind)
{
    const TezTable *table = m_tabs->table(tabKinds.indexOf(kind));
    // A table without a model counts as a failure and not as a table with nothing checked.
    return table->tableModel()
           && LinkedPoints::add(m_devTpName, kind, table->tableModel(),
                                CheckTableTabs::checkedRows(table));
}
