#pragma once
// The implicit-instance accessors of the calculator windows, for the topic
// browser's navigation table.
#include "topics/solids/cone.h"
#include "topics/solids/cylinder.h"
#include "topics/solids/sphere.h"
#include "topics/plane/circle1.h"
#include "topics/plane/rectangle1.h"
#include "topics/plane/triangle.h"
#include "topics/plane/trapezoid7.h"
#include "topics/plane/regularhex.h"
#include "topics/plane/hero.h"
