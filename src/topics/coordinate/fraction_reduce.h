#pragma once
// The slope window's reduction of a fraction, worked out without its scan.
//
// The scan tries the whole numbers i = 2, 3, ... up to half the starting
// denominator (truncated), and whenever i divides both truncated parts it
// divides the two doubles by i and tries the same i again. Done literally that
// takes up to one step per candidate (hours for a denominator of 6e13) and
// cannot hold parts of 2^63 or more in a 64-bit integer. This computes the
// same two doubles directly: a candidate divides only if it divides the
// greatest common divisor g of the truncated parts, so the divisions are by
// the prime factors of g that do not exceed the limit, smallest first, each as
// often as it divides; g is factored once (Pollard's rho with a deterministic
// Miller-Rabin test), and its power of two is kept apart so that doubles of
// any size are handled.
namespace coordinate {

struct Fraction {
  double num;
  double den;
};

// Both parts must be finite and not negative.
Fraction ReduceFraction(double num, double den);

}  // namespace coordinate
