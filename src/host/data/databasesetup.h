#pragma once

#include <QString>

class Engine;

/// Reads every table definition of the home. Returns what is wrong with the first broken one.
QString checkTableDefinitions();

/// Fills the current connection's database if it is empty, or if an earlier set-up was cut short.
/// Leaves a project alone, and refuses a database that holds anything else.
QString setUpDatabase(const Engine &engine, bool withSample);
