#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

class QComboBox;
class QListWidgetItem;

/// Ready-made queries, on the calling thread's connection.
///
/// Values come as text: NULL as the empty text, numbers in plain decimal. Output lists lose what
/// they held. False means that the query failed or, for a lookup of one record, that there is none.
class TezDbDesign
{
public:
    bool getRows(const QString &statement, QList<QStringList> &rows) const;
    /// Binds \a values to the "?" marks; inside a batch the prepared statement is used again.
    bool getRows(const QString &statement, const QVariantList &values,
                 QList<QStringList> &rows) const;
    bool getOneColumnResult(const QString &statement, QStringList &first) const;
    bool getTwoColumnResult(const QString &statement, QStringList &first,
                            QStringList &second) const;
    bool getThreeColumnResult(const QString &statement, QStringList &first, QStringList &second,
                              QStringList &third) const;

    bool isExist(const QString &statement, bool &exists) const;
    /// Whether a row of \a table has that TAG_NAME.
    bool isExistTag(const QString &table, const QString &tag, bool &exists) const;
    /// The first value of the result; 0 and \a isNull when there is none.
    bool getMax(const QString &statement, int &max, bool &isNull) const;

    /// New items, owned by the caller, with \a dataColumn in Qt::UserRole and, if \a withToolTip,
    /// in the tool tip. A failed query gives none.
    QList<QListWidgetItem *> getSqlItems(const QString &statement, const QString &textColumn,
                                         const QString &dataColumn, bool withToolTip) const;
    /// Appends one entry per row.
    bool getSqlInfoToCombobox(const QString &statement, const QString &textColumn,
                              const QString &dataColumn, QComboBox *combo) const;

    bool getLoactionTagName(const QString &locationId, QString &description, QString &tag) const;
    bool getSubSysTemTagName(const QString &subsystemId, QString &tag) const;
    bool getRtuDesc(const QString &rtuTag, QString &description, QString &rtuNo,
                    QString &locationId, QString &subsystemId) const;
    bool getChannelInfo(const QString &channelTag, QString &locationId, QString &subsystemId,
                        QString &channelNo) const;

    /// Whether there is a back-end template of that tag.
    bool isExistDevTemp(const QString &templateTag, bool &exists) const;
    /// Whether devices were made from a back-end template.
    bool isExistDevTempInDevInfo(const QString &templateTag, bool &exists) const;
    /// One line for each RTU that has devices made from a front-end template.
    bool isExistFesDevByTemp(const QString &templateTag, QStringList &lines) const;
};
