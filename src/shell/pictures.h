/*
 * Holds the single list from which every piece of the catalogue is generated: here a declaration
 * per getter, and in the source an entry, a getter, a catalogue row and a release step per row.
 * Adding one row is enough to give a new picture its getter, its place at the end of the catalogue
 * and its release at the end of a run. Removing a row removes its getter, so any code that still
 * names it stops compiling. Each name must be a valid and distinct C++ identifier, since it
 * becomes a function in this namespace and a variable with the suffix _entry.
 */
#pragma once
// The picture catalogue: one getter per named picture. A getter loads its
// file from the application resources on first use and holds the picture for
// the rest of the run; a load that gave nothing is tried again next time.
#include <string>
#include <vector>

#include "platform/picture.h"

namespace pictures {

// name, file
#define ORVANE_PICTURES(X)                                             \
  X(geometryicon, "geometryicon.jpg")                                  \
  X(circleicon, "circleicon.jpg")                                      \
  X(coneicon, "coneicon.jpg")                                          \
  X(cosineicon, "cosineicon.jpg")                                      \
  X(cylindericon, "cylindericon.jpg")                                  \
  X(dilateicon, "dilateicon.jpg")                                      \
  X(distance2dicon, "distance2dicon.jpg")                              \
  X(distance3dicon, "distance3dicon.jpg")                              \
  X(fourfiveicon, "fourfiveicon.jpg")                                  \
  X(frustumicon, "frustumicon.jpg")                                    \
  X(hero1, "hero.jpg")                                                 \
  X(inscribedicon, "inscribedicon.jpg")                                \
  X(lawcosineicon, "lawcosineicon.jpg")                                \
  X(lawofsinesicon, "lawofsinesicon.jpg")                              \
  X(midpoint2dicon, "midpoint2dicon.jpg")                              \
  X(pythicon, "pythicon.jpg")                                          \
  X(rectangleicon, "rectangleicon.jpg")                                \
  X(rectprismicon, "rectprismicon.jpg")                                \
  X(rectpyricon, "rectpyricon.jpg")                                    \
  X(reflecticon, "reflecticon.jpg")                                    \
  X(regularicon, "regularicon.jpg")                                    \
  X(rotationicon, "rotationicon.jpg")                                  \
  X(sagitta, "sagitta.jpg")                                            \
  X(secantsegmentinsideicon, "secantsegmentinsideicon.jpg")            \
  X(secantsegmentoutsideicon, "secantsegmentoutsideicon.jpg")          \
  X(secantsinsideicon, "secantsinsideicon.jpg")                        \
  X(secantsoutsideicon, "secantsoutsideicon.jpg")                      \
  X(sectorareaicon, "sectorareaicon.jpg")                              \
  X(sineicon, "sineicon.jpg")                                          \
  X(slopeicon, "slopeicon.jpg")                                        \
  X(sphereicon, "sphereicon.jpg")                                      \
  X(squarepyricon, "squarepyricon.jpg")                                \
  X(tangenticon, "tangenticon.jpg")                                    \
  X(tangentsecanticon, "tangentsecanticon.jpg")                        \
  X(thirtysixicon, "thirtysixicon.jpg")                                \
  X(torusicon, "torusicon.jpg")                                        \
  X(translateicon, "translateicon.jpg")                                \
  X(trapezoidicon, "trapezoidicon.jpg")                                \
  X(trapprismicon, "trapprismicon.jpg")                                \
  X(triangleicon, "triangleicon.jpg")                                  \
  X(trianglesovleicon, "trianglesovleicon.jpg")                        \
  X(triangprismicon, "triangprismicon.jpg")                            \
  X(archlengthimage, "archlengthimage.jpg")                            \
  X(circleimage, "circleimage.jpg")                                    \
  X(cone1, "cone2.jpg")                                                \
  X(cylinder1, "cylinder_1.jpg")                                       \
  X(frustum, "frustum.jpg")                                            \
  X(herotriangle, "herotriangle.jpg")                                  \
  X(inscribedimage, "inscribedimage.jpg")                              \
  X(lawofsineimage, "lawofsineimage.jpg")                              \
  X(pythimage, "pythimage.jpg")                                        \
  X(rectprism1, "rectprism1.jpg")                                      \
  X(rectpyrnew, "rectpyrnew.jpg")                                      \
  X(sagittalarge, "sagittalarge.jpg")                                  \
  X(secantinsideimage, "secantinsideimage.jpg")                        \
  X(secantoutsideimage, "secantoutsideimage.jpg")                      \
  X(secantsegmentinsideimage, "secantsegmentinsideimage.jpg")          \
  X(secantsegmentsoutimage, "secantsegmentsoutimage.jpg")              \
  X(sincostanimage, "sincostanimage.jpg")                              \
  X(special30image, "special30image.jpg")                              \
  X(special45image, "special45image.jpg")                              \
  X(sphere1, "sphere1.jpg")                                            \
  X(squarepyrnew, "squarepyrnew.jpg")                                  \
  X(tangentsecantimage, "tangentsecantimage.jpg")                      \
  X(torusimageside, "torusimageside.jpg")                              \
  X(trapezoidimage, "trapezoidimage.jpg")                              \
  X(trapezoidprism, "trapezoidprism1.jpg")                             \
  X(triangleimage, "triangleimage.jpg")                                \
  X(triangleprism, "triangleprism.jpg")                                \
  X(arclengthformulas, "arclengthformulas.jpg")                        \
  X(circleformulas, "circleformulas.jpg")                              \
  X(coneformula, "coneformula.jpg")                                    \
  X(cosformula, "cosformula.jpg")                                      \
  X(cylinderformulas, "cylinderformulas.jpg")                          \
  X(distance, "distance.jpg")                                          \
  X(distance3, "distance3.jpg")                                        \
  X(frustumformula1, "frustumformula1.jpg")                            \
  X(herolaw, "herolaw.jpg")                                            \
  X(inscribedformula, "inscribedformula.jpg")                          \
  X(lawofcosineformula, "lawofcosineformula.jpg")                      \
  X(lawofsineformula, "lawofsineformula.jpg")                          \
  X(midpoint1, "midpoint.jpg")                                         \
  X(pythformula, "pythformula.jpg")                                    \
  X(rectprismform, "rectprismform.jpg")                                \
  X(rectpyramidformulas, "rectpyramidformulas.jpg")                    \
  X(rotationeq, "rotationeq.jpg")                                      \
  X(sagittaformula, "sagittaformula.jpg")                              \
  X(secantinsideformula, "secantinsideformula.jpg")                    \
  X(secantoutsideformula, "secantoutsideformula.jpg")                  \
  X(secantsegmentinsideform, "secantsegmentinsideform.jpg")            \
  X(secantsegmentoutform, "secantsegmentoutform.jpg")                  \
  X(sinformula, "sinformula.jpg")                                      \
  X(slopepic, "slopepic.jpg")                                          \
  X(special30formula, "special30formula.jpg")                          \
  X(special45formula, "special45formula.jpg")                          \
  X(sphereformulas, "sphereformulas.jpg")                              \
  X(squarepyrformulas, "squarepyrformulas.jpg")                        \
  X(tanformula, "tanformula.jpg")                                      \
  X(tangentsecantformula, "tangentsecantformula.jpg")                  \
  X(torusformula, "torusformula.jpg")                                  \
  X(trapezoidformulas, "trapezoidformulas.jpg")                        \
  X(Trapezprismformulas, "Trapezprismformulas.jpg")                    \
  X(triangleformulas, "triangleformulas.jpg")                          \
  X(triangprismformulas, "triangprismformulas.jpg")                    \
  X(torus3d, "torus3d.jpg")                                            \
  X(dilatedimage, "dilatedimage.jpg")                                  \
  X(translatediagram, "translatediagram.jpg")                          \
  X(poly, "poly.jpg")

// Each row expands to a function named by the row's first argument, taking nothing and returning
// plat::Picture. The name, not the file, fixes the function, and the two can differ: hero1() loads
// hero.jpg, cone1() loads cone2.jpg, cylinder1() loads cylinder_1.jpg and midpoint1() loads
// midpoint.jpg. Window designs pass these functions by name without calling them
// (pictures::archlengthimage), and the catalogue stores their addresses, so each must keep this
// exact signature.
#define ORVANE_DECLARE_PICTURE(name, file) plat::Picture name();
// The helper macro is undefined straight after use, so the same define, expand, undefine pattern
// can be repeated in the source with other helper names without clashing.
ORVANE_PICTURES(ORVANE_DECLARE_PICTURE)
#undef ORVANE_DECLARE_PICTURE

struct CatalogueEntry {
  // The row's name as a string literal made with the # operator from the macro's first argument,
  // so it spells the getter's name exactly, for example "hero1" rather than the file's stem.
  const char* name;
  // The file name within the embedded resource set, taken as is from the row; it is the name
  // handed to plat::OpenFromApp when the getter loads.
  const char* file;
  // Address of the row's own getter; a call through it uses the same Entry as a direct call, so
  // the picture is loaded and held once whichever way it is fetched.
  plat::PictureGetter getter;
};

// Every entry of the catalogue, in the order above.
const std::vector<CatalogueEntry>& Catalogue();

// Drops every held picture (the end of a run).
void ReleaseAll();

}  // namespace pictures
