#pragma once

#include <QMap>
#include <QPointer>
#include <QScrollArea>

#include <memory>

class PropertyForm;
class TezTableModel;
class TrackedRow;

/// Shows one row of a table model as a form: a title and a fitting editor for each column.
///
/// The panel edits its own copy of the values and stores nothing. Presets, prefixes, editability
/// and ticks last until another row is shown. Calls that name a column the model lacks do nothing.
/// Each editor has its column's name as object name.
class TezPropertyPanel : public QScrollArea
{
    Q_OBJECT

public:
    /// Which of the shown properties check() looks at.
    enum CheckRule { CheckShown = 0, CheckEditable = 1 };

    explicit TezPropertyPanel(QWidget *parent = nullptr);
    ~TezPropertyPanel() override;

    /// Shows a loaded row, or a new one with the defaults if \a row is the model's row count; a
    /// null model shows nothing. \a groups puts a heading above the column of an index. A list of
    /// \a columns shows only those, in that order; the others still have values.
    void setDisplayRow(TezTableModel *model, int row, const QMap<int, QString> &groups = {},
                       const QList<int> &columns = {});

    /// Null while no row is shown.
    TezTableModel *currentModel() const;
    /// Where the shown row is now, also after its model was read again; -1 once it is gone. For a
    /// new row, the model's row count.
    int currentRow() const;
    /// Whether the row was new when it was shown.
    bool isAppendAct() const;

    /// Every column of the model, in display form and with what is being typed; empty for no row.
    QStringList getPropertyData() const;
    /// Presets a value, given in either form; under a prefix, the part after it. This is no change.
    void setPropertyValue(const QString &column, const QString &value);
    /// The user edits only a name; the value is \a prefix, a dot and that name.
    void setDotStringPrefix(const QString &column, const QString &prefix);

    void setPropertyEditable(const QString &column, bool editable);
    void setPropertyEditable(const QStringList &columns, bool editable);
    /// Gives \a columns that state and every other property the opposite one.
    void setPropertyEditableOnly(const QStringList &columns, bool editable);
    /// Moves the read-only properties below the editable ones.
    void relayoutByEditable();
    /// Puts the cursor into the editor of \a column.
    void focusProperty(const QString &column);

    void setCheckRule(CheckRule rule);
    /// Tests each value by itself, not the key or the make-up of a tag. Returns the first finding,
    /// and puts the cursor into its editor; an empty text means all is well.
    QString check();

    /// Whether the user's edits left a value other than it was shown, preset or last declared
    /// saved.
    bool propertyIsChanged() const;
    /// Declares the values saved.
    void clearModifayFlag();

    /// Gives each property a tick box, in the rows shown later too. Hiding them clears the ticks.
    void showCheckBox(bool show);
    /// The column indexes of the ticked properties, ascending.
    QList<int> getCheckPropertyIndex() const;

    QSize sizeHint() const override;

signals:
    /// The panel is about to leave its row, which a receiver can still read and save. A row that a
    /// receiver shows meanwhile gives way to the one that was asked for.
    void modelChange();
    /// A value, in display form, was edited or preset. Also emitted for each column of a row that
    /// has just been shown.
    void signalPropertyChanged(const QString &column, const QString &text);

private:
    void leaveRow();
    void clearRow();
    void buildForm(const QMap<int, QString> &groups, const QList<int> &columns);
    void announceRow();

    int findColumn(const QString &name) const;
    QStringList storedValues() const;
    void showValue(int column);
    void changeValue(int column, const QString &value);
    void updateChoices(int column);
    QString checkProperty(int column) const;

    QPointer<TezTableModel> m_model;
    /// Null for a new row.
    std::unique_ptr<TrackedRow> m_row;
    PropertyForm *m_form = nullptr;

    /// In stored form, as the editors hold them: without their prefixes.
    QStringList m_values;
    QStringList m_savedValues;
    QMap<int, QString> m_prefixes;

    CheckRule m_checkRule = CheckShown;
    bool m_showTicks = false;
    bool m_leavingRow = false;
};
