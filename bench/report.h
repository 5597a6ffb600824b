#pragma once

#include "desk.h"
#include "steps.h"

/// What each of the steps cost on one engine.
struct EngineFigures
{
    QString engine;
    /// How many times the goals' time this engine may take.
    int allowance;
    QVector<Figure> figures;
};

/// The figures beside their goals, in Markdown. One that misses its goal is marked.
QString markdownTable(const QVector<Step> &steps, const QVector<EngineFigures> &engines);
/// Which statements were the longest of the steps that show them.
QString longestStatements(const QVector<Step> &steps, const QVector<EngineFigures> &engines);
