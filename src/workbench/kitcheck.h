#pragma once

#include "kit.h"

/// Looks for a back-end point without a front-end input, then for a front-end point whose protocol
/// parameter 1 is not -1. Returns the first finding for the user; empty when the kit is complete.
QString checkKit(const Entry &kit, const QVector<KitMember> &members);
