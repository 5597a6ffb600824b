#pragma once

#include "instanceinput.h"

/// Builds the tags of \a input and returns the first reason not to instantiate it, in words for the
/// user. A run that fails after its groups are stored cannot be repeated, so this also refuses what
/// the worker would.
QString checkInstInput(InstanceInput &input);
