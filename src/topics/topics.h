#pragma once
// The implicit-instance accessors of the calculator windows, for the topic
// browser's navigation table.
#include "topics/solids/cone.h"
#include "topics/solids/cylinder.h"
#include "topics/solids/sphere.h"
#include "topics/plane/circle1.h"
#include "topics/plane/rectangle1.h"
#include "topics/circles/secantsegment.h"
#include "topics/circles/segmentarc.h"
#include "topics/circles/tangentoutside.h"
#include "topics/circles/sagittawindow.h"
#include "topics/circles/inscribed1.h"
#include "topics/circles/inside.h"
#include "topics/circles/outsidesecants.h"
#include "topics/circles/arclengthwin.h"
