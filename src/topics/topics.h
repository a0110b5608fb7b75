#pragma once
// The implicit-instance accessors of the calculator windows, for the topic
// browser's navigation table.
#include "topics/solids/cone.h"
#include "topics/solids/cylinder.h"
#include "topics/solids/sphere.h"
#include "topics/plane/circle1.h"
#include "topics/plane/rectangle1.h"
#include "topics/coordinate/distance2d.h"
#include "topics/coordinate/midpoint.h"
#include "topics/coordinate/slope.h"
#include "topics/coordinate/distance3d.h"
#include "topics/coordinate/rotation.h"
#include "topics/coordinate/Translate.h"
#include "topics/coordinate/diagram.h"
