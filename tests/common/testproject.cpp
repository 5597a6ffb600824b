#include "testproject.h"
