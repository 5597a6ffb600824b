#pragma once

#include "widgets/tezwidget.h"

#include <QMap>

#include <optional>

class QListWidget;
class QListWidgetItem;
class QMenu;
class QTabBar;
class QToolBar;
class TezTable;
class TezTableModel;

/// The page of the front-end device templates. It shows one kind of the rows of one template.
///
/// Each slot takes the template from the list and the rows from the table, and reports its own
/// outcome. The slots are implemented in festempwidget_<concern>.cpp.
class FesTempWidget : public TezWidget
{
    Q_OBJECT

public:
    explicit FesTempWidget(QWidget *parent = nullptr);

    /// The list whose current item is the template that the page works on. It stays the caller's.
    void setTempList(QListWidget *list);
    /// A second list of the templates, which the page only fills.
    void setPluginTempList(QListWidget *list);

    bool isTableFocused() const;

public slots:
    void onRefresh();
    void onListTempItemChange();
    void onTabTempPointChanged(int index);

    // templates
    void onAddDevTemp();
    void onModifyDevTemp();
    void onRemoveDevTemp();
    void onCopyFesTemp();

    // points
    void onAddTempPoint();
    void onAddTempPointDataBlock();
    void onAddTempPointConst();
    void onModifyTempPoint();
    void onCopyTempPoint();
    void onCopyTempPointDataBlock();
    void onRemoveTempPoint();

    // devices
    void onInstDev();
    void onShowApplyOpMenu();
    void onApplyAddToDev();
    void onApplyRemoveToDev();
    void onBatchModifyProperty();

    // exchange
    void onExportFesTemp();
    void onImportFesTemp();
    void onImportHvl4200Temp();
    void onReadTempFromHlv4200();

private:
    void initUi();
    QToolBar *createToolBar();
    void initApplyMenu();
    void initConnect();

    int currentCode() const;
    bool showsCurrentTemplate() const;

    bool confirmRemovalInUse(const QList<QListWidgetItem *> &items);
    void finishTemplateOperation(const QString &notice);

    TezTableModel *modelToAddTo();
    bool addTempRow(TezTableModel *model, const QMap<QString, QString> &presets);
    TezTableModel *modelToCopyIn();
    void copyCurrentRow(TezTableModel *model, qint64 number);

    QList<int> rowsToApply();
    std::optional<QStringList> chooseDevices(const QString &title);

    void finishImport(const QString &failure);

    QListWidget *m_tempList = nullptr;
    QListWidget *m_pluginTempList = nullptr;
    QTabBar *m_kindTabs = nullptr;
    TezTable *m_table = nullptr;
    QMenu *m_applyMenu = nullptr;

    /// Whose rows the table shows, and of which kind.
    QString m_shownTemplate;
    int m_shownCode = 0;
};
