#pragma once

#include <QVariantMap>

/// What "@each" in a database script repeats over: the point-kind tables as lists of maps.
QVariantMap scriptLists();
