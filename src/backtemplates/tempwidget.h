#pragma once

#include "pointtemplates.h"
#include "widgets/tezwidget.h"

#include <QHash>
#include <QIcon>

#include <functional>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class TezPropertyPanel;
class teztableproperty;
struct Entry;

/// The page of the back-end device templates. It shows the points of the current template as a list
/// with a property panel (detail mode) or as one table per group (table mode).
class TempWidget : public TezWidget
{
    Q_OBJECT

public:
    explicit TempWidget(QWidget *parent = nullptr);

    /// The list whose current item is the template that the page works on. It stays the caller's.
    void setTempList(QListWidget *list);
    /// A second list of the templates, which the page only fills.
    void setPluginTempList(QListWidget *list);

    bool isPointListFocused() const;

public slots:
    void onSwitchMode();
    /// Shows the points of the current template, if there is one.
    void onDevTempListItemChange();
    void onPointTempModelClicked();
    void onTableTabChanged();
    void onShowMenuForAdd();

    void onAddAccPointTemp();
    void onAddAnaPointTemp();
    void onAddDigPointTemp();
    void onAddMixPointTemp();
    void onAddPointFromText();
    void onAddPointFromFesTemp();
    void onCopyPointTemp();
    void onRemovePointTemp();
    /// Stores the panel's row in its template. Devices are left alone.
    bool onSave();
    void onNeedSave();
    void onCheckBoxTrigger(bool check);
    void onShowPointTempMenu();
    void onGenerateOptLockByPointTemp();
    void onModifyTable();

    /// Fills both template lists anew. The points on show stay.
    void onRefresh();
    void onImportTemp();
    void onExportTemp();
    void onAddDevTemp();
    void onModifyDevTemp();
    void onRemoveDevTemp();
    void onInstDevTemp();
    void onCopyDevTemp();

    void onApplyModifyToInst();
    void onApplyAddToInst();
    void onApplyRemoveToInst();
    void onBatchModifyProperty();

    void onPropertychange(const QString &sqlName, const QString &text);
    void digCtrlNumChange(TezPropertyPanel *panel, int isCtrl, int offsetNum);
    void anaLimitNumChange(TezPropertyPanel *panel, int isLimit, int limitNum);

private:
    // tempwidget_layout.cpp
    void initUi();
    QWidget *createModeBox();
    QWidget *createDetailPage();
    QWidget *createPointListArea();
    QWidget *createPropertyArea();
    QWidget *createTablePage();
    void initMenus();
    void initConnect();
    /// Marks the add action with the group of the point that is being added, or with none.
    void setAddIcon(Common::TezGroup group);
    /// The title of the tab that holds \a panel: its first property group for the page's own panel.
    QString getPropertyTabName(const TezPropertyPanel *panel) const;
    /// The title of property group 1 to 4; empty for any other number.
    static QString getPropertyGroupName(int group);

    // tempwidget.cpp
    bool currentDevTemp(QString &tag) const;
    /// The current template's description; false when there is no current template.
    bool currentDevTempText(QString &text) const;
    bool isDetailMode() const;
    void loadPointTemps(const QString &devTpTag);
    void addPointTempItem(const QString &text, const PointTemp &point);
    QListWidgetItem *addDevTempItem(const Entry &record);
    static PointTemp pointOf(const QListWidgetItem *item);
    QVector<PointTemp> selectedPoints() const;
    /// Shows the point of \a item in the panel; null clears the panel.
    void showPointTemp(const QListWidgetItem *item);
    void showPointTempRow(const PointTemp &point);
    void clearPropertyPanel();
    void clearPointList();
    void setTableDevTemp(const QString &devTpTag);
    void clearTable();
    void resetPage();

    // tempwidget_points.cpp
    void addPointTemp(Common::TezGroup group);
    void showNewPoint(Common::TezGroup group);
    void finishAddingPoints(const QString &devTpTag);
    void finishRemovingPoints();
    bool savePoint(const std::function<bool()> &updateDevices, bool showSaveNotice);
    void removeGonePointItems();
    bool tellRemovedUnderPanel();
    QString removedUnderPanel() const;
    bool catchUpWithStoredPoint();
    void showSavedPoint(const QString &oldTag, const QStringList &values);

    // tempwidget_templates.cpp
    TezTableModel *currentDevTempModel(const QString &textIfGone);
    bool confirmForcedRemoval(const QList<QListWidgetItem *> &items);
    QString askForFreeTag(Entry &record);

    // tempwidget_devices.cpp
    std::optional<QStringList> chooseDevices(const QVector<PointTemp> &points,
                                             const QString &title);
    std::optional<QStringList> chooseDevicesForSelection(const QString &title);

    QListWidget *m_tempList = nullptr;
    QListWidget *m_pluginTempList = nullptr;

    QRadioButton *m_detailModeButton = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    QAction *m_addPointAction = nullptr;
    /// By the group whose points it adds.
    QHash<int, QIcon> m_addIcons;
    QListWidget *m_pointTempList = nullptr;
    TezPropertyPanel *m_propertyPanel = nullptr;
    QCheckBox *m_checkChangeBox = nullptr;
    QPushButton *m_applyToDevButton = nullptr;
    QTabBar *m_pointTypeTabBar = nullptr;
    teztableproperty *m_tableProperty = nullptr;
    QMenu *m_addPointMenu = nullptr;
    QMenu *m_pointTempMenu = nullptr;

    /// The template whose points m_pointTempList holds. It need not be the current one: the current
    /// item of m_tempList can move without a change of the selection.
    QString m_listedDevTemp;
    /// While the user removes points or templates, the panel's edits of them go too.
    bool m_removing = false;
};
