#pragma once
// The right-triangle solver: the missing sides and acute angles of a right
// triangle from any sufficient set of them, with the rule that gave each.
#include "calc/measure.h"

namespace triangles {

class trianglesolve : public calc::CalculatorWindow {
 public:
  static constexpr const char* kClassName = "trianglesolve";
  trianglesolve();

  plat::Listbox& ListBox1() const { return Ctl<plat::Listbox>("ListBox1"); }

  // The solving methods, each filling at most one missing measure by its
  // rule and listing the rule. Solve runs them in its fixed order.
  void pythagsolve();
  void sinesolver();
  void cosinesolver();
  void tangentsolver();
  void anglesolver();

  // Whether a method met numbers too large for a double since this was last
  // cleared; Solve clears it before its pass and reports it after.
  bool TooLarge() const { return tooLarge_; }

 private:
  void Solve();
  // Writes a method's result into its field and lists its rule; a result
  // that is not a finite number is left out, and an infinite one noted as
  // too large. Returns whether it was written.
  bool Fill(const std::string& field, double value, const char* rule);
  // One case of a ratio method, once its result is computed. The field it
  // solves is emptied; the cosine and tangent ratios then write the result
  // unless their test rejects it. The sine ratio writes and lists it first,
  // and a rejected or unwritable result takes its field and every row of the
  // list away again.
  void TestThenWrite(const char* field, double value, bool rejected, const char* rule);
  void WriteThenTest(const char* field, double value, bool rejected, const char* rule);

  bool tooLarge_ = false;
};

}  // namespace triangles

namespace win {
triangles::trianglesolve& trianglesolve();
}
