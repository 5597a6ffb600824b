#include "backpagefixture.h"

#include "data/sqltext.h"
#include "listitems.h"
#include "pointkinds.h"
#include "tezdevlistdlg.h"

#include <QTabBar>
#include <QTreeView>

namespace {

void clickItem(QListWidget *list, const QString &tag, Qt::KeyboardModifiers modifiers)
{
    const QListWidgetItem *item = findListItem(list, tag);
    QVERIFY2(item, qUtf8Printable("The list lacks " + tag));
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(item).center());
}

} // namespace

BackPage::BackPage(const QString &templateTag)
{
    templates.setSelectionMode(QAbstractItemView::ExtendedSelection);
    page.setTempList(&templates);
    page.onRefresh();
    QObject::connect(&templates, &QListWidget::itemSelectionChanged, &page,
                     &TempWidget::onDevTempListItemChange);
    templates.setFocusPolicy(Qt::NoFocus);
    templates.show();
    page.resize(1000, 700);
    page.show();
    if (!templateTag.isEmpty())
        pickTemplate(templateTag);
}

void BackPage::pickTemplate(const QString &tag, Qt::KeyboardModifiers modifiers)
{
    clickItem(&templates, tag, modifiers);
}

void BackPage::pickPoint(const QString &tag, Qt::KeyboardModifiers modifiers)
{
    clickItem(points, tag, modifiers);
}

void BackPage::showTable(const QString &tab)
{
    click("表格模式");
    pickTab(page, tab);
}

void BackPage::type(const Properties &properties)
{
    setProperties(&page, properties);
}

void BackPage::fillsDialog(const Properties &properties)
{
    user.handles<QDialog>([properties](QDialog &dialog) {
        setProperties(&dialog, properties);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
}

void BackPage::choosesDevicesBut(const QStringList &unticked)
{
    user.handles<TezDevListDlg>([unticked](TezDevListDlg &dialog) {
        QAbstractItemModel *tree = dialog.findChild<QTreeView *>()->model();
        for (const QString &tag : unticked) {
            const QModelIndexList found = tree->match(tree->index(0, 0), Common::IdRole, tag, 1,
                                                      Qt::MatchExactly | Qt::MatchRecursive);
            QCOMPARE(found.size(), 1);
            tree->setData(found.first(), Qt::Unchecked, Qt::CheckStateRole);
        }
        clickButton(dialog, QDialogButtonBox::Ok);
    });
}

QString BackPage::listedPoints() const
{
    return tagsOf(points->findItems("", Qt::MatchContains)).join(' ');
}

void setProperties(QWidget *widget, const Properties &properties)
{
    // Switches and counts unlock other properties.
    QStringList columns = properties.keys();
    std::stable_partition(columns.begin(), columns.end(), [](const QString &column) {
        return column.startsWith("IS_") || column.endsWith("_NUM");
    });
    for (const QString &column : std::as_const(columns))
        Edit::setProperty(widget, column, properties[column]);
}

void pickTab(QWidget &parent, const QString &title)
{
    for (QTabBar *bar : parent.findChildren<QTabBar *>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (bar->tabText(tab) == title)
                return bar->setCurrentIndex(tab);
        }
    }
    QFAIL(qUtf8Printable("No tab " + title));
}

QStringList storedPoints(const QString &templateTag)
{
    QStringList rows;
    for (const PointGroupInfo &info : pointGroups()) {
        rows += Db::rows(sql("SELECT * FROM %1 WHERE DEV_TP_NAME = '%2' ORDER BY TAG_NAME",
                             Identifier{info.templateTable}, templateTag));
    }
    return rows.replaceInStrings(templateTag + '.', "T.")
        .replaceInStrings('|' + templateTag + '|', "|T|");
}
