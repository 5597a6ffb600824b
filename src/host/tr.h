#pragma once

#include <QCoreApplication>

/// Gives code outside a QObject its tr().
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(Plantforge)
};
