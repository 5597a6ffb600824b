#pragma once

#include "project.h"

class QCoreApplication;

/// What the command line asks for.
struct Options
{
    ProjectOptions project;
    /// Set the project up and exit.
    bool initOnly = false;
};

/// Ends the program on --help and on a command line that makes no sense.
Options parseOptions(const QCoreApplication &application);
