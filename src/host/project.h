#pragma once

#include <QString>

/// Where a project lives and what a new one starts with.
struct ProjectOptions
{
    QString home;
    /// mariadb://user@host:port/name or mariadb://user@/name?socket=PATH; empty for the home's
    /// SQLite file.
    QString databaseUrl;
    /// Whether a new database gets the sample project.
    bool withSample = true;
};

/// Makes the project current: sets its home and database up where they are new, opens the log,
/// checks the table definitions and connects the data manager. Returns the reason of a failure.
QString openProject(const ProjectOptions &options);

/// Takes back a batch of devices that still runs, closes the calling thread's connection and
/// deletes its table models.
void closeProject();
