#pragma once
// The implicit-instance accessors of the calculator windows, for the topic
// browser's navigation table.
#include "topics/solids/cone.h"
#include "topics/solids/cylinder.h"
#include "topics/solids/sphere.h"
#include "topics/solids/rectpyramid.h"
#include "topics/solids/rpyramid.h"
#include "topics/solids/torus1.h"
#include "topics/solids/frustum1.h"
#include "topics/plane/circle1.h"
#include "topics/plane/rectangle1.h"
