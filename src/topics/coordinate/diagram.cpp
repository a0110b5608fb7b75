/*
 * Builds each diagram window from one helper: DiagramDesign turns a title, a fixed window size and
 * a well rectangle into a design whose one control is ImageWell1 showing the picture, and each
 * class passes its design to DiagramWindow, which adds the window menu.
 */
#include "topics/coordinate/diagram.h"

#include "shell/pictures.h"

namespace coordinate {

plat::WindowDesign DiagramDesign(const char* className, const char* title, int width, int height, int left,
                                 int top, int wellWidth, int wellHeight, plat::PictureGetter picture) {
  return {className,
          plat::FixedWindowProps(title, width, height),
          {{plat::Kind::ImageWell, "ImageWell1", "", left, top, wellWidth, wellHeight, {}, 0, {}, picture}}};
}

DiagramWindow::DiagramWindow(const plat::WindowDesign& design) : calc::CalculatorWindow(design) { UseWindowMenu(); }

namespace {
const plat::WindowDesign& TranslationDesign() {
  // Built once on the first call and reused by every later construction; the 448-wide well at left
  // 8 leaves 8 pixels either side of the 464-wide window.
  static const plat::WindowDesign design = DiagramDesign(translateimage::kClassName, "Translation Diagram", 464, 313,
                                                         8, 8, 448, 296, pictures::translatediagram);
  return design;
}

const plat::WindowDesign& DilationDesign() {
  static const plat::WindowDesign design =
      DiagramDesign(dilatediagram::kClassName, "Dilation Diagram", 435, 336, 6, 5, 422, 326, pictures::dilatedimage);
  return design;
}
}  // namespace

translateimage::translateimage() : DiagramWindow(TranslationDesign()) {}
dilatediagram::dilatediagram() : DiagramWindow(DilationDesign()) {}

}  // namespace coordinate

namespace win {
coordinate::translateimage& translateimage() { return plat::Implicit<coordinate::translateimage>(); }
coordinate::dilatediagram& dilatediagram() { return plat::Implicit<coordinate::dilatediagram>(); }
}  // namespace win
