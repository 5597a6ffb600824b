#pragma once

#include <QStringList>

class TezTableModel;

/// What is wrong with the order of the limits that an analog point template uses, in words for the
/// user; empty when all is well, and for the other groups. \a row is in stored form.
QString checkLimitOrder(const TezTableModel *model, const QStringList &row);
