#pragma once

#include "pointkinds.h"

#include <QHash>
#include <QMap>
#include <QSet>

// Reads and writes the relations of one kind, a whole device at a time. Instantiating a kit and
// updating its devices later both go through here, so they agree on what the kit means.
// Components count from 0. A front-end point's link is the tag of its template point.

/// The number in a component that is not related.
constexpr int unrelated = -1;

/// The front-end points that a kit names for the back-end template points.
class KitPointMap
{
public:
    bool read(const RelationInfo &relation, const QString &kitTag);

    bool hasRowFor(const QString &templatePoint) const { return m_links.contains(templatePoint); }
    /// The link of the front-end point; empty when the kit names none.
    QString getKitFesPointName(const QString &templatePoint, int component) const;

private:
    QHash<QString, QStringList> m_links;
};

/// The points of a front-end device.
class FesDevicePoints
{
public:
    bool read(const RelationInfo &relation, const QString &deviceTag);

    /// The number of the point with that link, or unrelated.
    int numberOf(const QString &link) const { return m_numbers.value(link, unrelated); }
    /// The link of the point with that number; empty when there is none.
    QString getFesPointTpName(int number) const { return m_links.value(number); }
    /// Whether the point's link names a template point that is no longer there.
    bool isOrphan(int number) const { return m_orphans.contains(number); }

private:
    QHash<QString, int> m_numbers;
    QHash<int, QString> m_links;
    QSet<int> m_orphans;
};

/// A back-end point with its row in the relation's side table.
struct BackPoint
{
    QString tag;
    QString templatePoint;
    /// One per component.
    QVector<int> numbers;
    /// How many components the point has, where the relation counts them; else 0.
    int count = 0;
};

/// Appends the points whose tags begin with \a tagPrefix.
bool readBackPoints(const RelationInfo &relation, const QString &tagPrefix,
                    QVector<BackPoint> &points);

/// Those of \a pointTags that have a related number, input or output, on another RTU than \a
/// rtuTag.
bool readPointsOnOtherRtus(Common::TezGroup group, const QStringList &pointTags,
                           const QString &rtuTag, QStringList &found);

/// New relations of a back-end point. What it does not name stays as it is.
struct RelationChange
{
    QString pointTag;
    /// By component.
    QMap<int, int> numbers;
    /// The number of components that the point is to have; 0 for no change.
    int count = 0;
};

enum class CountChange { RaiseOnly, Exact };

/// The statements that store \a changes and give their points \a rtuTag.
QStringList relatingStatements(const RelationInfo &relation, const QString &rtuTag,
                               const QVector<RelationChange> &changes, CountChange countChange);
/// The same without the RTU, which the caller gives with rtuStatements().
QStringList numberingStatements(const RelationInfo &relation,
                                const QVector<RelationChange> &changes, CountChange countChange);
/// The statements that give the points of \a group that have those tags \a rtuTag.
QStringList rtuStatements(Common::TezGroup group, const QString &rtuTag,
                          const QStringList &pointTags);
/// The statement that makes one component of the points unrelated.
QString clearingStatement(const RelationInfo &relation, int component,
                          const QStringList &pointTags);
