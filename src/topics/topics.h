#pragma once
// The implicit-instance accessors of the calculator windows, for the topic
// browser's navigation table.
#include "topics/solids/cone.h"
